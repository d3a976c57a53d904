// The grouped lists: anchored lists whose rows form groups, each closed by
// a total row between total rules.

#include "forest/unit/sesity/LesSestavy.h"

#include "forest/model/prezcele/LHCPrezCeleSesit.h"
#include "forest/unit/celek/E_lesCelVysledky.h"
#include "forest/unit/vypocty/LesVypocKategorie.h"
#include "forest/unit/vypocty/LesVypocSeznamy.h"
#include "platform/office/ExcelZapis.h"

#include <array>

namespace {

namespace o = platform::office;

// Pushes the footer down by whole rows. Callers insert before they fill a row, since they write by
// offset from the anchor and the footer must already be out of the way.
void VlozRadky(int pocet)
{
    o::vlozRadekUJmena(QStringLiteral("konec"), pocet);
}

/// The storey's designation from column `sloupec` on.
void ZapisOznaceni(int radek, int sloupec, const TSeznEtazi &etaz)
{
    // Five columns in a row are taken: starting from 4 the next free one is 9, starting from 1 it
    // is 6, and that is where the callers put their number.
    const QString oznaceni[] = {QString::number(etaz.mOdd), etaz.mDil, etaz.mPor, etaz.mPSK, etaz.mEtaz};
    for (const QString &text : oznaceni)
        ZapisUZacatku(radek, sloupec++, text);
}

/// Rules under the total row and the row above it.
void CarySouctu(int radek)
{
    // The total stands directly below the last list row: with the total in row 2 the rules fall
    // under rows 1 and 2.
    CaraSouctuUZacatku(radek - 1);
    CaraSouctuUZacatku(radek);
}

/// The rows of the set after sorting it ascending by the property's text.
template <class R> QList<R *> SerazeneRadky(TLesniMnozina &sada, const char *klic)
{
    // The set itself is reordered, not a copy, so the order outlives the call and also holds for a
    // later writer that reads the same set.
    sada.SeradPodleRetezce(QString::fromLatin1(klic), true);
    return PrvkyMnoziny<R>(sada);
}

// A group is a category together with a management set. Only neighbours are compared, so the rows
// of a group must stand next to each other.
bool JinaSkupina(const TEtazeDleKtgHS &a, const TEtazeDleKtgHS &b)
{
    return a.mKtg != b.mKtg || a.mHS != b.mHS;
}

} // namespace

// Writes one row per group and none for the single storeys. Areas 2 and 3 in one group and 4 in
// the next give 5 in row 7 and 4 in row 8. An empty set inserts nothing, but the named cells are
// still filled.
void ZapisSoubPoKtg(TSestava &s)
{
    // The order stays for the storeys' list written next.
    const QList<TEtazeDleKtgHS *> radky = SerazeneRadky<TEtazeDleKtgHS>(*s.Vysledky.EtazeDleKtgHSMN(), "NhsNktg");
    double suma = 0;
    int k = 0;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const TEtazeDleKtgHS &radek = *radky[i];
        suma += radek.mEtaz_PP1;
        const bool posledni = i + 1 == radky.size();
        // Keeps adding until the next row belongs to another group. Testing `posledni` first keeps
        // the index i + 1 inside the list.
        if (!posledni && !JinaSkupina(radek, *radky[i + 1]))
            continue;
        VlozRadky(1);
        const int r = k + 7;
        if (!posledni)
            ZapisUZacatku(r, 0, QString::number(k));
        ZapisUZacatku(r, 1, QStringLiteral("Za kategorii"));
        ZapisUZacatku(r, 2, radek.mKtg);
        ZapisUZacatku(r, 3, QStringLiteral("Hosp.soubor"));
        ZapisUZacatku(r, 4, QString::number(radek.mHS));
        ZapisCisloUZacatku(r, 6, suma);
        suma = 0;
        ++k;
    }
    vyplnPojmenovaneBunky(&s.Lhc, nullptr);
}

