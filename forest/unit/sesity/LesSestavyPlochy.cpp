// The area tables: one row per row of a set on copies of the template's
// pattern rows, written from row 7; the pattern rows are deleted at the end.

#include "forest/unit/sesity/LesSestavy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/prezcele/LHCPrezCeleSesit.h"
#include "forest/unit/celek/E_lesCelVysledky.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocORP.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocPocty.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "forest/unit/vypocty/LesVypocVosmar.h"
#include "platform/office/ExcelZapis.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace {

namespace o = platform::office;

/// Excel's border weight of the tables' rulings.
constexpr int Tloustka = 3;
// Directly below the pattern rows 5 and 6, so the copies never overwrite their source.
constexpr int PrvniRadek = 7;

/// Row 5 and 6 of the templates: the pattern rows.
constexpr int Vzor5 = 5, Vzor6 = 6;

/// What a cell of a row holds.
enum class TBunka {
    Text,           ///< the property's text (whole numbers in decimal)
    Cislo,          ///< a number
    CisloBezMalych, ///< a number, left out when its size is below 0.00001
    Procento,       ///< the number × 100
    Podil,          ///< the share in percent of the property's sum over the set
    Soucet,         ///< the sum of the properties named, joined by "+"
};

// One column described as data. ZapisTabulku looks the property up on the class of the set's rows,
// so a new column needs only a new entry here and a place in the template.
struct TSloupecPloch
{
    int Sloupec;
    TBunka Druh;
    // The published name, exactly as registered. Every entry is split at "+", whatever its kind,
    // but a text column uses only the first name.
    const char *Vlastnost;
    /// Appended to a text.
    const char *Pripona = nullptr;
    /// The closing row holds the property's sum over every row of the set.
    bool Secist = false;
};

/// An area table: the rows of its set in set order.
struct TTabulkaPloch
{
    /// Row 2 holds the unit and its period of validity.
    bool RadekCelku;
    /// The pattern row of the set's rows.
    int Vzor;
    // Only a view: the table does not own its columns, so they must be arrays that outlive it,
    // such as the constants below.
    std::span<const TSloupecPloch> Sloupce;
    /// Only rows whose area is above 0.001 are written.
    bool JenSPlochou = false;
    /// The pattern row of the closing row; 0 for none.
    int VzorZaveru = 0;
    int SloupecTextu = 1;
    // Null leaves the closing row with the text its pattern brings.
    const char *TextZaveru = nullptr;
    /// The rulings: under columns 1 to CaraSloupcu of the rows named here.
    int CaraSloupcu = 0;
    // Row numbers as they are before the pattern rows are deleted; 0 marks an unused entry.
    std::array<int, 2> CaryPredSmazanim{};
    bool CaraPodPoslednim = false;
    bool CaraPodZaverem = false;
    // A row number as it is after the deletion; 0 for none.
    int CaraPoSmazani = 0;
    /// The first pattern row deleted; the last is row 6.
    int PrvniSmazany = Vzor5;
};

using B = TBunka;

constexpr TSloupecPloch SloupcePLO[] = {
    {1, B::Text, "nPLO_nazev"}, {6, B::Text, "nPLO"}, {7, B::Cislo, "nPlocha", nullptr, true}};
// The area is read twice, once as a number and once as a share. Only the number is marked for the
// closing row, so the share column gets no sum there.
constexpr TSloupecPloch SloupceLVS[] = {
    {1, B::Text, "nLvs"}, {6, B::Cislo, "nPlocha", nullptr, true}, {7, B::Podil, "nPlocha"}};
constexpr TSloupecPloch SloupceTrof[] = {
    {1, B::Text, "nTrofickaRada"}, {8, B::Cislo, "nPlocha", nullptr, true}, {9, B::Podil, "nPlocha"}};
constexpr TSloupecPloch SloupceCilHS[] = {
    {1, B::Text, "nCilHS"}, {2, B::Text, "nNazevCilHS"}, {8, B::Cislo, "nPlocha", nullptr, true}};
