#pragma once

#include <QString>

#include <stdexcept>

// The summary workbooks: after the computation pass every enabled result set
// of the unit is written into a workbook of its own, a copy of one of the
// program's templates saved into "vypocty" of the data folder. The pass
// runs the sections of one table in a fixed order; each section's layout
// writer fills sheet "List1" of the template opened for it.

class TCiselNexor;
class TLHC;
class TVysledkyCelku;

/// How a section saves its workbook: explicitly, with the save message that
/// the first three sections mark with "** ", or into the computations.
enum class TUlozeniSestavy { Explicitne, ExplicitneSHvezdickami, DoVypoctu };

/// The template of a section could not be read: its message was shown and
/// the pass ends.
class ESablonaNeotevrena : public std::runtime_error
{
public:
    ESablonaNeotevrena() : std::runtime_error("sablona") {}
};

/// What a layout writer works with: the unit's sets and header, and the
/// opening and saving of the section being written.
class TSestava
{
public:
    TSestava(TVysledkyCelku &Vysledky, TLHC &Lhc, QString SlozkaSablon, QString SlozkaDat);

    TVysledkyCelku &Vysledky;
    TLHC &Lhc;
    /// The unit's code lists: the management sets left out of the felling
    /// reasons come from them; nil for none.
    TCiselNexor *Ciselniky = nullptr;

    /// The template file of that name (without extension) in the template folder.
    [[nodiscard]] QString Sablona(const QString &Jmeno) const;
    /// The section now written: its template and how it saves.
    void NastavOddil(const QString &Sablona, TUlozeniSestavy Ulozeni);
    /// Opens the section's template as the current workbook; throws
    /// ESablonaNeotevrena after the message when it cannot be read.
    void Otevri() const;
    /// Saves the current workbook as "vypocty/<Vystup>.xlsx" of the data
    /// folder through a temporary file renamed into place; a failure is shown
    /// with the path ("Nepodařilo se uložení do souboru ") and the previous
    /// file stays as it was.
    void Uloz(const QString &Vystup) const;

private:
    QString mSlozkaSablon;
    QString mSlozkaDat;
    QString mSablona;
    TUlozeniSestavy mUlozeni = TUlozeniSestavy::DoVypoctu;
};

/// The sections of the pass in their order: each whose set computes and
/// whose layout is built is written from its template and saved. A template
/// that cannot be read ends the run after its message; a failed save is
/// shown and the next section follows; other failures are thrown.
void ZapisSestavy(TSestava &Sestava);

// The layout writers. Each fills the current workbook from its set; the
// writers of several workbooks (PlDrImise) open and save them themselves.

/// Areas by management set and forest type ("HS_LT").
void ZapisHS_LT(TSestava &Sestava);
/// The area tables on rows from row 7 (sections 34 to 45 but 37, 41 and 43, and 48).
void ZapisPLO(TSestava &Sestava);
void ZapisLVS(TSestava &Sestava);
void ZapisTrof(TSestava &Sestava);
void ZapisCilHSzLT(TSestava &Sestava);
void ZapisCilHSzHS(TSestava &Sestava);
void ZapisPlVek(TSestava &Sestava);
void ZapisPlZAL_DR(TSestava &Sestava);
void ZapisSkBzlJpOst(TSestava &Sestava);
void ZapisKatParKod(TSestava &Sestava);
void ZapisVybLHPVos(TSestava &Sestava);
/// Forest-type complexes by ecological series ("LT_LT").
void ZapisLT_LT(TSestava &Sestava);
/// Counts and mean areas of the unit's levels ("PocJPRL").
void ZapisPocJPRL(TSestava &Sestava);
/// Tending areas ("PlVychZAs").
void ZapisPlVychZAs(TSestava &Sestava);
/// Species areas and stocks by air-pollution damage, one workbook per
/// threat zone that has rows ("PlDrImiseA" ... "PlDrImise").
void ZapisPlDrImise(TSestava &Sestava);
/// Bark peeling by species and age class, seven species a block ("Loupani").
void ZapisLoupani(TSestava &Sestava);
/// Phenotype classes by municipality and natural forest region ("OrpFenKl").
void ZapisOrpFenKl(TSestava &Sestava);

/// The stand groups and other areas under nature protection by kind,
/// protected area, zone and organisational unit ("SkOchrPrir").
void ZapisSkOchrPrir(TSestava &Sestava);
/// The areas per protected area and zone with their share of the unit ("OchrPrSum").
void ZapisOchrPrSum(TSestava &Sestava);

/// The anchored lists: one row (or two) per row of the set from the cell
/// named "Zacatek", some growing above the cell named "konec".
void ZapisPorPoKtg(TSestava &Sestava);
void ZapisPror(TSestava &Sestava);
void ZapisProrNal(TSestava &Sestava);
void ZapisDo40(TSestava &Sestava);
void ZapisDo40Nal(TSestava &Sestava);
void ZapisNad40(TSestava &Sestava);
void ZapisNad40Nal(TSestava &Sestava);
void ZapisVEL_TEZB(TSestava &Sestava);
void ZapisDUV_TEZBVse(TSestava &Sestava);
void ZapisDUV_TEZBPod80(TSestava &Sestava);
void ZapisDUV_TEZB1ha(TSestava &Sestava);
void ZapisMytZakm6(TSestava &Sestava);
void ZapisHol_vxyz(TSestava &Sestava);
void ZapisEtSt1(TSestava &Sestava);
void ZapisVicEtSt1a(TSestava &Sestava);
void ZapisVicEtSt2a(TSestava &Sestava);
void ZapisVicEtSt3a(TSestava &Sestava);
void ZapisVicEtSt4a(TSestava &Sestava);
void ZapisDrevHmot(TSestava &Sestava);
void ZapisSKubTezDr(TSestava &Sestava);

/// The grouped lists: anchored lists with a total after each group.
/// Storeys by category and management set: the group sums, then the storeys.
void ZapisSoubPoKtg(TSestava &Sestava);
void ZapisEtKtgHS(TSestava &Sestava);
/// Compartments by administration and district.
void ZapisOddOrgUr(TSestava &Sestava);
/// Storeys by the method of their stock survey.
void ZapisZpZZasob(TSestava &Sestava);
/// Increments by category, special status and management set.
void ZapisPrirusty(TSestava &Sestava);

/// The task lists: all tending, fellings, tending up to and over age 40,
/// cleanings.
void ZapisUkTV(TSestava &Sestava);
void ZapisUkolyTez(TSestava &Sestava);
void ZapisUkTVdo40(TSestava &Sestava);
void ZapisUkTVnad40(TSestava &Sestava);
void ZapisUkPror(TSestava &Sestava);

// Cells placed from the anchor "Zacatek" of the anchored lists.
void ZapisUZacatku(int Radek, int Sloupec, const QString &Text);
void ZapisCisloUZacatku(int Radek, int Sloupec, double Hodnota);
/// The total rule: a bottom border of weight 4 under the 14 cells of the
/// row from the column left of the anchor.
void CaraSouctuUZacatku(int Radek);
/// A whole number, halves to even, as its decimal text.
[[nodiscard]] QString ZaokrouhlenyText(double Hodnota);

/// A share in percent, value × 100 / total, as a number; nothing when the
/// total is zero, so that a share of nothing stays an empty cell.
void ZapisPodil(int Radek, int Sloupec, double Hodnota, double Celek, bool VynechatMale = false);
