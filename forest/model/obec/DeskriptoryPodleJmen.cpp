#include "forest/model/obec/DeskriptoryPodleJmen.h"

#include "forest/model/obec/ELesObecVlastnosti.h"

#include <algorithm>
#include <utility>

TDeskriptoryPodleJmen::TDeskriptoryPodleJmen(QStringList vlastnosti)
    : mVlastnosti(std::move(vlastnosti))
    , mNalezene(mVlastnosti.size())
{
}

bool TDeskriptoryPodleJmen::Odpovida(TVlastnostiMN &set) const
{
    if (!mSvazano || set.GetCount() != mRozlozeni.size())
        return false;
    for (int i = 0; i < set.GetCount(); ++i) {
        const TElement *child = set.GetElement(i);
        if (!child)
            return false;
        // Sets made from one list share their names' texts: most compare
        // by where the text is.
        const QString name = child->GetName();
        const QString &expected = mRozlozeni[i];
        if (name.size() != expected.size() || (name.constData() != expected.constData() && name != expected))
            return false;
    }
    return true;
}

void TDeskriptoryPodleJmen::Svaz(TVlastnostiMN &set)
{
    mRozlozeni.clear();
    for (int i = 0; i < set.GetCount(); ++i) {
        const TElement *child = set.GetElement(i);
        mRozlozeni.append(child ? child->GetName() : QString());
    }
    // The searches BarvaProperty makes, the cursor put back after them.
    TElement *kurzor = set.AktualniPrvek();
    const QString stary = set.JmenoStarehoPrvku();
    mPozice.clear();
    for (const QString &vlastnost : std::as_const(mVlastnosti)) {
        set.SetJmenoAktualnihoPrvku(vlastnost.toUpper());
        TElement *found = set.AktualniPrvek();
        mPozice.append(found ? set.IndexOfElement(found) : -1);
    }
    set.SetAktualniPrvek(kurzor);
    set.SetJmenoStarehoPrvku(stary);
    // A child without a name could not be told from another in a later set.
    mSvazano = !mRozlozeni.contains(QString());
}

const QList<TVlastnosti *> &TDeskriptoryPodleJmen::Najdi(TVlastnostiMN &set)
{
    if (!Odpovida(set))
        Svaz(set);
    for (qsizetype i = 0; i < mPozice.size(); ++i)
        mNalezene[i] = mPozice[i] < 0 ? nullptr : static_cast<TVlastnosti *>(set.GetElement(mPozice[i]));
    // Searching one by one leaves the cursor on the last one found, after
    // the one before it.
    const qsizetype n = mNalezene.size();
    for (qsizetype i = std::max<qsizetype>(0, n - 2); i < n; ++i)
        set.SetAktualniPrvek(mNalezene[i]);
    return mNalezene;
}
