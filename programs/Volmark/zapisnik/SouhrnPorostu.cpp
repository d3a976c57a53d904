#include "programs/Volmark/zapisnik/SouhrnPorostu.h"

#include "forest/mensuration/Ladeni.h"
#include "programs/Volmark/core/Manual225.h"
#include "forest/mensuration/TabulkovaZasoba.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <numbers>

namespace {

using platform::text::roundHalfEvenToInt32;

/// The table stock per hectare of the record's table group, 0 without one.
double ZasobaZRovnic(const TManual225 &z)
{
    TTabulkovaZasoba t;
    if (!TabulkovaZasoba(z.DR_TAB.trimmed(), roundHalfEvenToInt32(z.TLOUSTKA), roundHalfEvenToInt32(z.VYSKA),
                         t))
        return 0;
    return t.T;
}

double Podil(double citatel, double jmenovatel)
{
    return jmenovatel > 0 ? citatel / jmenovatel : 0;
}

double Objem(const TManual225 &z)
{
    return z.TlStupne.empty() ? 0 : z.TlStupne[0].OBJEMC;
}

/// A number right-aligned in `sirka` characters with `mist` decimals.
QString Cislo(double hodnota, int sirka, int mist)
{
    return platform::text::formatNumber(hodnota, mist).rightJustified(sirka);
}

} // namespace

TSouhrnPorostu SpoctiSouhrn(TManualy225 &manualy, double plocha, const std::vector<double> &zadane)
{
    manualy.PLOCHA = plocha;
    TSouhrnPorostu s;
    for (int i = 0; i < manualy.Count(); ++i) {
        TManual225 &z = manualy[i];
        const double zadana = static_cast<std::size_t>(i) < zadane.size() ? zadane[static_cast<std::size_t>(i)] : 0;
        z.TAB_ZAS = zadana > 0 ? zadana : ZasobaZRovnic(z);
        const double objem = Objem(z);
        z.DR_PLO_RED = Podil(objem, z.TAB_ZAS);
        s.SumaRed += z.DR_PLO_RED;
        z.JEHL = DrevJehlicnan(z.DR_ZKR);
        (z.JEHL ? s.ZasobaJehl : s.ZasobaList) += objem;
    }
    s.ZAKM = Podil(s.SumaRed, plocha);
    for (int i = 0; i < manualy.Count(); ++i) {
        TManual225 &z = manualy[i];
        const double objem = Objem(z);
        z.DR_ZAST = z.TAB_ZAS * s.SumaRed > 0 ? objem / z.TAB_ZAS / s.SumaRed * 100 : 0;
        z.DR_PLO = plocha * z.DR_ZAST / 100;
        z.DR_KOD = DrevKod(z.DR_ZKR);
        z.ZAKM = s.ZAKM;
        z.DR_ZAKM = s.ZAKM * z.DR_ZAST / 100;
        z.DR_PLO_RHA = Podil(z.DR_PLO_RED, plocha);
        z.DR_ZAS_CEL = objem;
        z.ZHA = Podil(objem, plocha);
        z.DR_G = 0;
        for (std::size_t k = 1; k < z.TlStupne.size(); ++k) {
            const double r = z.TlStupne[k].TLOUSTKA / 200;
            z.DR_G += std::numbers::pi * r * r * z.TlStupne[k].CETNOST;
        }
        z.GHA = Podil(z.DR_G, plocha);
    }
    return s;
}

std::vector<QStringList> MrizkaSouhrnu(const TManualy225 &manualy, const TSouhrnPorostu *souhrn)
{
    const int druhu = manualy.Count();
    std::vector<QStringList> mrizka(static_cast<std::size_t>(std::max(RadkuSouhrnu, druhu + 2)),
                                    QStringList(SloupcuSouhrnu, QString()));
    mrizka[0] = {QStringLiteral("Dřev."),    QStringLiteral("Zast"),      QStringLiteral("Red.pl."),
                 QStringLiteral("Skut.pl."), QStringLiteral("D"),         QStringLiteral("H"),
                 QStringLiteral("V"),        QStringLiteral("Tab.zás."),  QStringLiteral("Zás.jehl."),
                 QStringLiteral("Zás.list."), QStringLiteral("Zás.skut.")};
    double jehl = 0;
    double list = 0;
    for (int i = 0; i < druhu; ++i) {
        const TManual225 &z = manualy[i];
        QStringList &r = mrizka[static_cast<std::size_t>(i) + 1];
        const double objem = Objem(z);
        const bool jehlicnan = DrevJehlicnan(z.DR_ZKR);
        r[0] = z.DR_ZKR.trimmed();
        r[4] = Cislo(z.TLOUSTKA, 2, 0);
        r[5] = Cislo(z.VYSKA, 2, 0);
        if (z.TAB_ZAS > 0)
            r[7] = Cislo(z.TAB_ZAS, 5, 0);
        r[jehlicnan ? 8 : 9] = Cislo(objem, 6, 0);
        r[10] = Cislo(objem, 6, 0);
        (jehlicnan ? jehl : list) += objem;
        if (souhrn) {
            r[1] = Cislo(z.DR_ZAST, 3, 0);
            r[2] = Cislo(z.DR_PLO_RED, 8, 2);
            r[3] = Cislo(z.DR_PLO, 8, 2);
            r[6] = Cislo(z.TlStupne.empty() ? 0 : z.TlStupne[0].OBJEMJ, 5, 2);
        }
    }
    QStringList &soucet = mrizka[static_cast<std::size_t>(druhu) + 1];
    soucet[8] = Cislo(jehl, 6, 0);
    soucet[9] = Cislo(list, 6, 0);
    soucet[10] = Cislo(jehl + list, 6, 0);
    if (souhrn)
        soucet[2] = Cislo(souhrn->SumaRed, 8, 2);
    return mrizka;
}
