#include "forest/model/obec/ELesObec.h"

#include "forest/model/obec/LesRekursory.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "platform/text/Rounding.h"

namespace {

/// The program-wide default code-list holder (set by the print program).
TWeakElement gVychoziCiselnik;

/// Counts the changes of owners of forest elements and code-list holders,
/// the source kinds set and the renames to or from the code-list
/// container's name: a code-list holder or container an element found, and
/// a source kind it did not find, stand while the count does. A lone element
/// without children taking its first owner forgets its own answers instead,
/// unless it is named as the container.
quint64 gZmenyVlastniku = 1;

constexpr QLatin1StringView JmenoCiselNexoru("CiselNexor");

TObecnyLesniPrvek *JakoLesniPrvek(TElement *element)
{
    return element && element->InheritsFrom(TObecnyLesniPrvek::StaticClass())
               ? static_cast<TObecnyLesniPrvek *>(element)
               : nullptr;
}

/// The forest elements among the owners, in owner order.
QList<TObecnyLesniPrvek *> LesniVlastnici(const TElement &element)
{
    QList<TObecnyLesniPrvek *> owners;
    for (int i = 0; i < element.GetOwnersCount(); ++i) {
        if (TObecnyLesniPrvek *owner = JakoLesniPrvek(element.GetOwner(i)))
            owners.append(owner);
    }
    return owners;
}

/// Runs `visit` on the forest elements among the children, in index order,
/// until it answers true (then true). The descriptor set is passed over: it
/// holds no forest element and is never edited, new or deleted, and walking
/// its descriptors made the recursive marks of a large tree slow.
template <class F> bool ProLesniDeti(TEntity &entity, F visit)
{
    for (int i = 0; i < entity.GetCount(); ++i) {
        TElement *child = entity.GetElement(i);
        if (!child || child->InheritsFrom(TVlastnostiMN::StaticClass()))
            continue;
        if (TObecnyLesniPrvek *prvek = JakoLesniPrvek(child); prvek && visit(*prvek))
            return true;
    }
    return false;
}

/// The last direct child that `matches` accepts.
template <class P> TElement *PosledniDite(TEntity &entity, P matches)
{
    for (int i = entity.GetCount() - 1; i >= 0; --i) {
        TElement *child = entity.GetElement(i);
        if (child && matches(child))
            return child;
    }
    return nullptr;
}

/// The last child named exactly `name`, else the answer of the last forest
/// owner (each owner's answer, nil included, replaces the one before).
template <class R, class F> R *VlastniNeboPoslednihoVlastnika(TObecnyLesniPrvek &element,
                                                              const QString &name, F ask)
{
    if (TElement *child = PosledniDite(element, [&](TElement *e) { return e->GetName() == name; }))
        return static_cast<R *>(child);
    R *answer = nullptr;
    for (TObecnyLesniPrvek *owner : LesniVlastnici(element))
        answer = ask(*owner);
    return answer;
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TObecnyLesniPrvek, TOwnerEntity, "ELesObec")

void TObecnyLesniPrvek::DeclareProperties(TPropertyBuilder<TObecnyLesniPrvek> &p)
{
    using T = TObecnyLesniPrvek;
    p.String("Puvodni_oznaceni", FieldOf(&T::mPuvodniOznaceni)).NotStored();
    p.Integer("RId", FieldOf(&T::mRId));
    p.Integer("Vazba", FieldOf(&T::mVazba));
    p.Boolean("BylNoveVytvoren", &T::BylNoveVytvoren).NotStored();
    p.Boolean("BylEditovan", &T::BylEditovan, &T::SetBylEditovan).NotStored();
    p.Boolean("BylEditovanNeboNoveVytvorenRekurz", &T::BylEditovanNeboNoveVytvorenRekurz).NotStored();
    p.Boolean("MaSmazany", &T::GetMaSmazany).NotStored();
    p.Boolean("MaSmazanyRekurz", &T::GetMaSmazanyRekurz).NotStored();
    p.Element<TEntity>("Ciselnik", &T::GetCiselnik).NotStored();
    p.Element<TOwnerEntity>("ciselNexorOwnEnt", &T::GetciselNexorOwnEnt).NotStored();
    p.Element<TOwnerEntity>("LHCOwnEnt", &T::GetLHCOwnEnt).NotStored();
    p.Integer("LHC_KODOwnEnt", &T::LHC_KODOwnEnt).NotStored();
    p.Element<TLesniStringListElement>("SeznamExportStandard", &T::GetSeznamExportStandard).NotStored();
}

TObecnyLesniPrvek::TObecnyLesniPrvek() = default;

TObecnyLesniPrvek::~TObecnyLesniPrvek()
{
    // The descriptor set is an ordinary child: the container frees it with
    // the other children; the weak reference needs no clearing.
}

void TObecnyLesniPrvek::PridejPomocneDite(TElement *child)
{
    TOwnerEntity::SetNextElement(child);
}

TVlastnostiMN *TObecnyLesniPrvek::PametVlastnosti() const
{
    return static_cast<TVlastnostiMN *>(mVlastnosti.Get());
}

void TObecnyLesniPrvek::ZapamatujVlastnosti(TVlastnostiMN *set)
{
    mVlastnosti = set;
}

bool TObecnyLesniPrvek::BylEditovanNeboNoveVytvorenRekurz()
{
    if (mBylEditovan || BylNoveVytvoren())
        return true;
    return ProLesniDeti(*this, [](TObecnyLesniPrvek &child) { return child.BylEditovanNeboNoveVytvorenRekurz(); });
}

qint32 TObecnyLesniPrvek::LHC_KODOwnEnt()
{
    TOwnerEntity *unit = GetLHCOwnEnt();
    return unit ? unit->GetPropertyAsInteger(QStringLiteral("LHC_KOD")) : -1;
}

bool TObecnyLesniPrvek::GetMaSmazany()
{
    return false;
}

bool TObecnyLesniPrvek::GetMaSmazanyRekurz()
{
    if (BylNoveVytvoren())
        return false;
    if (GetMaSmazany())
        return true;
    return ProLesniDeti(*this, [](TObecnyLesniPrvek &child) { return child.GetMaSmazanyRekurz(); });
}

TEntity *TObecnyLesniPrvek::GetCiselnik()
{
    // The holder's class comes with the code-list unit; until it is
    // registered no child can be one. A registered class stays registered,
    // and the species lines of a unit ask this for every value of a growth
    // table: the class is looked up once, and the answer is kept until an
    // owner of a forest element or of a code-list holder changes.
    static const TElementClass *trida = nullptr;
    if (!trida)
        trida = FindElementClass(QStringLiteral("tciselnik"));
    if (mCiselnikPriZmene == gZmenyVlastniku) {
        // No holder above is an answer too: a holder appearing anywhere
        // takes an owner, which changes the count.
        if (mBezCiselniku)
            return VychoziCiselnik();
        if (TElement *known = mCiselnik.Get())
            return static_cast<TEntity *>(known);
    }
    TEntity *answer = nullptr;
    if (trida) {
        if (TElement *child = PosledniDite(*this, [](TElement *e) { return e->InheritsFrom(*trida); }))
            answer = static_cast<TEntity *>(child);
    }
    // The owners one by one, without a list of them.
    for (int i = 0; !answer && i < GetOwnersCount(); ++i) {
        if (TObecnyLesniPrvek *owner = JakoLesniPrvek(GetOwner(i)))
            answer = owner->GetCiselnik();
    }
    // The default holder is asked afresh, as a program may set another,
    // and so is an answer that is no code-list holder (a unit's own rule).
    if (answer && answer == VychoziCiselnik())
        return answer;
    if (!answer || (trida && answer->InheritsFrom(*trida))) {
        mCiselnik = answer;
        mBezCiselniku = !answer;
        mCiselnikPriZmene = gZmenyVlastniku;
    }
    return answer ? answer : VychoziCiselnik();
}

void TObecnyLesniPrvek::ZapomenPredVlastnikem()
{
    // Nothing below a lone element without children asked through it: its
    // first owner changes its own answers only, and the sets made on first
    // access would otherwise send every other element to ask afresh.
    if (GetOwnersCount() == 0 && IsEmpty() && GetName() != JmenoCiselNexoru) {
        mCiselnikPriZmene = 0;
        mCiselNexorPriZmene = 0;
        mBezDruhuPriZmene = 0;
    } else {
        ZapomenCiselnikyPrvku();
    }
}

void TObecnyLesniPrvek::AddOwner(TEntity *owner)
{
    ZapomenPredVlastnikem();
    TOwnerEntity::AddOwner(owner);
}

void TObecnyLesniPrvek::InsertOwner(int index, TEntity *owner)
{
    ZapomenPredVlastnikem();
    TOwnerEntity::InsertOwner(index, owner);
}

void TObecnyLesniPrvek::RemoveOwner(TEntity *owner)
{
    ZapomenCiselnikyPrvku();
    TOwnerEntity::RemoveOwner(owner);
}

void TObecnyLesniPrvek::ChildRenamed(TElement &child, const QString &oldName)
{
    TOwnerEntity::ChildRenamed(child, oldName);
    if (oldName == JmenoCiselNexoru || child.GetName() == JmenoCiselNexoru)
        ZapomenCiselnikyPrvku();
}

TOwnerEntity *TObecnyLesniPrvek::GetciselNexorOwnEnt()
{
    // The derivations ask this for every storey, up through all the owners.
    // An answer that is a forest element is kept: the owners of forest
    // elements changing (a container's coming and going among them) and a
    // child renamed to or from the name change the count.
    if (mCiselNexorPriZmene == gZmenyVlastniku)
        if (TElement *known = mCiselNexor.Get())
            return static_cast<TOwnerEntity *>(known);
    TOwnerEntity *answer = nullptr;
    if (TElement *child = PosledniDite(*this, [](TElement *e) { return e->GetName() == JmenoCiselNexoru; }))
        answer = static_cast<TOwnerEntity *>(child);
    // The owners one by one, without a list of them.
    for (int i = 0; !answer && i < GetOwnersCount(); ++i) {
        if (TObecnyLesniPrvek *owner = JakoLesniPrvek(GetOwner(i)))
            answer = owner->GetciselNexorOwnEnt();
    }
    if (JakoLesniPrvek(answer)) {
        mCiselNexor = answer;
        mCiselNexorPriZmene = gZmenyVlastniku;
    }
    return answer;
}

TOwnerEntity *TObecnyLesniPrvek::GetLHCOwnEnt()
{
    return VlastniNeboPoslednihoVlastnika<TOwnerEntity>(
        *this, QStringLiteral("TLHC"), [](TObecnyLesniPrvek &owner) { return owner.GetLHCOwnEnt(); });
}

TLesniStringListElement *TObecnyLesniPrvek::GetSeznamExportStandard()
{
    TElement *child = FindElementByName(QStringLiteral("SeznamExportStandard"));
    if (child && child->InheritsFrom(TLesniStringListElement::StaticClass()))
        return static_cast<TLesniStringListElement *>(child);
    TLesniStringListElement *answer = nullptr;
    for (TObecnyLesniPrvek *owner : LesniVlastnici(*this))
        answer = owner->GetSeznamExportStandard();
    return answer;
}

quint8 TObecnyLesniPrvek::DruhZdroje()
{
    if (mDruhZdroje != DruhZdrojeNenastaven)
        return mDruhZdroje;
    // A unit whose source says nothing would be climbed whole for every
    // code of every species line: that answer stands while no owner or
    // kind changes.
    if (mBezDruhuPriZmene == gZmenyVlastniku)
        return DruhZdrojeNenastaven;
    for (int i = 0; i < GetOwnersCount(); ++i) {
        const TObecnyLesniPrvek *owner = JakoLesniPrvek(GetOwner(i));
        if (owner && owner->mDruhZdroje != DruhZdrojeNenastaven)
            return mDruhZdroje = owner->mDruhZdroje;
    }
    for (int i = 0; i < GetOwnersCount(); ++i) {
        if (TObecnyLesniPrvek *owner = JakoLesniPrvek(GetOwner(i))) {
            const quint8 kind = owner->DruhZdroje();
            if (kind != DruhZdrojeNenastaven)
                return mDruhZdroje = kind;
        }
    }
    mBezDruhuPriZmene = gZmenyVlastniku;
    return DruhZdrojeNenastaven;
}

void TObecnyLesniPrvek::NastavDruhZdroje(quint8 value)
{
    mDruhZdroje = value;
    ZapomenCiselnikyPrvku();
}

void TObecnyLesniPrvek::VytvorVlastnosti()
{
    VytvorZakladniVlastnosti(this);
}

TObecnyLesniPrvek *TObecnyLesniPrvek::KopieJakoNovy()
{
    auto *copy = static_cast<TObecnyLesniPrvek *>(CloneElement(*this));
    if (VlastnostiPrvku(this)) {
        copy->VytvorVlastnosti();
        const TElementClass &cls = ClassType();
        for (int i = IndexPoLastIndex(cls); i < cls.PropCount(); ++i) {
            const QString &name = cls.Property(i).Name;
            NastavBarvuProperty(copy, name, BarvaProperty(this, name));
        }
    }
    copy->mRId = -1;
    copy->mVazba = -1;
    copy->mPuvodniOznaceni = NovePrvekOznaceni;
    return copy;
}

TElement *TObecnyLesniPrvek::NajdiVlastnikaTridy(const TElementClass &cls)
{
    // Every owner look-up (OwnerEtaz, OwnerLHC ...) climbs the tree, whose
    // elements have one owner each: such levels are climbed in a loop, each
    // owner's class asked once for the class and for being a forest element.
    // A forest element keeps its owner list: its links are its owners, read
    // in place rather than through two calls a level.
    const TElementClass &lesni = StaticClass();
    TObecnyLesniPrvek *prvek = this;
    while (prvek->Links().size() == 1) {
        TEntity *owner = prvek->Links().front();
        if (!owner)
            return nullptr;
        const TElementClass &trida = owner->ClassType();
        if (trida.InheritsFrom(cls))
            return owner;
        if (!trida.InheritsFrom(lesni))
            return nullptr;
        prvek = static_cast<TObecnyLesniPrvek *>(owner);
    }
    for (int i = 0; i < prvek->GetOwnersCount(); ++i) {
        TEntity *owner = prvek->GetOwner(i);
        if (owner && owner->InheritsFrom(cls))
            return owner;
    }
    // The owners one by one, without a list of them.
    for (int i = 0; i < prvek->GetOwnersCount(); ++i) {
        if (TObecnyLesniPrvek *owner = JakoLesniPrvek(prvek->GetOwner(i)))
            if (TElement *found = owner->NajdiVlastnikaTridy(cls))
                return found;
    }
    return nullptr;
}

TElement *TObecnyLesniPrvek::NadrazenaMnozina()
{
    return NajdiVlastnikaTridy(TLesniMnozina::StaticClass());
}

void TObecnyLesniPrvek::SmazPrvkyTridy(const TElementClass &cls, const TElement *krome)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;
        TElement *child = GetElement(i);
        if (child && child != krome && child->InheritsFrom(cls))
            FreeElementAt(i);
    }
}

