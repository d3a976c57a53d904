// The species area workbooks: species rows by degree of air-pollution
// damage per threat zone, bark peeling in blocks of seven species, and the
// phenotype classes by municipality and natural forest region.

#include "forest/unit/sesity/LesSestavy.h"

#include "forest/unit/celek/E_lesCelVysledky.h"
#include "forest/unit/vypocty/LesVypocORP.h"
#include "forest/unit/vypocty/LesVypocPoskozeni.h"
#include "platform/office/ExcelZapis.h"

namespace {

namespace o = platform::office;

/// The threat zones, each with a workbook of its own; the empty code
/// collects the rows without a zone.
constexpr const char *PasmaOhrozeni[] = {"A", "B", "C", "D", ""};

/// The columns of the damage degrees "0/1" to "4b": area, then stock.
constexpr int PrvniStupen = 1;
// Index 0 of the degree arrays has no columns in the sheet, so the count written is one less than
// the array holds.
constexpr int PocetStupnu = TPlochyDR_IMISE::PocetStupnu - PrvniStupen;

/// Whether one of the degrees' areas is above 0.0001.
bool MaPoskozenouPlochu(const TPlochyDR_IMISE &radek)
{
    // Starts past index 0, so a row whose area lies wholly in that degree counts as undamaged.
    for (int s = PrvniStupen; s < TPlochyDR_IMISE::PocetStupnu; ++s)
        if (radek.mPlocha[std::size_t(s)] > 0.0001)
            return true;
    return false;
}

} // namespace

void ZapisPlDrImise(TSestava &s)
{
    const QList<TPlochyDR_IMISE *> radky = PrvkyMnoziny<TPlochyDR_IMISE>(*s.Vysledky.PlochyDR_ImiseMN());
    for (const char *kod : PasmaOhrozeni) {
        const QString pasmo = QString::fromLatin1(kod);
        QList<TPlochyDR_IMISE *> vybrane;
        double plochaPasma = 0;
        // The row's code is trimmed and upper-cased first: " b" goes to "B", and a code of blanks
        // goes to the empty one.
        for (TPlochyDR_IMISE *radek : radky)
            if (radek->mPAS_OHR.trimmed().toUpper() == pasmo) {
                vybrane.append(radek);
                // Summed over every row of the zone, including those left out below for want of a
                // damaged area.
                plochaPasma += radek->mPlochaZaPasmo;
            }
        if (vybrane.isEmpty())
            continue;
        // Opened only after the zone is known to have rows, and saved at the end of the same pass,
        // so each zone gets its own copy of the template.
        s.Otevri();
        o::zapisText(3, 1, pasmo.isEmpty() ? QStringLiteral("Pásmo ohrožení nevyplněno")
                                           : QStringLiteral("Pásmo ohrožení: ") + pasmo);
        o::zapisText(3, 5, QStringLiteral("Plocha(ha):"));
        o::zapisCislo(3, 7, false, plochaPasma);
        // Row 7 is the pattern and goes away with row 8 at the end, so the output starts just
        // below them.
        int r = 9;
        for (const TPlochyDR_IMISE *radek : vybrane) {
            if (!MaPoskozenouPlochu(*radek))
                continue;
            o::kopirujRadekVExcelu(7, r);
            o::zapisText(r, 1, radek->mDR_ZKR);
            // Each degree takes two columns: i = 0 puts degree 1 into columns 2 and 3, i = 1 puts
            // degree 2 into columns 4 and 5.
            for (int i = 0; i < PocetStupnu; ++i) {
                const auto stupen = std::size_t(PrvniStupen + i);
                o::zapisCislo(r, 2 + 2 * i, false, radek->mPlocha[stupen]);
                o::zapisText(r, 3 + 2 * i, QString::number(radek->mZasoba[stupen]));
            }
            ++r;
        }
        // Must follow the last copy, because every row above is copied from row 7.
        o::smazRadkyListu(7, 8, r);
        s.Uloz(QStringLiteral("PlDrImise") + pasmo);
    }
}