// The age class gets a full stop as its suffix, so 3 is printed as "3.".
constexpr TSloupecPloch SloupceVek[] = {{1, B::Text, "nVEK_ST", "."},
                                        {2, B::Cislo, "nPlocha"},
                                        {3, B::Cislo, "NormalniPlocha"},
                                        {4, B::Procento, "PodilKNormalite"}};
constexpr TSloupecPloch SloupceZal[] = {
    {1, B::Text, "nZAl_DRUH"}, {2, B::Text, "nZAl_DRUH_nazev"}, {4, B::Cislo, "nPlocha", nullptr, true}};
// Column 5 adds the three areas before it: 10, 2 and 1 give 13. The area in column 6 stays outside
// that sum.
constexpr TSloupecPloch SloupceSkBzlJpOst[] = {{1, B::Text, "nORP_Nazev"},
                                               {2, B::Cislo, "nPlochaSkup"},
                                               {3, B::Cislo, "nPlochaBzl"},
                                               {4, B::Cislo, "nPlochaJP"},
                                               {5, B::Soucet, "nPlochaSkup+nPlochaBzl+nPlochaJP"},
                                               {6, B::Cislo, "nPlochaOst"}};
constexpr TSloupecPloch SloupceKatParKod[] = {{1, B::Text, "nORP_Nazev"},
                                              {2, B::Cislo, "nPlocha11", nullptr, true},
                                              {3, B::Cislo, "nPlocha12", nullptr, true},
                                              {4, B::Cislo, "nPlocha13", nullptr, true},
                                              {5, B::Cislo, "nPlocha14", nullptr, true},
                                              {6, B::Cislo, "nPlochaJC", nullptr, true}};
// One row of this list fills 33 columns. Columns 26, 30 and 32 leave tiny areas blank, while the
// other areas are written even when they are zero.
constexpr TSloupecPloch SloupceVybLHPVos[] = {
    {1, B::Text, "nOddeleni"},   {2, B::Text, "nDilec"},         {3, B::Text, "nPorost"},
    {4, B::Text, "nPsk"},        {5, B::Cislo, "nPSK_P"},        {6, B::Text, "nEtaz"},
    {7, B::Cislo, "nEtaz_PP"},   {8, B::Cislo, "nEtaz_PS"},      {9, B::Text, "nKateg"},
    {10, B::Text, "nZvl_St"},    {11, B::Text, "nLT"},           {12, B::Text, "nKU_KOD"},
    {13, B::Text, "nKU_NAZ"},    {14, B::Text, "nHS"},           {15, B::Text, "nVek"},
    {16, B::Text, "nZakm"},      {17, B::Text, "nZAS_HA"},       {18, B::Text, "nZAS_CEL"},
    {19, B::Text, "nTV_NAL"},    {20, B::Text, "nTV_POC"},       {21, B::Text, "nTV_ZAS"},
    {22, B::Cislo, "nTV_P"},     {23, B::Text, "nTEZ_PROC"},     {24, B::Text, "nOBMYTI"},
    {25, B::Text, "nOBN_DOBA"},  {26, B::CisloBezMalych, "nTO_P"}, {27, B::Text, "nTO_ZAS"},
    {28, B::Text, "nPRO_NAL"},   {29, B::Text, "nPRO_POC"},      {30, B::CisloBezMalych, "nPRO_P"},
    {31, B::Text, "nZAL_DRUH"},  {32, B::CisloBezMalych, "nZAL_P"}, {33, B::Text, "nMZD"}};

// The patterns stand in reverse order: row 6 serves the rows of the set and row 5 the closing row.
const TTabulkaPloch TabulkaPLO{.RadekCelku = true, .Vzor = Vzor6, .Sloupce = SloupcePLO, .VzorZaveru = Vzor5};
const TTabulkaPloch TabulkaLVS{.RadekCelku = true, .Vzor = Vzor6, .Sloupce = SloupceLVS, .VzorZaveru = Vzor5};
const TTabulkaPloch TabulkaTrof{.RadekCelku = true, .Vzor = Vzor6, .Sloupce = SloupceTrof, .VzorZaveru = Vzor5,
                                .TextZaveru = "Celkem:", .CaraSloupcu = 9, .CaraPodZaverem = true};
