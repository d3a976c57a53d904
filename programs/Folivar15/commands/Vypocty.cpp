#include "programs/Folivar15/commands/Vypocty.h"

#include "forest/ui/nastroje/SpCoProvedVypocet.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/Mzdproc.h"
#include "platform/data/ErrorText.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"
#include "programs/Folivar15/commands/RadekPrubehu.h"
#include "programs/Folivar15/commands/SlozkaVypoctu.h"

#include <QDir>

#include <exception>
#include <functional>

bool SpustVypocet(TKontextVypoctu &kontext, const QString &popisek, const std::function<bool(TBehVypoctu &)> &vypocet)
{
    TBehVypoctu beh(kontext.Edit1, kontext.Celek, popisek);
    if (beh.Odmitnut())
        return false;
    try {
        return vypocet(beh);
    } catch (const std::exception &e) {
        beh.Skryj();
        platform::ui::interaction().error(platform::data::errorText(e));
        return false;
    }
}

bool Provevpoty1Click(TKontextVypoctu &kontext)
{
    return SpustVypocet(kontext, QStringLiteral("Proveď výpočty"), [&](TBehVypoctu &beh) {
        TLesniCelek &celek = kontext.Celek;
        celek.UvolniVysledky();
        beh.PredejCelku();
        celek.ZapniVsechnyVysledky();
        celek.ZpracujVsechnaOddeleni(kontext.Zdroj);
        celek.UlozVysledkyDoTabulek();
        beh.Skryj();
        return true;
    });
}

bool Provevpoty3Click(TKontextVypoctu &kontext)
{
    return SpustVypocet(kontext, QStringLiteral("Proveď výpočty"), [&](TBehVypoctu &beh) {
        beh.PredejCelku();
        if (!ProvedVypoctySeSeznamem(kontext.Celek, kontext.Zdroj, kontext.Okno, kontext.Sablony))
            return false;
        beh.Skryj();
        return true;
    });
}

bool PrmrnMZDVpoet1Click(TKontextVypoctu &kontext)
{
    return SpustVypocet(kontext, QStringLiteral("Průměrné % MZD Výpočet"), [&](TBehVypoctu &) {
        const QString data = kontext.Celek.ZdrojNazev();
        if (data.isEmpty())
            return false;
        const QString vypocty = SlozkaVypoctu(data);
        QDir().mkpath(vypocty);
        TF_MZD mzd;
        mzd.SetTb_MZD(platform::text::PathResolver::entryPath(vypocty, QStringLiteral("MZD_Proc.db")));
        mzd.VypoctiMZDProc(kontext.Zdroj, kontext.Edit1.Prubeh());
        return true;
    });
}

bool PrmrnMZDVpoet2Click(TKontextVypoctu &kontext)
{
    const QString data = kontext.Celek.ZdrojNazev();
    if (data.isEmpty())
        return false;
    return ProcMZDDoXLS(platform::text::PathResolver::entryPath(kontext.Sablony, QStringLiteral("ProcMZD.xltx")), data, kontext.Celek.LHC());
}
