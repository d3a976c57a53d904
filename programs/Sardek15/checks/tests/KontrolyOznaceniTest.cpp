// The designation checks, a small compartment per case: the fault it holds,
// the numbers switched on, and the rows and message boxes expected.

#include "TestoveOddeleni.h"

#include "programs/Sardek15/checks/KontrolyOznaceni.h"

#include "forest/model/lesodd/E_LesOddNazvy.h"

#include <gtest/gtest.h>

#include <functional>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// A row of compartment 7.
TRadekChyby R(const char *dil, const char *por, const char *skup, const char *etaz, int cislo, const QString &text)
{
    return {QStringLiteral("7"), QString::fromUtf8(dil), QString::fromUtf8(por), QString::fromUtf8(skup),
            QString::fromUtf8(etaz), QString::number(cislo), text};
}

QString T(const char *text)
{
    return QString::fromUtf8(text);
}

struct TPripad
{
    const char *Nazev;
    std::function<void(TTestoveOddeleni &)> Stavba;
    TMnozinaKontrol Mnozina;
    /// Rows expected; texts that name a full designation are made by `Radky`.
    std::function<QList<TRadekChyby>(TTestoveOddeleni &)> Radky;
    QStringList Zpravy;
};

/// Sub-compartment `dil` with stand `por` and one group " 1a" of storey " 1 " aged 5.
TPorost &Porost(TTestoveOddeleni &t, const char *dil, const char *por)
{
    TPorost &porost = t.Porost(t.Dilec(T(dil)), T(por));
    t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("1"), 5);
    return porost;
}

QList<TRadekChyby> Zadne(TTestoveOddeleni &)
{
    return {};
}

TEtaz &PrvniEtaz(TTestoveOddeleni &t, int poradi)
{
    QList<TEtaz *> etaze;
    for (TDilec *d : PrvkyMnoziny<TDilec>(t.Oddeleni().DilecMN()))
        for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
            for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                etaze += PrvkyMnoziny<TEtaz>(s->EtazMN());
    return *etaze.at(poradi);
}

