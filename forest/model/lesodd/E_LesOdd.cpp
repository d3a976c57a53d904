/*
 * Builds and walks the tree of a forest management unit: compartments, their parts, stands, stand
 * groups, storeys, species and the smaller records below them. Child sets hang under their owner,
 * are made or found on first use and are then remembered in weak fields. Each set has a cursor,
 * and the unit's "current" getters follow the cursors downwards, either creating what is missing
 * or stopping at null. Writing a designation also renames the element, because lookups go by name.
 * Removing a child moves it to a separate set of deleted elements when its table row still has to
 * be deleted, and drops it otherwise.
 */
#include "forest/model/lesodd/E_LesOdd.h"

#include "forest/model/lesodd/RozhraniLHEvidence.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// A child set not remembered yet: a set of that name read from a stored
/// file, else (when `create`) a new one added to the owner. Plain sets are
/// unnamed and answer to their class name; deleted sets carry a name.
template <class S>
[[gnu::noinline]] S *NajdiMnozinu(TObecnyLesniPrvek &owner, TWeakElement &field, bool create, const QString &name)
{
    // The search goes by name alone, so the class is checked as well: an element of that name but
    // of another class counts as not found.
    TElement *found = owner.FindElementByName(name.isEmpty() ? S::StaticClass().ClassName() : name);
    S *set = found && found->InheritsFrom(S::StaticClass()) ? static_cast<S *>(found) : nullptr;
    if (!set) {
        // The field stays empty here, so the next call searches again and can still find a set
        // that was added in the meantime.
        if (!create)
            return nullptr;
        set = new S;
        if (!name.isEmpty())
            set->SetName(name);
        // The set gets its name before it joins the owner, so a later search by that name finds
        // it. The field alone is only a weak reference.
        owner.PridejPomocneDite(set);
    }
    field = set;
    return set;
}

/// A lazy child set: the one remembered, else NajdiMnozinu. Only the first
/// is inline: every cursor read of the tree comes here, the search seldom.
template <class S>
S *Mnozina(TObecnyLesniPrvek &owner, TWeakElement &field, bool create = true, const QString &name = {})
{
    // The cast is unchecked: a field must be used with one set class only, in each getter that
    // passes it here.
    if (TElement *set = field.Get())
        return static_cast<S *>(set);
    return NajdiMnozinu<S>(owner, field, create, name);
}

/// The cursor of `set`, creating "Vzdy" when needed; a created element is marked as made by a read.
template <class E> E *Vzdy(TLesniMnozina *set, bool jenPrazdna = false)
{
    // A null set passes through as a null element, so the getters below can chain levels without
    // testing each set.
    if (!set)
        return nullptr;
    // Growth of the set is the only sign that the cursor call made an element. A count of 0 before
    // and 1 after marks the element as made by a read; 3 before and 3 after leaves it unmarked,
    // since it may hold real data.
    const int pocet = set->GetCount();
    TElement *element = jenPrazdna ? set->AktualniPrvekVzdyN() : set->AktualniPrvekVzdy();
    // Evidence rows are no forest elements of the tree and carry no such mark.
    // Mostly the cursor was there already: the cast only for a new element.
    if (set->GetCount() > pocet)
        if (auto *prvek = dynamic_cast<TLesniPrvek *>(element))
            prvek->SetVytvorenCtenim(true);
    // Unchecked, so E must be the element class of the set or a base of it.
    return static_cast<E *>(element);
}

// The counterpart of Vzdy that adds nothing: a null set or an empty cursor gives null.
template <class E> E *KdyzJe(TLesniMnozina *set)
{
    return set ? static_cast<E *>(set->AktualniPrvekKdyzJe()) : nullptr;
}

// An element outside such an owner gives null. The cast needs no check because the search is
// already by O's class.
template <class O> O *Vlastnik(TObecnyLesniPrvek &element)
{
    return static_cast<O *>(element.NajdiVlastnikaTridy(O::StaticClass()));
}

/// Renames the element after a designation write: the owning set's prefix,
/// a blank and the value; outside a set `prefixMimo` (empty: unchanged).
void Prejmenuj(TObecnyLesniPrvek &element, const QString &value, const QString &prefixMimo = {})
{
    const auto prejmenuj = [&](const QString &prefix) {
        // A load names the element so before it writes the designation: the
        // name is compared in place, not built again only to be found equal.
        const QString name = element.GetName();
        // For prefix "ODD" and value "12" the name must have 3 + 1 + 2 = 6 characters, as "ODD 12"
        // has. The length is tested first, which keeps at() and sliced() within the name.
        if (name.size() == prefix.size() + 1 + value.size() && ZacinaNa(name, prefix)
            && name.at(prefix.size()) == u' ' && QStringView(name).sliced(prefix.size() + 1) == value)
            return;
        element.SetName(prefix + u' ' + value);
    };
    // The owner found is of the set's class, so it is a set.
    if (TElement *set = element.NadrazenaMnozina())
        prejmenuj(static_cast<TLesniMnozina *>(set)->PredponaName());
    else if (!prefixMimo.isEmpty())
        prejmenuj(prefixMimo);
}

// Gives the part a stand designated "-". POR is written to whatever Porost() returns after
// SetNovyPrvek, so this relies on the new stand having become the current one.
void NovyPorostPomlcka(TDilec &dilec)
{
    TPorostMN *stands = dilec.PorostMN();
    stands->SetNovyPrvek(QStringLiteral("-"));
    if (TPorost *stand = stands->Porost())
        stand->SetPOR(QStringLiteral("-"));
}

// These names are the search keys for deleted sets in stored files, so a changed name would leave
// an older set unfound. They also keep a deleted set apart from the live one of the same class
// under the same owner.
const QString SmazanyKategorie1 = QStringLiteral("SmazanyKategorie1MN");
const QString SmazanyZvlSt = QStringLiteral("SmazanyZvlStMN");
const QString SmazanyDilec = QStringLiteral("SmazanyDilecMN");
const QString SmazanyZalesneni = QStringLiteral("SmazanyZalesneniMN");
const QString SmazanyPoskozeni = QStringLiteral("SmazanyPoskozeniMN");
const QString SmazanyPorost = QStringLiteral("SmazanyPorostMN");
const QString SmazanyBezlesi = QStringLiteral("SmazanyBezlesiMN");
const QString SmazanyJinyPozemek = QStringLiteral("SmazanyJinyPozemekMN");
const QString SmazanyOstatni = QStringLiteral("SmazanyOstatniMN");
const QString SmazanyPorostniSkupina = QStringLiteral("SmazanyPorostniSkupinaMN");
const QString SmazanyEtaz = QStringLiteral("SmazanyEtazMN");
const QString SmazanyDrevina = QStringLiteral("SmazanyDrevinaMN");