// Does not sort: it relies on ZapisSoubPoKtg having run before on the same set. In another order a
// group could fall apart into several totals.
void ZapisEtKtgHS(TSestava &s)
{
    const QList<TEtazeDleKtgHS *> radky = PrvkyMnoziny<TEtazeDleKtgHS>(*s.Vysledky.EtazeDleKtgHSMN());
    // The rows the list takes go in as one block before it is written: two
    // per storey and per group total, but one for the last total.
    int skupin = radky.isEmpty() ? 0 : 1;
    for (qsizetype i = 1; i < radky.size(); ++i)
        skupin += JinaSkupina(*radky[i], *radky[i - 1]) ? 1 : 0;
    // Three storeys in two groups take 6 + 4 - 1 = 9 rows; an empty set asks for 0.
    VlozRadky(2 * int(radky.size()) + 2 * skupin - (skupin > 0 ? 1 : 0));
    // The last row filled so far, so the first storey goes to row 1.
    int h = 0;
    double suma = 0;
    // Rules off the last storey, puts the total one row below and rules that off too; h ends on
    // the total's row. Two storeys with their total and one storey with its own fill rows 1 to 5.
    const auto zapisSoucet = [&h, &suma](const TEtazeDleKtgHS &skupina) {
        CaraSouctuUZacatku(h);
        ZapisUZacatku(h + 1, 0, QStringLiteral("Za kategorii:"));
        ZapisUZacatku(h + 1, 1, skupina.mKtg);
        ZapisUZacatku(h + 1, 2, QStringLiteral("Hosp.soub.:"));
        ZapisUZacatku(h + 1, 3, QString::number(skupina.mHS));
        ZapisCisloUZacatku(h + 1, 9, suma);
        suma = 0;
        ++h;
        CaraSouctuUZacatku(h);
    };
    // A set without rows has no group to close.
    const TEtazeDleKtgHS *skupina = radky.isEmpty() ? nullptr : radky.front();
    for (const TEtazeDleKtgHS *radek : radky) {
        // The first row is compared with itself and closes nothing. Later the total must come
        // before `skupina` moves on and before the new area is added, as it names and sums the
        // group just ended.
        if (JinaSkupina(*radek, *skupina)) {
            zapisSoucet(*skupina);
            skupina = radek;
        }
        const int r = h + 1;
        ZapisUZacatku(r, 1, radek->mKtg);
        ZapisUZacatku(r, 3, QString::number(radek->mHS));
        ZapisOznaceni(r, 4, *radek);
        ZapisCisloUZacatku(r, 9, radek->mEtaz_PP1);
        suma += radek->mEtaz_PP1;
        ++h;
    }
    if (skupina)
        zapisSoucet(*skupina);
    vyplnPojmenovaneBunky(&s.Lhc, nullptr);
}

// Totals on three levels. Compartments of 2 in district 1/1, 3 in 1/2 and 4 in 2/2 give district
// totals 2, 3 and 4, administration totals 5 and 4, and 9 for the unit, in rows 1 to 9 including
// the compartments.
void ZapisOddOrgUr(TSestava &s)
{
    const QList<TOddeleniPoOrgUrovnich *> radky =
        SerazeneRadky<TOddeleniPoOrgUrovnich>(*s.Vysledky.OddeleniPoOrgUrovnichMN(), "ORG1ORG2ODD");
    // The sums of the district, the administration and the unit.
    std::array<double, 3> sumy{};
    int h = 0;
    // `uroven` picks the sum that is written and cleared; the other levels keep theirs. The codes
    // fill the columns from 0, and the unit passes none.
    const auto zapisSoucet = [&h, &sumy](int uroven, const char *text, const QList<int> &kody) {
        CaraSouctuUZacatku(h);
        VlozRadky(1);
        ++h;
        ZapisUZacatku(h, -1, QString::fromUtf8(text));
        for (int i = 0; i < kody.size(); ++i)
            ZapisUZacatku(h, i, QString::number(kody[i]));
        ZapisCisloUZacatku(h, 3, sumy[std::size_t(uroven)]);
        sumy[std::size_t(uroven)] = 0;
        CaraSouctuUZacatku(h);
    };
    if (!radky.isEmpty()) {
        qint32 sprava = radky.front()->mORG_UROVEN1;
        qint32 revir = radky.front()->mORG_UROVEN2;
        for (const TOddeleniPoOrgUrovnich *radek : radky) {
            // A new administration closes the district too, even if the district's code stays the
            // same. The district's total comes first, then the administration's.
            if (radek->mORG_UROVEN1 != sprava || radek->mORG_UROVEN2 != revir)
                zapisSoucet(0, "Celkem za revír:", {sprava, revir});
            if (radek->mORG_UROVEN1 != sprava)
                zapisSoucet(1, "Celkem za správu:", {sprava});
            sprava = radek->mORG_UROVEN1;
            revir = radek->mORG_UROVEN2;
            VlozRadky(1);
            ++h;
            ZapisUZacatku(h, 0, QString::number(sprava));
            ZapisUZacatku(h, 1, QString::number(revir));
            ZapisUZacatku(h, 2, QString::number(radek->mOdd));
            ZapisCisloUZacatku(h, 3, radek->mPlocha);
            for (double &suma : sumy)
                suma += radek->mPlocha;
        }
        zapisSoucet(0, "Celkem za revír:", {sprava, revir});
        zapisSoucet(1, "Celkem za správu:", {sprava});
    }
    // A set without rows has only the unit's total, of nothing.
    zapisSoucet(2, "Celkem za LHC:", {});
    vyplnPojmenovaneBunky(&s.Lhc, nullptr);
}

