/*
 * Compares one row of a GIS table with the stand, stand group or land it belongs to, and writes a
 * finding for each value that differs. Each entry function wraps the context, table and row in a
 * TRadek and hands it to the helpers for cadastral codes, texts and numbers. A test runs only when
 * the table has the column and its number is among the chosen ones, so tables with different
 * columns go through the same code.
 */
#include "programs/Sardek15/checks/kontroly2/PorovnaniP0110.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"
#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <utility>

namespace {

using S = TSloupecGIS;

/// What a finding of a row names: the table's value, the data's, the row's CISLO.
struct TRadek
{
    TKontext &K;
    const TSloupceGIS &T;
    int Radek;
    // The level the finding is written at: 2 for a stand or a land, 3 for a stand group.
    int Uroven;
    /// A land and its number's property, for its messages: read only for a
    /// finding, as most rows have none.
    TElement *Pozemek = nullptr;
    // Must be set whenever Pozemek is, since Zapis reads the property by this name.
    const char *VlastnostCisla = nullptr;

    [[nodiscard]] bool Testuje(int cislo) const { return K.Mnozina->Obsahuje(cislo); }
    void Zapis(int cislo, char varianta, const QString &tabulka, const QString &data) const
    {
        // Stays empty for stands and stand groups, yet is still passed, so that the fourth value
        // keeps its place in the message.
        const QString pozemek = Pozemek ? K.Text(*Pozemek, VlastnostCisla) : QString();
        K.Zapis(cislo, Uroven, Zprava(cislo, varianta, {tabulka, data, T.Text(Radek, S::CISLO), pozemek}));
    }
};

/// A cadastral column against KU_KOD and, by its first 4 of 9 digits, the
/// office: a text that is no whole number is told and tested no further.
void Katastr(const TRadek &r, TLesniPlosnyPrvek &prvek, TSloupecGIS sloupec, int cislo, char kratsi)
{
    if (!r.T.Ma(sloupec) || !r.Testuje(cislo))
        return;
    const QString v = r.T.Text(r.Radek, sloupec);
    const QString kod = BezMezerNeboNula(v);
    bool cele = false;
    const qint64 hodnota = kod.toLongLong(&cele);
    if (!cele) {
        r.Zapis(cislo, 'a', v, QString());
        return;
    }
    // The office is tested only once the whole code agrees, and only when `cislo` is chosen too.
    // For 612345678 the division gives 6123. A shorter code such as 612345 gives 6 and is told
    // under the caller's letter `kratsi`.
    if (hodnota != prvek.KU_KOD())
        r.Zapis(cislo, 'b', v, QString::number(prvek.KU_KOD()));
    else if (r.Testuje(77) && hodnota / 100000 != prvek.LES_URAD())
        r.Zapis(77, kod.size() == 9 ? 'a' : kratsi, v, QString::number(prvek.LES_URAD()));
}

/// A text column against a text property, blanks at the end aside.
void Textem(const TRadek &r, TElement &prvek, TSloupecGIS sloupec, const char *vlastnost, int cislo, char varianta)
{
    if (!r.T.Ma(sloupec) || !r.Testuje(cislo))
        return;
    const QString v = r.T.Text(r.Radek, sloupec);
    const QString data = r.K.Text(prvek, vlastnost);
    // Only the comparison drops the blanks of the data; the finding shows them as stored.
    if (v != data.trimmed())
        r.Zapis(cislo, varianta, v, data);
}

/// A column read as a number (its digits) against a whole-number property.
void Cislem(const TRadek &r, TElement &prvek, TSloupecGIS sloupec, const char *vlastnost, int cislo, char varianta)
{
    if (!r.T.Ma(sloupec) || !r.Testuje(cislo))
        return;
    const QString v = r.T.Text(r.Radek, sloupec);
    const qint32 data = Cele(r.K, prvek, vlastnost);
    // The numbers decide, but the finding shows the column's own text, so that it can be found
    // again in the table.
    if (TextNaCislo(v) != data)
        r.Zapis(cislo, varianta, v, QString::number(data));
}

} // namespace

