// The spreadsheet copies of the output tables.

#include "programs/Rendal13/dokumenty/TabulkyXlsx.h"

#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "platform/office/CellReference.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/Interaction.h"

#include <QDir>

#include <algorithm>

using platform::office::Worksheet;

namespace {

// The sheets in the order the workbooks hold them.
const QStringList NazvyListu{QStringLiteral("Tezebni ukazatele"), QStringLiteral("Tabulka_1"),
                             QStringLiteral("Tabulka_2"),         QStringLiteral("Tabulka_3"),
                             QStringLiteral("Tabulka_4"),         QStringLiteral("Tabulka_5"),
                             QStringLiteral("Tabulka_6")};

// Written below tables 2, 3 and 4 when Zacni was told that the unit has selection forest.
const QString PoznamkaVyberu = QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa");

// Indices into the style table of one workbook. They mean nothing in another workbook, so each
// TSesit keeps its own set and hands it to the TList of its sheets.
struct TStyly
{
    std::uint32_t zakladni = 0;
    std::uint32_t desetinne = 0;
    std::uint32_t male = 0;
};

// The cells of one sheet: every cell in Arial CE 10 pt; a number above 0
// written `Cislo2` shows two decimals, any other number has no format.
class TList
{
public:
    // Keeps references to the sheet and the styles and owns neither, so it must not outlive them;
    // ZapisList makes one for each sheet it fills. The flag tells the filling code which of the
    // two workbooks it is writing.
    TList(Worksheet &list, const TStyly &styly, bool skutecne) : skutecne(skutecne), mList(list), mStyly(styly) {}

    void Text(int radek, int sloupec, const QString &text, bool male = false)
    {
        mList.setText(radek, sloupec, text);
        mList.setStyleIndex(radek, sloupec, male ? mStyly.male : mStyly.zakladni);
    }
    void Cislo(int radek, int sloupec, double hodnota)
    {
        mList.setNumber(radek, sloupec, hodnota);
        mList.setStyleIndex(radek, sloupec, mStyly.zakladni);
    }
    // The format depends on the value at the time of writing: 12.5 shows as 12.50, while zero
    // shows as a plain 0.
    void Cislo2(int radek, int sloupec, double hodnota)
    {
        mList.setNumber(radek, sloupec, hodnota);
        mList.setStyleIndex(radek, sloupec, hodnota > 0 ? mStyly.desetinne : mStyly.zakladni);
    }
    /// "sum(" range ")" over a column, with the sum it has now.
    void Soucet(int radek, int sloupec, int prvni, int posledni)
    {
        // The sum is also computed here and stored with the formula, so the cell has a value
        // before any program recalculates it. Cells without a number count as 0, which lets a
        // range run over a heading row. The summed cells must be written before this call.
        double soucet = 0;
        for (int r = prvni; r <= posledni; ++r)
            soucet += mList.number(r, sloupec).value_or(0);
        const QString c = platform::office::columnName(sloupec);
        mList.setFormula(radek, sloupec, QStringLiteral("sum(%1%2:%1%3)").arg(c).arg(prvni).arg(posledni), soucet);
        mList.setStyleIndex(radek, sloupec, mStyly.zakladni);
    }
    /// Fits a column to the longest text of the rows, as shown.
    void Prizpusob(int sloupec, int prvni, int posledni)
    {
        // The width is the longest text plus two characters, so 17 characters give 19. It is taken
        // from what the cells hold now, hence the call after the rows are written.
        qsizetype delka = 0;
        for (int r = prvni; r <= posledni; ++r)
            delka = std::max(delka, mList.valueText(r, sloupec).size());
        // An entry is added without looking for an earlier one of the same column, so a column is
        // to be fitted once per sheet. The sort puts the entries in column order whatever the
        // order of the calls: 1, 8, 9, 6 is stored as 1, 6, 8, 9.
        std::vector<platform::office::ColumnInfo> sloupce = mList.columns();
        sloupce.push_back({sloupec, sloupec, double(delka + 2)});
        std::sort(sloupce.begin(), sloupce.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        mList.setColumns(std::move(sloupce));
    }
    [[nodiscard]] int PosledniRadek() const { return mList.lastRow(); }

    const bool skutecne;

private:
    Worksheet &mList;
    const TStyly &mStyly;
};

struct TBunka
{
    int radek;
    int sloupec;
    const char *text;
};

void Hlavicky(TList &l, std::initializer_list<TBunka> bunky)
{
    // The texts are UTF-8 literals with Czech letters, so they need fromUtf8; read as Latin-1 they
    // would come out garbled.
    for (const TBunka &b : bunky)
        l.Text(b.radek, b.sloupec, QString::fromUtf8(b.text));
}

// A zero or negative divisor gives 0, so an empty age degree or a unit without mature stands shows
// 0 instead of infinity or NaN.
double Nad0(double citatel, double delitel)
{
    return delitel > 0 ? citatel / delitel : 0;
}

} // namespace

// One workbook with all its sheets made in advance and its three styles. ZapisList looks the
// sheets up by name, so a table can be written only to a name in NazvyListu.
struct TTabulkyXlsx::TSesit
{
    TSesit() : sesit(std::make_shared<platform::office::Workbook>())
    {
        for (const QString &nazev : NazvyListu)
            sesit->addSheet(nazev);
        // One style object is changed step by step and interned after each step. The number format
        // must go back to General before the size is set to 8, or the small style would keep the
        // two decimals.
        platform::office::CellStyle styl;
        styl.font.name = QStringLiteral("Arial CE");
        styly.zakladni = sesit->styles().intern(styl);
        styl.numberFormat = QStringLiteral("#0.00");
        styly.desetinne = sesit->styles().intern(styl);
        styl.numberFormat = QStringLiteral("General");
        styl.font.size = 8;
        styly.male = sesit->styles().intern(styl);
    }