/// A deleted set that exists (read from a stored file or made by a move) and is not empty.
template <class S> bool MaNeprazdnou(TObecnyLesniPrvek &owner, TWeakElement &field, const QString &name)
{
    // With create false the question leaves the tree as it was; a set that is found is remembered
    // in the field.
    S *set = Mnozina<S>(owner, field, false, name);
    return set && set->PocetPrvku() > 0;
}

/// Whether `text`, trimmed and in capitals, is `klic`. A load asks it of
/// every group before it: ASCII letters are compared in place, without the
/// two texts a trim and a case mapping make; other letters take the full
/// mapping, which may change the length.
bool MaKlic(const QString &text, const QString &klic)
{
    // The caller must pass `klic` already trimmed and in capitals, as only `text` is adjusted. The
    // text " 1a " is cut to "1a" and matches "1A".
    const QStringView orezany = QStringView(text).trimmed();
    if (!std::all_of(orezany.begin(), orezany.end(), [](QChar c) { return c.unicode() < 128; }))
        return text.trimmed().toUpper() == klic;
    // The form with both end iterators also compares lengths, so "1a" does not match "1AB". A
    // small letter is shifted into the capitals before comparing: 'b' is 98 - 97 + 65 = 66, which
    // is 'B'.
    return std::equal(orezany.begin(), orezany.end(), klic.begin(), klic.end(), [](QChar c, QChar k) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u) == k.unicode();
    });
}

} // namespace

// ---- TLesniPrvek ----

TLesniPrvek::TLesniPrvek()
{
    SetRId(-1);
    SetPuvodni_oznaceni(NovePrvekOznaceni);
}

// These getters add the set when it is missing, so merely asking may change the tree. Code that
// must not do so passes create = false to Mnozina.
TKategorie1MN *TLesniPrvek::Kategorie1MN() { return Mnozina<TKategorie1MN>(*this, mKategorie1MN); }
TZvlStMN *TLesniPrvek::ZvlStMN() { return Mnozina<TZvlStMN>(*this, mZvlStMN); }
TOrg_UrovenMN *TLesniPrvek::Org_UrovenMN() { return Mnozina<TOrg_UrovenMN>(*this, mOrg_UrovenMN); }
TKategorie1MN *TLesniPrvek::SmazanyKategorie1MN()
{
    return Mnozina<TKategorie1MN>(*this, mSmazanyKategorie1MN, true, SmazanyKategorie1);
}
TZvlStMN *TLesniPrvek::SmazanyZvlStMN()
{
    return Mnozina<TZvlStMN>(*this, mSmazanyZvlStMN, true, SmazanyZvlSt);
}
TLHC *TLesniPrvek::OwnerLHC() { return Vlastnik<TLHC>(*this); }
TPorost *TLesniPrvek::OwnerPorost() { return Vlastnik<TPorost>(*this); }

// Decides whether a removed child must be kept until the save. A new owner or a new child means no
// stored row, so the answer is false. A child that is not a TObecnyLesniPrvek cannot report itself
// as new and is judged by the owner alone.
bool TLesniPrvek::MaRadekKeSmazani(TElement *child) const
{
    const auto *prvek = dynamic_cast<const TObecnyLesniPrvek *>(child);
    return !BylNoveVytvoren() && !(prvek && prvek->BylNoveVytvoren());
}

// Shared end of the Presun… methods. A null set, a null child or a child belonging elsewhere is
// ignored. A null `deleted` is the caller's way of saying that the child has no row, and the
// caller must then treat its pointer as gone.
void TLesniPrvek::PresunDoSmazanych(TLesniMnozina *set, TLesniMnozina *deleted, TElement *child)
{
    if (!set || !child || !set->ObsahujePrvek(child))
        return;
    if (!deleted) {
        // No table row exists for it: nothing to delete on save.
        set->FreeElement(child);
        return;
    }
    // The child is detached, not freed, because the deleted set takes over the same object on the
    // next line. It has to leave the live set before it joins the other.
    set->SetElementToRemove(child);
    deleted->SetNextElement(child);
}

void TLesniPrvek::PresunKategoriiDoSmazanych(TElement *child)
{
    // The deleted set is fetched, and made if need be, while the arguments are built, before the
    // child's membership is tested. It may therefore stay empty, which is why the GetMaSmazany
    // methods count elements and do not just look for the set.
    PresunDoSmazanych(Kategorie1MN(), MaRadekKeSmazani(child) ? SmazanyKategorie1MN() : nullptr, child);
}

void TLesniPrvek::PresunZvlStDoSmazanych(TElement *child)
{
    SetBylEditovan(true); // the stand's row lists its statuses
    PresunDoSmazanych(ZvlStMN(), MaRadekKeSmazani(child) ? SmazanyZvlStMN() : nullptr, child);
}

// Looks only at a set already remembered in the field and does not search. Callers must run
// Mnozina on the field first if the set may come from a stored file.
bool TLesniPrvek::NeniPrazdna(const TWeakElement &set)
{
    auto *s = static_cast<TLesniMnozina *>(set.Get());
    return s && s->PocetPrvku() > 0;
}

bool TLesniPrvek::GetMaSmazany()
{
    // Deleted sets read from a stored file are adopted, never created here.
    Mnozina<TKategorie1MN>(*this, mSmazanyKategorie1MN, false, SmazanyKategorie1);
    Mnozina<TZvlStMN>(*this, mSmazanyZvlStMN, false, SmazanyZvlSt);
    return TObecnyLesniPrvek::GetMaSmazany() || NeniPrazdna(mSmazanyKategorie1MN) || NeniPrazdna(mSmazanyZvlStMN);
}

// Whether this element and the elements in its sets, at all depths, came only from reads and were
// not edited. One edited species deep below a storey made by a read is enough to turn the answer
// to false for each level above it.
bool TLesniPrvek::JenZastupnyRekurz()
{
    if (!mVytvorenCtenim || BylEditovan())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        TElement *child = GetElement(i);
        if (auto *set = dynamic_cast<TLesniMnozina *>(child)) {
            for (int j = 0; j < set->GetCount(); ++j) {
                auto *element = dynamic_cast<TLesniPrvek *>(set->GetElement(j));
                // Elements of other classes, such as evidence rows, have no mark and do not affect
                // the result.
                if (element && !element->JenZastupnyRekurz())
                    return false;
            }
        }
    }
    return true;
}