// Ownership comes in three layouts, and the first one found decides: MAJ_KOD, then DR_MAJ with
// VLASTNIK, then VLASTNIK alone. The order matters because VLASTNIK is the bare owner code beside
// DR_MAJ but holds kind and code together when it stands alone. MAJ_DRUH is compared before that
// in every layout.
void PorovnejPorost(TKontext &k, TPorost &porost, const TSloupceGIS &t, int radek)
{
    const TRadek r{k, t, radek, 2};
    const QString majKod = k.Text(porost, "MAJ_KOD");
    const qint32 majDruh = Cele(k, porost, "MAJ_DRUH");
    Cislem(r, porost, S::MAJ_DRUH, "MAJ_DRUH", 73, 'a');
    if (t.Ma(S::MAJ_KOD)) {
        const QString v = t.Text(radek, S::MAJ_KOD);
        // Compared as text, while the other two layouts compare the owner code as a number.
        if (r.Testuje(74) && majKod != BezMezer(v))
            r.Zapis(74, 'c', v, majKod);
        return;
    }
    if (t.Ma(S::DR_MAJ)) {
        Cislem(r, porost, S::DR_MAJ, "MAJ_DRUH", 73, 'b');
        const QString v = t.Text(radek, S::VLASTNIK);
        if (t.Ma(S::VLASTNIK) && r.Testuje(74) && TextNaCislo(v) != TextNaCislo(majKod))
            r.Zapis(74, 'a', v, majKod);
        return;
    }
    if (!t.Ma(S::VLASTNIK))
        return;
    // Six digits: the owner kind, then the owner code.
    const QString v = t.Text(radek, S::VLASTNIK);
    // 12345 is below the limit and is told, but the tests of code and kind still follow. This
    // finding takes only the column's text, without the row's CISLO.
    if (r.Testuje(75) && TextNaCislo(v) < 100000)
        k.Zapis(75, 2, Zprava(75, ' ', {v}));
    // 312345 splits into kind 3 and code 12345. A single character has no code part, so only its
    // kind is tested.
    if (v.size() > 1 && r.Testuje(74) && TextNaCislo(v.mid(1)) != TextNaCislo(majKod))
        r.Zapis(74, 'b', v, majKod);
    if (r.Testuje(73) && TextNaCislo(v.left(1)) != majDruh)
        r.Zapis(73, 'c', v, QString::number(majDruh));
}

void PorovnejSkupinu(TKontext &k, TPorostniSkupina &skupina, const TSloupceGIS &t, int radek)
{
    const TRadek r{k, t, radek, 3};
    Katastr(r, skupina, S::KU_KOD, 76, 'b');
    if (t.Ma(S::LVS) && r.Testuje(132)) {
        // Both texts are compared as they are; for a land the same column goes through Textem,
        // which trims the data.
        const QString v = t.Text(radek, S::LVS), lvs = r.K.Text(skupina, "LVS");
        if (v != lvs)
            r.Zapis(132, ' ', v, lvs);
    }
    if (t.Ma(S::LV) && r.Testuje(134)) {
        const QString v = t.Text(radek, S::LV), lv = skupina.CISLO_TEL_XML();
        if (v != lv)
            r.Zapis(134, ' ', v, lv);
    }
    // This column goes on to the office test 77 as KU_KOD does; the letters 'b' and 'c' tell their
    // shorter codes apart, while nine digits give 'a' for both.
    Katastr(r, skupina, S::KATUZE_KOD, 115, 'c');
    if (t.Ma(S::SK_PARC) && r.Testuje(78)) {
        const QString v = t.Text(radek, S::SK_PARC), parcely = r.K.Text(skupina, "SKUPPARC");
        if (v != parcely)
            r.Zapis(78, ' ', v, parcely);
    }
    // Here and below, two columns are compared with one property; a column the table lacks is
    // passed over.
    Cislem(r, skupina, S::POT_VLAST, "POT_VLAST", 79, 'a');
    Cislem(r, skupina, S::KatPar_KOD, "POT_VLAST", 79, 'b');
    Cislem(r, skupina, S::KVALITA, "KVAL_P", 80, ' ');
    Cislem(r, skupina, S::KVAL_P, "KVAL_P", 80, ' ');
}

