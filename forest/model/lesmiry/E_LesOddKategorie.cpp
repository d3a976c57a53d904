/*
 * Reads and replaces the category and special-status sets of a stand as separated text, fills them
 * and the stand's notes from per-stand tables, and looks up PLT and CIHO values by forest type and
 * region. A fill first makes sure its table exists, builds one joined text from the table, and
 * compares it with the joined text of the set. The set is rebuilt and the stand marked as edited
 * only when the two differ. The fills driven by the model switches share one routine, which takes
 * a descriptor of what differs between categories and statuses.
 */
#include "forest/model/lesmiry/E_LesOddKategorie.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddKategorieRozsah.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

// The fills compare table text with set text as plain strings, so both sides must be joined with
// this same separator; otherwise equal codes would look changed.
const QString Lomitko = QStringLiteral("/");
const QString Carka = QStringLiteral(",");

/// The set's elements of its own class detached, in order (helper children stay).
QList<TElement *> VyjmiPrvky(TLesniMnozina &mn)
{
    // The elements are collected before the first one is removed, so that removal cannot disturb
    // the index loop over the set. They are detached, not freed: the caller holds them and must
    // put them back.
    QList<TElement *> prvky;
    for (int i = 0; i < mn.GetCount(); ++i) {
        TElement *child = mn.GetElement(i);
        if (child && mn.TridaPrvku() && child->InheritsFrom(*mn.TridaPrvku()))
            prvky.append(child);
    }
    for (TElement *child : std::as_const(prvky))
        mn.SetElementToRemove(child);
    return prvky;
}

/// Frees the set's elements, then makes one element per piece, named by the
/// set's prefix and the piece, with the piece in `prop`.
void NoveZTextu(TLesniMnozina &mn, const QString &prop, const QString &text, const QString &separator)
{
    // Needs a set that has an element class. The current element is cleared next because it may be
    // one of those just freed. The names come before the values: the first split makes the
    // elements and the second fills their property from the same text, so both must use the same
    // separator.
    mn.SmazPrvkyTridy(*mn.TridaPrvku());
    mn.SetAktualniPrvek(nullptr);
    mn.RozdelJmenaDoPrvku(text, separator);
    mn.RozdelDoPrvku(prop, text, separator);
}

/// A column of the stand's rows in a per-stand table (its own key, without
/// PSKBzlJp), each non-blank value followed by "/", the last "/" removed.
QString SloupecPorostu(TPorost &p, TCiselnikTab tab, const char *jmeno, const QString &sloupec)
{
    const TRadkyRozsahu radky =
        RadkyPorostu(TabulkaPorostu(p, tab, QString::fromLatin1(jmeno)), KlicPorostu(p), false);
    // Values are trimmed, blank ones skipped and repeated ones kept: rows "31a", "" and " 32 "
    // give "31a/32". Without any value the result is empty.
    QStringList hodnoty;
    for (int i = 0; i < radky.size(); ++i) {
        const QString hodnota = radky.Text(i, sloupec).trimmed();
        if (!hodnota.isEmpty())
            hodnoty.append(hodnota);
    }
    return hodnoty.join(Lomitko);
}

bool MaTabulku(TPorost &p, TCiselnikTab tab)
{
    // Tells a missing table from one that has no rows for the stand. The joined column text cannot
    // show that difference, and the fills must leave the stand alone only in the first case.
    return TabulkaPorostu(p, tab, {}).tabulka != nullptr;
}

/// Appends each note of the stand's rows that the stand text lacks (blanks
/// ignored on both sides), each followed by a blank.
void DoplnTexty(TPorost &p, TCiselnikTab tab, const char *jmeno)
{
    const TRadkyRozsahu radky =
        RadkyPorostu(TabulkaPorostu(p, tab, QString::fromLatin1(jmeno)), KlicPorostu(p), false);
    // The original text is kept for the comparison at the end, so a stand that gains no note is
    // neither rewritten nor marked as edited.
    const QString puvodni = p.GetPropertyAsString(QStringLiteral("POR_TEXT_Vse"));
    QString text = puvodni;
    for (int i = 0; i < radky.size(); ++i) {
        const QString poznamka = radky.Text(i, QStringLiteral("TEXT"));
        if (!BezMezer(poznamka).isEmpty())
            PridejPoznamkuPorostu(text, poznamka);
    }
    if (text != puvodni) {
        TKategorieLesOdd::ZapisPOR_TEXT_Vse(p, text);
        p.SetBylEditovan(true);
    }
}

