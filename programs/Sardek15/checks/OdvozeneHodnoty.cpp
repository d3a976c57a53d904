#include "programs/Sardek15/checks/OdvozeneHodnoty.h"

#include "programs/Sardek15/checks/Kontroly.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassMeta.h"
#include "framework/elements/E_ClassProperty.h"
#include "framework/utils/Conversions.h"

#include <algorithm>

/// The free lists of the backups of a run.
struct TSeznamyZaloh
{
    std::vector<std::vector<TZalohaPrvku::THodnota>> Hodnoty;
    std::vector<std::vector<TElement *>> Prvky;
    std::vector<std::vector<TZalohaPrvku::TMnozina>> Mnoziny;
};

namespace {

QList<TElement *> Deti(TEntity &prvek)
{
    QList<TElement *> deti;
    deti.reserve(prvek.GetCount());
    for (int i = 0; i < prvek.GetCount(); ++i)
        deti.append(prvek.GetElement(i));
    return deti;
}

/// Whether the entity's elements are still those of the range.
bool StejnePrvky(TEntity &prvek, const TElement *const *prvky, size_t pocet)
{
    if (size_t(prvek.GetCount()) != pocet)
        return false;
    for (size_t i = 0; i < pocet; ++i)
        if (prvek.GetElement(int(i)) != prvky[i])
            return false;
    return true;
}

void PridejPrvky(std::vector<TElement *> &prvky, TEntity &prvek)
{
    const int pocet = prvek.GetCount();
    for (int i = 0; i < pocet; ++i)
        prvky.push_back(prvek.GetElement(i));
}

/// A list kept by an earlier backup, its room still allocated; an empty one when none is free.
template <class T> std::vector<T> Vezmi(std::vector<std::vector<T>> &volne)
{
    if (volne.empty())
        return {};
    std::vector<T> seznam = std::move(volne.back());
    volne.pop_back();
    return seznam;
}

template <class T> void Vrat(std::vector<std::vector<T>> &volne, std::vector<T> &seznam)
{
    seznam.clear();
    volne.push_back(std::move(seznam));
}

TSeznamyZaloh &SeznamyBehu(const TKontext &k)
{
    if (!k.Beh.SeznamyZaloh)
        k.Beh.SeznamyZaloh = std::make_shared<TSeznamyZaloh>();
    return *k.Beh.SeznamyZaloh;
}

} // namespace

TZalohaPrvku::TZalohaPrvku(const TKontext &k, TObecnyLesniPrvek &prvek, std::initializer_list<const char *> vlastnosti)
    : mPrvek(prvek), mSeznamy(SeznamyBehu(k)), mHodnoty(Vezmi(mSeznamy.Hodnoty)), mEditovan(prvek.BylEditovan()),
      mPrvky(Vezmi(mSeznamy.Prvky)), mMnoziny(Vezmi(mSeznamy.Mnoziny))
{
    // The sets and their sizes first, for one allocation of each list.
    mPocetDeti = size_t(prvek.GetCount());
    mMnoziny.reserve(mPocetDeti);
    size_t prvku = mPocetDeti;
    // The class chain is a few pointers; a dynamic cast per child costs
    // more than the rest of the backup.
    const TElementClass &mnoziny = TLesniMnozina::StaticClass();
    for (int i = 0; i < int(mPocetDeti); ++i) {
        TElement *dite = prvek.GetElement(i);
        if (dite->InheritsFrom(mnoziny)) {
            auto *mnozina = static_cast<TLesniMnozina *>(dite);
            const size_t pocet = size_t(mnozina->GetCount());
            // The name as held: reading it would cut it, and few are ever read.
            const auto [stary, odriznout] = mnozina->StaryPrvekJakJeDrzen();
            mMnoziny.push_back({mnozina, prvku, pocet, mnozina->AktualniPrvek(), stary, odriznout});
            prvku += pocet;
        }
    }
    mPrvky.reserve(prvku);
    PridejPrvky(mPrvky, prvek);
    for (const TMnozina &m : mMnoziny)
        PridejPrvky(mPrvky, *m.Mnozina);
    mHodnoty.reserve(vlastnosti.size());
    for (const char *vlastnost : vlastnosti) {
        // The descriptor's own name when it is spelt the same: no text made.
        const TPropInfo *info = k.Vlastnost(prvek, vlastnost);
        const QString jmeno = info && info->Name == QLatin1StringView(vlastnost) ? info->Name : QString::fromLatin1(vlastnost);
        mHodnoty.push_back({info, jmeno, info ? PropValueToString(&prvek, *info) : QString(), BarvaProperty(&prvek, jmeno)});
    }
}

TZalohaPrvku::~TZalohaPrvku()
{
    // Only what differs is written: a setter may do more than keep its value.
    for (const THodnota &h : mHodnoty) {
        if (h.Vlastnost && PropValueToString(&mPrvek, *h.Vlastnost) != h.Text)
            SetPropFromString(&mPrvek, h.Vlastnost, h.Text);
        if (BarvaProperty(&mPrvek, h.Jmeno) != h.Barva)
            NastavBarvuProperty(&mPrvek, h.Jmeno, h.Barva);
    }
    mPrvek.SetBylEditovan(mEditovan);
    if (!StejnePrvky(mPrvek, mPrvky.data(), mPocetDeti)) {
        const auto puvodni = mPrvky.begin(), puvodniKonec = mPrvky.begin() + std::ptrdiff_t(mPocetDeti);
        for (TElement *dite : Deti(mPrvek))
            if (std::find(puvodni, puvodniKonec, dite) == puvodniKonec)
                mPrvek.FreeElement(dite);
    }
    for (const TMnozina &m : mMnoziny) {
        TElement *const *prvky = mPrvky.data() + m.Od;
        if (size_t(m.Mnozina->GetCount()) == m.Pocet)
            for (size_t i = 0; i < m.Pocet; ++i)
                if (m.Mnozina->GetElement(int(i)) != prvky[i])
                    m.Mnozina->PutElement(int(i), prvky[i]);
        if (m.Mnozina->AktualniPrvek() != m.Aktualni)
            m.Mnozina->SetAktualniPrvek(m.Aktualni);
        const auto [stary, odriznout] = m.Mnozina->StaryPrvekJakJeDrzen();
        // Mostly the very text kept: no copy then.
        if (!stary.isSharedWith(m.StaryPrvek))
            stary = m.StaryPrvek;
        odriznout = m.StaryPrvekOdriznout;
    }
    Vrat(mSeznamy.Hodnoty, mHodnoty);
    Vrat(mSeznamy.Prvky, mPrvky);
    Vrat(mSeznamy.Mnoziny, mMnoziny);
}

void ProvedOdvozeni(const TKontext &k, const char *akce)
{
    // The row holds nothing of its own an action reads: only its unit.
    if (!k.Beh.RadekOdvozeni)
        k.Beh.RadekOdvozeni = std::make_shared<TLHCPrezCele>();
    TLHCPrezCele &radek = *k.Beh.RadekOdvozeni;
    radek.SetLHC(k.Oddeleni.OwnerLHC());
    k.Nastav(radek, akce, BoolToText(true));
}
