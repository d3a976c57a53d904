/*
 * Narrows a loaded compartment in memory by freeing the elements that fail a criterion. A
 * selection typically normalises its criterion, returns early when it is not used, and hands a
 * predicate to one of three helpers, for area elements, stands or stand groups, which free through
 * Ponech. Selections run one after another act as a logical AND, since nothing freed comes back.
 * Stands and sub-compartments emptied on the way stay until OdstranPrazdnePorostyADilce, which
 * therefore belongs at the end. SectiPlochyMajitelu frees nothing and gathers the totals that
 * VyberDleVelikostiMajetku judges by.
 */
#include "programs/Quarnex15/vyber/Vybery.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

#include <stdexcept>

namespace {

const QString Hvezdicka = QStringLiteral("*");

[[nodiscard]] QString Velka(const QString &Text)
{
    return BezMezer(Text).toUpper();
}

/// "*" or empty after removing blanks: the criterion is not used.
[[nodiscard]] bool Nevybirat(const QString &Text)
{
    const QString t = BezMezer(Text);
    return t.isEmpty() || t == Hvezdicka;
}

/// Frees, from the last one, every element of the set that fails `Drzet`.
template <class T, class F> void Ponech(TLesniMnozina *Mnozina, F Drzet)
{
    // The pointers are held in a list of their own, so freeing an element from the set does not
    // disturb the loop.
    const QList<T *> prvky = PrvkyMnoziny<T>(Mnozina);
    for (auto it = prvky.crbegin(); it != prvky.crend(); ++it)
        if (!Drzet(**it))
            Mnozina->FreeElement(*it);
}

// The four sets are filtered through their common base class, so one predicate serves them all. A
// stand that loses everything here is itself kept.
template <class F> void PonechPlosne(TOddeleni &Oddeleni, F Drzet)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        Ponech<TLesniPlosnyPrvek>(porost->PorostniSkupinaMN(), Drzet);
        Ponech<TLesniPlosnyPrvek>(porost->BezlesiMN(), Drzet);
        Ponech<TLesniPlosnyPrvek>(porost->JinyPozemekMN(), Drzet);
        Ponech<TLesniPlosnyPrvek>(porost->OstatniMN(), Drzet);
    }
}

template <class F> void PonechPorosty(TOddeleni &Oddeleni, F Drzet)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        Ponech<TPorost>(dilec->PorostMN(), Drzet);
}

/// The stand groups that pass, then none of the stands' non-stocked land.
template <class F> void PonechSkupiny(TOddeleni &Oddeleni, F Drzet)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        Ponech<TPorostniSkupina>(porost->PorostniSkupinaMN(), Drzet);
        // The land beside the groups goes without being tested, even when the predicate keeps
        // every group. A selection at group level must therefore return before this helper when
        // its criterion is not used.
        porost->BezlesiMN()->FreeAll();
        porost->JinyPozemekMN()->FreeAll();
        porost->OstatniMN()->FreeAll();
    }
}

[[nodiscard]] QString Text(TElement &Prvek, const char *Vlastnost)
{
    return Prvek.GetPropertyAsString(QString::fromLatin1(Vlastnost));
}

[[nodiscard]] qint32 Cislo(TElement &Prvek, const char *Vlastnost)
{
    return Prvek.GetPropertyAsInteger(QString::fromLatin1(Vlastnost));
}

/// The digits of the trimmed text as a number, or nothing without digits.
[[nodiscard]] std::optional<qint32> CisloCislic(const QString &Text)
{
    // "*" and an empty text have no digits and give nullopt, which the callers take as no
    // selection. That keeps an entered 0 distinct from a missing number.
    const QString cislice = VyberCislice(Text.trimmed());
    if (cislice.isEmpty())
        return std::nullopt;
    return TextNaCislo(cislice);
}