const QList<TPripad> &Pripady()
{
    static const QList<TPripad> pripady{
        {"sub-compartment A with stand a has no predecessor to miss",
         [](TTestoveOddeleni &t) { Porost(t, "A", "a"); }, Jen({2, 4}), Zadne, {}},
        {"sub-compartment B without A misses A, stand b without a misses a",
         [](TTestoveOddeleni &t) { Porost(t, "B", "b"); }, Jen({2, 4}),
         [](TTestoveOddeleni &) {
             return QList{R("B", "", "", "", 2, T("Chybí předcházející dílec \"A\"")),
                          R("B", "b", "", "", 4, T("Chybí předcházející porost \"a\""))};
         },
         {}},
        {"CH has one character too many and is left to that finding",
         [](TTestoveOddeleni &t) { Porost(t, "CH", "a"); }, Jen({1, 84}),
         [](TTestoveOddeleni &) {
             return QList{R("CH", "", "", "", 1, T("Chybné označení dílce - počet znaků různý od jedné"))};
         },
         {}},
        {"a lower-case sub-compartment and a digit stand",
         [](TTestoveOddeleni &t) { Porost(t, "a", "1"); }, Jen({1, 3}),
         [](TTestoveOddeleni &) {
             return QList{R("a", "", "", "", 1, T("Chybné označení dílce - Dílec musí být označen velkým písmenem.")),
                          R("a", "1", "", "", 3, T("Chybné označení porostu - Porost musí být označen malým písmenem."))};
         },
         {}},
        {"an empty sub-compartment designation fails both tests of 1 and is only told by 84",
         [](TTestoveOddeleni &t) { Porost(t, "", "a"); }, Jen({1, 84}),
         [](TTestoveOddeleni &) {
             return QList{R("", "", "", "", 1, T("Chybné označení dílce - počet znaků různý od jedné")),
                          R("", "", "", "", 1, T("Chybné označení dílce - Dílec musí být označen velkým písmenem."))};
         },
         {T(" V oddělení 7 chybí dílce")}},
        {"I and q are not used",
         [](TTestoveOddeleni &t) { Porost(t, "I", "q"); }, Jen({84}),
         [](TTestoveOddeleni &) {
             return QList{R("I", "", "", "", 84, T("Chybné označení dílce - nesmí být použito I,CH,Q.")),
                          R("I", "q", "", "", 84, T("Chybné označení porostu - nesmí být použito i,ch,q."))};
         },
         {}},
        {"a stand of two letters",
         [](TTestoveOddeleni &t) { Porost(t, "A", "ab"); }, Jen({3}),
         [](TTestoveOddeleni &) {
             return QList{R("A", "ab", "", "", 3, T("Chybné označení porostu - počet znaků různý od jedné"))};
         },
         {}},
        {"two stands in a sub-compartment, and a stand other than its sub-compartment",
         [](TTestoveOddeleni &t) {
             TDilec &dilec = t.Dilec(QStringLiteral("A"));
             t.Porost(dilec, QStringLiteral("a"));
             t.Porost(dilec, QStringLiteral("b"));
             Porost(t, "B", "b");
         },
         Jen({5, 6}),
         [](TTestoveOddeleni &) {
             return QList{R("A", "", "", "", 5, T("V dilci není jen jeden porost")),
                          R("A", "b", "", "", 6, T("Porost je jiný než dílec"))};
         },
         {}},
        {"a group named 3a/3b over storeys 3a then 3b expects 3b/3a",
         [](TTestoveOddeleni &t) {
             TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             TPorostniSkupina &zla = t.Skupina(porost, QStringLiteral("3a/3b"));
             t.Etaz(zla, QStringLiteral("3a"), 25);
             t.Etaz(zla, QStringLiteral("3b"), 25);
             TPorostniSkupina &dobra = t.Skupina(porost, QStringLiteral("4b/4a"));
             t.Etaz(dobra, QStringLiteral("4a"), 35);
             t.Etaz(dobra, QStringLiteral("4b"), 35);
         },
         Jen({83}),
         [](TTestoveOddeleni &) {
             return QList{R("A", "a", " 3a/ 3b", "", 83,
                            T(" Označení PSK \" 3a/ 3b\" neodpovídá označení etáží \" 3b/ 3a\"."))};
         },
         {}},
        {"one storey of age class 5 without index and one with index a",
         [](TTestoveOddeleni &t) {
             TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("5"), 45);
             t.Etaz(t.Skupina(porost, QStringLiteral("2")), QStringLiteral("5a"), 45);
         },
         Jen({85, 122}),
         [](TTestoveOddeleni &) {
             return QList{
                 R("A", "a", " 1 ", " 5 ", 122, T("Etáž  5  je bez indexu ,ale porost obsahuje i etáž s indexem.")),
                 R("A", "a", " 2 ", " 5a", 122, T("Etáž  5a je s indexem ,ale porost obsahuje i etáž bez indexu")),
                 R("A", "a", " 2 ", " 5a", 122,
                   T("Pokud je etáž  5a v porostu a věkovém stupni sama, nemá obsahovat index."))};
         },
         {}},
        {"an auxiliary index passes alone and fails beside two storeys without index",
         [](TTestoveOddeleni &t) {
             TPorost &sam = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             t.Etaz(t.Skupina(sam, QStringLiteral("1")), QStringLiteral("6p"), 55);
             TPorost &vedle = t.Porost(t.Dilec(QStringLiteral("B")), QStringLiteral("b"));
             t.Etaz(t.Skupina(vedle, QStringLiteral("1")), QStringLiteral("6"), 55);
             t.Etaz(t.Skupina(vedle, QStringLiteral("2")), QStringLiteral("6"), 55);
             t.Etaz(t.Skupina(vedle, QStringLiteral("3")), QStringLiteral("6p"), 55);
         },
         Jen({85}),
         [](TTestoveOddeleni &) {
             return QList{R("B", "b", " 1 ", " 6 ", 85, T("Etáž  6 : Problém s indexem.")),
                          R("B", "b", " 2 ", " 6 ", 85, T("Etáž  6 : Problém s indexem.")),
                          R("B", "b", " 3 ", " 6p", 85, T("Etáž  6p: Problém s indexem."))};
         },
         {}},
        {"three storeys 7a in one stand are each reported",
         [](TTestoveOddeleni &t) {
             TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             for (const char *psk : {"1", "2", "3"})
                 t.Etaz(t.Skupina(porost, T(psk)), QStringLiteral("7a"), 65);
         },
         Jen({86}),
         [](TTestoveOddeleni &) {
             const QString text = T("V porostu se vyskytují dvě etáže stejného názvu.");
             return QList{R("A", "a", " 1 ", " 7a", 86, text), R("A", "a", " 2 ", " 7a", 86, text),
                          R("A", "a", " 3 ", " 7a", 86, text)};
         },
         {}},
        {"age class 18 is above 17",
         [](TTestoveOddeleni &t) {
             TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("17"), 170);
             t.Etaz(t.Skupina(porost, QStringLiteral("2")), QStringLiteral("18"), 180);
         },
         Jen({87}),
         [](TTestoveOddeleni &) { return QList{R("A", "a", " 2 ", "18 ", 87, T("Označení etáže je větší než 17."))}; },
         {}},
        {"the age class by age: 30 passes class 3, 31 does not, a clear area of age 0 passes",
         [](TTestoveOddeleni &t) {
             TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("3"), 30);
             t.Etaz(t.Skupina(porost, QStringLiteral("2")), QStringLiteral("3"), 31);
             t.Etaz(t.Skupina(porost, QStringLiteral("3")), QStringLiteral("0"), 0);
         },
         Jen({56}),
         [](TTestoveOddeleni &) {
             return QList{R("A", "a", " 2 ", " 3 ", 56, T("Věk etáže 31 neodpovídá označení skupiny."))};
         },
         {}},
        {"index b follows a, and a follows a storey without index",
         [](TTestoveOddeleni &t) {
             TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("5a"), 45);
             t.Etaz(t.Skupina(porost, QStringLiteral("2")), QStringLiteral("5b"), 45);
             t.Etaz(t.Skupina(porost, QStringLiteral("3")), QStringLiteral("6c"), 55);
         },
         Jen({131}),
         [](TTestoveOddeleni &t) {
             const auto rada = [&](int poradi) {
                 return R("A", "a", "", "", 131,
                          u'"' + TNazvyLesOdd::CeleOznaceni(PrvniEtaz(t, poradi)) + T("\" Porušená řada indexů v etážích"));
             };
             return QList{rada(0), rada(2)};
         },
         {}},
        {"a storey with an index whose stand has a younger storey of a higher index",
         [](TTestoveOddeleni &t) {
             TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("4a"), 40);
             t.Etaz(t.Skupina(porost, QStringLiteral("2")), QStringLiteral("4b"), 35);
             t.Etaz(t.Skupina(porost, QStringLiteral("3")), QStringLiteral("4c"), 38);
         },
         Jen({137}),
         [](TTestoveOddeleni &) {
             return QList{
                 R("A", "a", " 1 ", " 4a", 137, T("Etáž  4a má index, ale porost obsahuje i mladší etáž s vyšším indexem."))};
         },
         {}},
        {"a stand without any element; one with non-stocked land alone passes",
         [](TTestoveOddeleni &t) {
             t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
             TPorost &bezlesi = t.Porost(t.Dilec(QStringLiteral("B")), QStringLiteral("b"));
             auto *bzl = new TBezlesi;
             bezlesi.BezlesiMN()->SetNextElement(bzl);
             bzl->SetBZL(1);
         },
         Jen({130}),
         [](TTestoveOddeleni &) {
             return QList{R("A", "a", "", "", 130,
                            T(" Porost nemá žádný prvek, tj. ani skupinu, ani bezlesí, ani jiný, ani ostatní."))};
         },
         {}},
    };
    return pripady;
}

