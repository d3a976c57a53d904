#pragma once

#include "framework/elements/Elements.h"

#include <QList>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

// The base of the forest data model: the general forest element, from which
// every stand-data class derives, and the forest set, a typed container whose
// elements are named by the set's prefix, a blank and their short name.

class TIntegerListElement;
class TLesniStringListElement;
class TVlastnostiMN;

/// The designation of an element created since loading, not read from a table.
inline const QString NovePrvekOznaceni = QStringLiteral("+-=+-=");
/// The source kind of an element whose tree set none.
constexpr quint8 DruhZdrojeNenastaven = 7;

/// A three-way choice: yes, no, or decided by the data.
enum class TAnoNeRozhodniSeSam : quint8 { Ano, Ne, RozhodniSeSam };

/// A text as the name indexes of sets key by it, with its hash made once:
/// a look-up compares hashes before texts and never hashes a stored key
/// again, so a large index costs no walk through the stored texts. The hash
/// is FNV-1a over the characters: Qt's hash of texts resists hostile input
/// and costs more than a whole look-up of a short name.
struct TKlicTextu
{
    explicit TKlicTextu(QString text);
    QString Text;
    std::size_t Hash = 0;
    friend bool operator==(const TKlicTextu &a, const TKlicTextu &b) { return a.Hash == b.Hash && a.Text == b.Text; }
};

/// The hash of the name indexes of sets: the key's own.
struct THashTextu
{
    [[nodiscard]] std::size_t operator()(const TKlicTextu &klic) const noexcept { return klic.Hash; }
};

/// First index and number of a run of equal values in a sorted set.
struct TRozsah
{
    int First = 0;
    int Count = 0;
    bool operator==(const TRozsah &) const = default;
};

class TObecnyLesniPrvek : public TOwnerEntity
{
    NEXOR_CLASS(TObecnyLesniPrvek)
public:
    TObecnyLesniPrvek();
    ~TObecnyLesniPrvek() override;

    [[nodiscard]] const QString &Puvodni_oznaceni() const { return mPuvodniOznaceni; }
    void SetPuvodni_oznaceni(const QString &value) { mPuvodniOznaceni = value; }
    [[nodiscard]] qint32 RId() const { return mRId; }
    void SetRId(qint32 value) { mRId = value; }
    [[nodiscard]] qint32 Vazba() const { return mVazba; }
    void SetVazba(qint32 value) { mVazba = value; }
    [[nodiscard]] bool BylNoveVytvoren() const { return mPuvodniOznaceni == NovePrvekOznaceni; }
    [[nodiscard]] bool BylEditovan() const { return mBylEditovan; }
    void SetBylEditovan(bool value) { mBylEditovan = value; }
    /// The element or any forest element below it was edited or created since loading.
    [[nodiscard]] bool BylEditovanNeboNoveVytvorenRekurz();
    /// Loading derived values of it that its rows do not hold yet (entry
    /// colours): no change of the user's, so nobody is asked about it, but
    /// written with the next save of its compartment.
    [[nodiscard]] bool PrepoctenNactenim() const { return mPrepoctenNactenim; }
    void SetPrepoctenNactenim(bool value) { mPrepoctenNactenim = value; }
    [[nodiscard]] bool Oznaceny() const { return mOznaceny; }
    void SetOznaceny(bool value) { mOznaceny = value; }
    [[nodiscard]] const QString &Historie() const { return mHistorie; }
    /// Integer property "LHC_KOD" of LHCOwnEnt; -1 without one.
    [[nodiscard]] qint32 LHC_KODOwnEnt();

    /// Whether elements were deleted directly below; false here.
    [[nodiscard]] virtual bool GetMaSmazany();
    /// False for a new element; else GetMaSmazany here or below.
    [[nodiscard]] virtual bool GetMaSmazanyRekurz();
    /// The unit's code-list holder: the last direct child of the registered
    /// class "tciselnik", else the first owner's answer, else VychoziCiselnik().
    [[nodiscard]] virtual TEntity *GetCiselnik();
    /// A change of owners forgets the code-list holders found through them.
    void AddOwner(TEntity *owner) override;
    void InsertOwner(int index, TEntity *owner) override;
    void RemoveOwner(TEntity *owner) override;
    /// A child named "CiselNexor" before or after forgets the containers found.
    void ChildRenamed(TElement &child, const QString &oldName) override;
    /// The code-list container: the last direct child named "CiselNexor",
    /// else the first owner's non-nil answer.
    [[nodiscard]] virtual TOwnerEntity *GetciselNexorOwnEnt();
    /// The unit root: the last direct child named "TLHC", else the answer of
    /// the last forest owner (nil included).
    [[nodiscard]] virtual TOwnerEntity *GetLHCOwnEnt();
    /// The child "SeznamExportStandard", else the answer of the last forest owner.
    [[nodiscard]] virtual TLesniStringListElement *GetSeznamExportStandard();
    /// The source kind, inherited from the owners while this element has none.
    [[nodiscard]] virtual quint8 DruhZdroje();
    /// Set by the management unit when it opens a data folder.
    void NastavDruhZdroje(quint8 value);
    /// Creates the property descriptors: one per published property after LastIndex.
    virtual void VytvorVlastnosti();
    /// A copy marked as new (RId and Vazba -1, colours copied); the caller owns it.
    [[nodiscard]] virtual TObecnyLesniPrvek *KopieJakoNovy();

