#include "forest/model/obec/ELesObec.h"

#include "forest/model/obec/ELesObecPomocne.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"
#include "framework/elements/ElementsMessages.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const QString PrvekNeni = QStringLiteral("PrvekNeni");
const QString Vzdy = QStringLiteral("Vzdy");

/// A name as the set's index keys it, hashed and compared without regard to
/// case as FindElementByName compares. A name in plain ASCII (all the names
/// the programs give) is kept as it is and hashed by its lower-case form, so
/// that neither a look-up nor an entry folds or copies it; any other name is
/// folded first. Both hash the folded characters, so the two agree.
struct TKlicJmena
{
    explicit TKlicJmena(const QString &name) : Text(name), Hash(14695981039346656037ull)
    {
        const auto ascii = [](QChar c) { return c.unicode() < 0x80; };
        if (!std::all_of(Text.cbegin(), Text.cend(), ascii))
            Text = Text.toCaseFolded();
        for (const QChar c : std::as_const(Text)) {
            const char16_t u = c.unicode();
            Hash = (Hash ^ (u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u)) * 1099511628211ull;
        }
    }
    QString Text;
    std::size_t Hash;
    friend bool operator==(const TKlicJmena &a, const TKlicJmena &b)
    {
        return a.Hash == b.Hash && SameTextIgnoringCase(a.Text, b.Text);
    }
};

struct THashJmena
{
    [[nodiscard]] std::size_t operator()(const TKlicJmena &klic) const noexcept { return klic.Hash; }
};

/// In a set with children the first becomes current; then the same in every
/// forest element below. The classes come from the caller: the walk visits
/// every element of a compartment after each load.
void PrvniAktualniRekurz(TObecnyLesniPrvek &element, const TElementClass &mnozina, const TElementClass &prvek)
{
    // Making a child current changes no child list.
    const int count = element.GetCount();
    if (count > 0 && element.InheritsFrom(mnozina))
        static_cast<TLesniMnozina &>(element).SetAktualniPrvek(element.GetElement(0));
    for (int i = 0; i < count; ++i) {
        TElement *child = element.GetElement(i);
        if (child && child->InheritsFrom(prvek))
            PrvniAktualniRekurz(static_cast<TObecnyLesniPrvek &>(*child), mnozina, prvek);
    }
}

} // namespace

TKlicTextu::TKlicTextu(QString text) : Text(std::move(text)), Hash(14695981039346656037ull)
{
    for (const QChar c : Text)
        Hash = (Hash ^ c.unicode()) * 1099511628211ull;
}

/// Children by name. Entries are weak and checked on every look-up (still a
/// child, still of that name), so removals need no bookkeeping; adds and
/// renames enter the new name.
class TLesniMnozina::TIndexJmen
{
public:
    void Pridej(TElement *element)
    {
        std::vector<TWeakElement> &entries = mPodleJmena[TKlicJmena(element->GetName())];
        for (const TWeakElement &entry : entries) {
            if (entry.Get() == element)
                return;
        }
        entries.emplace_back(element);
        ++mZaznamu;
    }

    /// The child of that name with the lowest index; nil when none.
    TElement *Najdi(TLesniMnozina &set, const QString &name)
    {
        const auto it = mPodleJmena.find(TKlicJmena(name));
        if (it == mPodleJmena.end())
            return nullptr;
        std::vector<TWeakElement> &entries = it->second;
        QList<TElement *> found;
        for (auto entry = entries.begin(); entry != entries.end();) {
            TElement *element = entry->Get();
            if (!element || !ElementHasName(element, name) || !set.ObsahujePrvek(element)) {
                entry = entries.erase(entry);
                --mZaznamu;
                continue;
            }
            found.append(element);
            ++entry;
        }
        if (entries.empty())
            mPodleJmena.erase(it);
        if (found.size() <= 1)
            return found.value(0);
        // Equal names: the first in index order, as a scan would find it.
        return *std::min_element(found.cbegin(), found.cend(), [&set](TElement *a, TElement *b) {
            return set.IndexOfElement(a) < set.IndexOfElement(b);
        });
    }

    /// Whether stale entries outweigh the children, so a rebuild pays off.
    [[nodiscard]] bool Prerostly(int children) const { return mZaznamu > 2 * children + 64; }

private:
    std::unordered_map<TKlicJmena, std::vector<TWeakElement>, THashJmena> mPodleJmena;
    qsizetype mZaznamu = 0;
};

NEXOR_IMPLEMENT_CLASS(TLesniMnozina, TObecnyLesniPrvek, "ELesObec")

