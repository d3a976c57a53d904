// The felling, area, storey, species and afforestation checks on their own
// bounds: a stand group of a set area with one storey (or two) per case, the
// case's numbers switched on, and the findings expected as "number: text".

#include "TestoveOddeleni.h"

#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using TVlastnosti = QList<std::pair<const char *, const char *>>;

// Writes the pairs in the order they are listed, all as text, so a case can set numbers, codes and
// areas the same way. Names are read as Latin-1 and values as UTF-8.
void Nastav(TElement &prvek, const TVlastnosti &vlastnosti)
{
    for (const auto &[jmeno, hodnota] : vlastnosti)
        prvek.SetPropertyAsString(QString::fromLatin1(jmeno), QString::fromUtf8(hodnota));
}

/// A stand group of `plocha` ha in stand A/a and what the case adds to it.
struct TStavba
{
    // Used by cases that say nothing of the area; the limits of 2 ha in their findings come from
    // here.
    const char *Plocha = "2";
    TVlastnosti Etaz = {};
    /// Further properties of the stand group.
    TVlastnosti Skupina = {};
    /// Species rows of the storey, each by its properties (DR_ZKR among them).
    QList<TVlastnosti> Dreviny = {};
    // Afforestation rows of the storey. Each entry makes one row, created as BK before its own
    // properties are written.
    QList<TVlastnosti> Zalesneni = {};
    /// A second storey " 2" with these properties, when any.
    TVlastnosti DruhaEtaz = {};
};

struct TPripad
{
    // Names the case in the trace of a failure; nothing is checked against it.
    const char *Nazev;
    TStavba Stavba;
    // Does not own its numbers: they live with the table written in braces, so a case must not be
    // copied out to outlive its table.
    std::initializer_list<int> Cisla;
    QStringList Nalezy;
};

// Keeps the order of the findings and takes the number as stored, so the expected lists are
// sensitive to order and to spaces.
QStringList Nalezy(const QList<TRadekChyby> &radky)
{
    QStringList nalezy;
    for (const TRadekChyby &r : radky)
        nalezy.append(r.CisKont + QStringLiteral(": ") + r.Poznamka);
    return nalezy;
}

// Builds the whole tree first and runs the checks last, so they see every property of the case.
// The department comes from the caller, who can still read the elements after the checks have run.
QStringList Over(const TStavba &stavba, const TMnozinaKontrol &mnozina, TTestoveOddeleni &t)
{
    TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
    TPorostniSkupina &skupina = t.Skupina(porost, QStringLiteral("1"));
    skupina.SetPropertyAsString(QStringLiteral("Plocha"), QString::fromLatin1(stavba.Plocha));
    // Comes after the area, so a case that lists Plocha here has it written second.
    Nastav(skupina, stavba.Skupina);
    // Age 50 holds for every case that does not write VEK itself, which matters wherever a check
    // looks at the age.
    TEtaz &etaz = t.Etaz(skupina, QStringLiteral(" 1"), 50);
    Nastav(etaz, stavba.Etaz);
    // Each row starts as SM and then takes its own properties, so DR_ZKR in a case is written over
    // that start.
    for (const TVlastnosti &drevina : stavba.Dreviny)
        Nastav(t.Drevina(etaz, QStringLiteral("SM")), drevina);
    for (const TVlastnosti &radek : stavba.Zalesneni)
        Nastav(t.Zalesneni(etaz, QStringLiteral("BK")), radek);
    // An empty list means there is no second storey, so a case that wants one must give it at
    // least one property. It too starts at age 50.
    if (!stavba.DruhaEtaz.isEmpty())
        Nastav(t.Etaz(skupina, QStringLiteral(" 2"), 50), stavba.DruhaEtaz);
    return Nalezy(t.Kontroluj(mnozina));
}

// Each case gets a department of its own, so no element or value passes from one to the next. The
// whole list of findings is compared, which makes an extra finding fail as surely as a lacking
// one, and a failed case does not stop those after it.
void Over(std::span<const TPripad> pripady)
{
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TTestoveOddeleni t;
        EXPECT_EQ(Over(p.Stavba, Jen(p.Cisla), t), p.Nalezy);
    }
}

