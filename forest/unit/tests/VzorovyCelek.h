#pragma once

#include "forest/model/tests/CiselnikTestTabulky.h"

#include <functional>
#include <memory>

// The sample unit of the summary tests: a small forest management unit built
// in code, whose result rows the tests compute by hand. The layout (areas in
// ha; every storey's ETAZ_PP is its share of the group area):
//
// compartment 1, sub-compartment "a"
//   stand 1: LES_OBL 16; category 10a, special status 12; non-forest land 1
//            (0.30 ha), other land 1 (0.10 ha), other area 1 (0.05 ha)
//     group 1a: 2.50 ha, LT 4K9, LVS 4, CIL_HS 43, PO_KOD 1, EVL_KOD 4711
//       storey 1: VEK 85, ETAZ_PP 2.00, HS 245, rotation 100/20; SM 70 % (damage 1), BK 30 %
//       storey 2: VEK 15, ETAZ_PP 0.50, HS 245, rotation 100/20; BK 100 %
//     group 2a: 1.20 ha, LT 4K1, LVS 4, CIL_HS 1
//       storey 1: VEK 5, ETAZ_PP 1.20, HS 431, rotation 0/0; afforested 0.40 ha, kind 1 (SM)
//   stand 2: LES_OBL 10; category 32a
//     group 1:  0.80 ha, LT 9Q, LVS 0, CIL_HS 0, no storey
//     group 2:  3.00 ha, LT 5S, LVS 5, CIL_HS 55
//       storey 1: VEK 200, ETAZ_PP 3.00, HS 255, rotation 0/0; afforested 0.001 ha, kind 2 (BK)
// compartment 2, sub-compartment "b"
//   stand 1: LES_OBL 16; category 10a
//     group 1a: 1.70 ha, LT 0R, LVS 7, CIL_HS 79
//       storey 1: VEK 291, ETAZ_PP 1.50, HS 1305, rotation 100/20; afforested 0.25 ha, kind 7 (BO)
//       storey 2: VEK 0,   ETAZ_PP 0.20, HS 1003, rotation 100/20
//
// The region code list names 10 "Středočeská pahorkatina" and 16
// "Českomoravská vrchovina".

class TLHC;
class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;

// Builders of compartments for tests: each appends one element and writes
// the values given through its published properties.

class TElement;
/// Writes a published property; a name the class lacks is a fault of the
/// test (std::logic_error).
void Nastav(TElement &prvek, const char *jmeno, const QString &hodnota);
void Nastav(TElement &prvek, const char *jmeno, double hodnota);

struct TSkupinaVzoru
{
    const char *PSK;
    double Plocha;
    const char *LT;
    int LVS = 0, CIL_HS = 0;
};

struct TEtazVzoru
{
    const char *Etaz;
    int Vek;
    /// Written as ETAZ_PS and ETAZ_PP.
    double Plocha;
    int HS = 0, Obmyti = 0, ObnDoba = 0;
};

TDilec &PridejDilec(TOddeleni &oddeleni, const QString &dil);
/// A stand with its region and one category.
TPorost &PridejPorost(TDilec &dilec, const QString &por, const QString &lesObl, const QString &kategorie);
/// A category line appended to the stand's, whatever lines it has.
void PridejKategorii(TPorost &porost, const QString &kategorie);
TPorostniSkupina &PridejSkupinu(TPorost &porost, const TSkupinaVzoru &skupina);
TEtaz &PridejEtaz(TPorostniSkupina &skupina, const TEtazVzoru &etaz);
TDrevina &PridejDrevinu(TEtaz &etaz, const char *kod, int zastoupeni);
/// One afforestation line of the storey's whole afforested area (`plocha`
/// as the line's text), and the storey's afforestation kind.
void PridejZalesneni(TEtaz &etaz, const char *drevina, const char *plocha, const QString &druh);

class TVzorovyCelek
{
public:
    static constexpr int PocetOddeleni = 2;

    TVzorovyCelek();
    ~TVzorovyCelek();
    TVzorovyCelek(const TVzorovyCelek &) = delete;
    TVzorovyCelek &operator=(const TVzorovyCelek &) = delete;

    [[nodiscard]] TLHC &Lhc() { return *mLhc; }
    /// The unit's code lists, to bind further tables.
    [[nodiscard]] TTestovaciCiselnik &Ciselnik() { return mCiselnik; }
    /// A new empty compartment as the unit's only one.
    TOddeleni &NoveOddeleni(int odd);
    /// A new compartment as the unit's only one, with sub-compartment "a"
    /// and its stand 1 (region 16, category 10a); the stand is returned.
    TPorost &NovyPorost(int odd);
    /// Builds compartment `index` (from 0) as the unit's only compartment,
    /// freeing the one held before, as loading does.
    TOddeleni &NactiOddeleni(int index);
    /// Loads every compartment in turn and hands it over, as the
    /// computation pass does; the last one is freed afterwards.
    void Projdi(const std::function<void(TOddeleni &)> &zpracuj);

private:
    std::unique_ptr<TLHC> mLhc;
    TTestovaciCiselnik mCiselnik;
};