QString ZTabulkyPorostu(TPorost &p, QString (tciselnik::*hodnota)(const QString &, const QString &, const QString &))
{
    // Gives an empty text when the stand's code lists are of another class or absent, which a
    // caller cannot tell from a stand without an entry.
    auto *ciselnik = dynamic_cast<tciselnik *>(p.GetCiselnik());
    if (!ciselnik)
        return {};
    const TKlicPorostu klic = KlicPorostu(p);
    return (ciselnik->*hodnota)(klic.odd, klic.dil, klic.por);
}

/// The stand's forest region and subregion with the element's forest type.
template <class R, class F> R ZPLT_LT(TLesniPlosnyPrvek &prvek, F hodnota, R bez)
{
    // `bez` is returned only when there are no code lists. An element without a stand is still
    // looked up, with an empty region and subregion. The result type R is deduced from `bez`, so
    // that argument also fixes what the lookup must return.
    auto *ciselnik = dynamic_cast<tciselnik *>(prvek.GetCiselnik());
    if (!ciselnik)
        return bez;
    TPorost *porost = prvek.OwnerPorost();
    return hodnota(ciselnik, prvek.GetPropertyAsString(QStringLiteral("LT")), porost ? porost->LES_OBL() : QString(),
                   porost ? porost->LES_PODOBL() : QString());
}

const QString NeniCisel = QStringLiteral("není čísel");

} // namespace

// ---- list forms of the sets ----

QString TKategorieLesOdd::KategorieVcetnePrekryvu(TKategorie1MN &mn, const QString &separator)
{
    return mn.SpojHodnotyProperty(QStringLiteral("KATEGORIE"), separator);
}

void TKategorieLesOdd::NovaKategorieVcetnePrekryvu(TKategorie1MN &mn, const QString &text, const QString &separator)
{
    NoveZTextu(mn, QStringLiteral("KATEGORIE"), text, separator);
}

QString TKategorieLesOdd::ZvlStVcetnePrekryvu(TZvlStMN &mn)
{
    return mn.SpojHodnotyProperty(QStringLiteral("ZVL_STATUT"), Lomitko);
}

void TKategorieLesOdd::NovaZvlStVcetnePrekryvu(TZvlStMN &mn, const QString &text, const QString &separator)
{
    NoveZTextu(mn, QStringLiteral("ZVL_STATUT"), text, separator);
}

void TKategorieLesOdd::ZvlStVcetnePrekryvuBezMazani(TZvlStMN &mn, const QString &text)
{
    // The present statuses are set aside so that the two splits work only on the new elements.
    // They return after the new ones: a set of A and B given "C/D" ends as C, D, A, B. Nothing
    // here drops a code that occurs on both sides.
    const QList<TElement *> pritomne = VyjmiPrvky(mn);
    mn.RozdelJmenaDoPrvku(text, Lomitko);
    mn.RozdelDoPrvku(QStringLiteral("ZVL_STATUT"), text, Lomitko);
    for (TElement *status : pritomne)
        mn.SetNextElement(status);
}

void TKategorieLesOdd::Vlastnosti(TPropertyBuilder<TKategorie1MN> &p)
{
    using T = TKategorie1MN;
    p.String("KategorieVcetnePrekryvu", [](T &mn) { return KategorieVcetnePrekryvu(mn, Lomitko); }).NotStored();
    p.String("KategorieVcetnePrekryvuSMezerama", [](T &mn) {
         return KategorieVcetnePrekryvu(mn, QStringLiteral(" "));
     }).NotStored();
    // With nullptr as its getter the property can only be assigned. An assignment replaces the
    // whole set and frees the elements it held.
    p.String("NovaKategorieVcetnePrekryvu", nullptr,
             [](T &mn, const QString &v) { NovaKategorieVcetnePrekryvu(mn, v, Lomitko); })
        .NotStored();
    p.String("NovaKategorieVcetnePrekryvuSCarkama", nullptr,
             [](T &mn, const QString &v) { NovaKategorieVcetnePrekryvu(mn, v, Carka); })
        .NotStored();
}

