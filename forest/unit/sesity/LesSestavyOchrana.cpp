// The nature-protection workbooks: the protected stand groups and other
// areas by kind of protection, protected area, zone and organisational
// unit ("SkOchrPrir"), and the areas per protected area and zone with their
// share of the unit ("OchrPrSum").

#include "forest/unit/sesity/LesSestavy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCelVysledky.h"
#include "forest/unit/vypocty/LesVypocOchrana.h"
#include "platform/office/ExcelZapis.h"

#include <cmath>
#include <numeric>

namespace {

namespace o = platform::office;

/// A kind of protection and its texts in both workbooks.
struct TDruhOchrany
{
    // Selects the rows of the kind; ZapisOchrPrSum also prints it in the sum of an area.
    const char *Kod;
    // Whether the kind is split into zones. It decides the headings and zone sums of "SkOchrPrir",
    // and both the row names and the sums per area of "OchrPrSum".
    bool Zony;
    // This and the next two texts belong to "SkOchrPrir", the last two to "OchrPrSum". They hold
    // accented letters and have to be read as UTF-8, unlike the plain code.
    const char *Nadpis;
    const char *CelkemOblast;
    const char *CelkemDruh;
    const char *NadpisSouhrnu;
    const char *CelkemSouhrnu;
};

// clang-format off
constexpr TDruhOchrany DruhyOchrany[] = {
    {"CHKO", true, "Chráněné krajinné oblasti (CHKO) ", "Celkem za CHKO ", "Celkem CHKO za LHC: ",
     "Chráněné krajinné oblasti (CHKO)", "Celkem  za CHKO:"},
    {"NP", true, "Národní parky   ", "Celkem za NP ", "Celkem NP za LHC: ", "Národní parky (NP)", "Celkem  za NP:"},
    {"ZvlSt", false, "Zvláštní statuty", "Celkem za zvl.st. ", "Celkem zvl.st. za LHC: ", "Zvláštní statuty",
     "Celkem za zvl.st.:"},
    {"NPR", false, "Národní přírodní rezervace (NPR)", "Celkem za NPR ", "Celkem NPR za LHC: ",
     "Národní přírodní rezervace (NPR)", "Celkem  za NPR:"},
    {"PR", false, "Přírodní rezervace (PR)", "Celkem za PR ", "Celkem PR za LHC: ", "Přírodní rezervace (PR)",
     "Celkem  za PR:"},
    {"PP", false, "Přírodní památky (PP)", "Celkem za PP ", "Celkem PP za LHC: ", "Přírodní památky (PP)",
     "Celkem  za PP:"},
    {"NPP", false, "Národní přírodní památky (NPP)", "Celkem za NPP ", "Celkem NPP za LHC: ",
     "Národní přírodní památky (NPP)", "Celkem  za NPP:"},
    {"SCHU", false, "Smluvně chráněná území (SCHU)", "Celkem za SCHU ", "Celkem SCHU za LHC: ",
     "Smluvně chráněná území (SCHU)", "Celkem  za SCHU:"},
    {"PO", false, "NATURA 2000 - Ptačí oblasti (PO)", "Celkem za PO ", "Celkem PO za LHC: ",
     "NATURA 2000 - Ptačí oblasti (PO)", "Celkem  za PO:"},
    {"EVL", false, "NATURA 2000 - evropsky významné lokality (EVL)", "Celkem za EVL ", "Celkem EVL za LHC: ",
     "NATURA 2000 - evropsky významné lokality (EVL)", "Celkem  za EVL:"},
};
// clang-format on

void Text(int radek, int sloupec, const QString &text)
{
    o::zapisText(radek, sloupec, text);
}

/// The areas from column `sloupec`: the stand groups, non-forest land and
/// other plots, their sum, then the other land.
void ZapisPlochy(int radek, int sloupec, const TPlochyOchrany &plochy)
{
    // With sloupec = 5 and areas 2, 1, 0.5 and 4, columns 5 to 7 get 2, 1 and 0.5, column 8 their
    // sum 3.5, and column 9 the 4, which stays out of that sum.
    for (int j = 0; j < 3; ++j)
        o::zapisCisloVzorcem(radek, sloupec + j, plochy[std::size_t(j)]);
    o::zapisCisloVzorcem(radek, sloupec + 3, plochy[0] + plochy[1] + plochy[2]);
    o::zapisCisloVzorcem(radek, sloupec + 4, plochy[3]);
}

// Adds area by area, so each kind of land keeps its own running sum and a sum can be printed by
// ZapisPlochy like any row.
void Pricti(TPlochyOchrany &suma, const TPlochyOchrany &plochy)
{
    for (std::size_t j = 0; j < suma.size(); ++j)
        suma[j] += plochy[j];
}

/// The protected area's name: the part after the first "-".
QString NazevOblasti(const TOchranaPrirody &ochrana)
{
    return TextZaZnakem(ochrana.OchrJmeno, u'-');
}

// For a name "12-Les" and zone 2 the result is "Les  2.zóna".
QString NazevZony(const TOchranaPrirody &ochrana)
{
    return NazevOblasti(ochrana) + QStringLiteral("  ") + QString::number(ochrana.Zona) + QStringLiteral(".zóna");
}

// Both workbooks keep the period of validity in the same cell, row 2, column 5.
void ZapisPlatnost(TLHC &lhc)
{
    const auto hodnota = [&lhc](const char *jmeno) { return lhc.GetPropertyAsString(QString::fromLatin1(jmeno)); };
    Text(2, 5, QStringLiteral("Platnost: ") + hodnota("LHP_OD") + QStringLiteral(" - ") + hodnota("LHP_DO"));
}

/// Rows 6 to 18 of "SkOchrPrir": the patterns of its rows.
enum TVzor { VzorDruhu = 6, VzorOblasti = 7, VzorSkupiny = 11, VzorRadku = 12, VzorSouctu = 14,
             VzorSouctuOblasti = 17, VzorCelku = 18 };

} // namespace

