// The work tables of table 1 and of the felling indicators.

#include "programs/Rendal13/vypocet/Tabulka1.h"

#include "programs/Rendal13/vypocet/Akumulatory.h"
#include "programs/Rendal13/vypocet/PracovniTabulky.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

using B = TBlokUkazatelu;
using K = TZaznamKategorie;

int Zaokrouhli(double x)
{
    return static_cast<int>(platform::text::roundHalfEven(x));
}

// "Cel" receives every other record; slots 0, 15 and 17 are no totals.
void SectiKategorie(TAkumulatory &a)
{
    TZaznamKategorie &celkem = a.kategorie[IndexKategorieCelkem];
    for (int i = 0; i < IndexKategorieCelkem; ++i)
        for (int slot = 1; slot < K::PocetSlotu; ++slot)
            if (slot != 15 && slot != 17)
                celkem.s[slot] += a.kategorie[i].s[slot];
    celkem[K::PlochaNelesni] += celkem[K::Plocha];
}

bool SectiVeSkupine(int slot)
{
    if (slot <= B::ZasobaStupne + B::NejvyssiStupen)
        return true;
    static constexpr int dalsi[] = {B::ObmytiKratPP, B::ObmytiKratPS, B::ObnovniDobaKratPP, B::ObnovniDobaKratPS,
                                    B::ObnovaZasoba, B::NormalniPP,   B::NormalniPS,        B::VyberPP,
                                    B::VyberZasoba};
    return (slot >= B::OdhadT1 && slot <= B::ObnovaPP) || (slot >= B::TezbaTVyb && slot <= B::VyberTV)
           || std::find(std::begin(dalsi), std::end(dalsi), slot) != std::end(dalsi);
}

void SectiBloky(TAkumulatory &a)
{
    const std::pair<SkupinaKategorii, SkupinaKategorii> doSkupin[] = {
        {SkupinaKategorii::Hospodarsky, SkupinaKategorii::HospodarskyAZvlastni},
        {SkupinaKategorii::ZvlastniUrceni, SkupinaKategorii::HospodarskyAZvlastni},
        {SkupinaKategorii::Ochranny, SkupinaKategorii::OchrannyAZony},
        {SkupinaKategorii::Zony, SkupinaKategorii::OchrannyAZony},
    };
    for (const auto &[blok, skupina] : doSkupin)
        for (int slot = 0; slot < B::PocetSlotu; ++slot)
            if (SectiVeSkupine(slot)) {
                a.Blok(skupina)[slot] += a.Blok(blok)[slot];
                a.Blok(SkupinaKategorii::Celkem)[slot] += a.Blok(blok)[slot];
            }
}

double Soucet(const TBlokUkazatelu &b, int od, int po)
{
    double s = 0;
    for (int slot = od; slot <= po; ++slot)
        s += b[slot];
    return s;
}

void SpoctiPrumery(TBlokUkazatelu &b)
{
    const double plocha = Soucet(b, B::PlochaStupne, B::PlochaStupne + B::NejvyssiStupen);
    const double skut = Soucet(b, B::PlochaSkutStupne, B::PlochaSkutStupne + B::NejvyssiStupen);
    b[B::PrumerObmyti] = plocha > 0 ? b[B::ObmytiKratPP] / plocha : 0;
    b[B::PrumerObnovniDoby] = plocha > 0 ? b[B::ObnovniDobaKratPP] / plocha : 0;
    b[B::PrumerObmytiSkut] = skut > 0 ? b[B::ObmytiKratPS] / skut : 0;
    b[B::PrumerObnovniDobySkut] = skut > 0 ? b[B::ObnovniDobaKratPS] / skut : 0;
}

int StupenObnovy(double obmyti, double obnovniDoba)
{
    return std::max(static_cast<int>(std::trunc((obmyti - obnovniDoba / 2 + 9) / 10)), 0);
}

const platform::data::FieldDefs PoleTabulky1 = [] {
    platform::data::FieldDefs pole{PoleText("Ktg", 1), PoleText("Kateg", 3)};
    for (const char *jmeno :
         {"LesniP", "Plocha", "Stat", "Obec", "Prav_os", "Fyz_os", "Zasoba", "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
          "Plo_Prob", "Plo_Prob_Ma", "Plo_Prob_N", "Plo_Prob_NMa", "Plo_Pro_40", "Plo_Pro_40_Ma", "Plo_Pro_40_N",
          "Plo_Pro_40_NMa", "Plo_Pror", "Plo_Pror_Ma", "Plo_Pror_N", "Plo_Pror_NMa", "Plo_Sku_Pro_40N",
          "Plo_Sku_Pror_N", "Zal_hol", "Zal_tez"})
        pole.append(PoleRealne(jmeno));
    return pole;
}();

const platform::data::FieldDefs PoleTabulkyE = [] {
    platform::data::FieldDefs pole{PoleText("Kateg", 12)};
    for (const char *jmeno :
         {"PLocha", "PrumObm", "PrumObnD", "PloMyt", "ZasMyt", "PloMytV", "ZasMytV", "TVzProc", "TVzProcEt",
          "TVzProcV", "TVzProcVEt", "PLochaSkut", "PrumObmSkut", "PrumObnDSkut", "PloSkutMytV", "ZasSkutMytV",
          "TVzProcVEtSkut", "TVzProcVEtVysl", "TVUmis", "TOzProc", "TOUmis", "NPasHa", "NPasHaV", "NPasHaVSkut",
          "VybPlocha", "VybZasoba", "VybTVyb", "VybTO", "VybTV"})
        pole.append(PoleRealne(jmeno));
    return pole;
}();