void PorovnejPozemek(TKontext &k, TLesniPlosnyPrvek &pozemek, char druh, const TSloupceGIS &t, int radek)
{
    // In each row: the property of the land's number, of its use and of its kind, in the order the
    // indexes 0, 1 and 2 below rely on.
    static const char *const Vlastnosti[][3] = {{"BZL", "BZL_VYUZ", "BZL_DRUH"},
                                                {"JP", "JP_VYUZ", "JP_DRUH"},
                                                {"OST", "OP_VYUZ", "OP_DRUH"}};
    // A letter other than 'B' and 'J' takes the last row, that of other areas.
    const auto &vlastnosti = Vlastnosti[druh == 'B' ? 0 : druh == 'J' ? 1 : 2];
    const TRadek r{k, t, radek, 2, &pozemek, vlastnosti[0]};
    // The land's letter serves as the message variant too, here and in most of the tests below.
    Textem(r, pozemek, S::LVS, "LVS", 132, druh);
    if (t.Ma(S::LV) && r.Testuje(134) && t.Text(radek, S::LV) != pozemek.CISLO_TEL_XML())
        r.Zapis(134, druh, t.Text(radek, S::LV), pozemek.CISLO_TEL_XML());
    // Each cadastral test under its own number: 77 needs no 76 here.
    for (const auto &[sloupec, cislo] : {std::pair{S::KATUZE_KOD, 115}, std::pair{S::KU_KOD, 76}}) {
        if (!t.Ma(sloupec))
            continue;
        const QString v = t.Text(radek, sloupec);
        const QString kod = BezMezerNeboNula(v);
        bool cele = false;
        const qint64 hodnota = kod.toLongLong(&cele);
        if (!cele) {
            if (r.Testuje(cislo))
                r.Zapis(cislo, druh, v, QString());
        } else if (hodnota != pozemek.KU_KOD()) {
            // A differing code is told under 'D' whatever the kind of land, unlike a text that is
            // no number, which takes the land's letter.
            if (r.Testuje(cislo))
                r.Zapis(cislo, 'D', v, QString::number(pozemek.KU_KOD()));
        } else if (cislo == 76 && r.Testuje(77) && hodnota / 100000 != pozemek.LES_URAD()
                   && (kod.size() == 9 || druh != 'O')) {
            // Nine digits are told under 'N', shorter codes under the land's letter. For 'O' a
            // shorter code is not tested, as the condition above leaves it out.
            r.Zapis(77, kod.size() == 9 ? 'N' : druh, v, QString::number(pozemek.LES_URAD()));
        }
    }
    Textem(r, pozemek, S::SK_PARC, "SKUPPARC", 78, druh);
    Cislem(r, pozemek, S::POT_VLAST, "POT_VLAST", 79, druh);
    Cislem(r, pozemek, S::KatPar_KOD, "POT_VLAST", 79, druh);
    Cislem(r, pozemek, S::KVALITA, "KVAL_P", 80, druh);
    Cislem(r, pozemek, S::KVAL_P, "KVAL_P", 80, druh);
    // The use and the kind are read from the property names picked above, so one pair of calls
    // serves all three kinds of land.
    Textem(r, pozemek, S::POZNAMKA, vlastnosti[1], 81, druh);
    Textem(r, pozemek, S::DRUH_BZL, vlastnosti[2], 119, druh);
}
