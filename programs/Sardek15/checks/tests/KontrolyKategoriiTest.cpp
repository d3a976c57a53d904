// The category, special-status, protection and forest-type checks, and the
// text lengths of the data standard: a small stand per case, the numbers
// switched on, and the rows expected.

#include "TestoveOddeleni.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString T(const char *text)
{
    return QString::fromUtf8(text);
}

/// A row of stand A/a of compartment 7 at detail level 2 or 3 (group " 1 ").
TRadekChyby R(int uroven, int cislo, const QString &text)
{
    return {QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("a"),
            uroven >= 3 ? QStringLiteral(" 1 ") : QString(), QString(), QString::number(cislo), text};
}

struct TPripad
{
    const char *Nazev;
    std::function<void(TTestoveOddeleni &, TPorost &)> Stavba;
    TMnozinaKontrol Mnozina;
    QList<TRadekChyby> Radky;
};

/// Stand A/a with stand group 1; the case adds the rest.
void Over(const TPripad &pripad)
{
    SCOPED_TRACE(pripad.Nazev);
    TTestoveOddeleni t;
    TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
    t.Skupina(porost, QStringLiteral("1"));
    pripad.Stavba(t, porost);
    EXPECT_EQ(t.Kontroluj(pripad.Mnozina), pripad.Radky);
}

void Kategorie(TTestoveOddeleni &t, TPorost &porost, std::initializer_list<const char *> kody)
{
    for (const char *kod : kody)
        t.Kategorie(porost, T(kod));
}

TPorostniSkupina &Skupina(TPorost &porost)
{
    return *PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN()).first();
}

TEST(KontrolyKategorii, EachFaultGivesItsNumberAndMessage)
{
    const TPripad pripady[] = {
        {"no category row", [](TTestoveOddeleni &, TPorost &) {}, Jen({120}),
         {R(2, 120, T("Není vyplněna kategorie"))}},
        {"a single category 10", [](TTestoveOddeleni &t, TPorost &p) { Kategorie(t, p, {"10"}); }, Jen({120}), {}},
        {"21 over 10: 10 overlaps and is ranked below",
         [](TTestoveOddeleni &t, TPorost &p) { Kategorie(t, p, {"21", "10"}); }, Jen({120}),
         {R(2, 120, T("Kategorie 10 nesmí mít žádný překryv.")),
          R(2, 120, T("Kategorie 21 nesmí být nadřazená katgorii10"))}},
        {"10 over 21: only the overlap",
         [](TTestoveOddeleni &t, TPorost &p) { Kategorie(t, p, {"10", "21"}); }, Jen({120}),
         {R(2, 120, T("Kategorie 10 nesmí mít žádný překryv."))}},
        {"an empty row between categories",
         [](TTestoveOddeleni &t, TPorost &p) { Kategorie(t, p, {"21", "", "32a"}); }, Jen({120}),
         {R(2, 120, T("Kategorie obsahují nevyplněný řádek")),
          R(2, 120, T("Kategorie 21 nesmí být nadřazená katgorii")),
          // The walk does not select a row by an empty category.
          R(2, 999, T(" Kategorie=nil."))}},
        {"without the per-stand table the table side is 10",
         [](TTestoveOddeleni &t, TPorost &p) { Kategorie(t, p, {"10"}); }, Jen({8}), {}},
        {"a category other than the per-stand table's",
         [](TTestoveOddeleni &t, TPorost &p) { Kategorie(t, p, {"21", "32a"}); }, Jen({8}),
         {R(2, 8,
            T("Kategorie z tabulky PorKTG.DB (zorvan\\číselníky DEZ\\ktg zvlst. a ochr prir\\kategorie):\"10\" se liší "
              "od kategorie v porostu \"21/32a\""))}},
        {"a note whose further forest types are blanks",
         [](TTestoveOddeleni &, TPorost &p) {
             Skupina(p).SetPropertyAsString(QStringLiteral("PSK_TEXT"), T("pozn. Další LT:   "));
         },
         Jen({135}), {R(3, 135, T(" Další lesní typy nejsou v poznámce PSK_TEXT úplné."))}},
        {"a note ending with the mark, and one with a full list",
         [](TTestoveOddeleni &t, TPorost &p) {
             Skupina(p).SetPropertyAsString(QStringLiteral("PSK_TEXT"), T("pozn. Další LT:"));
             t.Skupina(p, QStringLiteral("2"))
                 .SetPropertyAsString(QStringLiteral("PSK_TEXT"), T("Další LT: 3K1, 3S2."));
         },
         Jen({135}), {}},
        {"non-stocked land without forest type and with a site series of three",
         [](TTestoveOddeleni &t, TPorost &p) {
             t.Bezlesi(p, 4).SetPropertyAsString(QStringLiteral("SLT"), QStringLiteral("3KA"));
             TBezlesi &dobre = t.Bezlesi(p, 5);
             dobre.SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("3K1"));
             dobre.SetPropertyAsString(QStringLiteral("SLT"), QStringLiteral("3K"));
         },
         Jen({128}),
         {R(2, 128, T("U bezlesi 4  je chybně nebo chybí LT.")), R(2, 128, T("U bezlesi 4  je chybně nebo chybí SLT."))}},
    };
    for (const TPripad &pripad : pripady)
        Over(pripad);
}

