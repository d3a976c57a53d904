// The lists of afforestation and of phenotype classes.

#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "programs/Rendal13/vypocet/Klasifikace.h"
#include "programs/Rendal13/vypocet/PracovniTabulky.h"
#include "programs/Rendal13/vypocet/SeznamyDrevin.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"

namespace {

// A text read as a whole number, 0 when it is none.
int CisloTextu(TElement &e, const char *jmeno)
{
    return Text(e, jmeno).trimmed().toInt();
}

constexpr int PrvniListnata = 40;
constexpr int Souse = 99;

void PridejZalesneni(TSeznamyZalesneni &s, TZalesneni &z, const TSeznamyDrevin &drevin)
{
    const QString zkratka = Text(z, "ZAL_DR").trimmed();
    const TRadekCiselnikuDrevin *radek = drevin.Najdi(zkratka);
    const int kod = radek ? radek->cislo : 0;
    const QString vystupni = radek && !drevin.Zkratka(kod).isEmpty() ? drevin.Zkratka(kod) : zkratka;
    const auto [zaznam, novy] = s.dreviny.try_emplace(vystupni);
    if (novy) {
        zaznam->second.kod = kod;
        zaznam->second.jehlicnata = radek && (kod < PrvniListnata || kod == Souse);
    }
    TZalesneniDreviny &d = zaznam->second;
    const double plocha = Realne(z, "ZAL_P");
    switch (CisloTextu(z, "ZAL_DRUH")) {
    case 2:
        d.vylepseni += plocha;
        break;
    case 3:
    case 5:
        d.poTezbe += plocha;
        break;
    case 1:
    case 4:
    case 6:
        d.holiny += plocha;
        break;
    default:
        break;
    }
    d.celkem += plocha;
    TRadekHoliny r;
    r.zpusob = CisloTextu(z, "ZAL_DRUH");
    r.drevina = vystupni;
    r.procento = Cele(z, "ZAL_DR_P");
    r.plocha = plocha;
    s.holiny.push_back(std::move(r));
}

void PridejGenKlasy(TSeznamyZalesneni &s, TOddeleni &oddeleni, TDilec &dilec, TPorost &porost,
                    TPorostniSkupina &skupina, TEtaz &etaz)
{
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz.DrevinaMN())) {
        const QString genKl = Text(*d, "GEN_KLAS").trimmed();
        if (genKl != u"A" && genKl != u"B" && genKl != u"S" && Cele(*d, "VYB_STRInt") < 1)
            continue;
        TRadekGenKlasu r;
        r.okres = skupina.LES_URAD();
        r.majetek = Text(porost, "MAJ_KOD");
        r.lesObl = porost.LES_OBL();
        r.drevina = Text(*d, "DR_ZKR");
        r.odd = oddeleni.ODD();
        r.dil = dilec.DIL();
        r.por = porost.POR();
        r.skup = skupina.PSK();
        r.vek = Cele(etaz, "VEK");
        r.genKl = Text(*d, "GEN_KLAS");
        r.vybStr = Text(*d, "VYB_STR");
        r.plocha = skupina.Plocha();
        r.plochaDreviny = r.plocha * Cele(*d, "ZAST") / 100;
        r.hs = Cele(etaz, "HS");
        r.zasoba = Cele(*d, "DR_ZAS_CEL");
        r.obnovniTezba = Cele(*d, "DR_TO");
        r.stareOzn = Text(skupina, "StareOzn");
        r.lt = Text(skupina, "LT");
        r.lvs = Cele(skupina, "LVS");
        s.genKlasy.push_back(std::move(r));
    }
}

QVariant Neprazdny(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

void TSeznamyZalesneni::PridejOddeleni(TOddeleni &oddeleni, const TSeznamyDrevin &drevin)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(etaz->ZalesneniMN());
                    if (!zalesneni.isEmpty()) {
                        TRadekHoliny h;
                        h.hlavicka = true;
                        h.odd = oddeleni.ODD();
                        h.dil = dilec->DIL();
                        h.por = porost->POR();
                        h.skup = skupina->PSK();
                        h.stareOzn = Text(*skupina, "StareOzn");
                        h.zpusob = CisloTextu(*etaz, "ZAL_DRUH");
                        h.plocha = Realne(*etaz, "ZAL_P_ZORVAN");
                        holiny.push_back(std::move(h));
                    }
                    for (TZalesneni *z : zalesneni)
                        PridejZalesneni(*this, *z, drevin);
                    PridejGenKlasy(*this, oddeleni, *dilec, *porost, *skupina, *etaz);
                }
}

