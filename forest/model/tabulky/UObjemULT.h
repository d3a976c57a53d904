#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Tree volumes from tabulated volume tables (ULT) read from the text files of
// the folder ObjULT: "ULT_Dreviny.txt" (species code = table key),
// "HT_VV.txt" (the table keys and their form heights) and "HT_<key>.txt"
// (the grid of diameters and heights of one table). What is interpolated is
// a form coefficient; above the largest diameter the form heights take over.

/// One row of a volume table: a diameter with its values per height column,
/// or the form-height row of a table.
struct TTloustka
{
    double Tloustka = 0.0;     // the diameter of a grid row
    int PrvniSloupec = -1;     // index of the first filled cell; -1 for none
    int PosledniSloupec = -1;  // index of the last filled cell
    double PrvniVyska = 0.0;   // height of the first filled cell
    double PosledniVyska = 0.0; // height of the last filled cell
    double KrokNaPrvni = 0.0;  // height step after the first filled cell
    /// Cell values / 100. Grid rows: one per height column, -1 for empty
    /// cells before the first filled one, -2 for empty cells after it.
    /// Form-height row: the filled cells only.
    QList<double> Hodnoty;
};

/// One volume table.
struct TDrevinaULT
{
    QString Klic;
    QString JmenoSouboru; // "HT_" + key + ".txt"
    double PrvniTloustka = 0.0;
    double PosledniTloustka = 0.0;
    double KrokTloustky = 0.0;
    double PrvniVyska = 0.0;
    double PosledniVyska = 0.0;
    double KrokVysky = 0.0;
    QList<double> VyskySloupcu; // the heights of the grid's height columns
    QList<TTloustka> Radky;     // the grid rows in file order
    TTloustka VyskyTvaru;       // the form heights of "HT_VV.txt"
};

/// The loaded volume tables and the species map.
class TTabulkyULT
{
public:
    /// Loads every table of the folder, replacing those loaded before. A
    /// missing or unreadable file is reported as a warning; the tables it
    /// would give are then missing, so their volumes have the status -1.
    void NactiTabulkyULT(const QString &Slozka);

    /// The index of the first table with the key (exact comparison), -1 for
    /// none.
    [[nodiscard]] int IndexTabulkyULT(const QString &Klic) const;
    [[nodiscard]] const QList<TDrevinaULT> &Tabulky() const { return mTabulky; }

    /// The volume (m³) of a tree of the species at an age, a height (m) and a
    /// diameter (cm). Status: -1 when no volume could be computed, else 0.
    [[nodiscard]] double ObjemStromuULT(const QString &Kod, int Vek, int &Status, double Vyska,
                                        double Tloustka) const;
    /// Height × diameter² × KoeficientULT / 10000.
    [[nodiscard]] double ObjemZTabulkyULT(const QString &Klic, int &Status, double Vyska, double Tloustka) const;
    /// The form coefficient interpolated bilinearly in the table's grid.
    [[nodiscard]] double KoeficientULT(const QString &Klic, int &Status, double Vyska, double Tloustka) const;
    /// The form coefficient at one grid point of a table.
    [[nodiscard]] static double KoeficientVUzluULT(const TDrevinaULT &Tabulka, double Vyska, double Tloustka);

private:
    QList<TDrevinaULT> mTabulky;
    QHash<QString, QString> mDreviny; // "ULT_Dreviny.txt": upper-cased species code -> table key
};