// Shared by ZapisCilHSzLT and ZapisCilHSzHS, whose sets differ but whose rows publish the same
// three properties.
const TTabulkaPloch TabulkaCilHS{
    .RadekCelku = false, .Vzor = Vzor6, .Sloupce = SloupceCilHS, .JenSPlochou = true, .VzorZaveru = Vzor5};
const TTabulkaPloch TabulkaVek{.RadekCelku = false, .Vzor = Vzor6, .Sloupce = SloupceVek};
// Row 5 is the pattern for both the rows and the closing row. Rows 4 to 6 are deleted, so the
// first row moves from 7 up to 4 and the ruling under row 3 ends up right above it.
const TTabulkaPloch TabulkaZal{.RadekCelku = false, .Vzor = Vzor5, .Sloupce = SloupceZal, .VzorZaveru = Vzor5,
                               .SloupecTextu = 2, .TextZaveru = "ZALESNĚNÍ CELKEM", .CaraSloupcu = 4,
                               .CaraPodPoslednim = true, .CaraPodZaverem = true, .CaraPoSmazani = 3,
                               .PrvniSmazany = 4};
const TTabulkaPloch TabulkaSkBzlJpOst{.RadekCelku = false, .Vzor = Vzor6, .Sloupce = SloupceSkBzlJpOst};
// Rows 3 and 4 lie above the deleted rows 5 and 6, so their rulings can be drawn before the
// deletion.
const TTabulkaPloch TabulkaKatParKod{.RadekCelku = false, .Vzor = Vzor6, .Sloupce = SloupceKatParKod,
                                     .VzorZaveru = Vzor6, .TextZaveru = "CELKEM", .CaraSloupcu = 6,
                                     .CaryPredSmazanim = {3, 4}, .CaraPodPoslednim = true, .CaraPodZaverem = true};
const TTabulkaPloch TabulkaVybLHPVos{.RadekCelku = false, .Vzor = Vzor5, .Sloupce = SloupceVybLHPVos};

// The library call wants the number of columns after the first, so 9 columns are passed as 8.
void Cara(int radek, int sloupcu)
{
    o::caraPodBunkami(radek, 1, Tloustka, sloupcu - 1);
}

/// A column with the readers of its properties and its sum over the set.
struct TCtenySloupec
{
    // Refers to an entry of a constant column array, so it stays valid when the column is moved
    // into the vector.
    const TSloupecPloch &Popis;
    // At least one reader, because splitting a name without "+" still yields one part; Zapis
    // relies on that for texts.
    std::vector<TCteniVlastnosti> Vlastnosti;
    // Must be complete before the first Zapis, since a share divides by it.
    double Suma = 0;

    // Adds up all the properties of the column; with a single one it is just that value. Texts
    // count as 0.
    [[nodiscard]] double Cislo(TElement &radek) const
    {
        double soucet = 0;
        for (const TCteniVlastnosti &vlastnost : Vlastnosti)
            soucet += vlastnost.Cislo(radek);
        return soucet;
    }

    void Zapis(int r, TElement &radek) const
    {
        switch (Popis.Druh) {
        case B::Text:
            // A missing suffix is a null pointer, which Qt turns into an empty string.
            o::zapisText(r, Popis.Sloupec, Vlastnosti.front().Text(radek) + QString::fromUtf8(Popis.Pripona));
            return;
        case B::Cislo:
        case B::Soucet:
            o::zapisCislo(r, Popis.Sloupec, false, Cislo(radek));
            return;
        case B::CisloBezMalych:
            // The flag asks for tiny values to be left out; the other number kinds pass false and
            // write them.
            o::zapisCislo(r, Popis.Sloupec, true, Cislo(radek));
            return;
        case B::Procento:
            // Turns a ratio into percent: 0.85 is written as 85.
            o::zapisCislo(r, Popis.Sloupec, false, Cislo(radek) * 100);
            return;
        case B::Podil:
            ZapisPodil(r, Popis.Sloupec, Cislo(radek), Suma);
            return;
        }
    }
};