void TLesniMnozina::DeclareProperties(TPropertyBuilder<TLesniMnozina> &p)
{
    using T = TLesniMnozina;
    p.Integer("PoradiAktualnihoPrvku", &T::PoradiAktualnihoPrvku).NotStored();
    p.String("JmenoAktualnihoPrvku", &T::JmenoAktualnihoPrvku, &T::SetJmenoAktualnihoPrvku).NotStored();
    p.String("JmenoStarehoPrvku", &T::JmenoStarehoPrvku, &T::SetJmenoStarehoPrvku);
    p.Element<TElement>("AktualniPrvek", &T::AktualniPrvek, &T::SetAktualniPrvek).NotStored();
    p.Element<TElement>("AktualniPrvekVzdy", &T::AktualniPrvekVzdy).NotStored();
    p.Element<TElement>("AktualniPrvekVzdyN", &T::AktualniPrvekVzdyN).NotStored();
    p.Element<TElement>("AktualniPrvekKdyzJe", &T::AktualniPrvekKdyzJe).NotStored();
    p.String("NovyPrvek", nullptr, &T::SetNovyPrvek).NotStored();
    p.String("NovyPrvekVzdy", nullptr, &T::SetNovyPrvekVzdy).NotStored();
    p.String("NovyNeboAktualniPrvek", nullptr, &T::SetNovyNeboAktualniPrvek).NotStored();
    p.Integer("PocetPrvku", &T::PocetPrvku).NotStored();
    p.Boolean("NechavatJenJedenPrvek", FieldOf(&T::mNechavatJenJedenPrvek));
    p.String("PredponaName", FieldOf(&T::mPredponaName));
    // The set's file: the shared-use lock is written beside it.
    p.String("AdresaNexu", FieldOf(&T::mAdresaNexu)).TrustedOnly();
    p.Boolean("KontrolovatSdileni", FieldOf(&T::mKontrolovatSdileni));
    // Writing it takes or frees that lock.
    p.Boolean("PouzeCteni", &T::PouzeCteni, &T::SetPouzeCteni).NotStored().TrustedOnly();
}

TLesniMnozina::TLesniMnozina()
{
    SetHistorie(QStringLiteral("h"));
}

TLesniMnozina::TLesniMnozina(const TElementClass &elementClass, const QString &prefix) : TLesniMnozina()
{
    mTridaPrvku = &elementClass;
    mPredponaName = prefix;
}

TLesniMnozina::~TLesniMnozina()
{
    // The children go while this object is still a set, so that their
    // removal never reaches an index that is already gone.
    FreeAll();
}

void TLesniMnozina::SetAktualniPrvek(TElement *element)
{
    ZapamatujStaryPrvek(AktualniPrvek());
    mAktualniPrvek = element;
}

void TLesniMnozina::ZapamatujStaryPrvek(TElement *aktualni)
{
    if (ObsahujePrvek(aktualni))
        ZapamatujJmenoPrvku(*aktualni);
    else
        SetJmenoStarehoPrvku(PrvekNeni);
}

void TLesniMnozina::ZapamatujJmenoPrvku(TElement &prvek)
{
    try {
        mJmenoStarehoPrvku = prvek.GetName();
        mOdriznoutZeStarehoPrvku = int(mPredponaName.size()) + 1;
    } catch (const std::exception &error) {
        ReportFailure(ClassName(), error, this);
        SetJmenoStarehoPrvku(PrvekNeni);
    }
}

const QString &TLesniMnozina::JmenoStarehoPrvku() const
{
    if (mOdriznoutZeStarehoPrvku > 0) {
        mJmenoStarehoPrvku = mJmenoStarehoPrvku.mid(mOdriznoutZeStarehoPrvku);
        mOdriznoutZeStarehoPrvku = 0;
    }
    return mJmenoStarehoPrvku;
}

void TLesniMnozina::SetJmenoStarehoPrvku(const QString &value)
{
    mJmenoStarehoPrvku = value;
    mOdriznoutZeStarehoPrvku = 0;
}

int TLesniMnozina::PoradiAktualnihoPrvku()
{
    TElement *current = AktualniPrvek();
    return current ? IndexOfElement(current) : 0;
}

QString TLesniMnozina::JmenoAktualnihoPrvku()
{
    const std::optional<QString> plne = PlneJmenoPrvku(AktualniPrvek());
    return plne ? plne->mid(mPredponaName.size() + 1) : PrvekNeni;
}

