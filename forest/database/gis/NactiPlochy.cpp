#include "forest/database/gis/NactiPlochy.h"

#include "forest/database/gis/KontrolaPloch.h"
#include "forest/database/gis/LesMarvik.h"
#include "forest/database/gis/UTab_Odd.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

bool NactiPlochyOddeleniZP0110(tMarvikNacti &Hledac, TOddeleni &Oddeleni, int Uroven,
                               const TZobrazKontroluPloch &ZobrazKontrolu)
{
    auto *dilec = dynamic_cast<TDilec *>(Oddeleni.DilecMN()->AktualniPrvek());
    auto *porost = dilec ? dynamic_cast<TPorost *>(dilec->PorostMN()->AktualniPrvek()) : nullptr;
    auto *skupina = porost ? dynamic_cast<TPorostniSkupina *>(porost->PorostniSkupinaMN()->AktualniPrvek()) : nullptr;
    const QString DIL = dilec ? dilec->DIL() : QString();
    const QString POR = porost ? porost->POR() : QString();
    const QString PSK = skupina ? skupina->PSK() : QString();
    if (!Hledac.VyhledejP0110(Oddeleni.ODD(), DIL, POR, PSK, false, Uroven)) {
        platform::ui::interaction().message(QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(Oddeleni.ODD()));
        return false;
    }

    {
        TSumNactP0110Mn kontrola;
        ObnovKontroluPloch(kontrola, Hledac.Q_P0110(), Oddeleni, Uroven);
        if (ZobrazKontrolu)
            ZobrazKontrolu(kontrola);
    }

    TTabulkuDoOdd prenos;
    prenos.cestaNaIniFile = platform::text::PathResolver::entryPath(MistaVyhledavani().SlozkaSady,
                                                                    QStringLiteral("P0110NAC.INI"));
    prenos.PolozkyVyberuSection = QStringLiteral("PolozkyVyberu_P0110_skupina");
    prenos.podminkypolozekVyberuSection = QStringLiteral("podminkypolozekVyberu_P0110_skupina");
    prenos.plnenePolozkyVObjektechSection = QStringLiteral("plnenePolozkyVObjektech_P0110_skupina");
    prenos.naplneniPolozekSection = QStringLiteral("naplneniPolozek_P0110_skupina");
    if (!prenos.NactiNastaveni() || !prenos.RozeberNaplneni()) {
        platform::ui::interaction().message(
            QStringLiteral("Plochy nelze načíst: chyba v souboru \"%1\".").arg(prenos.cestaNaIniFile));
        return false;
    }
    prenos.LOdd = &Oddeleni;
    prenos.TabHodnot = &Hledac.Q_P0110();
    prenos.TabulkaCela = Hledac.Q_P0110BzlJineOst();
    prenos.cestaNaTabulku = Hledac.AdresarMarviku;
    if (!prenos.KontrolujNastaveni()) {
        platform::ui::interaction().message(QStringLiteral("Plochy nelze načíst: soubor \"%1\" neodpovídá tabulce \"%2\".")
                                                .arg(prenos.cestaNaIniFile, Hledac.AdresarMarviku));
        return false;
    }
    prenos.VytvorChybejiciPrvky(Uroven);
    prenos.PrenesRadek(1, Uroven, DIL, POR, PSK);
    prenos.PrenesVse();
    return true;
}
