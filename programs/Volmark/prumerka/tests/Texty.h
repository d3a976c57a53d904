#pragma once

// Small caliper export texts of every kind the parser reads, as their lines.

#include <QStringList>

namespace prumerka_testy {

/// A line of tab-separated fields.
inline QString Tab(const QStringList &pole)
{
    return pole.join(QLatin1Char('\t'));
}

/// A row of the tab-separated report: six leading fields, then label,
/// value and height.
inline QString RadekSestavy(const QString &popis, const QString &hodnota, const QString &vyska = {})
{
    QStringList pole{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("x"),
                     QStringLiteral("1"), QStringLiteral("x"), popis, hodnota};
    if (!vyska.isEmpty())
        pole << vyska;
    return Tab(pole);
}

inline QStringList ListKruh()
{
    return {QStringLiteral("LIST 12"), QStringLiteral("MANTAX 2"), QStringLiteral("ID 105 25A"),
            QStringLiteral("DATUM 12.5.2020"), QStringLiteral("METODA KRUH"), QStringLiteral("KRUH 1"),
            QStringLiteral("1,1,1,SM,243"), QStringLiteral("1,1,2,BK,310"), QString(), QStringLiteral("KRUH 2"),
            QStringLiteral("2,1,1,\"SM\",287")};
}

inline QStringList ListSouhrn()
{
    return {QStringLiteral("LIST 3"),    QStringLiteral("MANTAX"),  QStringLiteral("ID 12A"),
            QStringLiteral("DATUM 1.1.2020"), QStringLiteral("METODA SOUHRN"), QStringLiteral("SM,-ABCD"),
            QStringLiteral("10-14,3"),   QStringLiteral("14-18,0"), QStringLiteral("V,25.5"),
            QStringLiteral("VSE,-ABCD"), QStringLiteral("10-14,9")};
}

inline QStringList Sestava()
{
    const QString id = QStringLiteral("identifikace porostu");
    return {Tab({QString(), QStringLiteral("sestava"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                 QStringLiteral("d")}),
            RadekSestavy(id, QStringLiteral("12")),
            RadekSestavy(id, QStringLiteral("20")),
            RadekSestavy(id, QStringLiteral("31")),
            RadekSestavy(id, QStringLiteral("250")),
            RadekSestavy(QStringLiteral("SM"), QStringLiteral("243"), QStringLiteral("255")),
            RadekSestavy(QStringLiteral("SM"), QStringLiteral("301")),
            RadekSestavy(QStringLiteral("ostatní dřeviny"), QStringLiteral("21")),
            RadekSestavy(QStringLiteral("ostatní dřeviny"), QStringLiteral("180")),
            RadekSestavy(id, QStringLiteral("13")),
            RadekSestavy(id, QStringLiteral("15")),
            RadekSestavy(id, QStringLiteral("25")),
            RadekSestavy(QStringLiteral("BK"), QStringLiteral("200"))};
}

inline QStringList Latintax()
{
    return {QStringLiteral("Latintax v1.7"),
            QStringLiteral("--------------"),
            Tab({QStringLiteral("ID:"), QStringLiteral("77")}),
            Tab({QStringLiteral("Datum:"), QStringLiteral("3.4.2021")}),
            Tab({QStringLiteral("Plocha:"), QStringLiteral("150")}),
            Tab({QStringLiteral("Drevina"), QStringLiteral("D"), QStringLiteral("H")}),
            Tab({QStringLiteral("1"), QStringLiteral("254"), QString()}),
            Tab({QStringLiteral("21"), QStringLiteral("300"), QStringLiteral("270")}),
            Tab({QStringLiteral("Buk lesni"), QStringLiteral("180")}),
            QStringLiteral("Latintax v1.7"),
            QStringLiteral("-----"),
            Tab({QStringLiteral("ID:"), QStringLiteral("78")}),
            Tab({QStringLiteral("Plocha:"), QString()}),
            Tab({QStringLiteral("Drevina"), QStringLiteral("D")}),
            Tab({QStringLiteral("1"), QStringLiteral("100")})};
}

inline QStringList Silvicruis()
{
    const auto strom = [](const char *drevina, const char *d, const char *h) {
        return Tab({QString::fromLatin1(drevina), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                    QString::fromLatin1(d), QString::fromLatin1(h)});
    };
    return {QStringLiteral("SILVICRUIS 1.5\tplocha 1"), strom("1", "254", "230"), strom("21", "300", ""),
            QStringLiteral("SILVICRUIS 1.5"),           strom("1", "120", "140"), QStringLiteral("SILVICRUIS 1.5"),
            strom("1", "410", "")};
}

/// Two transfers of the same stand.
inline QStringList Znacky()
{
    return {QStringLiteral("$A"),        QStringLiteral("$B105 25A"),  QStringLiteral("$d1.5.2020"),
            QStringLiteral("$1 SM 24,3"), QStringLiteral("$9"),         QStringLiteral("$A"),
            QStringLiteral("$B105 25A"),  QStringLiteral("$d1.5.2020"), QStringLiteral("$1 BK\t30"),
            QStringLiteral("$2 BK 30 255"), QStringLiteral("$9")};
}

} // namespace prumerka_testy