// Writes any table from its description in a fixed order: sums, heading row, rows, closing row,
// rulings, deletion of the patterns, and one last ruling. The sums take a pass of their own
// because a share in the first row already needs the total of the whole set.
void ZapisTabulku(TSestava &sestava, TLesniMnozina &sada, const TTabulkaPloch &tabulka)
{
    const QList<TElement *> radky = RadkySady(sada);
    // The set must have an element class here, as every column name is looked up on it.
    const TElementClass &trida = *sada.TridaPrvku();
    std::vector<TCtenySloupec> sloupce;
    for (const TSloupecPloch &popis : tabulka.Sloupce) {
        TCtenySloupec sloupec{popis, {}};
        // "nPlochaSkup+nPlochaBzl+nPlochaJP" gives three readers, a plain name gives one. The
        // temporary text may go afterwards, because a reader keeps the descriptor and not the
        // name.
        for (const QString &jmeno : QString::fromLatin1(popis.Vlastnost).split(u'+'))
            sloupec.Vlastnosti.emplace_back(trida, jmeno.toLatin1().constData());
        for (TElement *radek : radky)
            sloupec.Suma += sloupec.Cislo(*radek);
        sloupce.push_back(std::move(sloupec));
    }
    // Looked up only for tables that filter by area, so the rows of the other sets need not
    // publish "nPlocha".
    std::optional<TCteniVlastnosti> plocha;
    if (tabulka.JenSPlochou)
        plocha.emplace(trida, "nPlocha");

    if (tabulka.RadekCelku)
        ZapisRadekCelku(sestava.Lhc);
    int r = PrvniRadek;
    for (TElement *radek : radky) {
        // Leaves the row out of the sheet only; its value stays in the sums, which were taken over
        // the whole set. As r does not move, no gap appears.
        if (plocha && plocha->Cislo(*radek) <= 0.001)
            continue;
        o::kopirujRadekVExcelu(tabulka.Vzor, r);
        for (const TCtenySloupec &sloupec : sloupce)
            sloupec.Zapis(r, *radek);
        ++r;
    }
    // For a set without written rows this is 6, a pattern row that is deleted below.
    const int posledni = r - 1;
    if (tabulka.VzorZaveru) {
        // r is not advanced past the closing row, so the ruling below can still find it. Without a
        // closing row, r is the first free row.
        o::kopirujRadekVExcelu(tabulka.VzorZaveru, r);
        if (tabulka.TextZaveru)
            o::zapisText(r, tabulka.SloupecTextu, QString::fromUtf8(tabulka.TextZaveru));
        for (const TCtenySloupec &sloupec : sloupce)
            if (sloupec.Popis.Secist)
                o::zapisCislo(r, sloupec.Popis.Sloupec, false, sloupec.Suma);
    }
    for (const int radek : tabulka.CaryPredSmazanim)
        if (radek)
            Cara(radek, tabulka.CaraSloupcu);
    if (tabulka.CaraPodPoslednim)
        Cara(posledni, tabulka.CaraSloupcu);
    if (tabulka.CaraPodZaverem)
        Cara(r, tabulka.CaraSloupcu);
    // Everything copied from the patterns and every ruling that counts with the old row numbers
    // has to come before this.
    o::smazRadkyListu(tabulka.PrvniSmazany, Vzor6, r);
    if (tabulka.CaraPoSmazani)
        Cara(tabulka.CaraPoSmazani, tabulka.CaraSloupcu);
}

} // namespace

void ZapisPLO(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyPLOMN(), TabulkaPLO); }
void ZapisLVS(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyLvsMN(), TabulkaLVS); }
void ZapisTrof(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyTrofickychRadMN(), TabulkaTrof); }
void ZapisCilHSzLT(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyCilHSzLTMN(), TabulkaCilHS); }
// The same layout as the report above, fed from another set.
void ZapisCilHSzHS(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyCilHSzHSMN(), TabulkaCilHS); }
void ZapisPlVek(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyVEK_STMN(), TabulkaVek); }
void ZapisPlZAL_DR(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyZAl_DRUHMN(), TabulkaZal); }
void ZapisSkBzlJpOst(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyORP_SK_BzlJpOstMN(), TabulkaSkBzlJpOst); }
void ZapisKatParKod(TSestava &s) { ZapisTabulku(s, *s.Vysledky.PlochyORP_KatParKodMN(), TabulkaKatParKod); }
void ZapisVybLHPVos(TSestava &s) { ZapisTabulku(s, *s.Vysledky.VybLHPVosmarMN(), TabulkaVybLHPVos); }

