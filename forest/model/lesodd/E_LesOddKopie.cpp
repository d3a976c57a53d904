// Deep copies of the stand levels. Every element is copied as new, so saving
// writes the copies as new rows; the children are copied in their order into
// the copy's own sets, and the caller decides where the copy goes.
#include "forest/model/lesodd/E_LesOddPristupy.h"

#include "forest/model/lesodd/E_LesOdd.h"

namespace {

template <class E> E *KopieJakoNova(E &e) { return static_cast<E *>(e.KopieJakoNovy()); }

/// Copies the elements of `from` into `to` with `kopie`, in order.
template <class E, class F> void KopirujPrvky(TLesniMnozina *from, TLesniMnozina *to, F kopie)
{
    for (E *prvek : PrvkyMnoziny<E>(from))
        to->SetNextElement(kopie(*prvek));
}

template <class E> E *Prosta(E &e) { return KopieJakoNova(e); }

/// An areal element with its nature-protection codes and owners' numbers:
/// these live in sets of their own, which the property copy passes by.
template <class E> E *Plosny(E &e)
{
    E *kopie = KopieJakoNova(e);
    const QString oddelovac = QStringLiteral("$");
    using D = TLesniPlosnyPrvek::TDruhKodu;
    for (D druh : {D::EVL, D::NPP, D::NPR}) {
        if (e.ExistujiciKody(druh))
            kopie->NastavKody(druh, e.SpojeneKody(druh, oddelovac), oddelovac);
    }
    if (e.ExistujiciCislaTel())
        kopie->NastavCislaTel(e.CislaTel(oddelovac), oddelovac);
    return kopie;
}

} // namespace

TLesniPrvek *KopieSKategoriemi(TLesniPrvek &e)
{
    TLesniPrvek *kopie = KopieJakoNova(e);
    KopirujPrvky<TZvlSt>(e.ZvlStMN(), kopie->ZvlStMN(), Prosta<TZvlSt>);
    KopirujPrvky<TKategorie1>(e.Kategorie1MN(), kopie->Kategorie1MN(), Prosta<TKategorie1>);
    return kopie;
}

TPorost *KopieCela(TPorost &p)
{
    auto *kopie = static_cast<TPorost *>(KopieSKategoriemi(p));
    // The note lines are a list of their own that the property copy passes by.
    kopie->POR_TEXT() = p.POR_TEXT();
    KopirujPrvky<TPorostniSkupina>(p.PorostniSkupinaMN(), kopie->PorostniSkupinaMN(), KopieSEtazemi);
    KopirujPrvky<TBezlesi>(p.BezlesiMN(), kopie->BezlesiMN(), Plosny<TBezlesi>);
    KopirujPrvky<TJinyPozemek>(p.JinyPozemekMN(), kopie->JinyPozemekMN(), Plosny<TJinyPozemek>);
    KopirujPrvky<TOstatni>(p.OstatniMN(), kopie->OstatniMN(), Plosny<TOstatni>);
    return kopie;
}

TPorostniSkupina *KopieSEtazemi(TPorostniSkupina &s)
{
    TPorostniSkupina *kopie = Plosny(s);
    KopirujPrvky<TEtaz>(s.EtazMN(), kopie->EtazMN(), KopieSDrevinami);
    return kopie;
}

TEtaz *KopieSDrevinami(TEtaz &e)
{
    TEtaz *kopie = KopieJakoNova(e);
    KopirujPrvky<TDrevina>(e.DrevinaMN(), kopie->DrevinaMN(), KopieSPoskozenim);
    KopirujPrvky<TZalesneni>(e.ZalesneniMN(), kopie->ZalesneniMN(), Prosta<TZalesneni>);
    return kopie;
}

TDrevina *KopieSPoskozenim(TDrevina &d)
{
    TDrevina *kopie = KopieJakoNova(d);
    KopirujPrvky<TPoskozeni>(d.PoskozeniMN(), kopie->PoskozeniMN(), Prosta<TPoskozeni>);
    return kopie;
}