/// The conifers, DBC and AK of a storey: their summed share.
[[nodiscard]] qint32 PodilJehlicnanu(TEtaz &Etaz)
{
    qint32 soucet = 0;
    // The three conditions are alternatives, so a species that meets two of them is still added
    // once. Shares of 30 and 25 give 55.
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN()))
        if (d->GetPropertyAsBoolean(QStringLiteral("Jehlicnaty")) || d->DR_ZKR() == u"DBC" || BezMezer(d->DR_ZKR()) == u"AK")
            soucet += Cislo(*d, "ZAST");
    return soucet;
}

} // namespace

void VyberDleLesnihoUradu(TOddeleni &Oddeleni, qint32 Urad)
{
    PonechPlosne(Oddeleni, [Urad](TLesniPlosnyPrvek &p) { return p.LES_URAD() == Urad; });
}

void VyberDleKatastru(TOddeleni &Oddeleni, qint32 Katastr)
{
    PonechPlosne(Oddeleni, [Katastr](TLesniPlosnyPrvek &p) { return p.KU_KOD() == Katastr; });
}

void VyberDleReviruKatastru(TOddeleni &Oddeleni, const TRevireKatastru &Revire, const QString &Revir)
{
    PonechPlosne(Oddeleni, [&](TLesniPlosnyPrvek &p) {
        // The cadastre number is looked up as plain decimal text, so a key with leading zeros
        // would not be found. The district is compared exactly, blanks and case included.
        const auto it = Revire.constFind(QString::number(p.KU_KOD()));
        return it != Revire.cend() && *it == Revir;
    });
}

void VyberDleCislaLV(TOddeleni &Oddeleni, const QString &CislaLV)
{
    const QString lv = BezMezer(CislaLV);
    // Only "*" switches this off. An empty text is a criterion and keeps the elements whose number
    // is blank.
    if (lv == Hvezdicka)
        return;
    PonechPlosne(Oddeleni, [&](TLesniPlosnyPrvek &p) { return BezMezer(Text(p, "CISLO_TEL_Lom")) == lv; });
}

void VyberDleKatParKod(TOddeleni &Oddeleni, const QString &Kod)
{
    if (Nevybirat(Kod))
        return;
    bool cislo = false;
    const qint32 kod = BezMezer(Kod).toInt(&cislo);
    // Thrown before anything is freed, so the compartment is still whole when a text such as "12a"
    // is refused.
    if (!cislo)
        throw std::runtime_error(QStringLiteral("KAT_PAR_KOD \"%1\" není celé číslo.").arg(Kod).toStdString());
    PonechPlosne(Oddeleni, [kod](TLesniPlosnyPrvek &p) { return Cislo(p, "KAT_PAR_KOD") == kod; });
}

void VyberDleOchranyPrirody(TOddeleni &Oddeleni, const QString &Druh, const QString &Maska)
{
    // The kind alone decides whether the selection runs; the mask is handed on even when it is
    // "*".
    if (Nevybirat(Druh))
        return;
    const QString druh = Velka(Druh);
    const QString maska = Velka(Maska);
    PonechPlosne(Oddeleni, [&](TLesniPlosnyPrvek &p) { return p.VyhovujeOchranePrirody(druh, maska); });
}

void VyberDleZonyOchrany(TOddeleni &Oddeleni, const QString &Druh, const QString &Zona)
{
    if (Nevybirat(Druh))
        return;
    const QString druh = Velka(Druh);
    const QString zona = BezMezer(Zona);
    PonechPlosne(Oddeleni, [&](TLesniPlosnyPrvek &p) { return p.VyhovujeZoneOchrany(druh, zona); });
}

void VyberDleMajitele(TOddeleni &Oddeleni, const QString &MAJ_KOD)
{
    // A criterion without digits, "*" included, means no selection. The codes are then compared as
    // text, so "012" does not match "12".
    const QString kod = VyberCislice(MAJ_KOD.trimmed());
    if (kod.isEmpty())
        return;
    PonechPorosty(Oddeleni, [&](TPorost &p) { return BezMezer(Text(p, "MAJ_KOD")) == kod; });
}