// ---- TLesniSlozenyPrvek ----

TFPole *TLesniSlozenyPrvek::Pole()
{
    TFPole *pole = Mnozina<TFPole>(*this, mPole);
    // Rows are topped up on each access, so a set read from a file with fewer rows also reaches
    // full length before anyone uses it.
    pole->DoplnRadky();
    return pole;
}

// ---- TLHC ----

TLHC::TLHC() = default;

// Does the work of Mnozina by hand, because a newly made set needs its one-element setting before
// it joins the unit.
TOddeleniMN *TLHC::OddeleniMN()
{
    if (TElement *set = mOddeleniMN.Get())
        return static_cast<TOddeleniMN *>(set);
    TOddeleniMN *set = ExistujiciMnozina<TOddeleniMN>(this);
    if (!set) {
        set = new TOddeleniMN;
        // The unit holds one compartment at a time.
        set->SetNechavatJenJedenPrvek(true);
        PridejPomocneDite(set);
    }
    mOddeleniMN = set;
    return set;
}

TOddeleni *TLHC::AktualniOddeleni() { return OddeleniMN()->Oddeleni(); }

// The …Vzdy getters build on each other: each asks for the current element one level up and then
// for the cursor of its set. In an empty unit, AktualniDrevinaVzdy thus makes a compartment, part,
// stand, group, storey and species, and Vzdy marks the new ones as made by a read. Use the …KdyzJe
// getters where a question must not add anything.
TOddeleni *TLHC::AktualniOddeleniVzdy() { return Vzdy<TOddeleni>(OddeleniMN()); }
TOddeleni *TLHC::AktualniOddeleniVzdyN() { return Vzdy<TOddeleni>(OddeleniMN(), true); }
TDilec *TLHC::AktualniDilecVzdy()
{
    TOddeleni *o = AktualniOddeleniVzdy();
    // DilecMN can return null after an error, which Vzdy passes on as a null element.
    return o ? Vzdy<TDilec>(o->DilecMN()) : nullptr;
}
TPorost *TLHC::AktualniPorostVzdy()
{
    TDilec *d = AktualniDilecVzdy();
    return d ? Vzdy<TPorost>(d->PorostMN()) : nullptr;
}
TZvlSt *TLHC::AktualniZvlStVzdy()
{
    TPorost *p = AktualniPorostVzdy();
    return p ? Vzdy<TZvlSt>(p->ZvlStMN()) : nullptr;
}
TPorostniSkupina *TLHC::AktualniPorostniSkupinaVzdy()
{
    TPorost *p = AktualniPorostVzdy();
    return p ? Vzdy<TPorostniSkupina>(p->PorostniSkupinaMN()) : nullptr;
}
TEtaz *TLHC::AktualniEtazVzdy()
{
    TPorostniSkupina *s = AktualniPorostniSkupinaVzdy();
    return s ? Vzdy<TEtaz>(s->EtazMN()) : nullptr;
}
TDrevina *TLHC::AktualniDrevinaVzdy()
{
    TEtaz *e = AktualniEtazVzdy();
    return e ? Vzdy<TDrevina>(e->DrevinaMN()) : nullptr;
}
TDrevina *TLHC::AktualniDrevinaVzdyN()
{
    TEtaz *e = AktualniEtazVzdy();
    // Only the last step uses the N form of the cursor; the levels above are reached as in
    // AktualniDrevinaVzdy.
    return e ? Vzdy<TDrevina>(e->DrevinaMN(), true) : nullptr;
}
TPoskozeni *TLHC::AktualniPoskozeniVzdy()
{
    TDrevina *d = AktualniDrevinaVzdy();
    return d ? Vzdy<TPoskozeni>(d->PoskozeniMN()) : nullptr;
}
TZalesneni *TLHC::AktualniZalesneniVzdy()
{
    TEtaz *e = AktualniEtazVzdy();
    // Zalesneni hangs under the storey beside the species, so the current species has no influence
    // on it.
    return e ? Vzdy<TZalesneni>(e->ZalesneniMN()) : nullptr;
}
TZalesneni *TLHC::AktualniZalesneniVzdyN()
{
    TEtaz *e = AktualniEtazVzdy();
    return e ? Vzdy<TZalesneni>(e->ZalesneniMN(), true) : nullptr;
}
TJinyPozemek *TLHC::AktualniJinyPozemekVzdy()
{
    TPorost *p = AktualniPorostVzdy();
    return p ? Vzdy<TJinyPozemek>(p->JinyPozemekMN()) : nullptr;
}
TOstatni *TLHC::AktualniOstatniVzdy()
{
    TPorost *p = AktualniPorostVzdy();
    return p ? Vzdy<TOstatni>(p->OstatniMN()) : nullptr;
}
TBezlesi *TLHC::AktualniBezlesiVzdy()
{
    TPorost *p = AktualniPorostVzdy();
    return p ? Vzdy<TBezlesi>(p->BezlesiMN()) : nullptr;
}
TObecnyLesniPrvek *TLHC::AktualniRadekLHEvidenceVzdy()
{
    TEtaz *e = AktualniEtazVzdy();
    // The row class is known only at run time from the unit's evidence set, hence the general
    // element type. Without an evidence set RadekLHEvidenceMN gives null, and so does this.
    return e ? Vzdy<TObecnyLesniPrvek>(e->RadekLHEvidenceMN()) : nullptr;
}