void TKategorieLesOdd::Vlastnosti(TPropertyBuilder<TZvlStMN> &p)
{
    using T = TZvlStMN;
    p.String("ZvlStVcetnePrekryvu", &ZvlStVcetnePrekryvu).NotStored();
    p.String("NovaZvlStVcetnePrekryvu", nullptr,
             [](T &mn, const QString &v) { NovaZvlStVcetnePrekryvu(mn, v, Lomitko); })
        .NotStored();
    p.String("NovaZvlStVcetnePrekryvuSCarkama", nullptr,
             [](T &mn, const QString &v) { NovaZvlStVcetnePrekryvu(mn, v, Carka); })
        .NotStored();
    // Unlike the two properties above, an assignment here adds to the statuses already present.
    p.String("ZvlStVcetnePrekryvuBezMazani", nullptr, &ZvlStVcetnePrekryvuBezMazani).NotStored();
}

void TKategorieLesOdd::Vlastnosti(TPropertyBuilder<TPorost> &p)
{
    using T = TPorost;
    p.String("ZVL_STATUT_nazev", [](T &e) {
         return e.ZvlStMN()->SpojHodnotyProperty(QStringLiteral("ZVL_STATUT_nazevZkr"), QStringLiteral(" /"));
     }).NotStored();
    p.String("KategorieVcetnePrekryvu_zTabulkyPorostu", [](T &e) {
         return ZTabulkyPorostu(e, &tciselnik::KategorieZTabulkyPorostu);
     }).NotStored();
    p.String("ZvlStVcetnePrekryvu_zTabulkyPorostu", [](T &e) {
         return ZTabulkyPorostu(e, &tciselnik::ZvlStZTabulkyPorostu);
     }).NotStored();
    // DoplnTextyZKategPor reads this property by its name, so the two must be renamed together.
    p.String("Texty_Z_KategPor", [](T &e) { return ZTabulkyPorostu(e, &tciselnik::TextyZTabulkyPorostu); })
        .NotStored();
}

// ---- stand fills ----

QString TKategorieLesOdd::KategorieZPorKtg(TPorost &p)
{
    const QString kategorie = SloupecPorostu(p, TCiselnikTab::Tb_PorKtg, "Tb_PorKtg", QStringLiteral("KTG"));
    // A stand with no category in the table counts as category 10, so the result is never empty.
    // Statuses have no such default.
    return kategorie.isEmpty() ? QStringLiteral("10") : kategorie;
}

QString TKategorieLesOdd::ZvlStZPorZvl(TPorost &p)
{
    return SloupecPorostu(p, TCiselnikTab::Tb_PorZvl, "Tb_PorZvl", QStringLiteral("ZVL_KOD"));
}

void TKategorieLesOdd::DoplnKategorieZPorKtg(TPorost &p)
{
    // Without the table every stand would be reset to category 10.
    if (!MaTabulku(p, TCiselnikTab::Tb_PorKtg))
        return;
    const QString kategorie = KategorieZPorKtg(p);
    // The comparison depends on order: "31a/32" against "32/31a" counts as a change and rebuilds
    // the set.
    if (kategorie == KategorieVcetnePrekryvu(*p.Kategorie1MN(), Lomitko))
        return;
    // The old elements are freed outright here, while DoplnKategorii first hands them to
    // PresunKategoriiDoSmazanych.
    NovaKategorieVcetnePrekryvu(*p.Kategorie1MN(), kategorie, Lomitko);
    p.SetBylEditovan(true);
}

void TKategorieLesOdd::DoplnZvlStZPorZvl(TPorost &p)
{
    // A missing table would read as an empty text and clear the statuses. A table that exists but
    // has no status for the stand does clear them.
    if (!MaTabulku(p, TCiselnikTab::Tb_PorZvl))
        return;
    const QString statuty = ZvlStZPorZvl(p);
    if (statuty == ZvlStVcetnePrekryvu(*p.ZvlStMN()))
        return;
    NovaZvlStVcetnePrekryvu(*p.ZvlStMN(), statuty, Lomitko);
    p.SetBylEditovan(true);
}

