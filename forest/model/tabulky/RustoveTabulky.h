#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// Current and mean increments from the growth table RustTab.DB.

/// One record of the growth table, in the order of its four-field index:
/// species-group code, absolute site index, age and a fourth number (age + 5
/// for the increment rows, the rotation for the production rows).
struct TRadekRustoveTabulky
{
    QString Kod;
    int BON_A = 0;
    int Vek = 0;
    int Ctvrte = 0;
    double BEZNPRIR = 0.0;
    double Z_HR_H = 0.0;
    double CELKPROD = 0.0;
};

/// Where the records of the growth table come from.
class RustTabSource
{
public:
    virtual ~RustTabSource() = default;
    /// Every record of the table, in any order. A table that cannot be opened
    /// or lacks a column throws the data-access error.
    [[nodiscard]] virtual QList<TRadekRustoveTabulky> ZaznamyRustTab() = 0;
};

/// Increments per hectare from the growth table.
struct TRustoveHodnoty
{
    int BeznyPrirust = 0;   // current annual increment
    int PrumernyPrirust = 0; // mean increment
    int CelkovaProdukce = 0; // total mean production
};

/// The growth table, read from its source on first use.
class TRustovaTabulka
{
public:
    explicit TRustovaTabulka(RustTabSource &Zdroj);

    /// The first record at or after the key in index order; the last record
    /// when the key lies after every record; nullptr for an empty table.
    [[nodiscard]] const TRadekRustoveTabulky *NajdiNejblizsi(const QString &Kod, int BON_A, int Vek, int Ctvrte);
    /// HodnotyZRustovychTabulek of this table, each set of arguments found
    /// once for the table's lifetime: the lines of a unit ask for the same
    /// few species, ages and site indexes over and over.
    [[nodiscard]] TRustoveHodnoty Hodnoty(const QString &Kod, int Vek, int AbsBonita, int Obmyti, bool BezKury);

private:
    /// The arguments of a Hodnoty() found already.
    struct TDotaz
    {
        QString Kod;
        int Vek = 0;
        int AbsBonita = 0;
        int Obmyti = 0;
        bool BezKury = false;
        bool operator==(const TDotaz &) const = default;
        friend std::size_t qHash(const TDotaz &d, std::size_t seed = 0)
        {
            return qHashMulti(seed, d.Kod, d.Vek, d.AbsBonita, d.Obmyti, d.BezKury);
        }
    };
    [[nodiscard]] TRustoveHodnoty SpoctiHodnoty(const QString &Kod, int Vek, int AbsBonita, int Obmyti, bool BezKury);

    /// The records of one code: [Od, Do) of mRadky.
    struct TUsekKodu
    {
        QString Kod;
        qsizetype Od = 0;
        qsizetype Do = 0;
    };

    /// Where the code's records begin among mKody (the end when past every
    /// code) and whether that entry is the code itself.
    struct TMistoKodu
    {
        std::size_t Usek = 0;
        bool Presne = false;
    };
    [[nodiscard]] TMistoKodu NajdiKod(const QString &Kod);

    RustTabSource &mZdroj;
    QList<TRadekRustoveTabulky> mRadky;
    /// The codes in index order, so that a search compares the code's text
    /// with a few codes and the numbers of its records only.
    std::vector<TUsekKodu> mKody;
    bool mOtevrena = false;
    /// The code searched last and its place: a species asks for its code
    /// twice in a row, and a walk asks for the same few codes all along.
    QString mPosledniKod;
    std::optional<TMistoKodu> mPosledniMisto;
    QHash<TDotaz, TRustoveHodnoty> mHodnoty;
};

/// The current increment, the mean increment and the total mean production
/// of a species at an age, an absolute site index and a rotation, under bark
/// when BezKury.
[[nodiscard]] TRustoveHodnoty HodnotyZRustovychTabulek(TRustovaTabulka &Tabulka, const QString &Kod, int Vek,
                                                       int AbsBonita, int Obmyti, bool BezKury);