void VyberDleDruhuVlastnictvi(TOddeleni &Oddeleni, const QString &MAJ_DRUH)
{
    // No digits and an entered 0 both come out as 0 and switch the selection off.
    const qint32 druh = CisloCislic(MAJ_DRUH).value_or(0);
    if (druh == 0)
        return;
    PonechPorosty(Oddeleni, [druh](TPorost &p) { return Cislo(p, "MAJ_DRUH") == druh; });
}

void VyberDleOrgUrovni(TOddeleni &Oddeleni, const QString &Uroven1, const QString &Uroven2, const QString &Uroven3)
{
    const std::pair<const char *, const QString &> urovne[] = {
        {"ORG_UROVEN1", Uroven1}, {"ORG_UROVEN2", Uroven2}, {"ORG_UROVEN3", Uroven3}};
    // Each level in use is a further pass over what the previous one left. The texts are compared
    // as given, without removing blanks, and an empty text keeps the stands whose level is empty,
    // so the caller has to strip the criteria.
    for (const auto &[vlastnost, hodnota] : urovne)
        if (hodnota != Hvezdicka)
            PonechPorosty(Oddeleni, [&](TPorost &p) { return Text(p, vlastnost) == hodnota; });
}

void VyberDleOLH(TOddeleni &Oddeleni, const QString &OLH)
{
    const QString olh = Velka(OLH);
    if (olh == Hvezdicka)
        return;
    PonechPorosty(Oddeleni, [&](TPorost &p) { return Velka(Text(p, "OLH_XML")) == olh; });
}

void VyberDleKategorie(TOddeleni &Oddeleni, const QString &Kategorie)
{
    const QString kategorie = Velka(Kategorie);
    if (kategorie == Hvezdicka)
        return;
    PonechPorosty(Oddeleni, [&](TPorost &p) {
        // The text is read from the stand's category set and not from the stand, and it has to
        // match as a whole. An empty criterion is compared too.
        return Velka(Text(*p.Kategorie1MN(), "KategorieVcetnePrekryvu")) == kategorie;
    });
}

void VyberDleZvlStatutu(TOddeleni &Oddeleni, const QString &Statuty)
{
    const QString statuty = Velka(Statuty);
    if (statuty == Hvezdicka)
        return;
    PonechPorosty(Oddeleni, [&](TPorost &p) { return Velka(Text(*p.ZvlStMN(), "ZvlStVcetnePrekryvu")) == statuty; });
}

void VyberDleZvlStatutuBezPrekryvu(TOddeleni &Oddeleni, const QString &Statut)
{
    const QString statut = Velka(Statut);
    if (statut == Hvezdicka)
        return;
    // One matching status among several is enough to keep the stand, whereas VyberDleZvlStatutu
    // compares the combined text.
    PonechPorosty(Oddeleni, [&](TPorost &p) {
        for (TZvlSt *st : p.ZvlStMN()->Statuty())
            if (Velka(Text(*st, "ZVL_STATUT")) == statut)
                return true;
        return false;
    });
}

void SectiPlochyMajitelu(TOddeleni &Oddeleni, TPlochyMajitelu &Plochy)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        Plochy[Text(*porost, "MAJ_KOD")] += PlochaPUPFL(*porost);
}

void VyberDleVelikostiMajetku(TOddeleni &Oddeleni, const TPlochyMajitelu &Plochy, const QString &Velikost)
{
    if (Nevybirat(Velikost))
        return;
    const QString velikost = BezMezer(Velikost);
    // Blanks are already removed, so "Nad 3 ha" arrives as "Nad3ha". Another text selects nothing
    // and keeps all stands.
    const bool nad = velikost == u"Nad3ha";
    if (!nad && velikost != u"Pod3ha")
        return;
    PonechPorosty(Oddeleni, [&](TPorost &p) {
        const auto it = Plochy.constFind(Text(p, "MAJ_KOD"));
        if (it == Plochy.cend()) {
            platform::ui::interaction().message(TNazvyLesOdd::CeleOznaceni(p) + QStringLiteral(" nenalezen majitel"));
            return true;
        }
        // The comparison with `nad` serves both directions: a total of 3.2 gives true and stays
        // for "Nad3ha", while 3.00005 gives false and stays for "Pod3ha".
        return (*it > 3.0001) == nad;
    });
}

