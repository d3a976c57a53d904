// The recapitulation of the management book.

#include "programs/Rendal13/vypocet/Rekapitulace.h"

#include "programs/Rendal13/vypocet/Klasifikace.h"
#include "programs/Rendal13/vypocet/PracovniTabulky.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"

#include <QHash>

#include <algorithm>

namespace {

// Collects the values of each stand and the extent of tending per category class, then writes both
// as tables. PridejOddeleni walks a compartment down to its storeys, summing stand values into
// porosty and passing the tending to PridejZasah, which adds it to mVychova. Class 0 is not
// collected but derived by Vychova(), so totals must be read through that method. The writer
// relies on the order of the enums, which has to match its field and name lists.
constexpr int VekDo40 = 40;

// A cleaning or thinning of a storey.
struct TZasahRekapitulace
{
    // These three are names of storey fields, which PridejZasah looks up through Realne and Cele,
    // not values.
    const char *plocha;
    const char *pocet;
    const char *nalehavost;
    TDruhVychovy druh;
    TDruhVychovy druhDo40;
};

// The second kind of each row is counted in addition to the first, not instead of it.
constexpr TZasahRekapitulace Zasahy[] = {{"TV_P", "TV_POC", "TV_NALi", DvProbirky, DvProbirkyDo40},
                                         {"PRO_P", "PRO_POC", "PRO_NALi", DvProrezavky, DvProrezavkyDo40}};

void PridejZasah(std::array<TRozsahVychovy, DvPocet> &trida, TEtaz &etaz, const TZasahRekapitulace &z)
{
    const double a = Realne(etaz, z.plocha);
    if (a <= 0)
        return;
    // A treated area with no count given still counts as one intervention, so the multiplied area
    // is never below the treated one.
    const int n = std::max(Cele(etaz, z.pocet), 1);
    // Codes 1 and 3 are urgent; code 3 repeated weighs twice.
    const int kod = Cele(etaz, z.nalehavost);
    // An area of 2 with 3 interventions and code 3 adds 2 to the treated, 6 to the multiplied, 2
    // to the urgent and 4 to the urgent weighted area; with code 1 the last would be 2.
    const int w = kod == 3 && n > 1 ? 2 : (kod == 1 || kod == 3) ? 1 : 0;
    const auto pridej = [&](TRozsahVychovy &r) {
        r.manipulacni += a;
        r.nasobna += a * n;
        if (w > 0)
            r.manipulacniNalehava += a;
        r.nasobnaNalehava += a * w;
    };
    pridej(trida[z.druh]);
    // A storey aged exactly 40 still belongs here.
    if (Cele(etaz, "VEK") <= VekDo40)
        pridej(trida[z.druhDo40]);
}

} // namespace

void TRekapitulace::PridejOddeleni(TOddeleni &oddeleni, bool pravidlo31c)
{
    // One record per sub-compartment and stand designation of the compartment.
    QHash<QString, std::size_t> podleOznaceni;
    // The map holds indexes rather than pointers, because appending to porosty may move its rows.
    // It lives for one call only, so adding the same compartment again would append its stands a
    // second time.
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            const QString oznaceni = dilec->DIL() + porost->POR();
            if (!podleOznaceni.contains(oznaceni)) {
                podleOznaceni.insert(oznaceni, porosty.size());
                porosty.push_back({oddeleni.ODD(), dilec->DIL(), porost->POR(), {}});
            }
            // The reference is taken after the possible append and stays valid for this stand,
            // since porosty does not grow further down.
            std::array<double, RkPocetHodnot> &h = porosty[podleOznaceni.value(oznaceni)].h;
            // The class is found for each stand object, even when several share one row through
            // the same designation.
            std::array<TRozsahVychovy, DvPocet> &trida = mVychova[TridaKategorie(*porost, pravidlo31c)];
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                // The row already exists at this point, so a stand made up only of such groups
                // still appears, with zeros.
                if (JeNeu(*skupina))
                    continue;
                h[RkPlocha] += skupina->Plocha();
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    h[RkPlochaTO] += Realne(*etaz, "TO_P");
                    h[RkPlochaTV] += Realne(*etaz, "TV_P");
                    h[RkProrezavky] += Realne(*etaz, "PRO_P");
                    for (const TZasahRekapitulace &z : Zasahy)
                        PridejZasah(trida, *etaz, z);
                    for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                        h[RkZasoba] += Cele(*d, "DR_ZAS_CEL");
                        h[RkObjemTO] += Cele(*d, "DR_TO");
                        h[RkObjemTV] += Cele(*d, "DR_TV");
                    }
                    for (TZalesneni *z : PrvkyMnoziny<TZalesneni>(etaz->ZalesneniMN())) {
                        const QString druh = Text(*z, "ZAL_DRUH").trimmed();
                        // Only a single digit 1 to 6 is accepted; kind 3 goes to RkZalesneni1 + 2.
                        // Any other text adds nothing and cannot index past the array.
                        if (druh.size() == 1 && druh.front() >= u'1' && druh.front() <= u'6')
                            h[RkZalesneni1 + druh.front().digitValue() - 1] += Realne(*z, "ZAL_P");
                    }
                }
            }
        }
}

