#include "programs/Folivar15/commands/Vypocty.h"

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/formulare/PlanPece.h"
#include "programs/Folivar15/commands/Dotazy.h"
#include "programs/Folivar15/commands/RadekPrubehu.h"

namespace {

/// Runs `zapis` on the progress line; the line then says `hotovo`, only
/// when every workbook was written.
bool ZapisSesity(TKontextVypoctu &kontext, const QString &popisek, const QString &hotovo,
                 const std::function<bool(TLesniCelek &)> &zapis)
{
    return SpustVypocet(kontext, popisek, [&](TBehVypoctu &beh) {
        beh.PredejCelku();
        if (!zapis(kontext.Celek)) {
            beh.Skryj();
            return false;
        }
        kontext.Edit1.NastavText(hotovo);
        return true;
    });
}

} // namespace

bool VladniNarizeniClick(TKontextVypoctu &kontext)
{
    TDotazyOkny okna(kontext.Okno);
    const int roky = DotazNaPocetRoku(kontext.Dotazy ? *kontext.Dotazy : okna);
    return ZapisSesity(kontext, QStringLiteral("Vládní nařízení"), QStringLiteral("Dotace provedeny v excelu"),
                       [&](TLesniCelek &celek) { return celek.NarizeniVladyDoXLS(roky, kontext.Sablony); });
}

bool PlanPeceClick(TKontextVypoctu &kontext, TPlanPece plan)
{
    QString hotovo = QStringLiteral("Plán péče proveden v excelu");
    if (plan == TPlanPece::DleVyhlasky)
        hotovo = QStringLiteral("Plán péče dle vyhl. 60/2008 sb. proveden v excelu");
    else if (plan == TPlanPece::DleVyhlaskyKraje)
        hotovo = QStringLiteral("Plán péče dle vyhl. 60/2008 sb. upr. dle JM kraje proveden v excelu");
    return ZapisSesity(kontext, QStringLiteral("Plán péče"), hotovo,
                       [&](TLesniCelek &celek) { return celek.PlanPeceDoXLS(plan, kontext.Sablony); });
}
