/*
 * Builds the default reader for each legacy source and passes its ownership to the caller; the
 * factory itself keeps no state. The two Oracle modules take their settings from vqv.ini, which is
 * opened anew on every call, so an edited file counts for the next module created. Programs and
 * tests can replace the virtual creators one by one.
 */
#include "forest/database/stare/CtenariZdroju.h"

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/standard/ImportStandardu.h"
#include "forest/database/standard/PrenasecZeSouboru.h"
#include "forest/database/stare/FU_DTB_LES.h"
#include "forest/database/stare/NacitaniZIR.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/database/zir/SpOraZIR.h"
#include "platform/text/IniFile.h"
#include "platform/text/Places.h"

TCtenariZdroju::~TCtenariZdroju() = default;

std::unique_ptr<TUnivStareLHP> TCtenariZdroju::VytvorUnivStareLHP()
{
    return std::make_unique<TUnivStareLHPSoubor>();
}

std::unique_ptr<TPrenasecZeStandarduData> TCtenariZdroju::VytvorPrenasecData(const QString &Soubor)
{
    return OtevriPrenasecData(Soubor);
}

std::unique_ptr<TPrenasecZeStandardu> TCtenariZdroju::VytvorPrenasecCiselnik(const QString &Soubor)
{
    return OtevriPrenasecCiselnik(Soubor);
}

std::unique_ptr<TImportStandardPP_FST> TCtenariZdroju::VytvorImport()
{
    return VytvorImportStandardu();
}

std::unique_ptr<TFU_DTB_LES> TCtenariZdroju::VytvorFormUDtbLes()
{
    // The writing form also serves as the reading one. No list window is passed here, so the form
    // gets an empty UkazSeznam.
    return VytvorDtbLesIDC();
}

std::unique_ptr<TDtbLesIDC> TCtenariZdroju::VytvorDtbLesIDC(std::function<void(TDtbLesIDC &)> UkazSeznam)
{
    const platform::text::Places mista = platform::text::Places::forApplication();
    const platform::text::IniFile vqv(mista.settingsFile(QStringLiteral("vqv.ini")));
    // The settings are worked out before the form is built; UkazSeznam is moved into it and may be
    // empty, which is its default.
    return std::make_unique<TDtbLesIDC>(NactiNastaveniIDC(vqv, mista.workFolder()), std::move(UkazSeznam));
}

std::unique_ptr<TNacitaniZIR> TCtenariZdroju::VytvorFormOraZIR()
{
    const platform::text::Places mista = platform::text::Places::forApplication();
    const platform::text::IniFile vqv(mista.settingsFile(QStringLiteral("vqv.ini")));
    return std::make_unique<TOraZIR>(NactiNastaveniZIR(vqv, mista.workFolder()));
}

std::unique_ptr<TOvr> TCtenariZdroju::VytvorOvr97()
{
    return std::make_unique<TOvr97>();
}
