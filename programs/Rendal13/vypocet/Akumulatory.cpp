// The sums of one computation.

#include "programs/Rendal13/vypocet/Akumulatory.h"

int IndexKategorie(const QString &kod)
{
    for (int i = 0; i < static_cast<int>(KodyKategorii.size()); ++i)
        if (kod == QLatin1String(KodyKategorii[i]))
            return i;
    return 0;
}

void TAkumulatory::PridejObmyti(int obmyti, int obnovniDoba, double ps, double pp)
{
    const int klic = obmyti * 100 + obnovniDoba;
    for (TSkupinaObmyti &skupina : skupinyObmyti) {
        if (skupina.klic == klic) {
            skupina.pp += pp;
            skupina.ps += ps;
            return;
        }
    }
    skupinyObmyti.push_back({klic, obmyti, obnovniDoba, pp, ps});
}

TPlochyAZasoby &TPlochyAZasoby::operator+=(const TPlochyAZasoby &b)
{
    pp += b.pp;
    ps += b.ps;
    zasobaJehlicnatych += b.zasobaJehlicnatych;
    zasobaListnatych += b.zasobaListnatych;
    zasoba += b.zasoba;
    return *this;
}