    /// Appends a child that is not one of a set's elements (descriptor set,
    /// value lists), past the set's class check.
    virtual void PridejPomocneDite(TElement *child);

    /// The remembered descriptor set; nil when it was never made or is gone.
    [[nodiscard]] TVlastnostiMN *PametVlastnosti() const;
    void ZapamatujVlastnosti(TVlastnostiMN *set);

    /// The nearest owner of class `cls`: direct owners first, then theirs.
    [[nodiscard]] TElement *NajdiVlastnikaTridy(const TElementClass &cls);
    /// The set that holds the element.
    [[nodiscard]] TElement *NadrazenaMnozina();
    /// Frees every direct child of class `cls`, last to first, except `krome`.
    void SmazPrvkyTridy(const TElementClass &cls, const TElement *krome = nullptr);
    /// Sum of the property over the element and its subtree, rounded half to even.
    [[nodiscard]] qint32 SectiPropertu(const QString &prop);
    /// The distinct texts of the property over the subtree, joined by `separator`.
    [[nodiscard]] QString SpojRetezceProperty(const QString &prop, const QString &separator);
    /// Adds to `target` every child whose property equals `value`.
    void VyberPodleHodnoty(const QString &prop, const QString &value, TEntity *target);
    /// The same in a set sorted ascending by the text property (binary search).
    void VyberSerazenePodleHodnoty(const QString &prop, const QString &value, TEntity *target);
    /// In a set sorted ascending by the integer property: the run of `value`,
    /// or its insertion index with Count 0.
    [[nodiscard]] TRozsah RozsahSerazenychPodleCisla(const QString &prop, qint32 value);
    /// Clears BylEditovan here and in every forest element below.
    void ZrusEditaciRekurz();
    /// Every descriptor's colour becomes clInfoBk.
    void VynulujBarvy();

protected:
    void SetHistorie(const QString &value) { mHistorie = value; }

private:
    /// Before an owner is added: the caches that the move can make wrong
    /// are forgotten.
    void ZapomenPredVlastnikem();

    TWeakElement mVlastnosti;
    /// GetCiselnik's answer and the count of owner changes it was found at;
    /// mBezCiselniku when no holder was found then.
    TWeakElement mCiselnik;
    quint64 mCiselnikPriZmene = 0;
    /// GetciselNexorOwnEnt's answer, a forest element, and the count it was found at.
    TWeakElement mCiselNexor;
    quint64 mCiselNexorPriZmene = 0;
    /// The count of owner changes at which no owner had a source kind.
    quint64 mBezDruhuPriZmene = 0;
    quint8 mDruhZdroje = DruhZdrojeNenastaven;
    bool mBezCiselniku = false;
    bool mOznaceny = true;
    bool mBylEditovan = false;
    bool mPrepoctenNactenim = false;
    QString mPuvodniOznaceni;
    qint32 mRId = 0;
    qint32 mVazba = 0;
    QString mHistorie;
};

