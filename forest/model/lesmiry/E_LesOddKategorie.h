#pragma once

#include <QString>

// Categories, special statuses, nature protection, PLT and notes of a stand
// taken from the per-stand side tables of the stand database (Tb_PorKtg,
// Tb_PorZvl, Tb_PorPO ... Tb_PorNPR) and from the category table
// Tb_PorKtg1, plus the list forms of the category and status sets.

template <class T> class TPropertyBuilder;
class TKategorie1MN;
class TZvlStMN;
class TPorost;
class TLesniPlosnyPrvek;
class TPorostniSkupina;

struct TKategorieLesOdd
{
    // ---- property tables: each appends the class's own properties ----
    static void Vlastnosti(TPropertyBuilder<TKategorie1MN> &p);
    static void Vlastnosti(TPropertyBuilder<TZvlStMN> &p);
    static void Vlastnosti(TPropertyBuilder<TPorost> &p);

    // ---- list forms of the sets ----
    /// The non-blank KATEGORIE values joined by `separator`.
    static QString KategorieVcetnePrekryvu(TKategorie1MN &mn, const QString &separator);
    /// Frees every category, then makes one "KTG <piece>" per piece of the text.
    static void NovaKategorieVcetnePrekryvu(TKategorie1MN &mn, const QString &text, const QString &separator);
    static QString ZvlStVcetnePrekryvu(TZvlStMN &mn);
    /// Frees every status, then makes one "ZVLST <piece>" per piece of the text.
    static void NovaZvlStVcetnePrekryvu(TZvlStMN &mn, const QString &text, const QString &separator);
    /// The statuses of the text first, the present ones behind them in their order.
    static void ZvlStVcetnePrekryvuBezMazani(TZvlStMN &mn, const QString &text);

    // ---- stand fills from Tb_PorKtg and Tb_PorZvl ----
    /// The stand's KTG values joined by "/"; "10" when the table has no row for it.
    static QString KategorieZPorKtg(TPorost &p);
    /// The stand's ZVL_KOD values joined by "/"; empty without a row.
    static QString ZvlStZPorZvl(TPorost &p);
    /// Replaces the categories when the table says otherwise; nothing without the table.
    static void DoplnKategorieZPorKtg(TPorost &p);
    static void DoplnZvlStZPorZvl(TPorost &p);
    /// Appends the table's notes not yet in the stand text.
    static void DoplnTextyZPorKtg(TPorost &p);
    static void DoplnTextyZPorZvl(TPorost &p);
    /// Adds the ";"-separated notes of Tb_PorKtg1 missing from the stand text.
    static void DoplnTextyZKategPor(TPorost &p);

    // ---- the flat row's fills of the current stand ----
    /// From Tb_PorKtg or Tb_PorKtg1 as DoplnovatKtgZvlOchrZeSamostTabulek
    /// chooses: when the source says otherwise, the old categories go to the
    /// deleted ones (their rows are removed on save) and the source's are
    /// made; the source's notes follow with DoplnujTextyZKategPor. Nothing
    /// without the source table.
    static void DoplnKategorii(TPorost &p);
    /// The same for the special statuses (Tb_PorZvl or Tb_PorKtg1); from
    /// Tb_PorKtg1 a blank current status, being typed in, stays current.
    static void DoplnZvlSt(TPorost &p);

    // ---- nature protection and notes of an area element ----
    /// Fills the protection codes from the per-stand tables (switch
    /// DoplnovatKtgZvlOchrZeSamostTabulek on) or from Tb_PorKtg1; only the
    /// latter asks, and only when `ask`.
    static void DoplnOchrPrirDleKategPor(TLesniPlosnyPrvek &prvek, bool ask);
    static void DoplnPoznamkyDleKategPor(TLesniPlosnyPrvek &prvek);
    /// DoplnOchrPrirDleKategPor with asking, for every area element of the stand.
    static void DoplnOchrPrirDleKategPor(TPorost &p);

    // ---- PLT and CIHO from tb_PLT_LT ----
    /// "není čísel" without code lists.
    static QString SpoctiPLT(TLesniPlosnyPrvek &prvek);
    static QString SpoctiPLTZkracene(TLesniPlosnyPrvek &prvek);
    /// -11 without code lists.
    static int SpoctiCIHO(TPorostniSkupina &skupina);

    /// Writes the stand text: the lines are the pieces between "@$&".
    static void ZapisPOR_TEXT_Vse(TPorost &p, const QString &text);
};
