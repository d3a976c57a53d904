/*
 * Shared groundwork of the table pages: it picks a table's work file, checks that the unit has
 * been computed, and gathers header, language and rows into one TUdajeTabulky. A page loads that
 * data first, then calls ZacniStranku, and only then draws, because the heading is placed in the
 * measure set there.
 */
#include "programs/Rendal13/tabulky/StrankyTabulek.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "platform/canvas/Canvas.h"

QString PracovniTabulka(int tabulka, bool podrobne)
{
    if (tabulka == 3 && podrobne)
        return QStringLiteral("TABDETA3.DB");
    return QStringLiteral("TABULKA%1.DB").arg(tabulka);
}

bool NactiUdajeTabulky(const RendalContext &kontext, int tabulka, TUdajeTabulky &udaje, bool podrobne)
{
    // Clearing first drops the rows of an earlier load; when the check below fails, Radky stays
    // empty though the two flags are already set.
    udaje = TUdajeTabulky{};
    udaje.Nemecky = kontext.NemeckePopisky;
    udaje.Podrobne = podrobne;
    if (!JeVypoctenaTabulka(kontext, tabulka, udaje.Hlavicka))
        return false;
    udaje.Radky = RadkyPracovniTabulky(kontext, PracovniTabulka(tabulka, podrobne));
    return true;
}

void PismoArial(platform::canvas::Canvas &canvas, int velikost, bool tucne)
{
    canvas.setFont(platform::canvas::Font(QStringLiteral("Arial"), velikost,
                                          tucne ? platform::canvas::FontStyle::Bold : platform::canvas::FontStyles()));
}

void ZacniStranku(platform::canvas::Canvas &canvas, TMiraStranky &mira, double horniPalce, double levyPalce)
{
    mira.NastavMiru(canvas);
    mira.NastavOkraje(horniPalce, levyPalce);
}

void NadpisTabulky(TKresleniTabulky &k, const TUdajeTabulky &udaje, double x, double y, const QString &cislo,
                   const QString &nazev)
{
    PismoArial(k.Platno(), 12, true);
    k.Text(x, y, (udaje.Nemecky ? QStringLiteral("Tabelle: ") : QStringLiteral("Tabulka: ")) + cislo);
    k.Text(x, y + 2, nazev);
    k.Text(x + 20, y, udaje.Hlavicka.Vypocet.Nazev);
    k.Pero(TPeroTabulky::Normalni);
    PismoArial(k.Platno(), 10);
    k.Text(x + 65, y, udaje.Hlavicka.Platnost());
}

int CeleCislo(const QVariant &hodnota, int jinak)
{
    bool cislo = false;
    // The whole trimmed text must be an integer: " 7 " gives 7, while "7.5" or a blank gives
    // `jinak`.
    const int n = hodnota.toString().trimmed().toInt(&cislo);
    return cislo ? n : jinak;
}