TEST(KontrolyKategorii, TheStandCategoryTableWhenTheSwitchIsOff)
{
    // Without the stand-category table it gives nothing for the stand.
    Over({"categories against the stand-category table",
          [](TTestoveOddeleni &t, TPorost &p) {
              PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek = false;
              Kategorie(t, p, {"10"});
          },
          Jen({8}),
          {R(2, 8, T("Kategorie v tabulce  Kategorie porostů :\"\" se liší od kategorie v porostu \"10\""))}});
}

TEST(KontrolyDelekTextu, TextsLongerThanTheStandardAllows)
{
    const QString text255(255, u'x');
    const QString text256(256, u'y');
    const TPripad pripady[] = {
        {"a note of 255 characters, a forest type of 3 and empty texts pass",
         [&](TTestoveOddeleni &t, TPorost &p) {
             Skupina(p).SetPropertyAsString(QStringLiteral("PSK_TEXT"), text255);
             Skupina(p).SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("3K1"));
             t.Bezlesi(p, 1);
             t.JinyPozemek(p, 2);
             t.Ostatni(p, 3).SetPropertyAsString(QStringLiteral("OP_VYUZ"), QString(30, u'o'));
         },
         Jen({117}), {}},
        {"a note of 256 characters and a site series of 3",
         [&](TTestoveOddeleni &, TPorost &p) {
             Skupina(p).SetPropertyAsString(QStringLiteral("PSK_TEXT"), text256);
             Skupina(p).SetPropertyAsString(QStringLiteral("SLT"), QStringLiteral("3KA"));
         },
         Jen({117}),
         {R(3, 117, T("SLT \"3KA\" je delší než 2 znaky.")),
          R(3, 117, T("PSK_TEXT \"") + text256 + T("\" je delší než 255 znaků."))}},
        {"the lands' uses and kinds",
         [](TTestoveOddeleni &t, TPorost &p) {
             t.Bezlesi(p, 1).SetPropertyAsString(QStringLiteral("BZL_VYUZ"), QString(31, u'b'));
             t.JinyPozemek(p, 2).SetPropertyAsString(QStringLiteral("JP_DRUH"), QStringLiteral("ABC"));
             t.Ostatni(p, 3).SetPropertyAsString(QStringLiteral("OP_DRUH"), QStringLiteral("XYZ"));
         },
         Jen({117}),
         {R(2, 117, T("V ostatním pozemku 3 je OP_DRUH \"XYZ\" delší než 2 znaky.")),
          R(2, 117, T("V jiném pozemku 2 je JP_DRUH \"ABC\" delší než 2 znaky.")),
          R(2, 117, T("V bezlesí 1 je BZL_VYUZ \"") + QString(31, u'b') + T("\" delší než 30 znaků."))}},
        {"the stand's forest manager and note",
         [&](TTestoveOddeleni &, TPorost &p) {
             p.SetPropertyAsString(QStringLiteral("OLH_98"), QString(81, u'o'));
             p.SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), text256);
         },
         Jen({117}),
         {R(2, 117, T("OLH \"") + QString(81, u'o') + T("\" je delší než 80 znaku.")),
          R(2, 117, T("POR_TEXT \"") + text256 + T("\" je delší než 255 znaku."))}},
    };
    for (const TPripad &pripad : pripady)
        Over(pripad);
}

} // namespace