// Walks the rows of each kind once. A heading is written when a group starts at row i, and a sum
// when a new group starts at row i + 1, so headings and sums nest without a second pass.
void ZapisSkOchrPrir(TSestava &s)
{
    TSkupinyOchrPrirMN &sada = *s.Vysledky.SkupinyOchrPrirMN();
    Text(2, 1, QStringLiteral("LHC: ") + s.Lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")));
    ZapisPlatnost(s.Lhc);
    // The patterns and the spare row 19 lie above; they are deleted once everything has been
    // copied from them.
    int r = 20;
    // Writes a sum row and clears the sum it was given, so the next group starts from zero. It
    // also moves r on, which is why r is captured by reference.
    const auto soucet = [&r](TVzor vzor, const QString &text, TPlochyOchrany &suma) {
        o::kopirujRadekVExcelu(vzor, r);
        Text(r, 1, text);
        ZapisPlochy(r, 5, suma);
        suma = {};
        ++r;
    };
    for (const TDruhOchrany &druh : DruhyOchrany) {
        // The selection is owned here and must live through the loop, since its group tests are
        // asked for each row. They take the index in radky, so both have to keep the same order.
        const std::unique_ptr<TSkupinyOchrPrirMN> vyber = sada.VyberDruhOchrany(QString::fromLatin1(druh.Kod));
        const QList<TSkupinyOchrPrir *> radky = PrvkyMnoziny<TSkupinyOchrPrir>(*vyber);
        if (radky.isEmpty())
            continue;
        o::kopirujRadekVExcelu(VzorDruhu, r);
        Text(r, 2, QString::fromUtf8(druh.Nadpis));
        ++r;
        TPlochyOchrany skupina{}, zona{}, oblast{}, celkem{};
        for (int i = 0; i < int(radky.size()); ++i) {
            const TSkupinyOchrPrir &radek = *radky[i];
            const TOchranaPrirody &ochrana = radek.mOchrana;
            // A kind with zones gets a heading per zone, with the part of the name before "-" cut
            // off; the other kinds get one per area code, with the full name.
            if (druh.Zony ? vyber->ZacinaZona(i) : vyber->ZacinaKod(i)) {
                o::kopirujRadekVExcelu(VzorOblasti, r);
                Text(r, 1, druh.Zony ? NazevZony(ochrana) : ochrana.OchrJmeno);
                ++r;
            }
            // The names of the organisational unit are printed only on the first row of its group;
            // later rows use a pattern of their own and leave column 2 alone.
            if (vyber->ZacinaOrgUroven(i)) {
                o::kopirujRadekVExcelu(VzorSkupiny, r);
                Text(r, 2, radek.OrgUROchNazvy());
            } else {
                o::kopirujRadekVExcelu(VzorRadku, r);
            }
            Text(r, 3, QString::number(radek.mOddOch));
            Text(r, 4, radek.mZkrDilPorPSK);
            ZapisPlochy(r, 5, radek.mPlochy);
            // Every row goes into all four sums at once, and each is cleared only by its own sum
            // row. For a kind without zones the zone sum is gathered but not printed.
            for (TPlochyOchrany *suma : {&skupina, &zona, &oblast, &celkem})
                Pricti(*suma, radek.mPlochy);
            ++r;
            // The tests are also asked one past the last row, where they have to report a new
            // group for the last sums to appear. The order runs from the innermost group outwards,
            // so a zone's sum stands below those of its units.
            if (vyber->ZacinaOrgUroven(i + 1))
                soucet(VzorSouctu, QStringLiteral("Celkem ") + radek.OrgUROchNazvy(), skupina);
            if (druh.Zony && vyber->ZacinaZona(i + 1))
                soucet(VzorSouctu, QStringLiteral("Celkem ") + NazevZony(ochrana), zona);
            if (vyber->ZacinaKod(i + 1))
                soucet(VzorSouctuOblasti, QString::fromUtf8(druh.CelkemOblast) + NazevOblasti(ochrana), oblast);
        }
        soucet(VzorCelku, QString::fromUtf8(druh.CelkemDruh), celkem);
    }
    // Only now may the patterns go: every row above was copied from rows 6 to 18.
    o::smazRadkyListu(VzorDruhu, 19, r);
}

// Uses no pattern rows: the cells are written straight from row 5 on, and the rulings and the bold
// headings are set here.
void ZapisOchrPrSum(TSestava &s)
{
    TPlochyOchrPrirMN &sada = *s.Vysledky.PlochyOchrPrirMN();
    Text(2, 2, s.Lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")));
    ZapisPlatnost(s.Lhc);
    const double plochaLHC = sada.plochaLHC();
    const auto zapisRadek = [plochaLHC](int radek, const QString &text, const TPlochyOchrany &plochy) {
        Text(radek, 2, text);
        ZapisPlochy(radek, 3, plochy);
        // The share in percent with two decimals; none of a unit without an area.
        if (plochaLHC > 0.001) {
            // The share counts all four areas, the other land included. For 12.5 of 300 it is
            // 0.041667; times 10000 and rounded this is 417, which gives 4.17 percent.
            const double podil = std::accumulate(plochy.begin(), plochy.end(), 0.0) / plochaLHC;
            o::zapisCisloVzorcem(radek, 8, std::nearbyint(podil * 10000) / 100);
        }
    };
    // Rules the row above and the row itself, so the given row stands between two lines over
    // columns 1 to 8.
    const auto cary = [](int radek) {
        o::caraPodBunkami(radek - 1, 1, 3, 7);
        o::caraPodBunkami(radek, 1, 3, 7);
    };
    int b = 5;
    for (const TDruhOchrany &druh : DruhyOchrany) {
        const std::unique_ptr<TPlochyOchrPrirMN> vyber = sada.VyberDruhOchrany(QString::fromLatin1(druh.Kod));
        const QList<TPlochyOchrPrir *> radky = PrvkyMnoziny<TPlochyOchrPrir>(*vyber);
        if (radky.isEmpty())
            continue;
        cary(b);
        Text(b, 2, QString::fromUtf8(druh.NadpisSouhrnu));
        o::nastavPismoZnaku(b, 2, 1, 200, QStringLiteral("Arial"), 10, QStringLiteral("Bold"));
        ++b;
        TPlochyOchrany oblast{}, celkem{};
        // Becomes true once a sum of an area has been written within this kind; the last area gets
        // a sum only if an earlier one did.
        bool soucetOblasti = false;
        for (qsizetype i = 0; i < radky.size(); ++i) {
            const TOchranaPrirody &ochrana = radky[i]->mOchrana;
            Text(b, 1, QString::number(ochrana.SpecOchr));
            zapisRadek(b, druh.Zony ? NazevZony(ochrana) : NazevOblasti(ochrana), radky[i]->mPlochy);
            // The area sum grows for every kind but is printed only for those with zones; it
            // starts anew with each kind.
            Pricti(oblast, radky[i]->mPlochy);
            Pricti(celkem, radky[i]->mPlochy);
            // The last row has no next one to compare with, so it goes by the flag. Codes 5, 5, 7
            // give a sum after the second row and another after the third; codes 5, 5 give none.
            const bool posledni = i + 1 == radky.size();
            // A kind with a single protected area needs no sum of it.
            if (druh.Zony
                && (posledni ? soucetOblasti : radky[i + 1]->mOchrana.SpecOchr != ochrana.SpecOchr)) {
                // Row b already holds the zone, so the sum goes one row lower and b then moves
                // past both.
                cary(b + 1);
                zapisRadek(b + 1,
                           QStringLiteral("Celkem ") + QString::fromLatin1(druh.Kod) + u' ' + NazevOblasti(ochrana)
                               + u':',
                           oblast);
                oblast = {};
                soucetOblasti = true;
                b += 2;
            } else {
                ++b;
            }
        }
        // Here b is the first free row, so the closing sum of the kind follows its last zone, area
        // or sum directly.
        cary(b);
        zapisRadek(b, QString::fromUtf8(druh.CelkemSouhrnu), celkem);
        ++b;
    }
}