// The …KdyzJe getters use ExistujiciMnozina in place of the set getters, because those would
// create missing sets. The chain does not test for null between levels: it relies on
// ExistujiciMnozina giving null for a null owner, which KdyzJe then passes on.
TOddeleni *TLHC::AktualniOddeleniKdyzJe() { return KdyzJe<TOddeleni>(ExistujiciMnozina<TOddeleniMN>(this)); }
TDilec *TLHC::AktualniDilecKdyzJe()
{
    return KdyzJe<TDilec>(ExistujiciMnozina<TDilecMN>(AktualniOddeleniKdyzJe()));
}
TPorost *TLHC::AktualniPorostKdyzJe()
{
    return KdyzJe<TPorost>(ExistujiciMnozina<TPorostMN>(AktualniDilecKdyzJe()));
}
TPorostniSkupina *TLHC::AktualniPorostniSkupinaKdyzJe()
{
    return KdyzJe<TPorostniSkupina>(ExistujiciMnozina<TPorostniSkupinaMN>(AktualniPorostKdyzJe()));
}
TEtaz *TLHC::AktualniEtazKdyzJe()
{
    return KdyzJe<TEtaz>(ExistujiciMnozina<TEtazMN>(AktualniPorostniSkupinaKdyzJe()));
}
TDrevina *TLHC::AktualniDrevinaKdyzJe()
{
    return KdyzJe<TDrevina>(ExistujiciMnozina<TDrevinaMN>(AktualniEtazKdyzJe()));
}
TPoskozeni *TLHC::AktualniPoskozeniKdyzJe()
{
    return KdyzJe<TPoskozeni>(ExistujiciMnozina<TPoskozeniMN>(AktualniDrevinaKdyzJe()));
}
TZalesneni *TLHC::AktualniZalesneniKdyzJe()
{
    return KdyzJe<TZalesneni>(ExistujiciMnozina<TZalesneniMN>(AktualniEtazKdyzJe()));
}
TJinyPozemek *TLHC::AktualniJinyPozemekKdyzJe()
{
    return KdyzJe<TJinyPozemek>(ExistujiciMnozina<TJinyPozemekMN>(AktualniPorostKdyzJe()));
}
TOstatni *TLHC::AktualniOstatniKdyzJe()
{
    return KdyzJe<TOstatni>(ExistujiciMnozina<TOstatniMN>(AktualniPorostKdyzJe()));
}
TBezlesi *TLHC::AktualniBezlesiKdyzJe()
{
    return KdyzJe<TBezlesi>(ExistujiciMnozina<TBezlesiMN>(AktualniPorostKdyzJe()));
}

// ---- TOddeleni ----

TOddeleni::TOddeleni()
{
    // Runs after the base constructor and so replaces the NovePrvekOznaceni mark set there;
    // compartments start with "-1".
    SetPuvodni_oznaceni(QStringLiteral("-1"));
}

// Within its set, value 12 gives the name "ODD 12". No fallback prefix is passed, so a compartment
// outside a set keeps its name.
void TOddeleni::SetODD(qint32 value)
{
    mODD = value;
    Prejmenuj(*this, QString::number(value));
}

// Unlike the other set getters this one may return null: an exception from finding or making the
// set is shown to the user and ends here. Callers have to test the result.
TDilecMN *TOddeleni::DilecMN()
{
    int krok = 0;
    try {
        krok = 1;
        TDilecMN *set = Mnozina<TDilecMN>(*this, mDilecMN);
        krok = 2;
        return set;
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("Chyba v dílecMN \"%1\"").arg(krok));
        return nullptr;
    }
}

TDilecMN *TOddeleni::SmazanyDilecMN() { return Mnozina<TDilecMN>(*this, mSmazanyDilecMN, true, SmazanyDilec); }

TDilec *TOddeleni::Dilec()
{
    // The remembered set without DilecMN's guard, which only its search needs.
    if (TElement *set = mDilecMN.Get())
        return static_cast<TDilecMN *>(set)->Dilec();
    TDilecMN *set = DilecMN();
    return set ? set->Dilec() : nullptr;
}

// Finds a part by element name, so "A" is looked up as "DIL A". This works because SetDIL keeps
// name and designation in step. The text is not normalised first, and the cursor does not move.
TDilec *TOddeleni::DilecJmenem(const QString &dil)
{
    TDilecMN *set = DilecMN();
    if (!set)
        return nullptr;
    TElement *found = set->FindElementByName(set->PredponaName() + u' ' + dil);
    return found && found->InheritsFrom(TDilec::StaticClass()) ? static_cast<TDilec *>(found) : nullptr;
}

// Ensures that the compartment has a part and that each part has a stand, using "-" for the
// missing ones, and sets the cursors to the first element on each level. Missing stand groups are
// not added.
void TOddeleni::ZalozChybejiciDilecAPorost()
{
    TDilecMN *set = DilecMN();
    if (!set)
        return;
    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(set);
    if (dilce.isEmpty()) {
        // The part is first created under the bare name "-"; SetDIL then stores the designation
        // and renames it to "DIL -".
        set->SetNovyPrvek(QStringLiteral("-"));
        if (TDilec *dilec = set->Dilec()) {
            dilec->SetDIL(QStringLiteral("-"));
            NovyPorostPomlcka(*dilec);
        }
        // The new part has just received its stand, so the pass over existing parts has nothing to
        // do.
        return;
    }
    set->SetAktualniPrvek(dilce.first());
    for (TDilec *dilec : dilce) {
        const QList<TPorost *> porosty = PrvkyMnoziny<TPorost>(dilec->PorostMN());
        if (porosty.isEmpty()) {
            // A stand created here has no groups yet, so the group step below is skipped.
            NovyPorostPomlcka(*dilec);
            continue;
        }
        dilec->PorostMN()->SetAktualniPrvek(porosty.first());
        for (TPorost *porost : porosty) {
            const QList<TPorostniSkupina *> skupiny = PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN());
            // A stand without groups is valid and stays so; only an existing first group becomes
            // current.
            if (!skupiny.isEmpty())
                porost->PorostniSkupinaMN()->SetAktualniPrvek(skupiny.first());
        }
    }
}

void TOddeleni::PresunDilecDoSmazanych(TElement *child)
{
    PresunDoSmazanych(DilecMN(), MaRadekKeSmazani(child) ? SmazanyDilecMN() : nullptr, child);
}

bool TOddeleni::GetMaSmazany()
{
    // Called for its effect on the field: it takes up a set from a stored file so that NeniPrazdna
    // can see it.
    Mnozina<TDilecMN>(*this, mSmazanyDilecMN, false, SmazanyDilec);
    return TLesniPrvek::GetMaSmazany() || NeniPrazdna(mSmazanyDilecMN);
}

// ---- TDilec ----

void TDilec::SetDIL(const QString &value)
{
    mDIL = value;
    // Outside a set the name still gets the prefix "DIL", the same one TDilecMN uses, so it does
    // not change form when the part is added to a set.
    Prejmenuj(*this, value, QStringLiteral("DIL"));
}