qint32 TObecnyLesniPrvek::SectiPropertu(const QString &prop)
{
    TSumaPodleProperty sum;
    sum.SetPropertaStr(prop);
    sum.SetInput(this);
    sum.Execute();
    return platform::text::roundHalfEvenToInt32(sum.Suma());
}

QString TObecnyLesniPrvek::SpojRetezceProperty(const QString &prop, const QString &separator)
{
    TSumRetezecPodleProperty join;
    join.SetPropertaStr(prop);
    join.SetOddelovac(separator);
    join.SetInput(this);
    join.Execute();
    return join.Retezec();
}

void TObecnyLesniPrvek::VyberPodleHodnoty(const QString &prop, const QString &value, TEntity *target)
{
    if (!target)
        return;
    const int count = GetCount();
    for (int i = 0; i < count && i < GetCount(); ++i) {
        TElement *child = GetElement(i);
        if (child && child->HasProperty(prop) && StejneHodnoty(child->GetPropertyAsString(prop), value))
            target->SetNextElement(child);
    }
}

void TObecnyLesniPrvek::ZrusEditaciRekurz()
{
    mBylEditovan = false;
    ProLesniDeti(*this, [](TObecnyLesniPrvek &child) {
        child.ZrusEditaciRekurz();
        return false;
    });
}

