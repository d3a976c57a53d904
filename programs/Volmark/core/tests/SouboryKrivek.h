#pragma once

// Curve files built byte by byte for the tests: "VOLMARK.KRI" with its
// directory and curves, "VOLMARK.HMO" with its directory, diameter rows and
// volume rows.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <utility>
#include <vector>

namespace souboryKrivek {

inline void Int16(QByteArray &b, int hodnota)
{
    b.append(static_cast<char>(hodnota & 0xFF));
    b.append(static_cast<char>((hodnota >> 8) & 0xFF));
}

inline QByteArray Zaznam(QByteArray b, int velikost)
{
    b.resize(velikost, '\0');
    return b;
}

struct TKrivkaSouboru
{
    int Cislo, Od, Do, Zaklad, Vzestup;
};

struct TSkupinaSouboru
{
    const char *Kod;
    std::vector<TKrivkaSouboru> Krivky;
};

/// "VOLMARK.KRI" built byte by byte: record 0, the directory, then the
/// curves of each group in order.
inline QByteArray Kri(const std::vector<TSkupinaSouboru> &skupiny)
{
    QByteArray soubor = Zaznam(QByteArray(1, static_cast<char>(skupiny.size())), 7);
    int dalsi = 1 + static_cast<int>(skupiny.size());
    for (const TSkupinaSouboru &s : skupiny) {
        QByteArray z(s.Kod, 3);
        Int16(z, dalsi);
        Int16(z, static_cast<int>(s.Krivky.size()));
        soubor += z;
        dalsi += static_cast<int>(s.Krivky.size());
    }
    for (const TSkupinaSouboru &s : skupiny)
        for (const TKrivkaSouboru &k : s.Krivky) {
            QByteArray z;
            Int16(z, k.Cislo);
            z.append(static_cast<char>(k.Od));
            z.append(static_cast<char>(k.Do));
            Int16(z, k.Zaklad);
            z.append(static_cast<char>(k.Vzestup));
            soubor += z;
        }
    return soubor;
}

/// Bytes 2–23 of a row: the first value and 21 increments.
using THodnoty = std::vector<int>;

inline QByteArray Radek(int cislo, const THodnoty &hodnoty)
{
    QByteArray z;
    Int16(z, cislo);
    for (const int h : hodnoty)
        z.append(static_cast<char>(h));
    return Zaznam(z, 24);
}

struct TObjemySkupiny
{
    const char *Kod;
    THodnoty Prumery;
    std::vector<std::pair<int, THodnoty>> Objemy;
};

/// "VOLMARK.HMO" built byte by byte: record 0, the directory, then each
/// group's diameter row and volume rows.
inline QByteArray Hmo(const std::vector<TObjemySkupiny> &skupiny)
{
    QByteArray soubor = Zaznam(QByteArray(1, static_cast<char>(skupiny.size())), 24);
    int dalsi = 1 + static_cast<int>(skupiny.size());
    for (const TObjemySkupiny &s : skupiny) {
        QByteArray adresar(s.Kod, 3);
        Int16(adresar, dalsi);
        Int16(adresar, static_cast<int>(s.Objemy.size()));
        soubor += Zaznam(adresar, 24);
        dalsi += 1 + static_cast<int>(s.Objemy.size());
    }
    for (const TObjemySkupiny &s : skupiny) {
        soubor += Radek(0, s.Prumery);
        for (const auto &[cislo, hodnoty] : s.Objemy)
            soubor += Radek(cislo, hodnoty);
    }
    return soubor;
}

inline THodnoty Rada(int prvni, int prirustek)
{
    THodnoty h{prvni};
    h.resize(22, prirustek);
    return h;
}

/// A small set of both files in `slozka`: spruce with three curves (the
/// third from 10 cm), beech with two flat curves 2 m apart and oak with a
/// curve whose volume row is missing.
inline void ZapisVzorek(const QString &slozka)
{
    const auto zapis = [&slozka](const QString &jmeno, const QByteArray &obsah) {
        QFile f(slozka + QLatin1Char('/') + jmeno);
        if (f.open(QIODevice::WriteOnly))
            f.write(obsah);
    };
    zapis(QStringLiteral("VOLMARK.KRI"),
          Kri({{"sm ", {{100, 8, 60, 80, 200}, {200, 8, 60, 100, 220}, {300, 10, 70, 120, 230}}},
               {"bk ", {{10, 8, 60, 100, 0}, {20, 8, 60, 120, 0}}},
               {"db ", {{5, 8, 60, 100, 0}}}}));
    zapis(QStringLiteral("VOLMARK.HMO"),
          Hmo({{"sm ", Rada(8, 4), {{100, Rada(5, 3)}, {200, Rada(6, 4)}, {300, Rada(7, 5)}}},
               {"bk ", Rada(8, 4), {{10, Rada(5, 3)}, {20, Rada(6, 4)}}},
               {"db ", Rada(8, 4), {{6, Rada(5, 3)}}}}));
}

} // namespace souboryKrivek