void ZapisLoupani(TSestava &s)
{
    // Block k of seven species takes the 27 rows from row 27k + 9: a copy of
    // the heading rows 4 to 6, then one row per age class from 27k + 12.
    constexpr int DrevinVBloku = 7, RadkuBloku = 27;
    const QList<TPlochyDR_Loupani *> radky = PrvkyMnoziny<TPlochyDR_Loupani>(*s.Vysledky.PlochyDR_LoupaniMN());
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const TPlochyDR_Loupani &radek = *radky[i];
        // The tenth species (i = 9) gives blok = 27 and sloupec = 6: its name goes to row 37 and
        // its age classes start at row 39.
        const int blok = RadkuBloku * int(i / DrevinVBloku);
        const int sloupec = 2 + 2 * int(i % DrevinVBloku);
        // The first species of a block lays out the headings and age rows for all seven; the
        // copies come before any value of the block is written, so they cannot overwrite one.
        if (i % DrevinVBloku == 0) {
            o::kopirujVExceluZem(4, 1, 6, 40, blok + 9, 1);
            for (int a = 1; a <= TPlochyDR_Loupani::PocetTrid; ++a) {
                o::kopirujRadekVExcelu(8, blok + 11 + a);
                o::zapisText(blok + 11 + a, 1, QString::number(a) + u'.');
            }
        }
        o::zapisText(blok + 10, sloupec, radek.mDR_ZKR);
        for (int a = 1; a <= TPlochyDR_Loupani::PocetTrid; ++a) {
            o::zapisCislo(blok + 11 + a, sloupec, false, radek.mPlocha[std::size_t(a - 1)]);
            o::zapisText(blok + 11 + a, sloupec + 1, QString::number(radek.mZasoba[std::size_t(a - 1)]));
        }
    }
    // The deletion takes a running row, but nothing is written after it, so the value is of no use
    // here. It waits until the last block because rows 4 to 6 and 8 are the patterns.
    int bezici = 0;
    o::smazRadkyListu(4, 8, bezici);
}

void ZapisOrpFenKl(TSestava &s)
{
    TPlochyORP_FenKlasMN &sada = *s.Vysledky.PlochyORP_FenKlasMN();
    // The headings and sums below compare a row only with its neighbours, so they rely on this
    // order to keep the rows of one group together.
    sada.SeradPodleRetezce(QStringLiteral("ORP_LES_OBL"), true);
    const QList<TPlochyORP_FenKlas *> radky = PrvkyMnoziny<TPlochyORP_FenKlas>(sada);
    // Start values meant to match no row, so that the first row opens both headings.
    qint32 orp = -1;
    QString oblast = QStringLiteral("XXXX");
    double sumaA = 0, sumaB = 0;
    int h = 9;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const TPlochyORP_FenKlas &radek = *radky[i];
        const TPlochyORP_FenKlas *dalsi = i + 1 < radky.size() ? radky[i + 1] : nullptr;
        if (radek.mORP != orp) {
            o::kopirujRadekVExcelu(2, h);
            o::zapisText(h, 1, QStringLiteral("ORP ") + radek.mORP_Nazev);
            o::kopirujRadekVExcelu(4, h + 1);
            h += 2;
            // Forces a region heading under the new municipality even when the same region simply
            // continues.
            oblast = QStringLiteral("XXXX");
            orp = radek.mORP;
        }
        if (radek.mLES_OBL != oblast) {
            o::kopirujRadekVExcelu(7, h);
            o::zapisText(h, 1, QStringLiteral("Přírodní lesní oblast č. ") + radek.mLES_OBL_Nazev);
            ++h;
            oblast = radek.mLES_OBL;
        }
        o::kopirujRadekVExcelu(6, h);
        o::zapisText(h, 1, radek.mDR_ZKR);
        o::zapisCislo(h, 6, false, radek.mPlochaA);
        o::zapisCislo(h, 7, false, radek.mPlochaB);
        sumaA += radek.mPlochaA;
        sumaB += radek.mPlochaB;
        ++h;
        // The sum closes at the last row or when either key changes; testing the region alone
        // would merge two municipalities that share it. Both sums restart from zero for the next
        // group.
        if (!dalsi || dalsi->mLES_OBL != radek.mLES_OBL || dalsi->mORP != radek.mORP) {
            o::kopirujRadekVExcelu(5, h);
            o::zapisCislo(h, 6, false, sumaA);
            o::zapisCislo(h, 7, false, sumaB);
            sumaA = sumaB = 0;
            ++h;
        }
    }
    o::smazRadkyListu(2, 8, h);
}