TPorostMN *TDilec::PorostMN() { return Mnozina<TPorostMN>(*this, mPorostMN); }
// The cursor getters read their set straight, not through its getter: every
// error row of a check run asks for the current elements.
TPorost *TDilec::AktualniPorost() { return Mnozina<TPorostMN>(*this, mPorostMN)->Porost(); }
TOddeleni *TDilec::OwnerOddeleni() { return Vlastnik<TOddeleni>(*this); }
TPorostMN *TDilec::SmazanyPorostMN() { return Mnozina<TPorostMN>(*this, mSmazanyPorostMN, true, SmazanyPorost); }

void TDilec::PresunPorostDoSmazanych(TElement *child)
{
    PresunDoSmazanych(PorostMN(), MaRadekKeSmazani(child) ? SmazanyPorostMN() : nullptr, child);
}

bool TDilec::GetMaSmazany()
{
    return TLesniPrvek::GetMaSmazany() || MaNeprazdnou<TPorostMN>(*this, mSmazanyPorostMN, SmazanyPorost);
}

// ---- TPorost ----

TPorost::TPorost() = default;

void TPorost::SetPOR(const QString &value)
{
    // A blank value is ignored as a whole: the old designation and the old name both stay. SetDIL
    // has no such test and accepts a blank.
    if (value.trimmed().isEmpty())
        return;
    mPOR = value;
    Prejmenuj(*this, value, QStringLiteral("POR"));
}

void TPorost::SetLES_OBL(const QString &value)
{
    mLES_OBL = value;
    // The code is normalised in place in the member, so readers see the adjusted form, not the
    // text passed in.
    UpravKratkyKod(mLES_OBL);
}

void TPorost::SetLES_PODOBL(const QString &value)
{
    mLES_PODOBL = value;
    UpravKratkyKod(mLES_PODOBL);
}

TPorostniSkupinaMN *TPorost::PorostniSkupinaMN() { return Mnozina<TPorostniSkupinaMN>(*this, mPorostniSkupinaMN); }
TBezlesiMN *TPorost::BezlesiMN() { return Mnozina<TBezlesiMN>(*this, mBezlesiMN); }
TJinyPozemekMN *TPorost::JinyPozemekMN() { return Mnozina<TJinyPozemekMN>(*this, mJinyPozemekMN); }
TOstatniMN *TPorost::OstatniMN() { return Mnozina<TOstatniMN>(*this, mOstatniMN); }
TPorostniSkupina *TPorost::AktualniPorostniSkupina()
{
    return Mnozina<TPorostniSkupinaMN>(*this, mPorostniSkupinaMN)->PorostniSkupina();
}
TBezlesi *TPorost::AktualniBezlesi() { return BezlesiMN()->Bezlesi(); }
TJinyPozemek *TPorost::AktualniJinyPozemek() { return JinyPozemekMN()->JinyPozemek(); }
TOstatni *TPorost::AktualniOstatni() { return OstatniMN()->Ostatni(); }
TDilec *TPorost::OwnerDilec() { return Vlastnik<TDilec>(*this); }

TBezlesiMN *TPorost::SmazanyBezlesiMN() { return Mnozina<TBezlesiMN>(*this, mSmazanyBezlesiMN, true, SmazanyBezlesi); }
TJinyPozemekMN *TPorost::SmazanyJinyPozemekMN()
{
    return Mnozina<TJinyPozemekMN>(*this, mSmazanyJinyPozemekMN, true, SmazanyJinyPozemek);
}
TOstatniMN *TPorost::SmazanyOstatniMN() { return Mnozina<TOstatniMN>(*this, mSmazanyOstatniMN, true, SmazanyOstatni); }
TPorostniSkupinaMN *TPorost::SmazanyPorostniSkupinaMN()
{
    return Mnozina<TPorostniSkupinaMN>(*this, mSmazanyPorostniSkupinaMN, true, SmazanyPorostniSkupina);
}

void TPorost::PresunBezlesiDoSmazanych(TElement *child)
{
    PresunDoSmazanych(BezlesiMN(), MaRadekKeSmazani(child) ? SmazanyBezlesiMN() : nullptr, child);
}
void TPorost::PresunJinyPozemekDoSmazanych(TElement *child)
{
    PresunDoSmazanych(JinyPozemekMN(), MaRadekKeSmazani(child) ? SmazanyJinyPozemekMN() : nullptr, child);
}
void TPorost::PresunOstatniDoSmazanych(TElement *child)
{
    PresunDoSmazanych(OstatniMN(), MaRadekKeSmazani(child) ? SmazanyOstatniMN() : nullptr, child);
}
void TPorost::PresunPorostniSkupinuDoSmazanych(TElement *child)
{
    PresunDoSmazanych(PorostniSkupinaMN(), MaRadekKeSmazani(child) ? SmazanyPorostniSkupinaMN() : nullptr, child);
}

bool TPorost::GetMaSmazany()
{
    // Evaluation stops at the first non-empty set, so the fields after it may not be filled yet.
    // The Smazany…MN getters search for themselves and do not depend on this call.
    return TLesniPrvek::GetMaSmazany() || MaNeprazdnou<TBezlesiMN>(*this, mSmazanyBezlesiMN, SmazanyBezlesi) ||
           MaNeprazdnou<TJinyPozemekMN>(*this, mSmazanyJinyPozemekMN, SmazanyJinyPozemek) ||
           MaNeprazdnou<TOstatniMN>(*this, mSmazanyOstatniMN, SmazanyOstatni) ||
           MaNeprazdnou<TPorostniSkupinaMN>(*this, mSmazanyPorostniSkupinaMN, SmazanyPorostniSkupina);
}

// ---- TLesniPlosnyPrvek ----

double TLesniPlosnyPrvek::Plocha() const
{
    // The flag chooses which of the two stored figures counts as the area. Rounding is done on
    // each read, so the stored figures stay as they were written.
    return ZaokrouhliNaRad(-2, mPouzivatPlochuJakoVymeru ? mVymera : mPlocha);
}