std::optional<QString> TLesniMnozina::PlneJmenoPrvku(TElement *aktualni)
{
    if (!ObsahujePrvek(aktualni))
        return std::nullopt;
    try {
        return aktualni->GetName();
    } catch (const std::exception &error) {
        ReportFailure(ClassName(), error, this);
        return std::nullopt;
    }
}

QString TLesniMnozina::PlneJmeno(QStringView name) const
{
    // Made in one allocation of the final size: every new child is named so.
    QString full(mPredponaName.size() + 1 + name.size(), Qt::Uninitialized);
    QChar *out = std::copy(mPredponaName.cbegin(), mPredponaName.cend(), full.data());
    *out++ = u' ';
    std::copy(name.cbegin(), name.cend(), out);
    return full;
}

TElement *TLesniMnozina::NajdiPodleKratkehoJmena(const QString &name)
{
    return FindElementByName(PlneJmeno(name));
}

void TLesniMnozina::SetJmenoAktualnihoPrvku(const QString &name)
{
    SetAktualniPrvek(NajdiPodleKratkehoJmena(name));
}

TElement *TLesniMnozina::AktualniPrvekVzdy()
{
    if (!AktualniPrvek())
        SetNovyNeboAktualniPrvek(Vzdy);
    return AktualniPrvek();
}

TElement *TLesniMnozina::AktualniPrvekVzdyN()
{
    if (!AktualniPrvek()) {
        if (GetCount() == 0)
            SetNovyNeboAktualniPrvek(Vzdy);
        else
            mAktualniPrvek = GetElement(0);
    }
    return AktualniPrvek();
}

TElement *TLesniMnozina::AktualniPrvekKdyzJe()
{
    if (GetCount() == 0) {
        mAktualniPrvek = nullptr;
        return nullptr;
    }
    if (!AktualniPrvek())
        mAktualniPrvek = GetElement(GetLastIndex());
    return AktualniPrvek();
}

TElement *TLesniMnozina::VytvorPrvek(const QString &name)
{
    if (!mTridaPrvku || !mTridaPrvku->CanCreate()) {
        platform::ui::interaction().message(
            QStringLiteral("Množina \"%1\" nemá třídu prvků, prvek \"%2\" nelze vytvořit.").arg(GetName(), name));
        return nullptr;
    }
    TElement *element = mTridaPrvku->Create();
    element->SetName(name);
    return element;
}

void TLesniMnozina::SetNovyPrvek(const QString &name)
{
    const QString fullName = PlneJmeno(name);
    if (FindElementByName(fullName)) {
        SetAktualniPrvek(nullptr);
        return;
    }
    if (TElement *element = VytvorPrvek(fullName)) {
        SetNextElement(element);
        // Attached, it is current already; refused, it becomes current all the same.
        if (AktualniPrvek() != element)
            SetAktualniPrvek(element);
    }
}

void TLesniMnozina::SetNovyPrvekVzdy(const QString &name)
{
    // SetNextElement makes the element current; made current before it is
    // attached, the element would be searched for among all the children,
    // and a list set built this way would grow in quadratic time.
    if (TElement *element = VytvorPrvek(name))
        SetNextElement(element);
}

void TLesniMnozina::PridejNovePrvky(const QList<QString> &fullNames)
{
    if (mNechavatJenJedenPrvek) {
        for (const QString &name : fullNames)
            SetNovyPrvekVzdy(name);
        return;
    }
    // Making each current would give every one a handle and its short name
    // only for the next to replace them.
    TElement *last = nullptr;
    for (const QString &name : fullNames) {
        TElement *element = VytvorPrvek(name);
        if (!element)
            return;
        if (!ZacinaNa(element->GetName(), mPredponaName))
            element->SetName(PlneJmeno(element->GetName()));
        TObecnyLesniPrvek::SetNextElement(element);
        Zaindexuj(element);
        last = element;
    }
    if (last) {
        mAktualniPrvek = last;
        SetAktualniPrvek(last);
    }
}

void TLesniMnozina::SetNovyNeboAktualniPrvek(const QString &name)
{
    SetJmenoAktualnihoPrvku(name);
    if (!AktualniPrvek())
        SetNovyPrvek(name);
}

int TLesniMnozina::PocetPrvku()
{
    return mTridaPrvku ? CountOfClass(*mTridaPrvku) : 0;
}