void VyberDleOdvozeniTezby(TOddeleni &Oddeleni, const QString &Odvozeni)
{
    const QString odvozeni = BezMezer(Odvozeni);
    const QString znak = odvozeni == u"induktivní" ? QStringLiteral("I")
                         : odvozeni == u"deduktivní" ? QStringLiteral("D")
                                                      : QString();
    // A word other than the two known ones leaves the mark empty and the compartment untouched.
    if (znak.isEmpty())
        return;
    PonechSkupiny(Oddeleni, [&](TPorostniSkupina &s) {
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(s.EtazMN());
        return etaze.isEmpty() || TPristupyLesOdd::ODVOZ_TEZ(*etaze.first()) == znak;
    });
}

void VyberDleDruhehoZnakuPSK(TOddeleni &Oddeleni, const QString &Znak)
{
    const QString znak = BezMezer(Znak);
    if (Nevybirat(znak))
        return;
    PonechSkupiny(Oddeleni, [&](TPorostniSkupina &s) {
        const QString psk = BezMezer(s.PSK());
        // The size test drops groups whose code has no second character. For "4A1" the compared
        // part is "A"; a criterion of two or more characters can match no group.
        return psk.size() >= 2 && QStringView(psk).mid(1, 1) == znak;
    });
}

void VyberDleCiloveHS(TOddeleni &Oddeleni, const QString &CIL_HS)
{
    const std::optional<qint32> hs = CisloCislic(CIL_HS);
    if (!hs)
        return;
    PonechSkupiny(Oddeleni, [&](TPorostniSkupina &s) { return Cislo(s, "CIL_HS") == *hs; });
}

void VyberDleHS(TOddeleni &Oddeleni, const QString &HS)
{
    const std::optional<qint32> hs = CisloCislic(HS);
    if (!hs)
        return;
    // The predicate also changes the group: it first frees the storeys of other sets, then keeps
    // the group if one remains. A group that had no storeys before goes as well.
    PonechSkupiny(Oddeleni, [&](TPorostniSkupina &s) {
        Ponech<TEtaz>(s.EtazMN(), [&](TEtaz &e) { return Cislo(e, "HS") == *hs; });
        return !PrvkyMnoziny<TEtaz>(s.EtazMN()).isEmpty();
    });
}

void VyberDleZastoupeniJehlicnanu(TOddeleni &Oddeleni, qint32 Druh)
{
    PonechSkupiny(Oddeleni, [Druh](TPorostniSkupina &s) {
        for (TEtaz *e : PrvkyMnoziny<TEtaz>(s.EtazMN())) {
            const qint32 podil = PodilJehlicnanu(*e);
            // One storey that passes keeps the whole group with its other storeys. A share of 9
            // passes for kind 1 and 51 for kind 2, while 10 and 50 pass for neither. With another
            // kind any group having a storey stays.
            if ((Druh != 1 && Druh != 2) || (Druh == 1 && podil < 10) || (Druh == 2 && podil > 50))
                return true;
        }
        return false;
    });
}

void OdstranPrazdnePorostyADilce(TOddeleni &Oddeleni)
{
    // Stands go first, because a sub-compartment counts as empty only once its empty stands are
    // freed.
    PonechPorosty(Oddeleni, [](TPorost &p) { return TPristupyLesOdd::PocetSkupinBezlaJPaOst(p) != 0; });
    Ponech<TDilec>(Oddeleni.DilecMN(), [](TDilec &d) { return !PrvkyMnoziny<TPorost>(d.PorostMN()).isEmpty(); });
}
