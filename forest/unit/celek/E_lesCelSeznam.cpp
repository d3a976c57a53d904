/*
 * Keeps compartment numbers in a sorted vector without repeats, so that adding and looking up both
 * work by binary search, and turns them into padded keys for display.
 */
#include "forest/unit/celek/E_lesCelSeznam.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <algorithm>

QString KlicOddeleni(qint32 Cislo)
{
    return DoplnZleva(QString::number(Cislo), 3, u' ');
}

void TSeznamOddeleni::Pridej(qint32 Cislo)
{
    // Gives the first number not below Cislo; inserting there keeps the order that Obsahuje relies
    // on.
    const auto misto = std::lower_bound(mCisla.begin(), mCisla.end(), Cislo);
    if (misto == mCisla.end() || *misto != Cislo)
        mCisla.insert(misto, Cislo);
}

bool TSeznamOddeleni::Obsahuje(qint32 Cislo) const
{
    return std::binary_search(mCisla.begin(), mCisla.end(), Cislo);
}

QStringList TSeznamOddeleni::Polozky() const
{
    QStringList polozky;
    polozky.reserve(Pocet());
    for (const qint32 cislo : mCisla)
        polozky.append(KlicOddeleni(cislo));
    return polozky;
}
