/*
 * Compares the categories and statuses of a stand with those taken from tables, and tests the
 * order of its category rows, the protection of its areas and their forest type codes. The steps
 * share no state and need no order among themselves: each reads its texts and writes its own
 * findings. A model switch decides which tables numbers 8 and 126 compare with and which message
 * variant they use. The stand steps go through the stand's parts themselves; only number 135 runs
 * for each stand group.
 */
#include "programs/Sardek15/checks/KontrolyKategorii.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"

#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

namespace {

using U = TUrovenKontroly;

/// Whether the categories and statuses come from the two separate per-stand
/// tables rather than from the stand-category table.
bool ZeSamostatnychTabulek()
{
    return PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek;
}

void KategorieDlePorostu(TKontext &k)
{
    const QString vPorostu = k.Text(*k.Porost->Kategorie1MN(), "KategorieVcetnePrekryvu");
    const QString zTabulky = ZeSamostatnychTabulek() ? TKategorieLesOdd::KategorieZPorKtg(*k.Porost)
                                                     : k.Text(*k.Porost, "KategorieVcetnePrekryvu_zTabulkyPorostu");
    // The two texts must match exactly, so the same categories in another order would also be a
    // finding.
    if (zTabulky != vPorostu)
        k.ZapisZpravu(8, 2, 8, ZeSamostatnychTabulek() ? 'a' : 'b', {zTabulky, vPorostu});
}

void ZvlStDlePorostu(TKontext &k)
{
    const QString vPorostu = k.Text(*k.Porost, "ZVL_STATUTLom");
    if (ZeSamostatnychTabulek()) {
        const QString zTabulky = TKategorieLesOdd::ZvlStZPorZvl(*k.Porost);
        if (zTabulky != vPorostu)
            k.ZapisZpravu(126, 2, 126, 'a', {zTabulky, vPorostu});
    } else if (const QString zTabulky = k.Text(*k.Porost, "ZvlStVcetnePrekryvu_zTabulkyPorostu"); zTabulky != vPorostu) {
        k.ZapisZpravu(126, 2, 126, 'b', {vPorostu, zTabulky});
    }
}

void PoradiKategorii(TKontext &k)
{
    QStringList kategorie;
    for (TKategorie1 *radek : PrvkyMnoziny<TKategorie1>(k.Porost->Kategorie1MN()))
        kategorie.append(k.Text(*radek, "KATEGORIE"));
    // A stand without category rows gets variant 'a' and then leaves at the next test.
    if (kategorie.isEmpty())
        k.ZapisZpravu(120, 2, 120, 'a');
    // A single row has nothing to conflict with, so even the code 10 or an empty code passes
    // there.
    if (kategorie.size() < 2)
        return;
    for (const QString &kod : kategorie) {
        if (kod == u"10")
            k.ZapisZpravu(120, 2, 120, 'b');
        if (kod.isEmpty())
            k.ZapisZpravu(120, 2, 120, 'c');
    }
    // Neighbours are compared as text and equal codes pass: 21, 31, 10 gives one finding, for the
    // pair 31 and 10.
    for (qsizetype i = 0; i + 1 < kategorie.size(); ++i)
        if (kategorie[i] > kategorie[i + 1])
            k.ZapisZpravu(120, 2, 120, 'd', {kategorie[i], kategorie[i + 1]});
}

void OchranaDleCiselniku(TKontext &k)
{
    // With true the other lands and other areas are tested too, not just the stand groups and
    // non-stocked lands.
    for (const TPlochaPorostu &p : PlochyPorostu(k, *k.Porost, true))
        if (const QString chyba = p.Prvek->ChybaVOchrPrir(); !chyba.isEmpty())
            k.ZapisZpravu(124, 2, 124, p.Varianta, {p.Cislo, chyba});
}

void PltDleLt(TKontext &k)
{
    for (const TPlochaPorostu &p : PlochyPorostu(k, *k.Porost, false)) {
        const QString plt = k.Text(*p.Prvek, "PLT");
        const QString dleTabulky = TKategorieLesOdd::SpoctiPLT(*p.Prvek);
        if (plt != dleTabulky)
            k.ZapisZpravu(125, 2, 125, p.Varianta, {p.Cislo, plt, dleTabulky});
    }
}

void LtBezlesi(TKontext &k)
{
    // The two lengths are tested separately, so a land with both codes empty gives two findings.
    for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(k.Porost->BezlesiMN())) {
        const QString cislo = k.Text(*bezlesi, "BZL");
        if (k.Text(*bezlesi, "LT").size() != 3)
            k.ZapisZpravu(128, 2, 128, 'a', {cislo});
        if (k.Text(*bezlesi, "SLT").size() != 2)
            k.ZapisZpravu(128, 2, 128, 'b', {cislo});
    }
}

void DalsiLesniTypy(TKontext &k)
{
    static const QString znacka = QStringLiteral("Další LT:");
    const QString poznamka = k.Text(*k.Skupina, "PSK_TEXT");
    const qsizetype misto = poznamka.indexOf(znacka);
    if (misto < 0)
        return;
    // Only the text after the first marker counts: "3K1" without a full stop is a finding, "3K1."
    // passes, and so does a marker with nothing after it.
    const QString dalsi = poznamka.mid(misto + znacka.size());
    if (!dalsi.isEmpty() && !dalsi.contains(u'.'))
        k.ZapisZpravu(135, 3, 135, ' ');
}

const TKontrola Kontroly[] = {
    {8, U::Porost, &KategorieDlePorostu},    {120, U::Porost, &PoradiKategorii}, {124, U::Porost, &OchranaDleCiselniku},
    {125, U::Porost, &PltDleLt},             {126, U::Porost, &ZvlStDlePorostu}, {128, U::Porost, &LtBezlesi},
    {135, U::Skupina, &DalsiLesniTypy},
};

} // namespace

std::span<const TKontrola> KontrolyKategorii()
{
    return Kontroly;
}
