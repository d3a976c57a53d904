// The lists of minimum tending and of soil-improving species.

#include "programs/Rendal13/vypocet/VychovaAMZD.h"

#include "programs/Rendal13/vypocet/Klasifikace.h"
#include "programs/Rendal13/vypocet/PracovniTabulky.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/text/Rounding.h"

namespace {

constexpr int NejvyssiVek = 40; // tending of older storeys is not listed

// A thinning or cleaning: what makes it urgent and what its row carries.
struct TDruhZasahu
{
    const char *plocha;
    const char *nalehavost; // "1" for the urgent codes
    const char *kod;
    const char *pocet;
    bool probirka;
};

constexpr TDruhZasahu Zasahy[] = {{"TV_P", "TV_NAL_XML", "TV_NALi", "TV_POC", true},
                                  {"PRO_P", "PRO_NAL_XML", "PRO_NALi", "PRO_POC", false}};

// The designations not yet written: each goes on the next row and is then
// cleared until its level begins again.
struct TOznaceniVychovy
{
    QVariant oddel, dilec, porost, skupina, plochaSkupiny;
};

void PridejVychovu(QList<QVariantList> &radky, TEtaz &etaz, TOznaceniVychovy &o, const QString &odd,
                   const QString &stareOzn, const TUdajeSeznamu &lhc)
{
    for (const TDruhZasahu &z : Zasahy) {
        const bool nalehavy = Text(etaz, z.nalehavost).trimmed() == u"1" || Cele(etaz, z.pocet) > 1;
        const double plocha = nalehavy ? Realne(etaz, z.plocha) : 0;
        if (plocha <= 0)
            continue;
        radky.append({QString::number(lhc.kodLHC), lhc.nazevLHC, lhc.platnost, odd, o.oddel, o.dilec, o.porost,
                      o.skupina, etaz.ETAZ(), o.plochaSkupiny, z.probirka ? QVariant() : QVariant(plocha),
                      z.probirka ? QVariant(plocha) : QVariant(), Cele(etaz, z.kod), Cele(etaz, z.pocet), stareOzn});
        o = {};
    }
}

void PridejMZD(QList<QVariantList> &radky, TOddeleni &oddeleni, TDilec &dilec, TPorost &porost,
               TPorostniSkupina &skupina, TEtaz &etaz, const TUdajeSeznamu &lhc)
{
    const int mzd = Cele(etaz, "MZD"); // below 0 while none is recorded
    const int dleHS = Cele(etaz, "MZDDleHS");
    if (mzd < 0 || OdchylkaMZD(mzd, dleHS) == 0)
        return;
    const double zalesneni = Realne(etaz, "ZAL_P_ZORVAN");
    radky.append({skupina.LES_URAD(), lhc.kodLHC, oddeleni.ODD(), dilec.DIL(), porost.POR(), skupina.PSK(),
                  etaz.ETAZ(), Realne(etaz, "ETAZ_PS"), lhc.nazevLHC, Text(skupina, "LES_URAD_Nazev"), Cele(etaz, "HS"),
                  Text(skupina, "LT"), dleHS, mzd, dleHS, Realne(etaz, "MZDs"), 0.0, mzd * zalesneni / 100, 0.0,
                  zalesneni, Text(skupina, "NMD_Text"), skupina.Plocha(), lhc.platnost, Text(skupina, "StareOzn")});
}

} // namespace

void TSeznamyVychovyAMZD::PridejOddeleni(TOddeleni &oddeleni, const TUdajeSeznamu &lhc)
{
    const QString odd = QString::number(oddeleni.ODD()).left(3);
    TOznaceniVychovy o;
    o.oddel = odd;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN())) {
        o.dilec = dilec->DIL();
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            o.porost = porost->POR();
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                if (JeNeu(*skupina))
                    continue;
                o.skupina = skupina->PSK();
                o.plochaSkupiny = skupina->Plocha() > 0 ? QVariant(skupina->Plocha()) : QVariant();
                const QString stareOzn = Text(*skupina, "StareOzn");
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    if (Cele(*etaz, "VEK") <= NejvyssiVek)
                        PridejVychovu(vychova, *etaz, o, odd, stareOzn, lhc);
                    PridejMZD(melioracni, oddeleni, *dilec, *porost, *skupina, *etaz, lhc);
                }
            }
        }
    }
}

void ZapisVychovuAMZD(platform::data::Database &databaze, const TSeznamyVychovyAMZD &seznamy)
{
    ZapisRadky(databaze, QStringLiteral("TABVYCHO.DB"),
               {PoleText("LHC", 6), PoleText("LHC_NAZ", 80), PoleText("Platnost", 12), PoleText("POddel", 3),
                PoleText("Oddel", 3), PoleText("Dilec", 1), PoleText("Porost", 1), PoleText("PorSk", 15),
                PoleText("Etaz", 3), PoleRealne("PloPor"), PoleRealne("Prorez"), PoleRealne("Probir"),
                PoleKratke("Naleh"), PoleKratke("PocZas"), PoleText("StareOzn", 30)},
               seznamy.vychova);
    ZapisRadkyPodleKlice(
        databaze, QStringLiteral("TBMelDr1.DB"),
        {PoleCele("OKRES"),       PoleCele("LHC_KOD"),     PoleCele("Odd"),         PoleText("Dil", 1),
         PoleText("Por", 1),      PoleText("Skup", 15),    PoleText("Etaz", 3),     PoleRealne("ETAZ_PS"),
         PoleText("LHC_NAZ", 80), PoleText("Okr_nazev", 80), PoleCele("HS"),        PoleText("LT", 3),
         PoleRealne("PrcZkRzh"),  PoleRealne("MZD"),       PoleRealne("MZDDleHS"),  PoleRealne("Proc_HS"),
         PoleRealne("Proc_Skut"), PoleRealne("Ploch_HS"),  PoleRealne("Ploch_Skut"), PoleRealne("Ploch_Zales"),
         PoleText("Poznamka", 100), PoleRealne("PSK_P"),   PoleText("Platnost", 12), PoleText("StareOzn", 30)},
        seznamy.melioracni, 7);
}

int OdchylkaMZD(double mzd, double mzdDleHS)
{
    const double rozdil = platform::text::roundHalfEven(mzd) - platform::text::roundHalfEven(mzdDleHS);
    return rozdil < 0 ? -1 : rozdil > 0 ? 1 : 0;
}