TNasobny_LongIntMN *TLesniPlosnyPrvek::EVL_KODmn()
{
    // Three sets of the same class hang under one owner, so each needs its own name. Unnamed, they
    // would all answer to the class name and the second getter would take over the first one's
    // set.
    return Mnozina<TNasobny_LongIntMN>(*this, mEVL_KODmn, true, QStringLiteral("EVL_KODmn"));
}
TNasobny_LongIntMN *TLesniPlosnyPrvek::NPP_KODmn()
{
    return Mnozina<TNasobny_LongIntMN>(*this, mNPP_KODmn, true, QStringLiteral("NPP_KODmn"));
}
TNasobny_LongIntMN *TLesniPlosnyPrvek::NPR_KODmn()
{
    return Mnozina<TNasobny_LongIntMN>(*this, mNPR_KODmn, true, QStringLiteral("NPR_KODmn"));
}
TNasobny_VlastnikMN *TLesniPlosnyPrvek::Nasobny_VlastnikMN()
{
    return Mnozina<TNasobny_VlastnikMN>(*this, mNasobny_VlastnikMN);
}

// ---- TPorostniSkupina ----

TPorostniSkupina::TPorostniSkupina()
{
    mPlocha = 1.0;
}

// Rarely filled fields live in a separate block that exists only after a write. Until then reads
// share one constant empty block, so do not hold this reference across RidkaKZapisu: the write
// goes to a different object.
const TPorostniSkupina::TRidkaPole &TPorostniSkupina::Ridka() const
{
    static const TRidkaPole prazdna;
    return mRidka ? *mRidka : prazdna;
}

TPorostniSkupina::TRidkaPole &TPorostniSkupina::RidkaKZapisu()
{
    if (!mRidka)
        mRidka = std::make_unique<TRidkaPole>();
    return *mRidka;
}

// Refuses a designation that another group in the same set already has, ignoring case and
// surrounding blanks: with a sibling "1A", the value "1a" is rejected. The caller gets only the
// warning and must read PSK() to learn whether the change was made.
void TPorostniSkupina::SetPSK(const QString &value)
{
    const QString psk = UpravOznaceniPSK(value);
    // Writing the same value again skips the search through the siblings, and so does a group
    // outside a set.
    if (auto *set = static_cast<TLesniMnozina *>(NadrazenaMnozina()); set && psk != mPSK) {
        // Built once before the loop, in the trimmed and capital form that MaKlic expects.
        const QString klic = psk.trimmed().toUpper();
        for (int i = 0; i < set->GetCount(); ++i) {
            TElement *prvek = set->GetElement(i);
            if (prvek != this && prvek && prvek->InheritsFrom(TPorostniSkupina::StaticClass())
                && MaKlic(static_cast<TPorostniSkupina *>(prvek)->mPSK, klic)) {
                VarovnaZprava(QStringLiteral("Porostní skupina \"%1\" už existuje. Stávající skupina nebude "
                                             "přejmenována.")
                                  .arg(psk));
                // Leaves before anything is stored, so designation and name still belong together.
                return;
            }
        }
    }
    mPSK = psk;
    Prejmenuj(*this, psk, QStringLiteral("SKUP"));
}

TEtazMN *TPorostniSkupina::EtazMN() { return Mnozina<TEtazMN>(*this, mEtazMN); }
TCastParcelyMN *TPorostniSkupina::CastParcelyMN() { return Mnozina<TCastParcelyMN>(*this, mCastParcelyMN); }
TEtaz *TPorostniSkupina::AktualniEtaz() { return Mnozina<TEtazMN>(*this, mEtazMN)->Etaz(); }
TCastParcely *TPorostniSkupina::AktualniCastParcely() { return CastParcelyMN()->CastParcely(); }
TEtazMN *TPorostniSkupina::SmazanyEtazMN() { return Mnozina<TEtazMN>(*this, mSmazanyEtazMN, true, SmazanyEtaz); }

void TPorostniSkupina::PresunEtazDoSmazanych(TElement *child)
{
    PresunDoSmazanych(EtazMN(), MaRadekKeSmazani(child) ? SmazanyEtazMN() : nullptr, child);
}

bool TPorostniSkupina::GetMaSmazany()
{
    return TLesniPrvek::GetMaSmazany() || MaNeprazdnou<TEtazMN>(*this, mSmazanyEtazMN, SmazanyEtaz);
}

// ---- TLesniPlosnyNeporostniPrvek ----

TCastParcelyMN *TLesniPlosnyNeporostniPrvek::CastParcelyMN()
{
    return Mnozina<TCastParcelyMN>(*this, mCastParcelyMN);
}
TCastParcely *TLesniPlosnyNeporostniPrvek::AktualniCastParcely() { return CastParcelyMN()->CastParcely(); }

// Shared setter for numbered designations: `field` is the member that holds the number. Without a
// fallback prefix, an element outside a set is not renamed.
void TLesniPlosnyNeporostniPrvek::NastavCisloOznaceni(qint32 &field, qint32 value)
{
    field = value;
    Prejmenuj(*this, QString::number(value));
}

// ---- TEtaz ----

TEtaz::TEtaz() = default;

void TEtaz::SetETAZ(const QString &value)
{
    mETAZ = UpraveneKratkeOznaceni(value);
    // The name is built from the normalised value. TEtazMN normalises names in the same way, so
    // both routes lead to the same name.
    Prejmenuj(*this, mETAZ);
}

TDrevinaMN *TEtaz::DrevinaMN() { return Mnozina<TDrevinaMN>(*this, mDrevinaMN); }
TZalesneniMN *TEtaz::ZalesneniMN() { return Mnozina<TZalesneniMN>(*this, mZalesneniMN); }
// Gives null when there is no set, for callers that only want to look and must not add an empty
// one.
TZalesneniMN *TEtaz::ExistujiciZalesneniMN() { return Mnozina<TZalesneniMN>(*this, mZalesneniMN, false); }
TZalesneniMN *TEtaz::SmazanyZalesneniMN()
{
    return Mnozina<TZalesneniMN>(*this, mSmazanyZalesneniMN, true, SmazanyZalesneni);
}
TDrevina *TEtaz::AktualniDrevina() { return DrevinaMN()->Drevina(); }
TZalesneni *TEtaz::AktualniZalesneni() { return ZalesneniMN()->Zalesneni(); }
TPorostniSkupina *TEtaz::OwnerPorostniSkupina() { return Vlastnik<TPorostniSkupina>(*this); }

void TEtaz::PresunZalesneniDoSmazanych(TElement *child)
{
    PresunDoSmazanych(ZalesneniMN(), MaRadekKeSmazani(child) ? SmazanyZalesneniMN() : nullptr, child);
}

namespace {
// The name of a property of the evidence rows, resolved at run time. A rename on the rows' side
// would not be noticed by the compiler.
const QString KlicEvidence = QStringLiteral("OddDilPorPskEtMinus");
} // namespace