void TObecnyLesniPrvek::VynulujBarvy()
{
    VsechnyBarvyNaInfoBk(VlastnostiPrvku(this));
}

// ------------------------------------------------------------ free helpers

TEntity *VychoziCiselnik()
{
    return static_cast<TEntity *>(gVychoziCiselnik.Get());
}

void NastavVychoziCiselnik(TEntity *ciselnik)
{
    gVychoziCiselnik = ciselnik;
    ZapomenCiselnikyPrvku();
}

void ZapomenCiselnikyPrvku()
{
    ++gZmenyVlastniku;
}

TIntegerListElement *VytvorSeznamHodnotProperty(TEntity *element, const QString &prop)
{
    if (!element)
        return nullptr;
    auto *list = new TIntegerListElement;
    TVytvorSeznamPodleProperty collect;
    collect.SetPropertaStr(prop);
    collect.SetOutput(list);
    collect.SetInput(element);
    collect.Execute();
    if (element->InheritsFrom(TObecnyLesniPrvek::StaticClass()))
        static_cast<TObecnyLesniPrvek *>(element)->PridejPomocneDite(list);
    else
        element->SetNextElement(list);
    return list;
}

int PocetOznacenych(TEntity *entity)
{
    if (!entity)
        return 0;
    int count = 0;
    for (int i = 0; i < entity->GetCount(); ++i) {
        TObecnyLesniPrvek *child = JakoLesniPrvek(entity->GetElement(i));
        if (child && child->Oznaceny())
            ++count;
    }
    return count;
}

bool JeVSeznamuExportuSAno(TObecnyLesniPrvek *element, const QString &name)
{
    TLesniStringListElement *list = element ? element->GetSeznamExportStandard() : nullptr;
    if (!list)
        return false;
    list->SetAktualniPolozka(name);
    return list->AktualniJeVSeznamuAMaAno();
}

void UvolniVsechnyPotomky(TEntity *element)
{
    if (!element)
        return;
    for (int i = element->GetCount() - 1; i >= 0; --i) {
        if (i >= element->GetCount())
            continue;
        TElement *child = element->GetElement(i);
        if (!child)
            continue;
        if (TObecnyLesniPrvek *forest = JakoLesniPrvek(child)) {
            const TWeakElement watch(forest);
            UvolniVsechnyPotomky(forest);
            if (!watch.Get())
                continue;
        }
        element->FreeElement(child);
    }
}