void ZapisTabulku1(platform::data::Database &databaze, const TAkumulatory &a)
{
    QList<QVariantList> radky;
    for (int i = 0; i < static_cast<int>(KodyKategorii.size()); ++i) {
        const TZaznamKategorie &z = a.kategorie[i];
        const QString kod = QString::fromLatin1(KodyKategorii[i]);
        QVariantList r{kod.left(1), kod, i == IndexKategorieCelkem ? z[K::PlochaNelesni] : 0.0, z[K::Plocha],
                       z[K::PlochaStatni], z[K::PlochaObecni], z[K::PlochaPravnicke], z[K::PlochaFyzicke],
                       z[K::Zasoba], z[K::TezbaTO] + z[K::TezbaTV], z[K::TezbaTO], z[K::TezbaTV]};
        for (int slot = K::ProbirkaKrat; slot <= K::Zalesneni3; ++slot)
            r.append(z.s[slot]);
        radky.append(r);
    }
    ZapisRadky(databaze, QStringLiteral("TABULKA1.DB"), PoleTabulky1, radky);
}

} // namespace

TUkazateleLHC ZapisDataTabulky1AUkazatelu(platform::data::Database &databaze, TAkumulatory &a,
                                          double rokyPlatnosti)
{
    SectiKategorie(a);
    TUkazateleLHC u;
    const TZaznamKategorie &celkem = a.kategorie[IndexKategorieCelkem];
    u.MVYCH_DO40 = celkem[K::MinimalniProrezavka] + celkem[K::MinimalniProbirka];
    SectiBloky(a);
    const TBlokUkazatelu &hz = a.Blok(SkupinaKategorii::HospodarskyAZvlastni);
    const TBlokUkazatelu &oz = a.Blok(SkupinaKategorii::OchrannyAZony);
    u.TEZ_PROC = Zaokrouhli(hz[B::OdhadObnovy]);
    u.LHC_IND = Zaokrouhli(oz[B::TezbaTO] + oz[B::TezbaTV]);
    u.LHC_IND_TV = Zaokrouhli(oz[B::TezbaTV]);
    u.LHC_IND_TO = Zaokrouhli(oz[B::TezbaTO]);
    u.ETAT_TVYB = Zaokrouhli(a.Blok(SkupinaKategorii::Celkem)[B::TezbaTVyb]);
    ZapisTabulku1(databaze, a);

    for (TBlokUkazatelu &b : a.bloky)
        SpoctiPrumery(b);
    TBlokUkazatelu &hosp = a.Blok(SkupinaKategorii::HospodarskyAZvlastni);
    const int stupen = StupenObnovy(hosp[B::PrumerObmyti], hosp[B::PrumerObnovniDoby]);
    const int stupenSkut = StupenObnovy(hosp[B::PrumerObmytiSkut], hosp[B::PrumerObnovniDobySkut]);
    static const char *const Nazvy[] = {"Hospodarsky", "Zvl_urc.", "Hosp+ZU", "Ochranny", "Zony", "Ochr+zony", "Celkem"};
    QList<QVariantList> radky;
    for (int k = 0; k < static_cast<int>(a.bloky.size()); ++k) {
        TBlokUkazatelu &b = a.bloky[k];
        const double plocha = Soucet(b, B::PlochaStupne, B::PlochaStupne + B::NejvyssiStupen);
        const double skut = Soucet(b, B::PlochaSkutStupne, B::PlochaSkutStupne + B::NejvyssiStupen);
        const double normalni = b[B::NormalniPP];
        b[B::NormalniPP] = hosp[B::PrumerObmyti] > 0 ? plocha / hosp[B::PrumerObmyti] * rokyPlatnosti : 0;
        b[B::NormalniPS] = hosp[B::PrumerObmytiSkut] > 0 ? skut / hosp[B::PrumerObmytiSkut] * rokyPlatnosti : 0;
        const auto odStupne = [&](int prvni, int od) {
            return od > B::NejvyssiStupen ? 0.0 : Soucet(b, prvni + od, prvni + B::NejvyssiStupen);
        };
        b[B::PlochaMytni] = odStupne(B::PlochaStupne, stupen);
        b[B::ZasobaMytni] = odStupne(B::ZasobaStupne, stupen);
        b[B::PlochaSkutMytni] = odStupne(B::PlochaSkutStupne, stupenSkut);
        b[B::ZasobaSkutMytni] = odStupne(B::ZasobaStupne, stupenSkut);
        radky.append({QString::fromLatin1(Nazvy[k]), plocha, b[B::PrumerObmyti], b[B::PrumerObnovniDoby],
                      b[B::ObnovaPP], b[B::ObnovaZasoba], b[B::PlochaMytni], b[B::ZasobaMytni], b[B::OdhadT2],
                      b[B::OdhadT5], b[B::OdhadT1], b[B::OdhadT3], skut, b[B::PrumerObmytiSkut],
                      b[B::PrumerObnovniDobySkut], b[B::PlochaSkutMytni], b[B::ZasobaSkutMytni], b[B::OdhadT4],
                      QVariant(), b[B::TezbaTV], b[B::OdhadObnovy], b[B::TezbaTO], normalni, b[B::NormalniPP],
                      b[B::NormalniPS], b[B::VyberPP], b[B::VyberZasoba], b[B::TezbaTVyb], b[B::VyberTO],
                      b[B::VyberTV]});
    }
    ZapisRadky(databaze, QStringLiteral("TABULKAE.DB"), PoleTabulkyE, radky);
    if (hosp[B::PlochaMytni] > 0)
        u.NOR_PAS = Zaokrouhli(hosp[B::NormalniPP] * hosp[B::ZasobaMytni] / hosp[B::PlochaMytni]);
    return u;
}
