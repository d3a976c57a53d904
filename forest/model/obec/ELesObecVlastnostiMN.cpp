// The descriptor set and its block: the colours and marks of a new set's
// descriptors in one array, made elements when the children are walked.
#include "forest/model/obec/ELesObecVlastnosti.h"

#include <algorithm>
#include <utility>

TRozlozeniVlastnosti::TRozlozeniVlastnosti(const QList<QString> &vlastnosti)
{
    for (const QString &vlastnost : vlastnosti) {
        const QString slozene = vlastnost.toCaseFolded();
        if (mSlozene.contains(slozene))
            continue;
        const int pozice = int(mJmena.size());
        mVlastnosti.append(vlastnost);
        mJmena.append(QStringLiteral("VLAS ") + vlastnost);
        mPresne.insert(vlastnost, pozice);
        mSlozene.insert(slozene, pozice);
        mVychozi.append({clInfoBk, 0});
    }
}

int TRozlozeniVlastnosti::Pozice(const QString &vlastnost) const
{
    // The callers spell the names as the classes publish them: the exact
    // look-up folds nothing.
    if (const auto it = mPresne.constFind(vlastnost); it != mPresne.cend())
        return *it;
    return mSlozene.value(vlastnost.toCaseFolded(), -1);
}

// ---------------------------------------------------------------------------

TVlastnostiMN::~TVlastnostiMN() = default;

void TVlastnostiMN::Zaloz(const TRozlozeniVlastnosti &rozlozeni)
{
    mRozlozeni = &rozlozeni;
    mBunky = std::make_unique_for_overwrite<TBunkaVlastnosti[]>(size_t(rozlozeni.Pocet()));
    std::copy_n(rozlozeni.Vychozi(), rozlozeni.Pocet(), mBunky.get());
}

void TVlastnostiMN::Rozbal()
{
    if (!mRozlozeni)
        return;
    const TRozlozeniVlastnosti &rozlozeni = *std::exchange(mRozlozeni, nullptr);
    const std::unique_ptr<TBunkaVlastnosti[]> bunky = std::move(mBunky);
    TElement *kurzor = AktualniPrvek();
    const QString stary = JmenoStarehoPrvku();
    const int prvni = TLesniMnozina::GetCount();
    PridejNovePrvky(rozlozeni.Jmena());
    for (int i = 0; i < rozlozeni.Pocet(); ++i) {
        auto *deskriptor = static_cast<TVlastnosti *>(TLesniMnozina::GetElement(prvni + i));
        deskriptor->SetUklBarva(bunky[i].Barva);
        deskriptor->SetZnacka(bunky[i].Znacka);
    }
    SetAktualniPrvek(kurzor);
    SetJmenoStarehoPrvku(stary);
}

int TVlastnostiMN::PocetPrvku()
{
    // While the block holds the descriptors, the set has no other child.
    return mRozlozeni ? mRozlozeni->Pocet() : TLesniMnozina::PocetPrvku();
}

qint32 TVlastnostiMN::MarkAndGetSize()
{
    Rozbal();
    return TLesniMnozina::MarkAndGetSize();
}

bool TVlastnostiMN::IsEmpty() const
{
    return (!mRozlozeni || mRozlozeni->Pocet() == 0) && TLesniMnozina::IsEmpty();
}

TElement *TVlastnostiMN::CreateEnvelope()
{
    Rozbal();
    return TLesniMnozina::CreateEnvelope();
}

void TVlastnostiMN::MarkElement()
{
    Rozbal();
    TLesniMnozina::MarkElement();
}

void TVlastnostiMN::WriteToWriter(TOldStreamWriter &writer)
{
    Rozbal();
    TLesniMnozina::WriteToWriter(writer);
}

void TVlastnostiMN::ReadFromReader(TOldStreamReader &reader)
{
    Rozbal();
    TLesniMnozina::ReadFromReader(reader);
}

int TVlastnostiMN::GetCount()
{
    Rozbal();
    return TLesniMnozina::GetCount();
}

TElement *TVlastnostiMN::GetElement(int index)
{
    Rozbal();
    return TLesniMnozina::GetElement(index);
}

void TVlastnostiMN::PutElement(int index, TElement *element)
{
    Rozbal();
    TLesniMnozina::PutElement(index, element);
}

void TVlastnostiMN::FreeAll()
{
    mRozlozeni = nullptr;
    mBunky.reset();
    TLesniMnozina::FreeAll();
}

TElement *TVlastnostiMN::AddNewElement(const QString &className, const QString &name)
{
    Rozbal();
    return TLesniMnozina::AddNewElement(className, name);
}

void TVlastnostiMN::SetNextElement(TElement *element)
{
    Rozbal();
    TLesniMnozina::SetNextElement(element);
}

void TVlastnostiMN::InsertElement(int index, TElement *element)
{
    Rozbal();
    TLesniMnozina::InsertElement(index, element);
}

void TVlastnostiMN::SetElementToRemove(TElement *element)
{
    Rozbal();
    TLesniMnozina::SetElementToRemove(element);
}

void TVlastnostiMN::RemoveElementAt(int index)
{
    Rozbal();
    TLesniMnozina::RemoveElementAt(index);
}

void TVlastnostiMN::FreeElement(TElement *element)
{
    Rozbal();
    TLesniMnozina::FreeElement(element);
}

void TVlastnostiMN::FreeElementAt(int index)
{
    Rozbal();
    TLesniMnozina::FreeElementAt(index);
}

TElement *TVlastnostiMN::FindElementByClass(const TElementClass &cls)
{
    Rozbal();
    return TLesniMnozina::FindElementByClass(cls);
}

TElement *TVlastnostiMN::FindElementByName(const QString &name)
{
    Rozbal();
    return TLesniMnozina::FindElementByName(name);
}

void TVlastnostiMN::PridejPomocneDite(TElement *child)
{
    Rozbal();
    TLesniMnozina::PridejPomocneDite(child);
}
