#include "forest/database/stare/CtenariZdroju.h"

#include "forest/database/stare/FU_DTB_LES.h"
#include "forest/database/stare/NacitaniZIR.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"

TCtenariZdroju::~TCtenariZdroju() = default;

std::unique_ptr<TUnivStareLHP> TCtenariZdroju::VytvorUnivStareLHP()
{
    return std::make_unique<TUnivStareLHPSoubor>();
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
