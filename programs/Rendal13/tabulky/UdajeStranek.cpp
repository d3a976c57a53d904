#include "programs/Rendal13/tabulky/UdajeStranek.h"

#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "forest/model/lesodd/E_LesOdd.h"

int TUdajeStranek::RadekKategorie(const QString &kateg) const
{
    const int pole = RadkyTabulky1.fieldIndex(u"Kateg");
    for (int i = 0; i < RadkyTabulky1.rowCount(); ++i)
        if (RadkyTabulky1.value(i, pole).toString().trimmed().compare(kateg, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TMaximalniTezby MaximalniTezby(TLHC &lhc)
{
    return {lhc.GetPropertyAsInteger(QStringLiteral("ETAT")), lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TO")),
            lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TV"))};
}

bool NactiUdajeStranek(const RendalContext &kontext, TLHC *lhc, TUdajeStranek &udaje)
{
    udaje = TUdajeStranek{};
    const bool aktualni = JeVypocetAktualni(kontext, &udaje.Vypocet);
    const ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    udaje.Tabulka1 = zaznam.UdajeTabulky1();
    udaje.VybernyLes = zaznam.VybernyLes();
    if (!aktualni)
        return false;
    udaje.Etat32e = zaznam.Etat32eInduktivni();
    udaje.Nemecky = kontext.NemeckePopisky;
    udaje.Osnova = kontext.Osnova;
    udaje.DeduktivniEtat = kontext.DeduktivniEtat;
    udaje.NazvyKategorii = kontext.NazvyKategorii.isEmpty() ? NaplnNazvyKategorii(kontext.NemeckePopisky)
                                                            : kontext.NazvyKategorii;
    if (lhc)
        udaje.Tezby = MaximalniTezby(*lhc);
    udaje.RadkyTabulky1 = RadkyPracovniTabulky(kontext, QStringLiteral("TABULKA1.DB"));
    udaje.RadkyEtatu = RadkyPracovniTabulky(kontext, QStringLiteral("TABULKAE.DB"));
    return true;
}
