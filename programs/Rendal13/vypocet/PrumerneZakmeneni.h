#pragma once

#include <QString>

#include <utility>
#include <vector>

// The average stocking store: the first phase of the computation sums the
// stocking of comparable species lines so that the second phase can estimate
// thinnings with their mean stocking.

/// Felling-budget variant of a storey.
enum class OdvozEtatu
{
    Induktivni = 0,
    Deduktivni = 1,
};

/// The sums of one management set (THSDrevPrIntVek) by species number
/// (0 to 99), variant and age degree (0 to 20), and their means.
class THSDrevPrIntVek
{
public:
    static constexpr int kDrevin = 100;
    static constexpr int kStupnu = 21;

    /// Adds a species line: its stand area u and actual area v, weighted by
    /// the storey's stocking and the stand group's stocking Z. A species
    /// number or degree outside the store's range is refused with an
    /// exception; means already computed do not change.
    void PridejZakmeneni(const QString &hs, int cisloDreviny, double zakmeneniEtaze, double zakmeneniSkupiny,
                         double plochaSkut, double plochaPorostni, OdvozEtatu odvoz, int stupen);

    /// The three means, computed for every entry on the first call; 0 when
    /// the management set has no entry.
    [[nodiscard]] double PrumZakmSkupiny(const QString &hs, int cisloDreviny, OdvozEtatu odvoz, int stupen);
    [[nodiscard]] double PrumZakmEtaze(const QString &hs, int cisloDreviny, OdvozEtatu odvoz, int stupen);
    [[nodiscard]] double PrumZakmEtazeSkut(const QString &hs, int cisloDreviny, OdvozEtatu odvoz, int stupen);

    /// Computes the means when not yet done (the end of the first phase).
    void SpoctiPrumery();

    /// One row per management set, species and degree whose deductive stand
    /// area is above 0, in that order (the rows of the diagnostic table).
    struct RadekPrumeru
    {
        QString hs;
        int cisloDreviny = 0;
        int stupen = 0;
        double plocha = 0;
        double redukovanaPlocha = 0;
        double prumerSkupiny = 0;
        double prumerEtaze = 0;
        double prumerEtazeSkut = 0;
    };
    [[nodiscard]] std::vector<RadekPrumeru> RadkyDeduktivni();

private:
    struct Soucty
    {
        double sp = 0;  // sum of stand areas u
        double ss = 0;  // sum of actual areas v
        double spz = 0; // sum of u × group stocking
        double spe = 0; // sum of u × storey stocking
        double sse = 0; // sum of v × storey stocking
        double prumerSkupiny = 0;
        double prumerEtaze = 0;
        double prumerEtazeSkut = 0;
    };
    using Zaznam = std::vector<Soucty>; // kDrevin × 2 variants × kStupnu

    [[nodiscard]] static int Index(int cisloDreviny, OdvozEtatu odvoz, int stupen);
    [[nodiscard]] const Soucty *Najdi(const QString &hs, int cisloDreviny, OdvozEtatu odvoz, int stupen);
    [[nodiscard]] Zaznam *ZaznamHs(const QString &hs);

    // In the order the management sets were met; a unit has few of them.
    std::vector<std::pair<QString, Zaznam>> zaznamy_;
    bool prumerySpocteny_ = false;
};
