#include "programs/Zorvan2015/core/KopieDilPorPsk.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "platform/ui/Interaction.h"

#include <memory>

namespace {

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

/// Texts of two places compared as the same-place check compares them.
bool StejneMisto(const QString &A, const QString &B)
{
    return BezMezer(A).toUpper() == BezMezer(B).toUpper();
}

/// The element of the set whose property matches `Hodnota` as the set's
/// counts compare (upper-cased and trimmed); nil when none.
template <class E> E *PrvekSHodnotou(TLesniMnozina *Mnozina, const QString &Vlastnost, const QString &Hodnota)
{
    if (!Mnozina || Mnozina->PocetPrvkuSHodnotou(Vlastnost, Hodnota) == 0)
        return nullptr;
    return static_cast<E *>(Mnozina->PrvekPodleHodnotyProperty(Vlastnost, Hodnota));
}

/// Puts the copy under `Rodic` into its set as the current element.
template <class E> E *Vloz(std::unique_ptr<E> Kopie, TObecnyLesniPrvek &Rodic, TLesniMnozina &Mnozina)
{
    E *prvek = Kopie.release();
    prvek->SetVazba(Rodic.RId());
    Mnozina.SetNextElement(prvek);
    Mnozina.SetAktualniPrvek(prvek);
    return prvek;
}

/// The copies prepared from the source before the compartment switch,
/// which releases the source compartment.
struct TKopie
{
    std::unique_ptr<TDilec> Dilec;
    std::unique_ptr<TPorost> Porost;
    std::unique_ptr<TPorostniSkupina> Skupina;
};

TKopie PripravKopie(TLHC &Lhc, TRezimKopie Rezim, const TMistoKopie &Kam)
{
    TKopie kopie;
    kopie.Dilec.reset(static_cast<TDilec *>(Lhc.AktualniDilecKdyzJe()->KopieJakoNovy()));
    kopie.Dilec->SetDIL(Kam.Dil);
    TPorost &porost = *Lhc.AktualniPorostKdyzJe();
    kopie.Porost.reset(Rezim == TRezimKopie::Skupina ? static_cast<TPorost *>(KopieSKategoriemi(porost))
                                                     : KopieCela(porost));
    kopie.Porost->SetPOR(Kam.Por);
    if (Rezim == TRezimKopie::Skupina) {
        kopie.Skupina.reset(KopieSEtazemi(*Lhc.AktualniPorostniSkupinaKdyzJe()));
        kopie.Skupina->SetPSK(Kam.PSK);
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(kopie.Skupina->EtazMN());
        if (etaze.size() == 1)
            etaze.first()->SetETAZ(Kam.PSK);
    }
    return kopie;
}

/// The target compartment, switched to when it is another one; nil after
/// the message when it is no listed number or the switch did not happen.
TOddeleni *CiloveOddeleni(QWidget *Vlastnik, TLesniCelek &Celek, const QString &Odd)
{
    TLHC &lhc = Celek.LHC();
    const QString cislo = BezMezer(Odd);
    if (cislo == QString::number(lhc.AktualniOddeleniKdyzJe()->ODD()))
        return lhc.AktualniOddeleniKdyzJe();
    bool jeCislo = false;
    const int odd = cislo.toInt(&jeCislo);
    // Copying into the compartment that happens to stay current would put
    // the copy in the wrong place: a target that is not there stops here.
    if (!jeCislo || !Celek.SeznamOddeleni().Obsahuje(odd)) {
        Zprava(QStringLiteral("Vybrané oddělení neexistuje."));
        return nullptr;
    }
    if (!ZmenOddeleni(Vlastnik, Celek, cislo, true))
        return nullptr;
    TOddeleni *oddeleni = lhc.AktualniOddeleniKdyzJe();
    return oddeleni && oddeleni->ODD() == odd ? oddeleni : nullptr;
}

} // namespace

bool KopirujNaMisto(QWidget *Vlastnik, TLesniCelek &Celek, TRezimKopie Rezim, const TMistoKopie &Odkud,
                    const TMistoKopie &Kam)
{
    const bool skupinou = Rezim == TRezimKopie::Skupina;
    if (StejneMisto(Kam.Odd, Odkud.Odd) && StejneMisto(Kam.Dil, Odkud.Dil) && StejneMisto(Kam.Por, Odkud.Por)
        && (!skupinou || StejneMisto(Kam.PSK, Odkud.PSK))) {
        Zprava(skupinou ? QStringLiteral("Zdrojová porostní skupina(odkud) nesmí být totožná s cílovou(kam) "
                                         "porostní skupinou.")
                        : QStringLiteral("Zdrojový porost(odkud) nesmí být totožný s cílovým(kam) porostem."));
        return false;
    }
    TLHC &lhc = Celek.LHC();
    if (!lhc.AktualniOddeleniKdyzJe() || !lhc.AktualniDilecKdyzJe() || !lhc.AktualniPorostKdyzJe()
        || (skupinou && !lhc.AktualniPorostniSkupinaKdyzJe()))
        return false;
    TKopie kopie = PripravKopie(lhc, Rezim, Kam);
    TOddeleni *oddeleni = CiloveOddeleni(Vlastnik, Celek, Kam.Odd);
    if (!oddeleni)
        return false;

    const QString misto = Kam.Odd + u' ' + Kam.Dil + u' ' + Kam.Por;
    auto *dilec = PrvekSHodnotou<TDilec>(oddeleni->DilecMN(), QStringLiteral("DIL"), Kam.Dil);
    auto *porost = dilec ? PrvekSHodnotou<TPorost>(dilec->PorostMN(), QStringLiteral("POR"),
                                                   skupinou ? Kam.Por : BezMezer(Kam.Por))
                         : nullptr;
    if (skupinou && porost
        && porost->PorostniSkupinaMN()->PocetPrvkuSHodnotou(QStringLiteral("PSK"), UpravOznaceniPSK(Kam.PSK)) > 0) {
        Zprava(QStringLiteral("Porostní skupina ") + misto + u' ' + Kam.PSK + QStringLiteral(" již existuje."));
        return false;
    }
    if (!skupinou && porost) {
        Zprava(QStringLiteral("Porost ") + misto + QStringLiteral(" již existuje."));
        return false;
    }

    if (dilec) {
        oddeleni->DilecMN()->SetAktualniPrvek(dilec);
    } else {
        Zprava(QStringLiteral("Dílec ") + Kam.Odd + u' ' + Kam.Dil + QStringLiteral(" neexistuje, vytvořím nový."));
        dilec = Vloz(std::move(kopie.Dilec), *oddeleni, *oddeleni->DilecMN());
    }
    if (!skupinou) {
        Vloz(std::move(kopie.Porost), *dilec, *dilec->PorostMN());
        return true;
    }
    if (porost) {
        dilec->PorostMN()->SetAktualniPrvek(porost);
    } else {
        Zprava(QStringLiteral("Porost ") + misto + QStringLiteral(" neexistuje, vytvořím nový."));
        porost = Vloz(std::move(kopie.Porost), *dilec, *dilec->PorostMN());
    }
    Vloz(std::move(kopie.Skupina), *porost, *porost->PorostniSkupinaMN());
    return true;
}
