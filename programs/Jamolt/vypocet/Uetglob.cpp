#include "programs/Jamolt/vypocet/Uetglob.h"

#include "platform/text/Rounding.h"

#include <cmath>

int PocatekObnovy(int obmyti, int obnDoba)
{
    const double dekady = std::trunc((obmyti - obnDoba / 2.0 - 1) / 10);
    return platform::text::roundHalfEvenToInt32(dekady * 10 + 1);
}

QString KlicZaznamuHS(const QString &kategorie, int hs, int obmyti, int obnDoba)
{
    return (kategorie.rightJustified(3, u' ') + QString::number(hs).rightJustified(4, u' ') + u' '
            + QString::number(obmyti).rightJustified(3, u' ') + QString::number(obnDoba).rightJustified(2, u' '))
        .left(20);
}

TKategoriePrekryvu::TKategoriePrekryvu(const QString &kategorie) : mKategorie(kategorie.left(5).toLower().trimmed()) {}

void TKategoriePrekryvu::Pridej(const QString &prekryv)
{
    if (mKonec)
        return;
    const QString c = prekryv.toLower().trimmed();
    if (mPrvni) {
        mPrvni = false;
        mKategorie = c;
    }
    if (c.startsWith(u'2')) {
        mKategorie = c;
        mKonec = true;
    } else if ((mKategorie == u"31a" || mKategorie == u"31b") && c == u"31c") {
        mKategorie = c;
    }
}

int ZonaSkupinyHS(int chkoZona, int npZona, int pr, const QString &npr)
{
    int zona = 0;
    if (chkoZona == 1)
        zona = 6;
    if (npZona == 1)
        zona = 2;
    if (pr != 0)
        zona = 11;
    if (!npr.trimmed().isEmpty())
        zona = 10;
    return zona;
}

void TZaznamHS::Pricti(const TZaznamHS &z)
{
    PlochaHolin += z.PlochaHolin;
    ZasobaMytni += z.ZasobaMytni;
    PlochaMytni += z.PlochaMytni;
    NormalniPaseka += z.NormalniPaseka;
    for (int b = 0; b < PocetBloku; ++b)
        for (int v = 0; v < PocetVelicinHS; ++v)
            for (int s = 0; s < PocetSlotu; ++s)
                Bloky[std::size_t(b)][std::size_t(v)][std::size_t(s)] += z.Bloky[std::size_t(b)][std::size_t(v)][std::size_t(s)];
}
