#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace sorbel {

class TFSorKoef;

// The relascope notebook of one stand without its window: the four string
// grids of the notebook window (the taken-in stems per point and species
// with the slopes, their totals G/ha and Z/ha, the mean diameters and
// heights per point and species, and the mean stem with its form height),
// kept as texts, and the operations on points and species. Species i
// (from 1) has its counts in column 1 + i and its diameter and height in
// columns 2i − 1 and 2i of the heights grid.

/// A string grid: every cell a text, cells outside the grid read empty.
class TMrizka
{
public:
    TMrizka(int radku, int sloupcu) { Rozmer(radku, sloupcu); }

    [[nodiscard]] int Radku() const { return static_cast<int>(mBunky.size()); }
    [[nodiscard]] int Sloupcu() const { return mSloupcu; }
    /// Keeps the texts of the cells that stay.
    void Rozmer(int radku, int sloupcu);
    void NastavRadku(int radku) { Rozmer(radku, mSloupcu); }
    void NastavSloupcu(int sloupcu) { Rozmer(Radku(), sloupcu); }

    [[nodiscard]] QString Bunka(int radek, int sloupec) const;
    void NastavBunku(int radek, int sloupec, const QString &text);
    [[nodiscard]] QStringList Radek(int radek) const;
    void Vymaz();

private:
    std::vector<QStringList> mBunky;
    int mSloupcu = 0;
};

class TSorZapisnik
{
public:
    explicit TSorZapisnik(const TFSorKoef &koeficienty);

    /// "Zaujaté kmeny" (`SGZaujKm`), its totals (`SGZaujKmCel`), "Průměrné
    /// výšky (h) a tloušťky (d)" (`SGVysTlou`) and the mean stem
    /// (`SGVysTlCel`).
    TMrizka SGZaujKm{2, 5};
    TMrizka SGZaujKmCel{2, 5};
    TMrizka SGVysTlou{2, 7};
    TMrizka SGVysTlCel{2, 7};
    /// The correction factor of the instrument as typed.
    QString EOprKoef = QStringLiteral("1");
    /// The stand's age.
    int VekPorostu = 0;
    bool Zmeneno = false;

    /// The number of leading non-blank species headers.
    [[nodiscard]] int PocetDrevin() const;
    /// Whether no cell of a point row holds a count.
    [[nodiscard]] bool JeZapisnikPrazdny() const;
    [[nodiscard]] int PocetStanovisek() const { return SGZaujKm.Radku() - 1; }

    /// An empty notebook: one point, room for three species.
    void VycistiZapisnik();
    /// Blanks every cell right of the last species and gives the totals
    /// grids the widths of their grids.
    void VycistiPrazdneSloupce();
    /// Trims the point labels and copies them to the heights grid.
    void UpravCislaStanovisek();
    /// G/ha and the mean diameters and heights; the form heights and Z/ha
    /// again when they changed. Sets `Zmeneno` when a species exists.
    void SpoctiSouctyDrevin();
    /// The form height and Z/ha of every species from its mean stem at the
    /// stand's age; those of a species whose mean stem gives none are blank.
    void SpoctiZasobuNaHa();
    /// Everything again, as after any change of a cell.
    void Prepocti();

    /// The first free point number from the row count on.
    [[nodiscard]] int DalsiCisloStanoviska() const;
    void NoveStanovisko();
    /// Deletes point row `radek` (from 1); the single point keeps its label.
    void ZrusStanovisko(int radek);
    /// Renumbers point row `radek`; the refusal's text, empty when done.
    [[nodiscard]] QString ZmenCisloStanoviska(int radek, const QString &cislo);

    /// The species `zkratka` after the last one.
    void NovaDrevina(const QString &zkratka);
    /// Species `drevina` (from 1) becomes `zkratka`.
    void ZmenDrevinu(int drevina, const QString &zkratka);
    /// Deletes species `drevina` (from 1); the following ones move left.
    void ZrusDrevinu(int drevina);

    /// The species of a counts column (1 + i), 0 for the label and slope
    /// columns; of a heights column (2i − 1 or 2i).
    [[nodiscard]] static int DrevinaSloupce(int sloupec) { return sloupec - 1; }
    [[nodiscard]] static int DrevinaSloupceVysek(int sloupec) { return (sloupec + 1) / 2; }

    /// Sets the headers of the heights grid's species from the counts grid.
    void HlavickyVysek();

private:
    const TFSorKoef &mKoeficienty;
    QStringList mRadekG;
    QStringList mRadekVys;
};

} // namespace sorbel
