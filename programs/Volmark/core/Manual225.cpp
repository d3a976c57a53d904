/*
 * Keeps the species records of a stand and finds them by code.
 */
#include "programs/Volmark/core/Manual225.h"

#include "programs/Volmark/core/Texty.h"

QString TManualy225::Nazev(int i) const
{
    return KodNaText((*this)[i].DR_ZKR);
}

int TManualy225::IndexOf(const QString &kod) const
{
    const QString hledany = KodNaText(kod);
    for (int i = 0; i < Count(); ++i)
        if (Nazev(i) == hledany)
            return i;
    return -1;
}

TManual225 &TManualy225::Pridej(TManual225 zaznam)
{
    // The returned reference is good only until the list next changes, since another Pridej may
    // move the records.
    mZaznamy.push_back(std::move(zaznam));
    return mZaznamy.back();
}

void TManualy225::Smaz(int i)
{
    // The caller must pass an existing index.
    mZaznamy.erase(mZaznamy.begin() + i);
}

void TManualy225::Clear()
{
    mZaznamy.clear();
    LHC_NAZ.clear();
    POPIS.clear();
    DATUM.clear();
    PLOCHA = 0;
    VEK = 0;
    Souhrn = false;
}
