#pragma once

#include <QString>

// The decree tables of the final (regeneration) felling and of the thinning,
// and the estimates of a species line read from them.

/// The age degree: 0 for an age of 0 or less, else the ceiling of age / 10.
[[nodiscard]] int StupenZVeku(int vek);

/// The share of the stock (percent) that the decree's regeneration table
/// fells in a decade, from the rotation, the regeneration period and the
/// stand's age degree. A period of 99 years stands for "undefined": the
/// period 2 × rotation − 20 is used instead. Periods above 140 count as 140.
[[nodiscard]] double ProcentoObnovyDleObmyti(int obmyti, int obnovniDoba, int stupen);

/// The thinning-table group of a species number: "hol", "smk", "sm", "bo",
/// "bk" or "db"; a "smk" species on an absolute site class above 26 reads
/// the rows "sm". A number outside 0 to 99 thins nothing ("hol").
[[nodiscard]] QString SkupinaProbirky(int cisloDreviny, int bonitaA);

struct ProcentoProbirky
{
    double procento = 0;
    /// Empty when the stocking is outside the table (6 to 10).
    QString skupina;
};

/// The thinning percentage at a stocking class (above 10 counts as 10),
/// interpolated between the table's ages; ages outside 20 to 100 are
/// clamped to them.
[[nodiscard]] ProcentoProbirky ProcentoProbirkyDleZakmeneni(int cisloDreviny, int vek, int zakmeneni, int bonitaA);

/// The thinning percentage at a mean stocking, interpolated between the
/// stocking classes at the given age.
[[nodiscard]] ProcentoProbirky ProcentoProbirkyDlePrumeru(int cisloDreviny, int vek, double prumer, int bonitaA);

/// What the estimates of one species line are computed from.
struct VstupOdhadu
{
    int obmyti = 0;
    int obnovniDoba = 0;
    int vek = 0;
    int zakmeneniEtaze = 0;   ///< the storey's ZAKM
    int zakmeneniSkupiny = 0; ///< the stand group's Z (sum of its storeys' ZAKM)
    double zasoba = 0;        ///< the line's stock S
    int cisloDreviny = 0;
    int bonitaA = 0;
    double rokyPlatnosti = 10;
    /// The three means of the average stocking store for the line.
    double prumerSkupiny = 0;
    double prumerEtaze = 0;
    double prumerEtazeSkut = 0;
};

/// The regeneration estimate E and, when E is not above 0, the five thinning
/// estimates T1 to T5 of a species line, each for the plan's years.
struct OdhadyDreviny
{
    double obnova = 0;  ///< E
    double t1 = 0;      ///< at the mean group stocking
    double t2 = 0;      ///< at the group stocking
    double t3 = 0;      ///< at the mean storey stocking
    double t4 = 0;      ///< at the mean storey stocking on the actual area
    double t5 = 0;      ///< at the storey stocking
    QString skupina;    ///< the thinning group of the lookups, empty without them
};

[[nodiscard]] OdhadyDreviny SpocitejOdhady(const VstupOdhadu &v);