void TKategorieLesOdd::DoplnTextyZPorKtg(TPorost &p)
{
    DoplnTexty(p, TCiselnikTab::Tb_PorKtg, "Tb_PorKtg");
}

void TKategorieLesOdd::DoplnTextyZPorZvl(TPorost &p)
{
    DoplnTexty(p, TCiselnikTab::Tb_PorZvl, "Tb_PorZvl");
}

void TKategorieLesOdd::DoplnTextyZKategPor(TPorost &p)
{
    const QString poznamky = p.GetPropertyAsString(QStringLiteral("Texty_Z_KategPor"));
    if (poznamky.isEmpty())
        return;
    // While notes are added the text carries a leading ";", so that its first note also stands
    // between two separators. With "a;b;" and notes "b;c;", the text becomes ";a;b;", b is found,
    // c is appended, and "a;b;c;" is stored.
    const QString puvodni = p.GetPropertyAsString(QStringLiteral("POR_TEXT_Vse"));
    QString text = puvodni;
    if (!text.isEmpty() && !text.startsWith(u';'))
        text.prepend(u';');
    // A note is looked for between two ";"; the list's closing ";" is no note.
    for (const QString &poznamka : poznamky.split(u';', Qt::SkipEmptyParts)) {
        // The separators on both sides keep "ab" from being found inside "abc". The match is
        // exact, blanks and case included, whereas DoplnTexty ignores blanks.
        if (text.contains(u';' + poznamka + u';'))
            continue;
        // Closes an unclosed last note, and gives an empty text its opening ";": note x then makes
        // ";x;", stored as "x;".
        if (!text.endsWith(u';'))
            text += u';';
        text += poznamka + u';';
    }
    if (text.startsWith(u';'))
        text.remove(0, 1);
    if (text != puvodni) {
        ZapisPOR_TEXT_Vse(p, text);
        p.SetBylEditovan(true);
    }
}

// ---- the flat row's fills of the current stand ----

namespace {

/// What the category fill and the status fill differ in.
struct TDoplneniPorostu
{
    // Read when the switch DoplnovatKtgZvlOchrZeSamostTabulek is on, together with the two
    // functions below; otherwise Tb_PorKtg1 is checked and `zKategPor` gives the text.
    TCiselnikTab samostatnaTabulka;
    QString (*zeSamostatneTabulky)(TPorost &);
    void (*textyZeSamostatneTabulky)(TPorost &);
    QString (tciselnik::*zKategPor)(const QString &, const QString &, const QString &);
    TLesniMnozina *(*mnozina)(TPorost &);
    // Property of the set's elements that holds the code; it is both compared and written.
    const char *sloupec;
    // Called on the stand for each old element before the new ones are made.
    void (TLesniPrvek::*presunDoSmazanych)(TElement *);
    // Takes effect only while the separate tables are switched off.
    bool ponechatPrazdnyAktualni;
};

/// The current element of the set when its code is blank: a line being typed in.
TElement *PrazdnyAktualni(TLesniMnozina &mn, const QString &sloupec)
{
    // The current element must also belong to this set, because the caller removes it from the set
    // and later puts it back.
    TElement *aktualni = mn.AktualniPrvek();
    if (!aktualni || !mn.ObsahujePrvek(aktualni) || !BezMezer(aktualni->GetPropertyAsString(sloupec)).isEmpty())
        return nullptr;
    return aktualni;
}

void DoplnZeZdroje(TPorost &p, const TDoplneniPorostu &d)
{
    const TPrepinaceModelu &prepinace = PrepinaceModelu();
    const bool zeSamostatnych = prepinace.DoplnovatKtgZvlOchrZeSamostTabulek;
    // Without its table the source answers a default, which would wipe what the stand holds.
    if (!MaTabulku(p, zeSamostatnych ? d.samostatnaTabulka : TCiselnikTab::Tb_PorKtg1))
        return;
    const QString text = zeSamostatnych ? d.zeSamostatneTabulky(p) : ZTabulkyPorostu(p, d.zKategPor);
    TLesniMnozina &mn = *d.mnozina(p);
    const QString sloupec = QString::fromLatin1(d.sloupec);
    if (text != mn.SpojHodnotyProperty(sloupec, Lomitko)) {
        // A blank line is no code of the stand: it is kept out of the move and put back.
        TElement *prazdny =
            d.ponechatPrazdnyAktualni && !zeSamostatnych ? PrazdnyAktualni(mn, sloupec) : nullptr;
        // Must come before the move and the rebuild: the first would treat the blank line as an
        // old code, and the second would free it.
        if (prazdny)
            mn.SetElementToRemove(prazdny);
        for (TLesniPrvek *stary : PrvkyMnoziny<TLesniPrvek>(mn))
            (p.*d.presunDoSmazanych)(stary);
        NoveZTextu(mn, sloupec, text, Lomitko);
        if (prazdny) {
            // NoveZTextu has cleared the current element, so the blank line is made current again
            // after it rejoins the set.
            mn.SetNextElement(prazdny);
            mn.SetAktualniPrvek(prazdny);
        }
        p.SetBylEditovan(true);
    }
    // Notes are handled even when the codes were already equal, but not when the source table is
    // missing, since that returns earlier.
    if (!prepinace.DoplnujTextyZKategPor)
        return;
    if (zeSamostatnych)
        d.textyZeSamostatneTabulky(p);
    else
        TKategorieLesOdd::DoplnTextyZKategPor(p);
}

} // namespace