// Inserts no rows. Two storeys of one way and one of the next fill rows 0 and 1 with the total in
// row 2, then row 4 with the total in row 5.
void ZapisZpZZasob(TSestava &s)
{
    const QList<TZpusobZjZasob *> radky =
        SerazeneRadky<TZpusobZjZasob>(*s.Vysledky.ZpusobZjZasobMN(), "M_Z_ZASOBYOddDilPorPSK");
    double suma = 0;
    int h = 0;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const TZpusobZjZasob &radek = *radky[i];
        const QString zpusob = QString::number(radek.mM_Z_ZASOBY);
        ZapisUZacatku(h, 0, zpusob);
        ZapisOznaceni(h, 1, radek);
        ZapisCisloUZacatku(h, 6, radek.mPSK_P);
        suma += radek.mPSK_P;
        ++h;
        const bool posledni = i + 1 == radky.size();
        if (!posledni && radky[i + 1]->mM_Z_ZASOBY == radek.mM_Z_ZASOBY)
            continue;
        CarySouctu(h);
        ZapisUZacatku(h, -1, QStringLiteral("Součet za způsob zj.zás. ") + zpusob);
        ZapisCisloUZacatku(h, 6, suma);
        suma = 0;
        // Steps over the total and leaves one row blank before the next group.
        if (!posledni)
            h += 2;
    }
    vyplnPojmenovaneBunky(&s.Lhc, nullptr);
}

void ZapisPrirusty(TSestava &s)
{
    const QList<TPrirustyPoHS_ZvlSt_Ktg *> radky =
        SerazeneRadky<TPrirustyPoHS_ZvlSt_Ktg>(*s.Vysledky.PrirustyPoHS_ZvlSt_KtgMN(), "KtgZvlStHs");
    // Whole numbers of CBP, PMP and CPP, of the category and of the unit.
    std::array<qint64, 3> kategorie{}, celek{};
    int h = 0;
    // Takes the sums by reference and clears them, so the category's array starts afresh for the
    // next group while the unit's runs to the end.
    const auto zapisSoucet = [&h](const QString &text, std::array<qint64, 3> &sumy) {
        CarySouctu(h);
        ZapisUZacatku(h, 0, text);
        for (std::size_t j = 0; j < sumy.size(); ++j)
            ZapisUZacatku(h, 3 + int(j), QString::number(sumy[j]));
        sumy = {};
        ++h;
    };
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const TPrirustyPoHS_ZvlSt_Ktg &radek = *radky[i];
        ZapisUZacatku(h, 0, radek.mKtg);
        ZapisUZacatku(h, 1, radek.mZvlSt);
        ZapisUZacatku(h, 2, QString::number(radek.mHS));
        const double prirusty[] = {radek.mCBP, radek.mPMP, radek.mCPP};
        for (std::size_t j = 0; j < std::size(prirusty); ++j) {
            // The totals add the numbers as shown, so that a column adds up on paper: 1.4 and 1.4
            // appear as 1 and 1 with the total 2, not 3.
            const QString text = ZaokrouhlenyText(prirusty[j]);
            ZapisUZacatku(h, 3 + int(j), text);
            kategorie[j] += text.toLongLong();
            celek[j] += text.toLongLong();
        }
        ZapisUZacatku(h, 6, ZaokrouhlenyText(radek.PrumVek()));
        ++h;
        // Null after the last row, which closes the category first and then the unit. An empty set
        // never gets here, so it has no unit total.
        const TPrirustyPoHS_ZvlSt_Ktg *dalsi = i + 1 < radky.size() ? radky[i + 1] : nullptr;
        if (!dalsi || dalsi->mKtg != radek.mKtg || dalsi->mZvlSt != radek.mZvlSt)
            zapisSoucet(QStringLiteral("celkem za kategorii: ") + radek.mKtg, kategorie);
        if (!dalsi)
            zapisSoucet(QStringLiteral("celkem za LHC: "), celek);
    }
    vyplnPojmenovaneBunky(&s.Lhc, nullptr);
}