// Three blocks stand side by side: forest types in columns 1 to 3, the groups given by SLT() in 4
// to 6, and the mCHS groups in 7 to 9. A group's sum is written on the row of its last forest
// type, so the rows need to come grouped.
void ZapisHS_LT(TSestava &s)
{
    TPlochyLesnichTypuMN &sada = *s.Vysledky.PlochyLesnichTypuMN();
    sada.SeradPodleRetezce(QStringLiteral("CHS_LT"), true);
    const QList<TPlochyLesnichTypu *> radky = PrvkyMnoziny<TPlochyLesnichTypu>(sada);
    double celkem = 0;
    for (const TPlochyLesnichTypu *radek : radky)
        celkem += radek->mPlocha;
    // Row 4 heads each block with the total area and 100 percent, which all the shares below refer
    // to.
    for (const int sloupec : {2, 5, 8}) {
        o::zapisCislo(4, sloupec, true, celkem);
        o::zapisCislo(4, sloupec + 1, true, 100);
    }
    const auto zapis = [celkem](int r, int sloupec, const QString &popis, double plocha) {
        o::zapisText(r, sloupec, popis);
        o::zapisCislo(r, sloupec + 1, true, plocha);
        ZapisPodil(r, sloupec + 2, plocha, celkem, true);
    };
    double sumaHS = 0, sumaSLT = 0;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const TPlochyLesnichTypu &radek = *radky[i];
        const TPlochyLesnichTypu *dalsi = i + 1 < radky.size() ? radky[i + 1] : nullptr;
        const int r = int(i) + PrvniRadek;
        o::kopirujRadekVExcelu(Vzor5, r);
        // The sum is zero at the start and after each closed mCHS group, so this rules off the top
        // of a new group.
        if (sumaHS < 0.0001)
            Cara(r - 1, 9);
        const QString hs = QString::number(radek.mCHS);
        zapis(r, 1, hs + u'-' + radek.mLT, radek.mPlocha);
        sumaHS += radek.mPlocha;
        sumaSLT += radek.mPlocha;
        // Areas 3 and 2 of one group leave these columns untouched on the first row and write 5 on
        // the second, after which the sum restarts.
        if (!dalsi || dalsi->SLT() != radek.SLT()) {
            zapis(r, 4, hs + u'-' + radek.SLT(), sumaSLT);
            sumaSLT = 0;
        }
        if (!dalsi || dalsi->mCHS != radek.mCHS) {
            zapis(r, 7, hs, sumaHS);
            sumaHS = 0;
        }
    }
    // Closes the bottom of the table, as the loop rules only above groups.
    Cara(int(radky.size()) + PrvniRadek - 1, 9);
    int bezici = 0;
    o::smazRadkyListu(Vzor5, Vzor6, bezici);
    // The line above the first group was drawn under row 6 and went away with it, so it is drawn
    // again under row 4, which now borders the first row.
    Cara(4, 9);
    vyplnPojmenovaneBunky(&s.Lhc, nullptr);
}

