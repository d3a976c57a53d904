#include "forest/database/CtenariZdroju.h"

#include "forest/database/FU_DTB_LES.h"
#include "forest/database/NacitaniZIR.h"
#include "forest/database/PrenasecZeStandarduData.h"
#include "forest/database/UnivStareLHP.h"

TCtenariZdroju::~TCtenariZdroju() = default;

std::unique_ptr<TUnivStareLHP> TCtenariZdroju::VytvorUnivStareLHP()
{
    return {};
}

std::unique_ptr<TPrenasecZeStandarduData> TCtenariZdroju::VytvorPrenasecData(const QString &)
{
    return {};
}

std::unique_ptr<TPrenasecZeStandardu> TCtenariZdroju::VytvorPrenasecCiselnik(const QString &)
{
    return {};
}

std::unique_ptr<TImportStandardPP_FST> TCtenariZdroju::VytvorImport()
{
    return {};
}

std::unique_ptr<TFU_DTB_LES> TCtenariZdroju::VytvorFormUDtbLes()
{
    return {};
}

std::unique_ptr<TNacitaniZIR> TCtenariZdroju::VytvorFormOraZIR()
{
    return {};
}