void TLesniMnozina::SetNextElement(TElement *element)
{
    if (!element)
        return;
    if (!mTridaPrvku || !element->InheritsFrom(*mTridaPrvku)) {
        platform::ui::interaction().message(QStringLiteral("Prvek \"%1\" neni typem pro mnozinu \"%2\"")
                                                .arg(element->GetName(), GetName()));
        // An element that nobody holds would be lost: the caller keeps it.
        return;
    }
    // Current while it is attached; the name of the element current before
    // is not kept, as the call at the end replaces it by this one's anyway.
    mAktualniPrvek = element;
    if (!ZacinaNa(element->GetName(), mPredponaName))
        element->SetName(PlneJmeno(element->GetName()));
    if (mNechavatJenJedenPrvek) {
        // The element held already (a stored file may list it twice) stays:
        // only the others go, and it is not attached a second time.
        SmazPrvkyTridy(*mTridaPrvku, element);
        if (ObsahujePrvek(element)) {
            SetAktualniPrvek(element);
            return;
        }
    }
    TObecnyLesniPrvek::SetNextElement(element);
    Zaindexuj(element);
    // SetAktualniPrvek(element) with the cursor on it already: its name is
    // the one kept, and the cursor need not be looked up and set again, nor
    // whether the set holds the element it has just attached.
    ZapamatujJmenoPrvku(*element);
}

void TLesniMnozina::PridejPomocneDite(TElement *child)
{
    TObecnyLesniPrvek::PridejPomocneDite(child);
    if (child)
        Zaindexuj(child);
}

void TLesniMnozina::InsertElement(int index, TElement *element)
{
    TObecnyLesniPrvek::InsertElement(index, element);
    if (element && IndexOfElement(element) >= 0)
        Zaindexuj(element);
}

void TLesniMnozina::PutElement(int index, TElement *element)
{
    TObecnyLesniPrvek::PutElement(index, element);
    if (element)
        Zaindexuj(element);
}

void TLesniMnozina::PostavIndex()
{
    mIndex = std::make_unique<TIndexJmen>();
    for (int i = 0; i < GetCount(); ++i) {
        if (TElement *child = GetElement(i))
            mIndex->Pridej(child);
    }
}

void TLesniMnozina::Zaindexuj(TElement *element)
{
    // Until the first look-up by name there is no index to keep: a set that
    // is only filled and walked never pays for one.
    if (!mIndex)
        return;
    if (mIndex->Prerostly(GetCount()))
        PostavIndex();
    else
        mIndex->Pridej(element);
}

TElement *TLesniMnozina::FindElementByName(const QString &name)
{
    // A few children are compared faster than an index is built and kept:
    // most sets of a compartment hold a handful. The same children count as
    // the index counts them.
    constexpr int kBezIndexu = 16;
    if (!mIndex) {
        const int pocet = GetCount();
        if (pocet <= kBezIndexu) {
            for (int i = 0; i < pocet; ++i) {
                TElement *child = GetElement(i);
                if (ElementHasName(child, name) && ObsahujePrvek(child))
                    return child;
            }
            return nullptr;
        }
        PostavIndex();
    }
    return mIndex->Najdi(*this, name);
}

void TLesniMnozina::ChildRenamed(TElement &child, const QString &oldName)
{
    TObecnyLesniPrvek::ChildRenamed(child, oldName);
    if (ObsahujePrvek(&child))
        Zaindexuj(&child);
}

void TLesniMnozina::Vyprazdni()
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (i < GetCount())
            FreeElementAt(i);
    }
    SetAktualniPrvek(nullptr);
}

bool TLesniMnozina::ObsahujePrvek(const TElement *element) const
{
    // Without a scan where the element keeps its owner list: cursor moves
    // and look-ups ask this all the time.
    if (!element)
        return false;
    if (element->IsOwnedBy(this))
        return true;
    return element->GetOwnersCount() == 0 && IndexOfElement(element) >= 0;
}

bool TLesniMnozina::AktualniPrvekJeVMnozine() const
{
    return ObsahujePrvek(AktualniPrvek());
}

void TLesniMnozina::DalsiPrvek()
{
    if (GetCount() == 0)
        return;
    const TElement *current = AktualniPrvek();
    const int i = current ? IndexOfElement(current) : -1;
    if (i < GetLastIndex())
        SetAktualniPrvek(GetElement(i + 1));
}

void TLesniMnozina::PredchoziPrvek()
{
    if (GetCount() == 0)
        return;
    const TElement *current = AktualniPrvek();
    const int i = current ? IndexOfElement(current) : -1;
    if (i > 0)
        SetAktualniPrvek(GetElement(i - 1));
}

void TLesniMnozina::NastavPrvniAktualniRekurz()
{
    PrvniAktualniRekurz(*this, TLesniMnozina::StaticClass(), TObecnyLesniPrvek::StaticClass());
}
