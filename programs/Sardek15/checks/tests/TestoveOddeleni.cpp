/*
 * Builds a small compartment in memory and runs the checks over it. The constructor makes the
 * compartment; each building method then adds one element under the parent it is given and returns
 * it, so a test works from the top down. Kontroluj walks what has been built so far and returns
 * the rows found.
 */
#include "TestoveOddeleni.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"

namespace {

// E has to be named by the caller, while S follows from the argument. The element joins its set
// before any of its values are given, so callers fill it in place through the reference.
template <class E, class S> E &Pridej(S *mnozina)
{
    auto *prvek = new E;
    mnozina->SetNextElement(prvek);
    return *prvek;
}

/// A land of that number.
template <class E, class S> E &Cislovany(S *mnozina, void (E::*nastav)(qint32), int cislo)
{
    E &pozemek = Pridej<E>(mnozina);
    (pozemek.*nastav)(cislo);
    return pozemek;
}

} // namespace

// Numbers not listed keep the state of a newly made set, so an empty list gives just that set.
TMnozinaKontrol Jen(std::initializer_list<int> cisla)
{
    TMnozinaKontrol mnozina;
    for (int n : cisla)
        mnozina.Nastav(n, true);
    return mnozina;
}

TMnozinaKontrol JenCisla(std::span<const TKontrola> kontroly)
{
    TMnozinaKontrol mnozina;
    for (const TKontrola &kontrola : kontroly)
        mnozina.Nastav(kontrola.Cislo, true);
    return mnozina;
}

// GoogleTest finds this overload by the argument's type and uses it when a comparison fails. The
// bars keep empty fields visible: [12|A||||7|text].
void PrintTo(const TRadekChyby &r, std::ostream *os)
{
    *os << '[' << r.Odd.toStdString() << '|' << r.Dil.toStdString() << '|' << r.Por.toStdString() << '|'
        << r.Skup.toStdString() << '|' << r.Etaz.toStdString() << '|' << r.CisKont.toStdString() << '|'
        << r.Poznamka.toStdString() << ']';
}

TTestoveOddeleni::TTestoveOddeleni(int odd)
{
    RegisterLesOddClasses();
    // The pointer leads into the tree of mLhc and is valid as long as this object lives.
    mOddeleni = &Pridej<TOddeleni>(mLhc.OddeleniMN());
    mOddeleni->SetODD(odd);
}

// Each call adds a new element, even for a name already used, so tests can build duplicates on
// purpose.
TDilec &TTestoveOddeleni::Dilec(const QString &dil)
{
    TDilec &dilec = Pridej<TDilec>(mOddeleni->DilecMN());
    dilec.SetDIL(dil);
    return dilec;
}

TPorost &TTestoveOddeleni::Porost(TDilec &dilec, const QString &por)
{
    TPorost &porost = Pridej<TPorost>(dilec.PorostMN());
    porost.SetPOR(por);
    return porost;
}

TPorostniSkupina &TTestoveOddeleni::Skupina(TPorost &porost, const QString &psk)
{
    TPorostniSkupina &skupina = Pridej<TPorostniSkupina>(porost.PorostniSkupinaMN());
    skupina.SetPSK(psk);
    return skupina;
}

TEtaz &TTestoveOddeleni::Etaz(TPorostniSkupina &skupina, const QString &oznaceni, int vek)
{
    TEtaz &etaz = Pridej<TEtaz>(skupina.EtazMN());
    etaz.SetETAZ(oznaceni);
    etaz.SetPropertyAsInteger(QStringLiteral("VEK"), vek);
    return etaz;
}

TDrevina &TTestoveOddeleni::Drevina(TEtaz &etaz, const QString &zkratka)
{
    TDrevina &drevina = Pridej<TDrevina>(etaz.DrevinaMN());
    drevina.SetDR_ZKR(zkratka);
    return drevina;
}

TPoskozeni &TTestoveOddeleni::Poskozeni(TDrevina &drevina, int druh)
{
    TPoskozeni &poskozeni = Pridej<TPoskozeni>(drevina.PoskozeniMN());
    poskozeni.SetPOSKOZ_D(druh);
    return poskozeni;
}

TKategorie1 &TTestoveOddeleni::Kategorie(TPorost &porost, const QString &kategorie)
{
    // Named by its category, as the walk selects it.
    TKategorie1MN *mnozina = porost.Kategorie1MN();
    mnozina->SetNovyPrvekVzdy(kategorie);
    // The set has just made this element its current one, so it is taken without a null check;
    // another call on the set in between could change which element is current.
    auto &radek = static_cast<TKategorie1 &>(*mnozina->AktualniPrvekKdyzJe());
    radek.SetPropertyAsString(QStringLiteral("KATEGORIE"), kategorie);
    return radek;
}

TZalesneni &TTestoveOddeleni::Zalesneni(TEtaz &etaz, const QString &drevina)
{
    TZalesneni &radek = Pridej<TZalesneni>(etaz.ZalesneniMN());
    radek.SetPropertyAsString(QStringLiteral("ZAL_DR"), drevina);
    return radek;
}

TBezlesi &TTestoveOddeleni::Bezlesi(TPorost &porost, int cislo)
{
    // Both template types are deduced from the arguments, the land's type from its setter.
    return Cislovany(porost.BezlesiMN(), &TBezlesi::SetBZL, cislo);
}

TJinyPozemek &TTestoveOddeleni::JinyPozemek(TPorost &porost, int cislo)
{
    return Cislovany(porost.JinyPozemekMN(), &TJinyPozemek::SetJP, cislo);
}

TOstatni &TTestoveOddeleni::Ostatni(TPorost &porost, int cislo)
{
    return Cislovany(porost.OstatniMN(), &TOstatni::SetOP, cislo);
}

QList<TRadekChyby> TTestoveOddeleni::Kontroluj(const TMnozinaKontrol &mnozina, const TKatalogKontrol &katalog)
{
    // The list and the run state are new at each call, so rows don't pile up over repeated walks;
    // the compartment is kept and may be extended between them.
    TSeznamChyb seznam;
    TStavBehu stav;
    KontrolujOddeleni(*mOddeleni, seznam, mnozina, stav, katalog);
    return seznam.Radky;
}