// Builds the key shared by a storey and its evidence rows. Compartment 12, part "A", stand " 1",
// group " 1a" and storey " 1 " give "--12A-1-1a-1-". The pieces are joined without separators, so
// their blanks count as positions. A missing level adds nothing, except that a missing compartment
// counts as number 0.
QString OddDilPorPskEtMinus(TOddeleni *odd, TDilec *dilec, TPorost *porost, TPorostniSkupina *skupina, TEtaz *etaz)
{
    // The rows write every blank of the key as "-"; with the blanks left in,
    // no row of a designation with blanks (" 1a", " 1 ") would ever match.
    QString key = DoplnZleva(QString::number(odd ? odd->ODD() : 0), 4, u'-') + (dilec ? dilec->DIL() : QString()) +
                  (porost ? porost->POR() : QString()) + (skupina ? skupina->PSK() : QString()) +
                  (etaz ? etaz->ETAZ() : QString());
    return key.replace(u' ', u'-');
}

QString TEtaz::OddDilPorPskEtMinus()
{
    TPorost *porost = OwnerPorost();
    TDilec *dilec = porost ? porost->OwnerDilec() : nullptr;
    // The leading :: selects the free function; without it the name would mean this method, which
    // takes no arguments. Part and compartment are reached through the stand, so without a stand
    // all three are missing from the key, while the group is looked up on its own.
    return ::OddDilPorPskEtMinus(dilec ? dilec->OwnerOddeleni() : nullptr, dilec, porost, OwnerPorostniSkupina(),
                                 this);
}

// Collects the unit's evidence rows that belong to this storey. The selection is made once and
// then remembered: while the field holds the set, neither the key nor the unit's rows are looked
// at again. Null means that the unit or its evidence is missing.
TLesniMnozina *TEtaz::RadekLHEvidenceMN()
{
    if (TElement *set = mRadekLHEvidenceMN.Get())
        return static_cast<TLesniMnozina *>(set);
    TLHC *lhc = OwnerLHC();
    auto *radky = lhc ? dynamic_cast<TLesniMnozina *>(lhc->RadkyLHEvidence()) : nullptr;
    if (!radky)
        return nullptr;
    // The set is created from the run-time class of the unit's own set, so this code does not need
    // to know the concrete evidence class.
    auto *set = dynamic_cast<TLesniMnozina *>(radky->ClassType().Create());
    if (!set)
        return nullptr;
    // The storey's rows name their activity through the unit set's table.
    auto *evidence = dynamic_cast<TRozhraniLHEvidence *>(radky);
    if (auto *vlastni = dynamic_cast<TRozhraniLHEvidence *>(set); evidence && vlastni)
        vlastni->SetTabulkaCinnosti(evidence->TabulkaCinnosti());
    const QString key = OddDilPorPskEtMinus();
    radky->VyberSerazenePodleHodnoty(KlicEvidence, key, set);
    // The cursor starts empty and is set only if the unit's current row belongs to this storey.
    // Otherwise the storey has no current row, even when it has rows.
    set->SetAktualniPrvek(nullptr);
    if (TElement *current = radky->AktualniPrvek(); current && radky->GetCount() > 0) {
        // The key comparison rules out rows of other storeys first; the membership test then
        // ensures that the cursor points only to a row the set really holds.
        if (current->GetPropertyAsString(KlicEvidence) == key && set->ObsahujePrvek(current))
            set->SetAktualniPrvek(current);
    }
    // The set joins the storey and is remembered only once it is filled, so the early exits above
    // leave both unchanged and the next call tries again.
    PridejPomocneDite(set);
    mRadekLHEvidenceMN = set;
    return set;
}

TDrevinaMN *TEtaz::SmazanyDrevinaMN() { return Mnozina<TDrevinaMN>(*this, mSmazanyDrevinaMN, true, SmazanyDrevina); }

void TEtaz::PresunDrevinuDoSmazanych(TElement *child)
{
    // The storey's felling areas are held on its species' rows: they are
    // written again onto the lines that stay.
    SetBylEditovan(true);
    PresunDoSmazanych(DrevinaMN(), MaRadekKeSmazani(child) ? SmazanyDrevinaMN() : nullptr, child);
}

void TDrevina::PresunPoskozeniDoSmazanych(TElement *child)
{
    PresunDoSmazanych(PoskozeniMN(), MaRadekKeSmazani(child) ? SmazanyPoskozeniMN() : nullptr, child);
}

bool TEtaz::GetMaSmazany()
{
    return TLesniPrvek::GetMaSmazany() ||
           MaNeprazdnou<TZalesneniMN>(*this, mSmazanyZalesneniMN, SmazanyZalesneni) ||
           MaNeprazdnou<TDrevinaMN>(*this, mSmazanyDrevinaMN, SmazanyDrevina);
}

// ---- TDrevina ----

void TDrevina::SetDR_ZKR(const QString &value)
{
    mDR_ZKR = value;
    UpravZkratkuDreviny(mDR_ZKR);
    // Uses the abbreviation after UpravZkratkuDreviny has adjusted it in place, so the name
    // carries the stored form and not the text passed in.
    Prejmenuj(*this, mDR_ZKR);
}

TPoskozeniMN *TDrevina::PoskozeniMN() { return Mnozina<TPoskozeniMN>(*this, mPoskozeniMN); }
TPoskozeniMN *TDrevina::ExistujiciPoskozeniMN() { return Mnozina<TPoskozeniMN>(*this, mPoskozeniMN, false); }
TPoskozeniMN *TDrevina::SmazanyPoskozeniMN()
{
    return Mnozina<TPoskozeniMN>(*this, mSmazanyPoskozeniMN, true, SmazanyPoskozeni);
}
TPoskozeni *TDrevina::Poskozeni() { return PoskozeniMN()->Poskozeni(); }
TEtaz *TDrevina::OwnerEtaz() { return Vlastnik<TEtaz>(*this); }

bool TDrevina::GetMaSmazany()
{
    Mnozina<TPoskozeniMN>(*this, mSmazanyPoskozeniMN, false, SmazanyPoskozeni);
    return TLesniPrvek::GetMaSmazany() || NeniPrazdna(mSmazanyPoskozeniMN);
}

// ---- small classes ----

void TPoskozeni::SetPOSKOZ_D(qint32 value)
{
    mPOSKOZ_D = value;
    Prejmenuj(*this, QString::number(value));
}
TDrevina *TPoskozeni::OwnerDrevina() { return Vlastnik<TDrevina>(*this); }