void ZapisZalesneni(platform::data::Database &databaze, const TSeznamyZalesneni &seznamy, const TUdajeSeznamu &lhc)
{
    QList<QVariantList> holiny;
    for (const TRadekHoliny &r : seznamy.holiny) {
        if (r.hlavicka)
            holiny.append({lhc.kodLHC, lhc.nazevLHC, r.odd, r.dil, r.por, r.skup, r.zpusob, r.plocha, QVariant(),
                           QVariant(), QVariant(), lhc.platnost, Neprazdny(r.stareOzn)});
        else
            holiny.append({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), r.zpusob, QVariant(),
                           r.drevina, r.procento, r.plocha, lhc.platnost});
    }
    ZapisRadky(databaze, QStringLiteral("TBHolina.DB"),
               {PoleCele("LHC_KOD"), PoleText("LHC_NAZ", 80), PoleCele("Odd"), PoleText("Dil", 1), PoleText("Por", 1),
                PoleText("Skup", 12), PoleCele("Zp_zal"), PoleRealne("PlochZal"), PoleText("Drev", 4),
                PoleCele("Procento"), PoleRealne("PlochDrev"), PoleText("Platnost", 12), PoleText("StareOzn", 30)},
               holiny);

    TZalesneniDreviny soucet;
    for (const auto &[zkratka, d] : seznamy.dreviny) {
        soucet.holiny += d.holiny;
        soucet.vylepseni += d.vylepseni;
        soucet.poTezbe += d.poTezbe;
        soucet.celkem += d.celkem;
    }
    const auto podil = [](double hodnota, double celkem) { return celkem > 0 ? 100 * hodnota / celkem : 0.0; };
    QList<QVariantList> dreviny;
    for (const auto &[zkratka, d] : seznamy.dreviny)
        dreviny.append({zkratka, lhc.kodLHC, lhc.nazevLHC, d.holiny, d.vylepseni, d.poTezbe, d.celkem, lhc.platnost,
                        d.jehlicnata, d.kod, podil(d.holiny, soucet.holiny), podil(d.vylepseni, soucet.vylepseni),
                        podil(d.poTezbe, soucet.poTezbe), podil(d.celkem, soucet.celkem)});
    ZapisRadky(databaze, QStringLiteral("TBZalDre.DB"),
               {PoleText("DREV", 4), PoleCele("LHC_KOD"), PoleText("LHC_NAZ", 80), PoleRealne("PlochHol"),
                PoleRealne("PlochVyl"), PoleRealne("PlochTez"), PoleRealne("PlochCel"), PoleText("Platnost", 12),
                {QStringLiteral("Jehl"), platform::data::FieldType::Boolean}, PoleCele("Kod"),
                PoleRealne("ProcPloHol"), PoleRealne("ProcPloVyl"), PoleRealne("ProcPloTez"), PoleRealne("ProcPloCel")},
               dreviny, 1);
}

namespace {

constexpr int DelkaMajetku = 20; // no length is stated; holds every ownership code

const platform::data::FieldDefs PoleGenKlasu = {
    PoleCele("Okres"),       PoleText("Majetek", DelkaMajetku), PoleText("LesObl", 4), PoleText("Drev", 3),
    PoleCele("Odd"),         PoleText("Dil", 1),                PoleText("Por", 1),    PoleText("Skup", 12),
    PoleCele("Vek"),         PoleText("GenKl", 1),              PoleText("VybStr", 1), PoleRealne("Plocha"),
    PoleRealne("PlDrev"),    PoleCele("HospSoub"),              PoleCele("ZasobaDrev"), PoleCele("ObnTez"),
    PoleCele("LHC_KOD"),     PoleText("LHC_NAZ", 80),           PoleText("Platnost", 12), PoleText("StareOzn", 30),
    PoleText("LT", 3),       PoleCele("LVS")};
constexpr int PoliKlice = 9;

QVariantList RadekGenKlasu(const TRadekGenKlasu &r, const TUdajeSeznamu &lhc)
{
    return {r.okres,  r.majetek, r.lesObl,        r.drevina, r.odd,      r.dil,           r.por,
            r.skup,   r.vek,     r.genKl,         r.vybStr,  r.plocha,   r.plochaDreviny, r.hs,
            r.zasoba, r.obnovniTezba, lhc.kodLHC, lhc.nazevLHC, lhc.platnost, Neprazdny(r.stareOzn),
            Neprazdny(r.lt), r.lvs};
}

} // namespace

void ZapisGenKlasy(platform::data::Database &databaze, const TSeznamyZalesneni &seznamy, const TUdajeSeznamu &lhc)
{
    QList<QVariantList> radky;
    for (const TRadekGenKlasu &r : seznamy.genKlasy)
        radky.append(RadekGenKlasu(r, lhc));
    ZapisRadkyPodleKlice(databaze, QStringLiteral("TBGenKl.DB"), PoleGenKlasu, std::move(radky), PoliKlice);
}