TEST(KontrolyOznaceni, EachFaultGivesItsNumberAndMessage)
{
    for (const TPripad &pripad : Pripady()) {
        SCOPED_TRACE(pripad.Nazev);
        TTestoveOddeleni t;
        pripad.Stavba(t);
        EXPECT_EQ(t.Kontroluj(pripad.Mnozina), pripad.Radky(t));
        EXPECT_EQ(t.mUi->texts({Kind::Message}), pripad.Zpravy);
    }
}

TEST(KontrolyOznaceni, TheCasesAreFaultsOnlyOfTheNumbersTheyName)
{
    // Every other designation check finds nothing wrong with a clean stand.
    TTestoveOddeleni t;
    TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
    TPorostniSkupina &skupina = t.Skupina(porost, QStringLiteral("2/1"));
    t.Etaz(skupina, QStringLiteral("1"), 8);
    t.Etaz(skupina, QStringLiteral("2"), 15);
    EXPECT_EQ(t.Kontroluj(JenCisla(KontrolyOznaceni())), QList<TRadekChyby>());
    EXPECT_EQ(t.mUi->records().size(), 0);
}

TEST(KontrolyOznaceni, TheAgeClassNumberOfADesignation)
{
    // Signs, other blanks and letters in the first two characters go the
    // general way of reading a number.
    const std::pair<const char *, int> pripady[] = {
        {" 3a", 3}, {"12 ", 12}, {" 0 ", 0}, {"   ", 0}, {"x1a", -2}, {"", 0},     {"7", 7},    {"09", 9},
        {"1 2", 1}, {"-1", -1},  {"+4", 4},  {"1-", -2}, {"1x", -2},  {"\t1", 1}, {"\xc2\xa0" "1", -2}};
    for (const auto &[etaz, trida] : pripady)
        EXPECT_EQ(CisloVekoveTridy(T(etaz)), trida) << etaz;
}

} // namespace