void TZalesneni::SetZAL_DR(const QString &value)
{
    mZAL_DR = value;
    UpravZkratkuDreviny(mZAL_DR);
    Prejmenuj(*this, mZAL_DR);
}
TEtaz *TZalesneni::OwnerEtaz() { return Vlastnik<TEtaz>(*this); }

void TRadekPole::SetKlasifikator(const QString &value)
{
    constexpr int MaxDelka = 30;
    mKlasifikator = value;
    // A text of 31 characters loses its last one and the user is told; one of exactly 30 passes
    // without a message.
    if (mKlasifikator.size() > MaxDelka) {
        platform::ui::interaction().warning(QStringLiteral("Pozor uřezávám Klasifikátor"));
        mKlasifikator.truncate(MaxDelka);
    }
}

// Only adds rows and does not remove any, so a set that already has PocetRadku rows or more stays
// as it is.
void TFPole::DoplnRadky()
{
    while (GetCount() < PocetRadku)
        SetNextElement(new TRadekPole);
}

// Rows are numbered from 1 while elements are counted from 0: Radek(1) is element 0 and
// Radek(PocetRadku) is the last one. Other numbers give null, as does an element of another class.
TRadekPole *TFPole::Radek(int n)
{
    if (n < 1 || n > PocetRadku)
        return nullptr;
    DoplnRadky();
    return dynamic_cast<TRadekPole *>(GetElement(n - 1));
}

// ---- sets ----

#define LESODD_MNOZINA_CREATE(Set, Elem, Prefix)                                                   \
    Set::Set() : TLesniMnozina(Elem::StaticClass(), QStringLiteral(Prefix)) {}

// Each line ties a set to its element class and to the prefix of its elements' names. Prejmenuj
// and DilecJmenem both take the prefix from here. "DIL", "POR" and "SKUP" are repeated as
// fallbacks in SetDIL, SetPOR and SetPSK and have to be changed together with these.
LESODD_MNOZINA_CREATE(TOddeleniMN, TOddeleni, "ODD")
LESODD_MNOZINA_CREATE(TDilecMN, TDilec, "DIL")
LESODD_MNOZINA_CREATE(TPorostMN, TPorost, "POR")
LESODD_MNOZINA_CREATE(TPorostniSkupinaMN, TPorostniSkupina, "SKUP")
LESODD_MNOZINA_CREATE(TEtazMN, TEtaz, "ETAZ")
LESODD_MNOZINA_CREATE(TDrevinaMN, TDrevina, "DREV")
LESODD_MNOZINA_CREATE(TPoskozeniMN, TPoskozeni, "POSK")
LESODD_MNOZINA_CREATE(TZalesneniMN, TZalesneni, "ZAL")
LESODD_MNOZINA_CREATE(TBezlesiMN, TBezlesi, "BZL")
LESODD_MNOZINA_CREATE(TJinyPozemekMN, TJinyPozemek, "JINE")
LESODD_MNOZINA_CREATE(TOstatniMN, TOstatni, "OST")
LESODD_MNOZINA_CREATE(TKategorie1MN, TKategorie1, "KTG")
LESODD_MNOZINA_CREATE(TZvlStMN, TZvlSt, "ZVLST")
LESODD_MNOZINA_CREATE(TOrg_UrovenMN, TOrg_Uroven, "ORGU")
LESODD_MNOZINA_CREATE(TCastParcelyMN, TCastParcely, "CParc")
LESODD_MNOZINA_CREATE(TNasobny_LongIntMN, TNasobny_LongInt, "NasLongInt")
LESODD_MNOZINA_CREATE(TNasobny_VlastnikMN, TNasobny_Vlastnik, "NasVlast")
LESODD_MNOZINA_CREATE(TOwPopisTextMN, TOwPopisText, "PopTx")
#undef LESODD_MNOZINA_CREATE

namespace {
/// The designation normalised, except the name of an element made by a read.
QString Normalizovane(const QString &name, QString (*normalise)(const QString &))
{
    // "Vzdy" is a fixed marker and not a designation, so it must not be reshaped by the
    // normaliser.
    return name == QLatin1String("Vzdy") ? name : normalise(name);
}
} // namespace

TPorostniSkupina *TPorostniSkupinaMN::PorostniSkupina() const
{
    return static_cast<TPorostniSkupina *>(AktualniPrvek());
}
// Normalises as SetPSK does, so a group created by name and one renamed by its designation are
// written alike. The base class is named explicitly because a plain call would come back to this
// method.
void TPorostniSkupinaMN::SetNovyPrvek(const QString &name) { TLesniMnozina::SetNovyPrvek(Normalizovane(name, UpravOznaceniPSK)); }
void TPorostniSkupinaMN::SetJmenoAktualnihoPrvku(const QString &name)
{
    TLesniMnozina::SetJmenoAktualnihoPrvku(Normalizovane(name, UpravOznaceniPSK));
}

TEtaz *TEtazMN::Etaz() const { return static_cast<TEtaz *>(AktualniPrvek()); }
void TEtazMN::SetNovyPrvek(const QString &name) { TLesniMnozina::SetNovyPrvek(Normalizovane(name, UpraveneKratkeOznaceni)); }
void TEtazMN::SetJmenoAktualnihoPrvku(const QString &name)
{
    TLesniMnozina::SetJmenoAktualnihoPrvku(Normalizovane(name, UpraveneKratkeOznaceni));
}

// Only the name can tell, since a deleted set has the same class as the live one. "SmazanyEtazMN"
// gives true; a plain storey set is unnamed and gives false.
bool JeMnozinaSmazanych(const TElement &set)
{
    // Every set of removed children is named "Smazany…", as the names above.
    return set.GetName().startsWith(u"Smazany");
}

TOrg_Uroven *TOrg_UrovenMN::Org_Uroven() const { return static_cast<TOrg_Uroven *>(AktualniPrvek()); }
void TOrg_UrovenMN::SetNovyPrvek(const QString &name) { SetNovyPrvekVzdy(name); }

// Unlike Etaz() or PorostniSkupina(), this read may add an element to the set, which is why it is
// not const. The AktualniCastParcely getters above pass through here and share that effect.
TCastParcely *TCastParcelyMN::CastParcely() { return static_cast<TCastParcely *>(AktualniPrvekVzdyN()); }