/// A typed set: it accepts instances of one element class and names them by
/// its prefix. Look-ups by name go through an index that follows adds,
/// removals and renames, so filling a set stays linear.
class TLesniMnozina : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TLesniMnozina)
public:
    TLesniMnozina();
    /// A set of `elementClass` whose elements carry `prefix`.
    TLesniMnozina(const TElementClass &elementClass, const QString &prefix);
    ~TLesniMnozina() override;

    [[nodiscard]] const TElementClass *TridaPrvku() const { return mTridaPrvku; }
    void NastavTriduPrvku(const TElementClass *cls) { mTridaPrvku = cls; }

    /// The cursor; nil when none or when its element was freed.
    [[nodiscard]] TElement *AktualniPrvek() const { return mAktualniPrvek.Get(); }
    /// Cursor setter: remembers the short name current before.
    void SetAktualniPrvek(TElement *element);
    /// Index of the cursor among the children, -1 when it is none; 0 without cursor.
    [[nodiscard]] int PoradiAktualnihoPrvku();
    /// Short name of the current element; "PrvekNeni" when there is none in the set.
    [[nodiscard]] QString JmenoAktualnihoPrvku();
    /// Cursor := the element of that short name (nil when none).
    virtual void SetJmenoAktualnihoPrvku(const QString &name);
    /// Short name of the element current before the last cursor change.
    [[nodiscard]] const QString &JmenoStarehoPrvku() const;
    void SetJmenoStarehoPrvku(const QString &value);
    /// That name as held and the length of the prefix still to cut from it
    /// (0 when cut): a backup copies and puts back both without cutting.
    [[nodiscard]] std::pair<QString &, int &> StaryPrvekJakJeDrzen() const
    {
        return {mJmenoStarehoPrvku, mOdriznoutZeStarehoPrvku};
    }
    /// The cursor; a set without one finds or creates the element "Vzdy".
    [[nodiscard]] TElement *AktualniPrvekVzdy();
    /// The cursor; without one the first child, or "Vzdy" in an empty set.
    [[nodiscard]] TElement *AktualniPrvekVzdyN();
    /// The cursor; without one the last child; nil in an empty set.
    [[nodiscard]] TElement *AktualniPrvekKdyzJe();

    /// Creates the element of that short name unless it exists (then the cursor is nil).
    virtual void SetNovyPrvek(const QString &name);
    /// Always creates a new element of that short name.
    virtual void SetNovyPrvekVzdy(const QString &name);
    /// New elements of these full names, as SetNovyPrvekVzdy one after
    /// another leaves the set (the last one current), without making each
    /// current on the way.
    void PridejNovePrvky(const QList<QString> &fullNames);
    /// Selects the element of that short name, creating it when missing.
    virtual void SetNovyNeboAktualniPrvek(const QString &name);
    /// Number of children of the element class.
    [[nodiscard]] virtual int PocetPrvku();

    [[nodiscard]] bool NechavatJenJedenPrvek() const { return mNechavatJenJedenPrvek; }
    void SetNechavatJenJedenPrvek(bool value) { mNechavatJenJedenPrvek = value; }
    [[nodiscard]] const QString &PredponaName() const { return mPredponaName; }
    void SetPredponaName(const QString &value) { mPredponaName = value; }
    [[nodiscard]] const QString &AdresaNexu() const { return mAdresaNexu; }
    void SetAdresaNexu(const QString &value) { mAdresaNexu = value; }
    [[nodiscard]] bool KontrolovatSdileni() const { return mKontrolovatSdileni; }
    void SetKontrolovatSdileni(bool value) { mKontrolovatSdileni = value; }
    [[nodiscard]] bool PouzeCteni() const { return mPouzeCteni; }
    /// Switches between read-only and writable; a set that takes part in the
    /// shared-use lock takes the lock entry to become writable, asking before
    /// it takes over another user's entry, and gives it back when it becomes
    /// read-only again.
    virtual void SetPouzeCteni(bool value);
    /// Gives back the lock entry when this user holds it.
    void UvolniSdileni();

    /// Adds an element of the element class, prefixing its name; refuses others.
    void SetNextElement(TElement *element) override;
    void InsertElement(int index, TElement *element) override;
    void PutElement(int index, TElement *element) override;
    /// The first child of that name without regard to case, through the index.
    [[nodiscard]] TElement *FindElementByName(const QString &name) override;
    void ChildRenamed(TElement &child, const QString &oldName) override;
    void PridejPomocneDite(TElement *child) override;

    /// Frees every child and clears the cursor.
    void Vyprazdni();
    /// The first child with the greatest value of the property; nil for an empty set.
    [[nodiscard]] TElement *PrvekSMaxHodnotou(const QString &prop);
    [[nodiscard]] double SumaProperty(const QString &prop);
    /// The non-blank values joined by `separator`.
    [[nodiscard]] QString SpojHodnotyProperty(const QString &prop, const QString &separator);
    void NastavPropertuVsem(const QString &prop, const QString &value);
    /// Writes the pieces of `text` into the property of the children in
    /// order, creating children as needed.
    void RozdelDoPrvku(const QString &prop, QString text, const QString &separator);
    void RozdelJmenaDoPrvku(const QString &text, const QString &separator);
    void SeradPodleRetezce(const QString &prop, bool ascending);
    void SeradPodleCisla(const QString &prop, bool ascending);
    [[nodiscard]] bool ObsahujePrvek(const TElement *element) const;
    [[nodiscard]] bool AktualniPrvekJeVMnozine() const;
    /// Cursor to the next child; stays on the last one.
    void DalsiPrvek();
    /// Cursor to the previous child; stays on the first one.
    void PredchoziPrvek();
    /// Value of `valueProp` of the last child whose `keyProp` equals
    /// `keyValue`; "*" without match, "*0" for an empty set.
    [[nodiscard]] QString HodnotaPodleKlice(const QString &keyProp, const QString &keyValue,
                                            const QString &valueProp);
    /// The current element when it matches, else the last matching child.
    [[nodiscard]] TElement *PrvekPodleHodnotyProperty(const QString &prop, const QString &value);
    [[nodiscard]] int PocetPrvkuSHodnotou(const QString &prop, const QString &value);
    [[nodiscard]] bool ExistujePrvekSHodnotou(const QString &prop, const QString &value);
    /// The first child becomes current here and in every forest set below.
    void NastavPrvniAktualniRekurz();
    /// Binary search in a set sorted ascending by the text property: the
    /// index of the last value not greater than `key`, 0 when all are
    /// greater, -1 for an empty set.
    [[nodiscard]] int NajdiPoziciRetezce(const QString &prop, const QString &key);
    [[nodiscard]] int NajdiPoziciCisla(const QString &prop, qint32 key);

