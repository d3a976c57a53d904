#include "forest/unit/vypocty/RadkyPodleKlice.h"

#include "framework/elements/Elements.h"

#include <algorithm>
#include <utility>

namespace {

/// The hash of a key's characters folded to one case, so that keys equal
/// but for letter case meet. Plain ASCII (the codes the sets key by) is
/// folded as it is hashed; any other key is folded whole first, as the
/// comparison folds it.
std::size_t HashKlice(QStringView klic)
{
    constexpr std::size_t zaklad = 14695981039346656037ull;
    constexpr std::size_t nasobitel = 1099511628211ull;
    std::size_t hash = zaklad;
    for (const QChar c : klic) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            hash = zaklad;
            for (const QChar f : klic.toString().toCaseFolded())
                hash = (hash ^ (f.unicode() >= u'A' && f.unicode() <= u'Z' ? f.unicode() + (u'a' - u'A') : f.unicode()))
                       * nasobitel;
            return hash;
        }
        hash = (hash ^ (u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u)) * nasobitel;
    }
    return hash;
}

} // namespace

void TRadkyPodleKlice::Zahod()
{
    mPlati = false;
    mZaznamy.clear();
    mPocet = 0;
}

void TRadkyPodleKlice::Postav(TEntity &mnozina, const QString &predpona)
{
    Zahod();
    mPredpona = predpona;
    mPlati = true;
    for (int i = 0; i < mnozina.GetCount(); ++i)
        if (TElement *radek = mnozina.GetElement(i))
            Pridej(radek);
}

bool TRadkyPodleKlice::KlicJmena(const QString &jmeno, QStringView &klic) const
{
    const qsizetype delka = mPredpona.size();
    if (jmeno.size() <= delka || jmeno[delka] != u' ')
        return false;
    // A row's name begins with the prefix as the set spells it: compared
    // exactly first, without folding.
    const QStringView predpona = QStringView(jmeno).first(delka);
    if (predpona != mPredpona && predpona.compare(mPredpona, Qt::CaseInsensitive) != 0)
        return false;
    klic = QStringView(jmeno).sliced(delka + 1);
    return true;
}

std::size_t TRadkyPodleKlice::Misto(QStringView klic, std::size_t hash) const
{
    const std::size_t maska = mZaznamy.size() - 1;
    const qsizetype delka = mPredpona.size() + 1 + klic.size();
    for (std::size_t i = hash & maska;; i = (i + 1) & maska) {
        const TZaznam &zaznam = mZaznamy[i];
        if (!zaznam.Radek)
            return i;
        if (zaznam.Hash != hash || zaznam.Jmeno.size() != delka)
            continue;
        // The prefix was compared when the child was entered.
        const QStringView jeho = QStringView(zaznam.Jmeno).sliced(mPredpona.size() + 1);
        if (jeho == klic || jeho.compare(klic, Qt::CaseInsensitive) == 0)
            return i;
    }
}

void TRadkyPodleKlice::Zvetsi()
{
    const std::size_t mist = std::max<std::size_t>(16, 2 * mZaznamy.size());
    std::vector<TZaznam> stare = std::exchange(mZaznamy, std::vector<TZaznam>(mist));
    const std::size_t maska = mZaznamy.size() - 1;
    for (TZaznam &zaznam : stare) {
        if (!zaznam.Radek)
            continue;
        std::size_t i = zaznam.Hash & maska;
        while (mZaznamy[i].Radek)
            i = (i + 1) & maska;
        mZaznamy[i] = std::move(zaznam);
    }
}

void TRadkyPodleKlice::Pridej(TElement *radek)
{
    if (!mPlati)
        return;
    QString jmeno = radek->GetName();
    QStringView klic;
    if (!KlicJmena(jmeno, klic))
        return;
    if (2 * (mPocet + 1) > mZaznamy.size())
        Zvetsi();
    const std::size_t hash = HashKlice(klic);
    TZaznam &misto = mZaznamy[Misto(klic, hash)];
    if (misto.Radek)
        return;
    misto = {hash, radek, std::move(jmeno)};
    ++mPocet;
}

TElement *TRadkyPodleKlice::Najdi(QStringView klic) const
{
    return mZaznamy.empty() ? nullptr : mZaznamy[Misto(klic, HashKlice(klic))].Radek;
}
