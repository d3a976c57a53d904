#include "programs/Folivar15/commands/Vypocty.h"

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/formulare/ParcelyDlePorSkupin.h"
#include "forest/unit/formulare/PlanPece.h"
#include "platform/ui/Interaction.h"
#include "programs/Folivar15/commands/Dotazy.h"
#include "programs/Folivar15/commands/RadekPrubehu.h"
#include "programs/Folivar15/workbooks/PlochTab.h"

#include <QDir>
#include <QFileInfo>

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

bool PlochtabvetnparcelClick(TKontextVypoctu &kontext)
{
    TLesniCelek &celek = kontext.Celek;
    if (!celek.LzeProjitOddeleni(true))
        return false;
    const QString tabulka = VyberTabulkuPrekryvuParcel();
    if (tabulka.isEmpty())
        return false;
    if (!QFileInfo(tabulka).isFile()) {
        platform::ui::interaction().message(QStringLiteral("Vybraná tabulka \"") + tabulka
                                            + QStringLiteral("\" neexistuje."));
        return false;
    }
    celek.PripojZdroj98();
    // The book's templates lie in "sablonyKnih" beside the folder of the others.
    const QString sablony = QFileInfo(kontext.Sablony).dir().filePath(QStringLiteral("sablonyKnih"));
    return PlochTabDoXLS(
        tabulka, celek.LHC(), [&](qint32 odd) { return celek.NactiAPridejOddeleni(odd); }, sablony, celek.ZdrojNazev());
}