private:
    class TIndexJmen;
    /// The child named `name` exactly as FindElementByName finds it.
    TElement *NajdiPodleKratkehoJmena(const QString &name);
    /// The full name of a child of that short name: the prefix, a space, the name.
    [[nodiscard]] QString PlneJmeno(QStringView name) const;
    /// The full name of `aktualni`; none when the set does not hold it.
    [[nodiscard]] std::optional<QString> PlneJmenoPrvku(TElement *aktualni);
    /// The name of the element current before a cursor change, `aktualni`,
    /// kept for JmenoStarehoPrvku.
    void ZapamatujStaryPrvek(TElement *aktualni);
    /// The same for a child the set is known to hold.
    void ZapamatujJmenoPrvku(TElement &prvek);
    TElement *VytvorPrvek(const QString &name);
    /// Enters a new or renamed child into the name index, once there is one.
    void Zaindexuj(TElement *element);
    /// The name index of the children as they are now.
    void PostavIndex();
    void Serad(const QString &prop, bool ascending, bool byNumber);

    TWeakElement mAktualniPrvek;
    QString mAdresaNexu;
    bool mKontrolovatSdileni = false;
    bool mPouzeCteni = false;
    QString mPredponaName;
    /// While mOdriznoutZeStarehoPrvku is positive, the full name of the
    /// element current before, cut to its short name when first read: the
    /// cursor moves on every element a load adds, the name is rarely read.
    mutable QString mJmenoStarehoPrvku;
    bool mNechavatJenJedenPrvek = false;
    mutable int mOdriznoutZeStarehoPrvku = 0;
    const TElementClass *mTridaPrvku = nullptr;
    /// Built by the first look-up by name.
    std::unique_ptr<TIndexJmen> mIndex;
};

/// The elements of class E held directly by `set`, in order: helper children
/// (descriptor sets and the like) are left out, a nil set gives none.
template <class E> QList<E *> PrvkyMnoziny(TEntity *set)
{
    QList<E *> result;
    if (set)
        result.reserve(set->GetCount());
    for (int i = 0; set && i < set->GetCount(); ++i) {
        TElement *element = set->GetElement(i);
        if (element && element->InheritsFrom(E::StaticClass()))
            result.append(static_cast<E *>(element));
    }
    return result;
}

template <class E> QList<E *> PrvkyMnoziny(TEntity &set) { return PrvkyMnoziny<E>(&set); }

/// The plain child set S of `owner` if it has one; nil otherwise (nothing is
/// made: a walk over every element asks for sets most elements lack).
template <class S> S *ExistujiciMnozina(TElement *owner)
{
    if (!owner)
        return nullptr;
    TElement *found = static_cast<TEntity *>(owner)->FindElementByName(S::StaticClass().ClassName());
    return found && found->InheritsFrom(S::StaticClass()) ? static_cast<S *>(found) : nullptr;
}

/// The program-wide default code-list holder that GetCiselnik falls back
/// on; nil until a program sets it (a weak reference).
[[nodiscard]] TEntity *VychoziCiselnik();
void NastavVychoziCiselnik(TEntity *ciselnik);
/// Forgets the code-list holders the elements found and the source kinds
/// they did not find: a holder gained or lost an owner, or a kind was set.
void ZapomenCiselnikyPrvku();

/// Runs TVytvorSeznamPodleProperty over `element` into a new integer list,
/// which is appended to the element and returned.
TIntegerListElement *VytvorSeznamHodnotProperty(TEntity *element, const QString &prop);
/// Number of children whose display mark Oznaceny is set.
[[nodiscard]] int PocetOznacenych(TEntity *entity);
/// Whether item `name` of the element's export list is there with "ANO".
[[nodiscard]] bool JeVSeznamuExportuSAno(TObecnyLesniPrvek *element, const QString &name);
/// Frees every child, last to first, each forest element emptied first.
void UvolniVsechnyPotomky(TEntity *element);