void TKategorieLesOdd::DoplnKategorii(TPorost &p)
{
    // Built once, on the first call. The values are positional and must follow the field order of
    // TDoplneniPorostu.
    static const TDoplneniPorostu kategorie{TCiselnikTab::Tb_PorKtg,
                                            &KategorieZPorKtg,
                                            &DoplnTextyZPorKtg,
                                            &tciselnik::KategorieZTabulkyPorostu,
                                            [](TPorost &e) -> TLesniMnozina * { return e.Kategorie1MN(); },
                                            "KATEGORIE",
                                            &TLesniPrvek::PresunKategoriiDoSmazanych,
                                            false};
    DoplnZeZdroje(p, kategorie);
}

void TKategorieLesOdd::DoplnZvlSt(TPorost &p)
{
    static const TDoplneniPorostu statuty{TCiselnikTab::Tb_PorZvl,
                                          &ZvlStZPorZvl,
                                          &DoplnTextyZPorZvl,
                                          &tciselnik::ZvlStZTabulkyPorostu,
                                          [](TPorost &e) -> TLesniMnozina * { return e.ZvlStMN(); },
                                          "ZVL_STATUT",
                                          &TLesniPrvek::PresunZvlStDoSmazanych,
                                          true};
    DoplnZeZdroje(p, statuty);
}

void TKategorieLesOdd::ZapisPOR_TEXT_Vse(TPorost &p, const QString &text)
{
    // Does not mark the stand as edited; the callers here do that themselves after comparing
    // texts.
    RozdelDoSeznamu(p.POR_TEXT(), text);
}

// ---- PLT and CIHO ----

QString TKategorieLesOdd::SpoctiPLT(TLesniPlosnyPrvek &prvek)
{
    return ZPLT_LT(
        prvek,
        [](tciselnik *c, const QString &lt, const QString &o, const QString &po) {
            return c->PLTDleLTaOblasti(lt, o, po);
        },
        NeniCisel);
}

QString TKategorieLesOdd::SpoctiPLTZkracene(TLesniPlosnyPrvek &prvek)
{
    return ZPLT_LT(
        prvek,
        [](tciselnik *c, const QString &lt, const QString &o, const QString &po) {
            return c->PLTDleLTaOblastiZkracene(lt, o, po);
        },
        NeniCisel);
}

int TKategorieLesOdd::SpoctiCIHO(TPorostniSkupina &skupina)
{
    // Without code lists the result is -11, an int, where the PLT lookups answer with a text.
    return ZPLT_LT(
        skupina,
        [](tciselnik *c, const QString &lt, const QString &o, const QString &po) {
            return c->CIHODleLTaOblasti(lt, o, po);
        },
        -11);
}