TVychovaTrid TRekapitulace::Vychova() const
{
    TVychovaTrid v = mVychova;
    // Works on a copy and clears class 0 first, so repeated calls give the same sum and mVychova
    // stays as collected.
    v[0] = {};
    for (int k = 1; k <= 3; ++k)
        for (int d = 0; d < DvPocet; ++d) {
            v[0][d].manipulacni += v[k][d].manipulacni;
            v[0][d].nasobna += v[k][d].nasobna;
            v[0][d].manipulacniNalehava += v[k][d].manipulacniNalehava;
            v[0][d].nasobnaNalehava += v[k][d].nasobnaNalehava;
        }
    return v;
}

void ZapisRekapitulaci(platform::data::Database &databaze, const TRekapitulace &rekapitulace,
                       const TUdajeSeznamu &lhc)
{
    QList<QVariantList> porosty;
    for (const TRadekRekapitulace &r : rekapitulace.porosty) {
        QVariantList radek{lhc.kodLHC, lhc.nazevLHC, r.odd, r.dil, r.por};
        // The 13 values follow five leading ones, so the real fields below must keep the order of
        // THodnotaRekapitulace.
        for (const double h : r.h)
            radek << h;
        porosty.append(radek);
    }
    ZapisRadky(databaze, QStringLiteral("TREKAP.DB"),
               {PoleCele("LHC"), PoleText("LHCNaz", 80), PoleCele("ODD"), PoleText("DIL", 1), PoleText("POR", 1),
                PoleRealne("Plocha"), PoleRealne("Zasoba"), PoleRealne("ObjTV"), PoleRealne("PloTV"),
                PoleRealne("ObjTO"), PoleRealne("PloTO"), PoleRealne("ProRez"), PoleRealne("Zal1"), PoleRealne("Zal2"),
                PoleRealne("Zal3"), PoleRealne("Zal4"), PoleRealne("Zal5"), PoleRealne("Zal6")},
               porosty);

    // Indexed by TDruhVychovy, so a pair must stand at the position of its kind.
    static const std::array<std::pair<int, const char *>, DvPocet> Druhy = {
        {{100, "Prořezávka"}, {140, "Prořezávka do 40 let"}, {200, "Probírka"}, {240, "Probírka do 40 let"}}};
    const TVychovaTrid vychova = rekapitulace.Vychova();
    QList<QVariantList> radky;
    // Class 0 comes first in the table, unlike in the workbook, where it closes the block.
    for (int k = 0; k < 4; ++k)
        for (int d = 0; d < DvPocet; ++d) {
            const TRozsahVychovy &r = vychova[k][d];
            radky.append({lhc.kodLHC, lhc.nazevLHC, k, Druhy[d].first, QString::fromUtf8(Druhy[d].second),
                          r.manipulacni, r.nasobna, r.manipulacniNalehava, r.nasobnaNalehava});
        }
    ZapisRadky(databaze, QStringLiteral("TREKVYCH.DB"),
               {PoleCele("LHC"), PoleText("LHCNaz", 80), PoleCele("Kategorie"), PoleCele("KodVychovy"),
                PoleText("DruhVychovy", 30), PoleRealne("Manipulacni"), PoleRealne("Nasobna"),
                PoleRealne("ManipulacniNalehava"), PoleRealne("NasobnaNalehava")},
               radky);
}