    std::shared_ptr<platform::office::Workbook> sesit;
    TStyly styly;
};

// The two functions are stored, not called: the folder is asked for in Zavri and the felling
// limits in Tabulka1, so both give the values of that moment. The call of Zacni creates both
// workbooks, which the other methods use without a null test.
TTabulkyXlsx::TTabulkyXlsx(std::function<QString()> slozka, TEtatLHC etat)
    : mSlozka(std::move(slozka)), mEtat(std::move(etat))
{
    Zacni({}, false);
}

// Defined here because destroying the owned workbooks needs the full definition of TSesit, which
// stands above in this source.
TTabulkyXlsx::~TTabulkyXlsx() = default;

const platform::office::Workbook &TTabulkyXlsx::Sesit(bool skutecne) const
{
    // The flag is the index: 0 for stand areas, 1 for actual areas. The reference belongs to the
    // current workbook, so it must not be kept across a call of Zacni, which replaces both.
    return *mSesity[skutecne]->sesit;
}

// Has to run before the tables of a unit: it discards everything written so far and stores the
// code, the name and the selection forest flag, which the table methods read later.
void TTabulkyXlsx::Zacni(const TUdajeSeznamu &lhc, bool vybernyLes)
{
    for (auto &sesit : mSesity)
        sesit = std::make_unique<TSesit>();
    mKodLHC = lhc.kodLHC;
    mNazevLHC = lhc.nazevLHC;
    mVybernyLes = vybernyLes;
}

// Each sheet is cleared and headed by the unit's code and name, then filled
// by `zapis` in both workbooks.
template <typename F>
void TTabulkyXlsx::ZapisList(const QString &nazev, F &&zapis)
{
    // The same function fills both workbooks, stand areas first, and tells them apart by
    // l.skutecne. Running twice, it must not change data outside it in a way that alters the
    // second pass; counters such as the row number are therefore local to each table's function.
    for (const bool skutecne : {false, true}) {
        TSesit &s = *mSesity[skutecne];
        Worksheet &list = *s.sesit->sheet(nazev);
        // Clearing up to the last used cell removes rows left by a longer earlier table. The lower
        // bound of 1 keeps the range valid on an empty sheet.
        list.clearRange(platform::office::CellRange::between(1, 1, std::max(list.lastRow(), 1),
                                                              std::max(list.lastColumn(), 1)));
        TList l(list, s.styly, skutecne);
        l.Cislo(1, 1, mKodLHC);
        l.Text(1, 2, mNazevLHC);
        zapis(l);
    }
}

// Fills one row per category with subtotals after the two groups. The records are read by
// position, in the order of KodyKategorii, and the labels come from one running list that holds
// the subtotal labels between those of the categories.
void TTabulkyXlsx::Tabulka1(const std::array<TZaznamKategorie, KodyKategorii.size()> &kategorie)
{
    const QStringList popisky = NaplnNazvyKategorii(false);
    // The limits are fetched once for both workbooks; without a function they are three zeros.
    const std::array<double, 3> etat = mEtat ? mEtat() : std::array<double, 3>{};
    ZapisList(QStringLiteral("Tabulka_1"), [&](TList &l) {
        Hlavicky(l, {
            {2, 1, "Kategorie"},
            {2, 2, "Plocha"},
            {2, 3, "Zásoba"},
            {2, 4, "Těžba umístěná          "},
            {3, 4, "Celková"},
            {3, 5, "Mýtní"},
            {3, 6, "Předmýtní"},
            {2, 7, "Probírky          "},
            {3, 7, "Celkem"},
            {2, 9, "Prořezávky"},
            {2, 10, "Zalesnění          "},
            {3, 10, "Holiny"},
            {3, 11, "Z těžby"},
                    });
        // Written apart from the other heads because Hlavicky uses the basic size and this long
        // text takes the small one.
        l.Text(3, 8, QStringLiteral("naléh. do 40 let"), true);

        const auto radekKategorie = [&l](int radek, const QString &popisek, const TZaznamKategorie &z) {
            using S = TZaznamKategorie;
            l.Text(radek, 1, popisek);
            l.Cislo2(radek, 2, z[S::Plocha]);
            l.Cislo(radek, 3, z[S::Zasoba]);
            // The total felling is computed from the two columns that follow it, final and
            // intermediate, and is not read from a field of its own.
            l.Cislo(radek, 4, z[S::TezbaTO] + z[S::TezbaTV]);
            l.Cislo(radek, 5, z[S::TezbaTO]);
            l.Cislo(radek, 6, z[S::TezbaTV]);
            l.Cislo2(radek, 7, z[S::ProbirkaKrat]);
            l.Cislo2(radek, 8, z[S::ProbirkaDo40Vaha]);
            l.Cislo2(radek, 9, z[S::ProrezavkaKrat]);
            l.Cislo2(radek, 10, z[S::Zalesneni1]);
            l.Cislo2(radek, 11, z[S::Zalesneni3]);
        };
        // Sums from the given first row to the row just above the subtotal, so the rows of the
        // group must already be in place.
        const auto mezisoucet = [&l](int radek, const QString &popisek, int prvni) {
            l.Text(radek, 1, popisek);
            for (int sloupec = 2; sloupec <= 10; ++sloupec)
                l.Soucet(radek, sloupec, prvni, radek - 1);
        };
        // The records between the first ("  ") and the total ("Cel"); an empty
        // row after the first record and after the first subtotal takes the
        // heading of the next category group at the end.
        constexpr int PocetZaznamu = int(KodyKategorii.size());
        // Record 1 goes to row 4 and row 5 stays free. Records 2 to 4 fill rows 6 to 8, and their
        // subtotal in row 9 sums from 9 - 3 = 6. Row 10 stays free again and record 5 starts in
        // row 11.
        int radek = 4;
        int popisek = 0;
        int prvniMezisouctu = 0;
        for (int i = 1; i < PocetZaznamu - 1; ++i) {
            radekKategorie(radek++, popisky.value(popisek++), kategorie[std::size_t(i)]);
            if (i == 1)
                ++radek;
            if (i == 4) {
                mezisoucet(radek, popisky.value(popisek++), radek - 3);
                prvniMezisouctu = radek;
                radek += 2;
            }
        }
        // With n records the last one before the total lands in row n + 4 and this subtotal in row
        // n + 5. Its first row is then n + 5 - (n - 5) = 10, the row of the group heading, which
        // holds no number and adds nothing; the first subtotal in row 9 stays outside.
        mezisoucet(radek, popisky.value(popisek++), radek - (PocetZaznamu - 5));
        l.Text(5, 1, QStringLiteral("Les Ochranný"));
        l.Text(prvniMezisouctu + 1, 1, QStringLiteral("Les zvláštního určení"));
        const int L = radek + 1;
        for (const auto &[sloupec, prvni] : {std::pair{1, 2}, {8, 3}, {9, 2}, {6, 3}})
            l.Prizpusob(sloupec, prvni, L);
        // The total comes from its own record, not from adding the subtotals above. The limits two
        // rows lower stand in columns 4 to 6, under the total, final and intermediate felling.
        radekKategorie(L + 2, QStringLiteral("CELKEM"), kategorie[IndexKategorieCelkem]);
        l.Text(L + 4, 1, QStringLiteral("Maximální výše těžeb                     "));
        for (int i = 0; i < 3; ++i)
            l.Cislo(L + 4, 4 + i, etat[std::size_t(i)]);
    });
}

// Writes the seven blocks to rows 4 to 10, then the averages taken from the joint block of
// commercial and special purpose forests, and at the end the selection forest where there is one.
void TTabulkyXlsx::TezebniUkazatele(const std::array<TBlokUkazatelu, 7> &bloky)
{
    using B = TBlokUkazatelu;
    ZapisList(QStringLiteral("Tezebni ukazatele"), [&](TList &l) {
        Hlavicky(l, {
            {2, 1, "Kategorie"},
            {2, 2, "Plocha"},
            {2, 3, "Těžba předmýtní"},
            {3, 3, "Umístěná"},
            {3, 4, "dle %"},
            {2, 5, "Těžba mýtní                  "},
            {3, 5, "Umístěná"},
            {3, 6, "dle %"},
            {3, 7, "dle norm. paseky"},
            {2, 8, "Mýtní porosty"},
            {3, 8, "Plocha"},
            {3, 9, "Zásoba"},
            {2, 10, "Norm. paseka"},
                    });
        const char *const popisky[] = {"Hospodářský", "Zvl_urč.", "Hosp+ZU", "Ochranný", "Zóny", "Ochr+zóny", "Celkem"};
        const B &hzu = bloky[std::size_t(SkupinaKategorii::HospodarskyAZvlastni)];
        // The stock per hectare of mature stands in the joint block: 60000 on 200 ha give 300. It
        // serves all three rows that have indicators, so a normal clearing of 10 ha gives a
        // felling of 3000 there, whatever the block's own stock is.
        const double hektarova = Nad0(hzu[B::ZasobaMytni], hzu[B::PlochaMytni]);
        for (int b = 0; b < 7; ++b) {
            const B &blok = bloky[std::size_t(b)];
            const int radek = 4 + b;
            l.Text(radek, 1, QString::fromUtf8(popisky[b]));
            // The area of a block is the sum over all its age degrees, degree 0 included.
            double plocha = 0;
            for (int stupen = 0; stupen <= B::NejvyssiStupen; ++stupen)
                plocha += blok[B::PlochaStupne + stupen];
            l.Cislo2(radek, 2, plocha);
            l.Cislo(radek, 3, blok[B::TezbaTV]);
            l.Cislo(radek, 5, blok[B::TezbaTO]);
            // Just the first three blocks get the indicators; the protective, zone and total rows
            // keep these cells empty, which is not the same as zero.
            if (b > 2)
                continue;
            l.Cislo2(radek, 4, blok[B::OdhadT3]);
            l.Cislo2(radek, 6, blok[B::OdhadObnovy]);
            l.Cislo2(radek, 7, blok[B::NormalniPP] * hektarova);
            l.Cislo2(radek, 8, blok[B::PlochaMytni]);
            l.Cislo(radek, 9, blok[B::ZasobaMytni]);
            l.Cislo2(radek, 10, blok[B::NormalniPP]);
        }
        // Fitted to rows 2 to 10, so the long labels from row 12 on do not widen the first column.
        l.Prizpusob(1, 2, 10);
        l.Prizpusob(7, 2, 10);
        l.Text(12, 1, QStringLiteral("Průměrné obmýtí"));
        l.Cislo2(12, 4, hzu[B::PrumerObmyti]);
        l.Text(13, 1, QStringLiteral("Průměrná obnovní doba"));
        l.Cislo2(13, 4, hzu[B::PrumerObnovniDoby]);
        l.Text(14, 1, QStringLiteral("Hektarová zásoba mýtních porostů"));
        // Without mature stands the cell stays empty, although hektarova itself is 0.
        if (hzu[B::PlochaMytni] > 0)
            l.Cislo2(14, 4, hektarova);
        // Leaves the filling of this one sheet; the other workbook is still written. Anything
        // meant for every unit has to stand above this line.
        if (!mVybernyLes)
            return;
        l.Text(16, 2, QStringLiteral("Plocha"));
        l.Text(16, 3, QStringLiteral("Zásoba"));
        l.Text(16, 4, QStringLiteral("Těžba umístěná"));
        l.Text(17, 1, QStringLiteral("Výběrný les"));
        l.Cislo2(17, 2, hzu[B::VyberPP]);
        l.Cislo(17, 3, hzu[B::VyberZasoba]);
        l.Cislo(17, 4, hzu[B::TezbaTVyb]);
    });
}

void TTabulkyXlsx::Tabulka2(const std::array<TStranaStupnu, 4> &matice)
{
    using S = TStranaStupnu;
    constexpr int Stupnu = 18; // degree 18 holds the totals
    ZapisList(QStringLiteral("Tabulka_2"), [&](TList &l) {
        l.Text(2, 1, QStringLiteral("Věk. stupeň"));
        for (int j = 1; j < Stupnu; ++j)
            l.Cislo(2, j + 1, j);
        l.Text(2, Stupnu + 1, QStringLiteral("Celkem"));
        // The label and the offset of the area are chosen by the same flag and must stay paired,
        // so that the rows named as actual area hold actual areas.
        const QString plocha = l.skutecne ? QStringLiteral("Plocha skutečná") : QStringLiteral("Plocha porostní");
        const int posunPlochy = l.skutecne ? S::PlochaSkutDreviny : S::PlochaDreviny;
        constexpr int L = S::PosunListnatych;
        int s = 3;
        // Side 0 holds the total of the categories and is written last. Each side takes 19 rows,
        // the last of them empty, so the blocks start at rows 3, 22, 41 and 60 and the note, if
        // there is one, goes to row 79.
        for (const int strana : {1, 2, 3, 0}) {
            const S &m = matice[std::size_t(strana)];
            l.Text(s, 1, strana ? QStringLiteral("Kategorie %1").arg(strana) : QStringLiteral("Kategorie celkem"));
            const char *const skupiny[] = {"Jehličnaté", "Listnaté", "Celkem"};
            for (int k = 0; k < 3; ++k) {
                // Three groups of five rows follow the heading of the side: with s = 3 they start
                // at rows 4, 9 and 14 and end at row 18. The felling area and the stocking then
                // take rows 19 and 20.
                const int z = s + 1 + 5 * k;
                l.Text(z, 1, QString::fromUtf8(skupiny[k]));
                l.Text(z + 1, 1, QStringLiteral("Zásoba"));
                l.Text(z + 2, 1, QStringLiteral("Těžba obnovní"));
                l.Text(z + 3, 1, QStringLiteral("Těžba výchovná"));
                l.Text(z + 4, 1, plocha);
            }
            l.Text(s + 16, 1, QStringLiteral("Těžební plocha"));
            l.Text(s + 17, 1, QStringLiteral("Zakmenění"));
            for (int j = 1; j <= Stupnu; ++j) {
                // Conifers, broadleaves and both, for one offset.
                const auto hodnoty = [&](int posun) {
                    // The fields of broadleaves lie a fixed distance L behind those of conifers,
                    // so one offset yields both and their sum. The index k picks conifers,
                    // broadleaves or both, in the order of skupiny.
                    const double jehlicnate = m(j, posun);
                    const double listnate = m(j, posun + L);
                    return std::array<double, 3>{jehlicnate, listnate, jehlicnate + listnate};
                };
                for (int k = 0; k < 3; ++k) {
                    const int z = s + 1 + 5 * k;
                    l.Cislo(z + 1, j + 1, hodnoty(S::Zasoba)[std::size_t(k)]);
                    l.Cislo(z + 2, j + 1, hodnoty(S::TezbaTO)[std::size_t(k)]);
                    l.Cislo(z + 3, j + 1, hodnoty(S::TezbaTV)[std::size_t(k)]);
                    l.Cislo2(z + 4, j + 1, hodnoty(posunPlochy)[std::size_t(k)]);
                }
                l.Cislo2(s + 16, j + 1, m(j, S::PodilTO_P));
                // The stocking is a weighted sum divided by the area of the same column. The total
                // column divides its own totals, so it is weighted by area and is not the mean of
                // the degrees.
                l.Cislo2(s + 17, j + 1,
                         l.skutecne ? Nad0(m(j, S::ZakmeneniKratV), m(j, S::PS)) : Nad0(m(j, S::ZakmeneniKratU), m(j, S::PP)));
            }
            s += 19;
        }
        if (mVybernyLes)
            l.Text(s, 1, PoznamkaVyberu);
        l.Prizpusob(1, 2, l.PosledniRadek());
    });
}

void TTabulkyXlsx::Tabulka3(const TUdajeDrevin &drevin)
{
    using Z = TZaznamDreviny;
    ZapisList(QStringLiteral("Tabulka_3"), [&](TList &l) {
        l.Text(2, 1, QStringLiteral("Dřevina"));
        l.Text(2, 2, QStringLiteral("Věkové stupně"));
        for (int j = 1; j <= Z::NejvyssiStupen; ++j)
            l.Cislo(3, j + 1, j);
        l.Text(3, 19, QStringLiteral("Celkem"));
        l.Text(3, 20, QStringLiteral("Zásoba"));
        l.Text(3, 21, QStringLiteral("Průměrná bonita"));
        l.Text(4, 1, QStringLiteral("Skupiny dřevin podle SLHP"));
        // The three offsets switch together between stand and actual areas; the site index is a
        // weighted sum and must be divided by the area it was weighted with.
        const int plochy = l.skutecne ? Z::PlochaSkutStupne : Z::PlochaStupne;
        const int bonita = l.skutecne ? Z::BonitaAKratV : Z::BonitaAKratU;
        const int plochaBonity = l.skutecne ? Z::PlochaSkutBonityA : Z::PlochaBonityA;
        int radek = 5;
        // Writes the species of an index range one below another and moves radek on just for those
        // written, so skipped species leave no gaps.
        const auto dreviny = [&](int od, int po) {
            for (int i = od; i <= po; ++i) {
                const std::optional<Z> &z = drevin.zaznamy[std::size_t(i)];
                // The test uses the stand area total in both workbooks, so both list the same
                // species in the same rows even where the actual area is zero.
                if (!z || z->s[Z::PlochaStupne + 18] + z->s[Z::Zasoba] <= 0)
                    continue;
                l.Text(radek, 1, z->nazev);
                // Offset 18 is the total over the degrees and falls into column 19, under
                // "Celkem".
                for (int j = 1; j <= 18; ++j)
                    l.Cislo2(radek, j + 1, z->s[std::size_t(plochy + j)]);
                l.Cislo(radek, 20, z->s[Z::Zasoba]);
                // A weighted sum of 36 over 12 ha gives an index of 3. Without an area the cell
                // stays empty.
                if (z->s[std::size_t(plochaBonity)] > 0)
                    l.Cislo2(radek, 21, z->s[std::size_t(bonita)] / z->s[std::size_t(plochaBonity)]);
                ++radek;
            }
        };
        dreviny(1, TUdajeDrevin::PrvniPodrobna);
        // The last row written by the species groups, or 4 when there was none. The normal areas,
        // the bare land and the heading of the detailed species are placed relative to it, and the
        // detailed species continue from r + 6.
        const int r = radek - 1;
        l.Text(r + 1, 2, QStringLiteral("Normální plocha"));
        const auto &normalni = l.skutecne ? drevin.normalniPS : drevin.normalniPP;
        double celkem = 0;
        for (int j = 1; j <= TUdajeDrevin::NejvyssiStupenNormaly; ++j) {
            l.Cislo2(r + 2, j + 1, normalni[std::size_t(j - 1)]);
            celkem += normalni[std::size_t(j - 1)];
        }
        l.Cislo2(r + 2, 19, celkem);
        l.Text(r + 3, 1, QStringLiteral("Holina"));
        l.Cislo2(r + 3, 2, l.skutecne ? drevin.holaPS : drevin.holaPP);
        l.Text(r + 5, 1, QStringLiteral("Detailní dřeviny"));
        radek = r + 6;
        dreviny(TUdajeDrevin::PrvniPodrobna + 1, int(drevin.zaznamy.size()) - 1);
        if (mVybernyLes)
            l.Text(radek, 1, PoznamkaVyberu);
        l.Prizpusob(1, 5, l.PosledniRadek());
    });
}

namespace {

// The area and stock columns of tables 4 and 5 from column 3 on.
void PlochyAZasoby(TList &l, int radek, const TPlochyAZasoby &p)
{
    // Just the area depends on the workbook; the stocks are the same in both.
    l.Cislo(radek, 3, l.skutecne ? p.ps : p.pp);
    l.Cislo(radek, 4, p.zasobaJehlicnatych);
    l.Cislo(radek, 5, p.zasobaListnatych);
    l.Cislo(radek, 6, p.zasoba);
}

void HlavickaPlochAZasob(TList &l, const QString &jehlicnate, const QString &listnate)
{
    l.Text(2, 3, QStringLiteral("Plocha"));
    if (l.skutecne)
        l.Text(3, 3, QStringLiteral("skutečná"));
    l.Text(2, 4, QStringLiteral("              Zásoba              "));
    l.Text(3, 4, jehlicnate);
    l.Text(3, 5, listnate);
    l.Text(3, 6, QStringLiteral("celkem"));
}

} // namespace

// The key is cut into the category, its first character, and the rotation, the next three: "1110"
// gives "1" and "110". The map is ordered by key as text, so the rows come by category and then by
// rotation.
void TTabulkyXlsx::Tabulka4(const std::map<QString, TPlochyAZasoby> &tridyObmyti)
{
    ZapisList(QStringLiteral("Tabulka_4"), [&](TList &l) {
        l.Text(2, 1, QStringLiteral("Kategorie"));
        l.Text(2, 2, QStringLiteral("Obmýtí"));
        HlavickaPlochAZasob(l, QStringLiteral("jehličnaté"), QStringLiteral("listnaté"));
        int radek = 4;
        for (const auto &[klic, p] : tridyObmyti) {
            l.Text(radek, 1, klic.left(1));
            l.Text(radek, 2, klic.mid(1, 3));
            PlochyAZasoby(l, radek++, p);
        }
        if (mVybernyLes)
            l.Text(radek, 1, PoznamkaVyberu);
    });
}

// Computes all the totals while writing: forms within a class, classes within a form and both
// together. The selection forest is kept out of these and has its own section below.
void TTabulkyXlsx::Tabulka5(const TTabulka5 &tabulka5)
{
    ZapisList(QStringLiteral("Tabulka_5"), [&](TList &l) {
        l.Text(2, 1, QStringLiteral("Kategorie lesa"));
        l.Text(2, 2, QStringLiteral("Tvar lesa"));
        HlavickaPlochAZasob(l, QStringLiteral("jehličnatá"), QStringLiteral("listnatá"));
        const QString tridy[] = {QStringLiteral("Hospodářský"), QStringLiteral("Ochranný"),
                                 QStringLiteral("Zvláštního určení"), QStringLiteral("Celkem")};
        const QString tvary[] = {QStringLiteral("Vysoký"), QStringLiteral("Nízký"), QStringLiteral("Střední"),
                                 QStringLiteral("Celkem")};
        l.Text(4, 1, QStringLiteral("Hospodářský způsob holosečný, násečný a podrostní"));
        std::array<TPlochyAZasoby, 4> celkemTvaru{};
        std::array<TPlochyAZasoby, 4> celkemVyberu{};
        for (int t = 0; t < 4; ++t) {
            TPlochyAZasoby celkemTridy;
            for (int f = 0; f < 4; ++f) {
                // Four classes of four rows fill rows 5 to 20; class 1 with form 2 is row 5 + 4 +
                // 2 = 11. Index 3 means the total in both directions.
                const int radek = 5 + 4 * t + f;
                if (f == 0)
                    l.Text(radek, 1, tridy[t]);
                l.Text(radek, 2, tvary[f]);
                TPlochyAZasoby p;
                if (t < 3 && f < 3) {
                    p = tabulka5.tvary[std::size_t(t)][std::size_t(f)];
                    celkemTridy += p;
                    celkemTvaru[std::size_t(f)] += p;
                } else {
                    // The total of a class is complete here because its three forms were added
                    // earlier in the inner loop. In the last class the values are the form totals
                    // gathered over the three classes before it.
                    p = t < 3 ? celkemTridy : celkemTvaru[std::size_t(f)];
                }
                // The grand total is built from the class totals, so it is ready when the last
                // class reaches its last form.
                if (t < 3 && f == 3)
                    celkemTvaru[3] += celkemTridy;
                PlochyAZasoby(l, radek, p);
            }
            if (t < 3) {
                celkemVyberu[std::size_t(t)] = tabulka5.vyber[std::size_t(t)];
                celkemVyberu[3] += tabulka5.vyber[std::size_t(t)];
            }
        }
        l.Text(21, 1, QStringLiteral("Hospodářský způsob výběrný"));
        for (int t = 0; t < 4; ++t) {
            l.Text(22 + t, 1, tridy[t]);
            PlochyAZasoby(l, 22 + t, celkemVyberu[std::size_t(t)]);
        }
        // Fitted to the class names alone; the long headings in rows 4 and 21 would otherwise make
        // the first column far too wide.
        l.Prizpusob(1, 22, 25);
    });
}

// One row per cadastral unit in ascending order of its code, the key of the map. Nothing here
// depends on the area kind, so the sheet is the same in both workbooks.
void TTabulkyXlsx::Tabulka6(const std::map<int, TZaznamKatastru> &katastry)
{
    ZapisList(QStringLiteral("Tabulka_6"), [&](TList &l) {
        Hlavicky(l, {
            {2, 1, "Katastr                    "},
            {3, 1, "Název"},
            {3, 2, "Kód"},
            {2, 3, "Plocha                              "},
            {3, 3, "porostní"},
            {3, 4, "bezlesí"},
            {3, 5, "jiné poz."},
            {2, 6, "Výměra                              "},
            {3, 6, "porostní"},
            {3, 7, "bezlesí"},
            {3, 8, "jiné poz."},
                    });
        int radek = 4;
        for (const auto &[kod, k] : katastry) {
            l.Text(radek, 1, k.nazev);
            int sloupec = 2;
            // The code is converted to double so that it can share a list with the areas. The
            // values go to columns 2 to 8 and their order has to follow the heads above.
            for (const double hodnota : {double(kod), k.porostni, k.bezlesi, k.jine, k.porostniVymera, k.bezlesiVymera,
                                         k.jineVymera})
                l.Cislo(radek, sloupec++, hodnota);
            ++radek;
        }
        l.Prizpusob(1, 2, radek - 1);
        l.Prizpusob(2, 2, radek - 1);
    });
}

void TTabulkyXlsx::Zavri()
{
    // The folder is asked for once, for both files. Without a function the path is empty, which
    // QDir takes as the current directory.
    const QDir slozka(mSlozka ? mSlozka() : QString());
    for (const bool skutecne : {false, true}) {
        // Each save has its own try, so a failure with the first file is told and the second is
        // still attempted. Exceptions of other types pass on to the caller. The workbooks stay in
        // memory and can still be read through Sesit.
        try {
            platform::office::saveWorkbook(*mSesity[skutecne]->sesit,
                                           slozka.filePath(skutecne ? SouborTabulekSkutecnych : SouborTabulek));
        } catch (const platform::office::OfficeError &chyba) {
            platform::ui::interaction().error(chyba.text());
        }
    }
}
