#include "programs/Volmark/prumerka/Uprumvad.h"

#include "programs/Volmark/core/Texty.h"
#include "programs/Volmark/core/Zapisnik.h"
#include "platform/text/Rounding.h"

namespace {

constexpr int DelkaDreviny = 10;

/// The text of columns `od` to `po` (from 1), without blanks and "~" around.
QString Pole(const QString &radek, int od, int po)
{
    return OrizniZnaky(radek.mid(od - 1, po - od + 1), QStringLiteral(" ~"));
}

bool JeJednim(const QString &text, std::initializer_list<const char *> moznosti)
{
    for (const char *m : moznosti)
        if (text == QString::fromUtf8(m))
            return true;
    return false;
}

bool Oddeleni(const QString &r)
{
    return JeJednim(Pole(r, 1, 15), {"Abteilung:", "Oddeleni:", "Oddelenie:"});
}

bool Porost(const QString &r)
{
    return JeJednim(Pole(r, 1, 15), {"Bestand:", "Porast:", "Skupina:"});
}

bool Datum(const QString &r)
{
    return Pole(r, 1, 15) == QLatin1String("Datum:");
}

bool HlavickaStromu(const QString &r)
{
    return JeJednim(Pole(r, 1, 12), {"Baumnummer:", "Cis.stromu", "Strom cis."})
        && JeJednim(Pole(r, 1, 12) + Pole(r, 13, 24) + Pole(r, 30, 41) + Pole(r, 45, 50),
                    {"Baumnummer:Baumart:Guete:BHD:", "Cis.stromuDrevinaKvalitad1.3", "Strom cis.DrevinaJakostMVT"});
}

bool HlavickaVysek(const QString &r)
{
    return JeJednim(Pole(r, 1, 15), {"Baumart:", "Drevina"})
        && JeJednim(Pole(r, 1, 15) + Pole(r, 30, 42) + Pole(r, 45, 51) + Pole(r, 53, 57),
                    {"Baumart:Stueckzahl:dBHD:dH:", "DrevinaPocetnostd1.3pv", "DrevinaPocet kusuprVTpV"});
}

bool RadekStromu(const QString &r)
{
    bool cislo = false;
    (void)Pole(r, 1, 13).toInt(&cislo);
    return cislo;
}

} // namespace

bool JeVaduz(const QStringList &radky)
{
    bool stromy = false;
    bool oznaceni = false;
    for (const QString &r : radky) {
        stromy = stromy || HlavickaStromu(r);
        oznaceni = oznaceni || Oddeleni(r) || Porost(r);
    }
    return stromy && oznaceni;
}

QStringList DrevinyVaduz(const QStringList &radky)
{
    QStringList dreviny;
    bool stromy = false;
    for (const QString &r : radky) {
        if (!stromy) {
            stromy = HlavickaStromu(r);
            continue;
        }
        if (JePrazdny(r) || !RadekStromu(r) || TextNaCislo(Pole(r, 45, 51), 0) < 8)
            continue;
        const QString d = Pole(r, 15, 29).left(DelkaDreviny);
        if (!dreviny.contains(d))
            dreviny << d;
    }
    return dreviny;
}

QString KontrolaVaduz(const std::vector<TPrirazeniDreviny> &radky)
{
    bool duplicitni = false;
    const QString chyba = KontrolaPrirazeni(radky, duplicitni);
    return chyba.isEmpty() && duplicitni ? OpravteDrevinu : chyba;
}

void PrevedVaduz(const QStringList &radky, const std::vector<TPrirazeniDreviny> &prirazeni, TZapisnik &zapisnik)
{
    TManualy225 &m = zapisnik.Manualy;
    const TTlStupne &s = zapisnik.TlStupne;
    zapisnik.ZrusVsechnyDreviny();
    for (const TPrirazeniDreviny &p : prirazeni) {
        m.Pridej(NovyZaznamDreviny(p.Zkratka.trimmed(), s));
    }
    // The record of a species of the grid; -1 when it is not listed.
    const auto zaznam = [&](const QString &drevina) {
        for (std::size_t i = 0; i < prirazeni.size(); ++i)
            if (prirazeni[i].Prumerka == drevina.left(DelkaDreviny))
                return static_cast<int>(i);
        return -1;
    };
    enum { Zadny, Oddel, Por, Dat, Stromy, Vysky } stav = Zadny;
    for (const QString &r : radky) {
        if (Oddeleni(r)) {
            stav = Oddel;
        } else if (Porost(r)) {
            stav = Por;
        } else if (Datum(r)) {
            stav = Dat;
        } else if (HlavickaStromu(r) || HlavickaVysek(r)) {
            stav = HlavickaStromu(r) ? Stromy : Vysky;
            continue;
        }
        if (JePrazdny(r))
            continue;
        switch (stav) {
        case Oddel:
            m.POPIS = Pole(r, 15, 29) + QLatin1Char(' ') + Pole(r, 43, 52);
            break;
        case Por:
            m.POPIS += Pole(r, 15, 29);
            m.LHC_NAZ = Pole(r, 43, 52);
            stav = Zadny;
            break;
        case Dat:
            m.DATUM = Pole(r, 15, 29);
            stav = Zadny;
            break;
        case Stromy: {
            const int i = RadekStromu(r) ? zaznam(Pole(r, 15, 29)) : -1;
            if (i < 0)
                break;
            const double d = std::min(TextNaCislo(Pole(r, 45, 51), 0), static_cast<double>(s.Nejvetsi));
            const auto k = platform::text::roundHalfEvenToInt((d - s.Prvni) / s.Sirka) + 1;
            if (k >= 1 && k <= s.Pocet) {
                m[i].TlStupne[static_cast<std::size_t>(k)].CETNOST += 1;
                m[i].TlStupne[0].CETNOST += 1;
            }
            break;
        }
        case Vysky: {
            const int i = zaznam(Pole(r, 1, 14));
            const double h = TextNaCislo(Pole(r, 51, 58), 0);
            if (i >= 0 && h > 0) {
                m[i].VYSKA += h;
                m[i].VOLMARK = static_cast<std::int16_t>(m[i].VOLMARK + 1);
            }
            break;
        }
        case Zadny:
            break;
        }
    }
    for (int i = 0; i < m.Count(); ++i) {
        m[i].VYSKA = m[i].VOLMARK > 0 ? m[i].VYSKA / m[i].VOLMARK : 0;
        m[i].VOLMARK = 0;
    }
    zapisnik.Oznaceni = RozlozOznaceni(m.POPIS);
    zapisnik.KlicZaznamu = 0;
    zapisnik.Priznaky.ImportHotov = true;
    zapisnik.Priznaky.Ulozeno = false;
    zapisnik.Priznaky.Zaznamenano = true;
}