// The expected texts hold Czech letters, which would come out wrong if the literals were read as
// Latin-1.
QString T(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(KontrolyTezeb, InterventionAreasAgainstTheGroupToTwoDecimals)
{
    const TPripad pripady[] = {
        {"felling 2.004 in 2 ha is equal to 2 decimals", {.Etaz = {{"TO_P", "2.004"}}}, {50}, {}},
        {"felling 2.006 is greater", {.Etaz = {{"TO_P", "2.006"}}}, {50},
         {T("50: V etáži \" 1 \" je plocha těžby mýtní větší než plocha skupiny.")}},
        {"thinning and felling together over the group", {.Etaz = {{"TO_P", "1.5"}, {"TV_P", "0.75"}}}, {51},
         {T("51: V etáži \" 1 \" je plocha těžby předmýtní+obnovní 2.250 větší než plocha skupiny 2.000.")}},
        {"a thinning below the group, and none at all",
         {.Etaz = {{"TV_P", "1"}}, .DruhaEtaz = {{"TV_P", "0.004"}}}, {53},
         {T("53: V etáži \" 1 \" je plocha těžby předmýtní menší než plocha skupiny.")}},
        {"cleaning 0.004 and thinning 1.5 is no double intervention",
         {.Etaz = {{"PRO_P", "0.004"}, {"TV_P", "1.5"}}}, {93}, {}},
        {"cleaning 0.005 and thinning 1.5", {.Etaz = {{"PRO_P", "0.005"}, {"TV_P", "1.5"}}}, {93},
         {T("93: V etáži se vyskytuje prořezávka i probírka.")}},
    };
    Over(pripady);
}

// Checks 62 and 67 are switched on together, so each of the first two cases also shows that the
// other check stays silent. For 114 the age of 40 still belongs to the young storeys: 40 and 20
// give a finding, 41 and 20 none. The urgencies may be of different interventions, here a thinning
// and a cleaning.
TEST(KontrolyTezeb, UrgencyRepetitionsAndArea)
{
    const TPripad pripady[] = {
        {"urgency 2 without repetitions", {.Etaz = {{"TV_NAL", "2"}, {"TV_POC", "0"}}}, {62, 67},
         {T("62: Naléhavost těžby výchovné je \"2\" a pocet zásahů je \"0\".")}},
        {"urgency 2 repeated twice", {.Etaz = {{"TV_NAL", "2"}, {"TV_POC", "2"}, {"TV_P", "1"}}}, {62, 67},
         {T("67: Násobná probírka musí mít naléhavost 1")}},
        {"repetitions without area", {.Etaz = {{"PRO_NAL", "1"}, {"PRO_POC", "1"}}}, {63},
         {T("63: Naléhavost prořezávky je \"1\" a plocha zásahu je 0.")}},
        {"two urgent storeys up to 40 years",
         {.Etaz = {{"VEK", "40"}, {"TV_NAL", "1"}}, .DruhaEtaz = {{"VEK", "20"}, {"PRO_NAL", "1"}}}, {114},
         {T("114: V por. skupině je naléhavý zásah do 40 let a zároveň další naléhavé zásahy ")}},
        {"one of them older", {.Etaz = {{"VEK", "41"}, {"TV_NAL", "1"}}, .DruhaEtaz = {{"VEK", "20"}, {"PRO_NAL", "1"}}},
         {114}, {}},
    };
    Over(pripady);
}

// For 138 the stocking bound lies between 8 and 9. The age bound is held less tightly: 50 gives a
// finding and 90 does not. For 104, way 6 excuses an urgency that has neither volume nor area.
TEST(KontrolyTezeb, FullyStockedStoreysWithoutAnyIntervention)
{
    const TPripad pripady[] = {
        {"age 90 passes", {.Etaz = {{"VEK", "90"}, {"ZAKM", "9"}}}, {138}, {}},
        {"stocking 8 passes", {.Etaz = {{"VEK", "50"}, {"ZAKM", "8"}}}, {138}, {}},
        {"age 50, stocking 9", {.Etaz = {{"VEK", "50"}, {"ZAKM", "9"}}}, {138},
         {T("138: V etáži \" 1 \" je věk=50 zakmenění=9 a není naplánován žádný zásah.")}},
        {"a felling way 6 passes 104", {.Etaz = {{"TO_ZPUSOB", "6"}, {"TO_NAL", "1"}}}, {104}, {}},
        {"an urgency without felling", {.Etaz = {{"TO_NAL", "1"}}}, {104},
         {T(" V etáži \" 1 \" je TO_NAL=\"1\" a není tam DR_TO ani TO_P.").prepend(QStringLiteral("104: "))}},
    };
    Over(pripady);
}

// The share expected is the storey's area over the group's: 0.25 / 0.5 and 2.5 / 5 are both 50 %.
// On 0.5 ha 53 passes and 54 does not, on 5 ha 51 passes and 52 does not. A group of no area has
// no such share, so 139 must keep quiet and leave the finding to 96.
TEST(KontrolyTezeb, TheStoreyShareToleranceFollowsTheGroupArea)
{
    const auto podil = [](const char *plocha, const char *ps, const char *podilEt) {
        return TStavba{.Plocha = plocha, .Etaz = {{"ETAZ_PS", ps}, {"PODIL_ET", podilEt}}};
    };
    const TPripad pripady[] = {
        {"0.5 ha tolerates 3 points", podil("0.5", "0.25", "53"), {139}, {}},
        {"0.5 ha, 4 points", podil("0.5", "0.25", "54"), {139},
         {T("139: Nesoulad podílu etáže(PODIL_ET)54<>50, plochy por.skupiny(PSK_P) a skutečné plochy etáže(ETAZ_PS)")}},
        {"5 ha tolerates 1 point", podil("5", "2.5", "51"), {139}, {}},
        {"5 ha, 2 points", podil("5", "2.5", "52"), {139},
         {T("139: Nesoulad podílu etáže(PODIL_ET)52<>50, plochy por.skupiny(PSK_P) a skutečné plochy etáže(ETAZ_PS)")}},
        {"a group of no area: 96 tells its areas, 139 nothing", podil("0", "0.5", "100"), {139, 96},
         {T("96: V etáž  1  má plochu skutečnou ETAZ_PS=0.500 větší než plochu skupiny PSK_P=0.000).")}},
    };
    Over(pripady);
}

// All three checks run in each case, so the lists also show which stay silent. Quality 1 compares
// the area with the measured one, quality 2 with the base area, and 98 speaks only when both
// differ from the 2 ha. The same base area appears as 1.235 in 69 and unrounded as 1.23456 in 98.
TEST(KontrolyTezeb, TheAreaQualityChecksNameTheAreasTheirMessagesTake)
{
    // The group's area is left at the default 2, against which both other areas are measured.
    const auto plochy = [](const char *kvalita, const char *vymera, const char *plocha0) {
        return TStavba{.Skupina = {{"KVAL_P", kvalita}, {"Vymera", vymera}, {"Plocha0", plocha0}}};
    };
    const TPripad pripady[] = {
        {"quality 1 with a measured area other than the area", plochy("1", "2.5", "2"), {68, 69, 98},
         {T("68:  Kvalita plochy je 1 a plocha skupiny se nerovná výměře.")}},
        {"quality 2 with a base area other than the area", plochy("2", "2", "1.23456"), {68, 69, 98},
         {T("69:  Kvalita plochy je 2 a PSK_P=2.000 se nerovná PSK_P0=1.235")}},
        {"neither area is the area", plochy("2", "2.5", "1.23456"), {68, 69, 98},
         {T("69:  Kvalita plochy je 2 a PSK_P=2.000 se nerovná PSK_P0=1.235"),
          T("98:  Plocha skupiny v LHP 2.000 se nerovná výměře 2.500 ani ploše 1.23456.")}},
    };
    Over(pripady);
}

// The check works out a partial area of 2.000 where 1.5 was entered. It reports the group's sum
// first and then the storey, and the entered value must still stand in the storey afterwards.
TEST(KontrolyTezeb, ThePartialAreasAreRecomputedOnTheGroupAndPutBack)
{
    // Kept here instead of going through the table of cases, because the storey is read again
    // after the checks.
    TTestoveOddeleni t;
    const TStavba stavba{.Etaz = {{"ETAZ_PS", "2"}, {"ETAZ_PP", "1.5"}, {"ZAKM", "10"}}};
    EXPECT_EQ(Over(stavba, Jen({96}), t),
              (QStringList{T("96: V porostní skupině  1  je součet parciálních ploch etáží(suma ETAZ_PP=1.500) různý "
                             "od plochy skupiny(PSK_P=2.000)."),
                           T("96: V etáž  1  má plochu parciání ETAZ_PP=1.500 ruznou od vypočtené plochy "
                             "parciální=2.000).")}));
    // Follows the current element of each level; the case built just one of each, so this is the
    // storey set up above.
    TEtaz &etaz = *t.Oddeleni().Dilec()->AktualniPorost()->AktualniPorostniSkupina()->AktualniEtaz();
    // Entered with a decimal point, the number reads back with a comma.
    EXPECT_EQ(etaz.GetPropertyAsString(QStringLiteral("ETAZ_PP")), QStringLiteral("1,5"));
}

TEST(KontrolyTezeb, EachStoreysSumsOverItsSpeciesRowsAreItsOwn)
{
    // Storey 1 has a species row with volumes, storey 2 none: the sums one
    // storey read are not the other's.
    const auto objemy = [](const char *tv, const char *to) {
        // The second storey gets a stocking only so that it exists; with an empty list it would
        // not be built, and nothing could show a sum carried over.
        return TStavba{.Dreviny = {{{"DR_TV", tv}, {"DR_TO", to}}}, .DruhaEtaz = {{"ZAKM", "5"}}};
    };
    // A sum carried over from storey 1 would show up as a further finding for storey 2, which the
    // exact lists do not allow.
    const TPripad pripady[] = {
        {"thinning volume in storey 1 only", objemy("5", "0"), {90}, {T("90: V probírce jsou zadány kubíky.")}},
        {"felling volume without area in storey 1 only", objemy("0", "5"), {104, 138, 140},
         {T("104:  V etáži \" 1 \" je DR_TO a není TO_P.")}},
        {"no volumes anywhere", objemy("0", "0"), {90, 104, 136}, {}},
    };
    Over(pripady);
}

// For 55 a stocking of 6 is odd only in a storey that stands alone, while 11 is odd there as well
// and 14 also reaches 129. For 111 the storeys are added up: 4 + 3 = 7 passes, 3 + 3 = 6 does not,
// and a lone storey of 3 is not judged.
TEST(KontrolyEtazi, StockingOfOneAndOfAllStoreys)
{
    const TVlastnosti smrk{{"DR_ZKR", "SM"}, {"ZAST", "100"}};
    const auto zakm = [&](const char *z, const char *druha = nullptr) {
        // With no second stocking DruhaEtaz stays empty, and the group has a single storey.
        TStavba s{.Etaz = {{"ZAKM", z}}, .Dreviny = {smrk}};
        if (druha)
            s.DruhaEtaz = {{"ZAKM", druha}};
        return s;
    };
    const TPripad pripady[] = {
        {"6 in a single storey", zakm("6"), {55, 129}, {T("55:  Zakmenění 6 je neobvyklé.")}},
        {"6 beside a second storey", zakm("6", "4"), {55, 129}, {}},
        {"11 is unusual, not grave", zakm("11"), {55, 129}, {T("55:  Zakmenění 11 je neobvyklé.")}},
        {"14 is both", zakm("14"), {55, 129},
         {T("55:  Zakmenění 14 je neobvyklé."), T("129:  Zakmenění 14 je neobvyklé.")}},
        {"4 and 3 sum to 7", zakm("4", "3"), {111}, {}},
        {"3 and 3 sum to 6", zakm("3", "3"), {111}, {T("111: Suma zakmenění všech etáží ve skupině 6 je neobvyklé.")}},
        {"a single storey never", zakm("3"), {111}, {}},
        {"a clear area passes 42 to 45, 55 and 129",
         {.Etaz = {{"VEK", "0"}, {"ETAZ", " 0"}, {"ZAKM", "0"}}}, {42, 43, 44, 45, 55, 129}, {}},
    };
    Over(pripady);
}

/// The computed value each finding of a number names, in the order written.
QStringList VypocteneHodnoty(const QList<TRadekChyby> &radky, int cislo)
{
    // The words that stand right before the number in the findings of 94 and 95; a change of their
    // wording has to be made here too.
    static const QString Uvod = QStringLiteral("vypočtená je ");
    QStringList hodnoty;
    for (const TRadekChyby &r : radky) {
        // Trimmed before comparing, so spaces around the stored number do not hide a finding.
        if (r.CisKont.trimmed() != QString::number(cislo))
            continue;
        const qsizetype od = r.Poznamka.indexOf(Uvod) + Uvod.size();
        // Takes the unbroken run of digits after the words, so "vypočtená je 512 m" would give
        // "512". The length is tested first because the number may end the text.
        qsizetype po = od;
        while (po < r.Poznamka.size() && r.Poznamka[po].isDigit())
            ++po;
        hodnoty.append(r.Poznamka.mid(od, po - od));
    }
    return hodnoty;
}

TEST(KontrolyEtazi, EachSpeciesRowsTableStockIsItsOwn)
{
    // Two rows of one storey with their own mean trees and shares, the stock
    // entered by share (way 0) but stored as nothing: 94 and 95 name each
    // row's table values, also after a row's mean tree changes.
    TTestoveOddeleni t;
    TPorostniSkupina &skupina = t.Skupina(t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a")), QStringLiteral("1"));
    skupina.SetPropertyAsString(QStringLiteral("Plocha"), QStringLiteral("2"));
    TEtaz &etaz = t.Etaz(skupina, QStringLiteral(" 1"), 60);
    Nastav(etaz, {{"ZAKM", "8"}, {"ETAZ_PS", "2"}});
    // The shares add up to 100, and height and diameter differ between the rows, so that their
    // table values differ as well.
    const TVlastnosti radky[] = {
        {{"ZAST", "70"}, {"VYSKA", "28"}, {"TLOUSTKA", "34"}, {"DR_ZAS_CEL", "1"}},
        {{"ZAST", "30"}, {"VYSKA", "18"}, {"TLOUSTKA", "20"}, {"DR_ZAS_CEL", "1"}},
    };
    // Both passes work on these same rows, so the second one meets whatever the first left behind.
    QList<TDrevina *> dreviny;
    for (const auto &[zkratka, radek] : {std::pair{"SM", radky[0]}, std::pair{"BK", radky[1]}}) {
        dreviny.append(&t.Drevina(etaz, QString::fromLatin1(zkratka)));
        Nastav(*dreviny.back(), radek);
    }
    // The expected values are worked out from each row when the pass runs, so no table figure is
    // written here. What is tested is that a finding names the value of its own row, in the order
    // of the rows.
    const auto over = [&](const char *pripad) {
        SCOPED_TRACE(pripad);
        QStringList naHa, celkem;
        for (TDrevina *d : dreviny) {
            naHa.append(QString::number(KontrolniDR_ZAS_HADleETAZ_PS(*d)));
            celkem.append(QString::number(KontrolniDR_ZAS_CEL(*d)));
        }
        // With equal values a mix-up of the two rows would go unnoticed, so the pass ends here if
        // they are the same.
        ASSERT_NE(naHa[0], naHa[1]);
        const QList<TRadekChyby> nalezy = t.Kontroluj(Jen({94, 95}));
        EXPECT_EQ(VypocteneHodnoty(nalezy, 94), naHa);
        EXPECT_EQ(VypocteneHodnoty(nalezy, 95), celkem);
    };
    over("as built");
    // Only the second row changes, from 20 to 26; a value remembered from the first pass would no
    // longer match.
    dreviny[1]->SetPropertyAsString(QStringLiteral("TLOUSTKA"), QStringLiteral("26"));
    over("the second row's diameter changed");
}

// Slenderness is height in metres over diameter in centimetres, 30 / 60 = 0.5, and a zero diameter
// counts as 1 and passes. For 121 the expected volume is 250 * 0.5 = 125 with one either way
// allowed. For 113 the volume per hectare may lie from 90 % to 125 % of the stock, both ends
// included: 180 and 250 of 200 pass, 178 (89 %) and 252 (126 %) do not.
TEST(KontrolyEtazi, SlendernessAndFellingVolumesOfASpeciesRow)
{
    // The row is taken by value because the species code is added to it; without storey properties
    // the storey keeps its defaults.
    const auto drevina = [](TVlastnosti radek, TVlastnosti etaz = {}) {
        radek.append(std::pair<const char *, const char *>{"DR_ZKR", "SM"});
        return TStavba{.Etaz = etaz, .Dreviny = {radek}};
    };
    const TPripad pripady[] = {
        {"30 m over 60 cm is 0.5", drevina({{"VYSKA", "30"}, {"TLOUSTKA", "60"}}), {110},
         {T("110: U \"SM \" je podivný štíhlostní koeficient.")}},
        {"no diameter gives 1", drevina({{"VYSKA", "30"}, {"TLOUSTKA", "0"}}), {110}, {}},
        {"125 m3 of 250 a ha on 0.5 ha: 124 passes", drevina({{"DR_ZAS_HA", "250"}, {"DR_TO", "124"}}, {{"TO_P", "0.5"}}),
         {121}, {}},
        {"126 passes", drevina({{"DR_ZAS_HA", "250"}, {"DR_TO", "126"}}, {{"TO_P", "0.5"}}), {121}, {}},
        {"127 is a finding", drevina({{"DR_ZAS_HA", "250"}, {"DR_TO", "127"}}, {{"TO_P", "0.5"}}), {121},
         {T("121: U dreviny SM  je těžená zásoba(127) různá od zásoby po hektaru krát plocha těžby(125).")}},
        {"178 of 200 a ha on 1 ha is below 90 %", drevina({{"DR_ZAS_HA", "200"}, {"DR_TO", "178"}}, {{"TO_P", "1"}}),
         {113}, {T("113: U dreviny SM  je těžená zásoba po hektaru menší než 90% zasoby po hekteru ve skupině.")}},
        {"180 passes", drevina({{"DR_ZAS_HA", "200"}, {"DR_TO", "180"}}, {{"TO_P", "1"}}), {113}, {}},
        {"250 passes", drevina({{"DR_ZAS_HA", "200"}, {"DR_TO", "250"}}, {{"TO_P", "1"}}), {113}, {}},
        {"252 is above 125 %", drevina({{"DR_ZAS_HA", "200"}, {"DR_TO", "252"}}, {{"TO_P", "1"}}), {113},
         {T("113: U dreviny SM  je těžená zásoba po hektaru větší než 125% zasoby po hektaru ve skupině.")}},
    };
    Over(pripady);
}

// For 48 the allowed age depends on the kind: 2 passes at 20 but not at 30, 5 passes from 61 but
// not at 60. For 60 the afforested area is set against the storey's, where 0.95 of 1 ha still
// passes. With no rows the afforested sum is 0, which differs from the clear area's 0.4 and gives
// 46 but not 47.
TEST(KontrolyZalesneni, AfforestationKindAgeAndBeatingUp)
{
    // The age goes to the storey and the kind to its afforestation row; the cases for 60 set the
    // kind on the storey instead.
    const auto druh = [](const char *vek, const char *k) {
        return TStavba{.Etaz = {{"VEK", vek}}, .Zalesneni = {{{"ZAL_DRUH", k}}}};
    };
    const TPripad pripady[] = {
        {"beating up at 20", druh("20", "2"), {48}, {}},
        {"beating up at 30", druh("30", "2"), {48}, {T("48: V etáži \" 1 \" je podivný druh zalesnění 2.")}},
        {"kind 5 at 61", druh("61", "5"), {48}, {}},
        {"kind 5 at 60", druh("60", "5"), {48}, {T("48: V etáži \" 1 \" je podivný druh zalesnění 5.")}},
        {"beating up of 0.95 in 1 ha",
         {.Etaz = {{"ETAZ_PS", "1"}, {"ZAL_DRUH", "2"}}, .Zalesneni = {{{"ZAL_P", "0.95"}}}}, {60}, {}},
        {"beating up of the whole storey",
         {.Etaz = {{"ETAZ_PS", "1"}, {"ZAL_DRUH", "2"}}, .Zalesneni = {{{"ZAL_P", "1"}}}}, {60},
         {T("60: Je navržena příliš velká plocha vylepšení.  ")}},
        {"a clear area without afforestation: its partial area, and a sum of 0",
         {.Etaz = {{"VEK", "0"}, {"ETAZ_PP", "0.4"}}}, {46, 47},
         {T("46: V etáži \" 1 \" je plocha zalesnění různá od plochy holiny.")}},
    };
    Over(pripady);
}

} // namespace