void ZapisLT_LT(TSestava &s)
{
    TPlochyLesnichTypuKorbelMN &sada = *s.Vysledky.PlochyLesnichTypuKorbelMN();
    // Taken from the set itself, so the shares refer to its whole area and not only to the rows
    // written.
    const double celkem = sada.SumaPlochy();
    ZapisRadekCelku(s.Lhc);
    // A start value meant to match no series, so the first row written opens a heading.
    QString rada = QStringLiteral("xxx");
    int r = PrvniRadek;
    const auto zapisPlochu = [celkem](int radek, double plocha) {
        o::zapisCislo(radek, 8, false, plocha);
        ZapisPodil(radek, 9, plocha, celkem);
    };
    for (TPlochyLesnichTypuKorbel *radek : PrvkyMnoziny<TPlochyLesnichTypuKorbel>(sada)) {
        // Tested before the heading, so a series with only negligible areas gets no heading
        // either.
        if (radek->mPlocha <= 0.0001)
            continue;
        // Compares with the last row written only, so the set has to deliver the rows of one
        // series together; otherwise its heading and full area would appear again.
        if (radek->mEkologickaRada != rada) {
            rada = radek->mEkologickaRada;
            o::kopirujRadekVExcelu(Vzor5, r);
            o::zapisText(r, 1, QStringLiteral("ekologická řada ") + rada);
            // The heading stands above its rows, so the area of the series is asked from the set
            // instead of being added up on the way.
            zapisPlochu(r, sada.PlochaEkologickeRady(rada));
            ++r;
        }
        o::kopirujRadekVExcelu(Vzor6, r);
        o::zapisText(r, 1, radek->mLT);
        o::zapisText(r, 2, radek->mNazevLT);
        zapisPlochu(r, radek->mPlocha);
        ++r;
    }
    o::smazRadkyListu(Vzor5, Vzor6, r);
}

namespace {

/// A row of a set of fixed rows, found by its name (made when missing).
template <class R> R &PevnyRadek(TLesniMnozina &sada, const char *jmeno)
{
    // Also makes this row the set's current one. The cast is unchecked, so R must be the class of
    // the set's rows; the reference points to a row held by the set.
    sada.SetNovyNeboAktualniPrvek(QString::fromLatin1(jmeno));
    return static_cast<R &>(*sada.AktualniPrvek());
}

} // namespace

// Fills fixed cells of the template; no rows are copied or deleted.
void ZapisPocJPRL(TSestava &s)
{
    TPlochyAPocetJPRLMN &sada = *s.Vysledky.PlochyAPocetJPRLMN();
    constexpr const char *Prumerne[] = {"ODDELENI", "DILEC", "POROST", "SKUPINA"};
    for (int i = 0; i < int(std::size(Prumerne)); ++i) {
        // The four names fill columns 2 to 5 in this order, with the count in row 5 and the mean
        // area in row 6.
        const TPlochyAPocetJPRL &radek = PevnyRadek<TPlochyAPocetJPRL>(sada, Prumerne[i]);
        o::zapisText(5, i + 2, QString::number(radek.mPocet));
        // A mean of no elements stays empty.
        if (radek.mPocet != 0)
            o::zapisCislo(6, i + 2, false, radek.mPlocha / radek.mPocet);
    }
    const TPlochyAPocetJPRL &etaze = PevnyRadek<TPlochyAPocetJPRL>(sada, "ETAZ");
    o::zapisText(5, 6, QString::number(etaze.mPocet));
    // Unlike the columns before it, this one shows the whole area and not a mean.
    o::zapisCislo(6, 6, false, etaze.mPlocha);
    const qint32 dreviny = PevnyRadek<TPlochyAPocetJPRL>(sada, "DREVINA").mPocet;
    o::zapisText(8, 3, QString::number(dreviny));
    // The mean number of "DREVINA" entries per "ETAZ": 30 over 12 gives 2.5. The cast keeps the
    // fraction, and with no "ETAZ" the cell is not written.
    if (etaze.mPocet != 0)
        o::zapisCislo(8, 6, false, double(dreviny) / etaze.mPocet);
}

void ZapisPlVychZAs(TSestava &s)
{
    TPlochyVychZasahMN &sada = *s.Vysledky.PlochyVychZasahMN();
    // The order gives the columns 2 to 5. "CELKEM" is a row of the set like the others; its areas
    // are read and not added up here.
    constexpr const char *Zasahy[] = {"PROREZAVKA", "PROBIRKAdo40", "PROBIRKANad40", "CELKEM"};
    for (int i = 0; i < int(std::size(Zasahy)); ++i) {
        const TPlochyVychZasah &radek = PevnyRadek<TPlochyVychZasah>(sada, Zasahy[i]);
        o::zapisCislo(5, i + 2, false, radek.mPlocha);
        o::zapisCislo(6, i + 2, false, radek.mPlochaNaleh);
    }
}
