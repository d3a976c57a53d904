/*
 * Finds the volume curve for a mean tree and computes single-tree volumes from its row.
 * NajdiKrivku takes the nearest curve and the flags from the first file, then NactiObjemy fetches
 * the matching diameter and volume rows from the second; JednotkovyObjem works on those two rows
 * alone and reads no file. A file that is unreadable or too short throws TChybaKrivek, while an
 * absent group or curve gives curve number 0.
 */
#include "programs/Volmark/core/Krivky.h"

#include "programs/Volmark/core/Texty.h"
#include "platform/text/PathResolver.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// A file of fixed-size records read whole: the curve files are a few
/// kilobytes.
class TSouborZaznamu
{
public:
    // `velikost` is the record length in bytes. The pointers Zaznam returns lead into mData, so
    // they are valid only while this object lives.
    TSouborZaznamu(const QString &slozka, const QString &jmeno, int velikost)
        : mJmeno(jmeno)
        , mVelikost(velikost)
    {
        QFile soubor(platform::text::PathResolver::entryPath(slozka, jmeno));
        if (!soubor.open(QIODevice::ReadOnly))
            throw TChybaKrivek(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(jmeno, soubor.errorString()).toStdString());
        mData = soubor.readAll();
        if (soubor.error() != QFileDevice::NoError)
            throw TChybaKrivek(QStringLiteral("Soubor %1 nelze číst: %2").arg(jmeno, soubor.errorString()).toStdString());
    }

    /// Record `cislo`; a record the file does not hold whole is an error.
    [[nodiscard]] const std::uint8_t *Zaznam(long long cislo) const
    {
        if (cislo < 0 || (cislo + 1) * mVelikost > mData.size())
            throw TChybaKrivek(QStringLiteral("Soubor %1 je poškozen: záznam %2 v něm není.").arg(mJmeno).arg(cislo).toStdString());
        return reinterpret_cast<const std::uint8_t *>(mData.constData()) + cislo * mVelikost;
    }

    /// The directory entry of the group: bytes 3–4 and 5–6 of its record;
    /// false when the directory lacks the group.
    bool NajdiSkupinu(const QByteArray &skupina, int &prvni, int &pocet) const
    {
        // The first byte of record 0 is the number of directory entries, which follow as records 1
        // to that number.
        const int adresar = Zaznam(0)[0];
        for (int i = 1; i <= adresar; ++i) {
            const std::uint8_t *z = Zaznam(i);
            if (std::equal(skupina.begin(), skupina.end(), z)) {
                prvni = Int16(z + 3);
                pocet = Int16(z + 5);
                return true;
            }
        }
        return false;
    }

    // Low byte first, with sign: 0x2C 0x01 gives 300, 0xFF 0xFF gives −1.
    static int Int16(const std::uint8_t *b) { return static_cast<std::int16_t>(b[0] | (b[1] << 8)); }

private:
    QString mJmeno;
    int mVelikost;
    QByteArray mData;
};

struct TKrivka
{
    int Cislo;
    int Od;
    int Do;
    int Zaklad;  ///< dm
    int Vzestup; ///< dm

    explicit TKrivka(const std::uint8_t *z)
        : Cislo(TSouborZaznamu::Int16(z))
        , Od(z[2])
        , Do(z[3])
        , Zaklad(TSouborZaznamu::Int16(z + 4))
        , Vzestup(z[6])
    {
    }

    // For Od 10, Do 30, Zaklad 80 and Vzestup 120, a diameter of 20 gives 120 · 10 / 20 + 80 = 140
    // dm. A curve of zero width would divide by zero and returns its base.
    [[nodiscard]] double Vyska(double d) const
    {
        if (Do == Od)
            return Zaklad;
        return Vzestup * (d - Od) / (Do - Od) + Zaklad;
    }
};

/// The group as the files store it: three characters, blank-padded.
QByteArray KodSkupiny(const QString &skupina)
{
    return TextNaKod(skupina).toLatin1();
}

/// Fills the group's diameter row and the volume row of the curve; false
/// when either is missing.
bool NactiObjemy(const QString &slozka, const QByteArray &skupina, int krivka, TNalezenaKrivka &vysledek)
{
    const TSouborZaznamu hmo(slozka, SouborObjemu, 24);
    int radek = 0;
    int pocet = 0;
    if (!hmo.NajdiSkupinu(skupina, radek, pocet))
        return false;
    // The group's first record holds the diameters; its `pocet` volume rows follow directly.
    const std::uint8_t *prumery = hmo.Zaznam(radek);
    std::copy(prumery, prumery + 24, vysledek.Prumery.begin());
    for (int i = 1; i <= pocet; ++i) {
        const std::uint8_t *objemy = hmo.Zaznam(static_cast<long long>(radek) + i);
        if (TSouborZaznamu::Int16(objemy) == krivka) {
            std::copy(objemy, objemy + 24, vysledek.Objemy.begin());
            return true;
        }
    }
    return false;
}

} // namespace

TNalezenaKrivka NajdiKrivku(const QString &slozka, const QString &skupina, double d, double h)
{
    TNalezenaKrivka vysledek;
    const QByteArray kod = KodSkupiny(skupina);
    // The curves are in decimetres, `h` in metres.
    const double cil = h * 10;
    double nejblizsi = 1e20;
    {
        const TSouborZaznamu kri(slozka, SouborKrivek, 7);
        int prvni = 0;
        int pocet = 0;
        if (!kri.NajdiSkupinu(kod, prvni, pocet) || pocet < 1)
            return vysledek;
        // The range runs from the first curve's Od to the last curve's Do, so it relies on the
        // order of the records. A diameter outside it is flagged and moved to the border before
        // the search.
        const int dolni = kri.Zaznam(prvni)[2];
        const int horni = kri.Zaznam(static_cast<long long>(prvni) + pocet - 1)[3];
        if (d < dolni) {
            vysledek.PriznakTl = 1;
            d = dolni;
        } else if (d > horni) {
            vysledek.PriznakTl = 2;
            d = horni;
        }
        // The largest gap between neighbouring curves at d: a mean tree
        // within it of its nearest curve raises no height flag.
        double rozptyl = 0;
        bool predchozi = false;
        double vyskaPredchozi = 0;
        for (int i = 0; i < pocet; ++i) {
            const TKrivka k(kri.Zaznam(static_cast<long long>(prvni) + i));
            if (d < k.Od || d > k.Do)
                continue;
            const double vyska = k.Vyska(d);
            if (predchozi)
                rozptyl = std::max(rozptyl, std::fabs(vyska - vyskaPredchozi));
            predchozi = true;
            vyskaPredchozi = vyska;
            // The strict comparison keeps the earlier of two equally near curves. The difference
            // is stored with its sign, which later tells below from above.
            if (std::fabs(vyska - cil) < std::fabs(nejblizsi)) {
                nejblizsi = vyska - cil;
                vysledek.Cislo = k.Cislo;
            }
        }
        if (vysledek.Cislo == 0)
            return vysledek;
        // Curves at 200, 220 and 250 dm have a largest gap of 30: a tree of 275 dm is 25 off and
        // gets no flag, one of 285 dm is 35 off and gets 2.
        if (std::fabs(nejblizsi) > rozptyl)
            vysledek.PriznakVys = nejblizsi > 0 ? 1 : 2;
    }
    if (!NactiObjemy(slozka, kod, vysledek.Cislo, vysledek)) {
        vysledek.Cislo = 0;
        vysledek.Objemy = {};
    }
    return vysledek;
}

double JednotkovyObjem(const TRadekObjemu &prumery, const TRadekObjemu &objemy, double x)
{
    using Real = long double;
    if (std::all_of(objemy.begin() + 2, objemy.end(), [](std::uint8_t b) { return b == 0; }))
        return 0;
    constexpr Real pi = std::numbers::pi_v<Real>;
    const auto kruhova = [](Real d) { return pi * (d / 200) * (d / 200); };
    // Both rows are running sums of increments; volumes are in hundredths of m³ until the final
    // division by 100.
    Real d0 = prumery[2];
    Real v0 = objemy[2];
    Real d1 = d0 + prumery[3];
    Real v1 = v0 + objemy[3];
    int prosle = 0;
    if (!(x < d0 - 2)) {
        for (int k = 1; k <= 21; ++k) {
            d1 = d0 + prumery[2 + k];
            const int prirustek = objemy[2 + k];
            // With no increment the volume grows with the basal area: 50 at 20 cm becomes 50 ·
            // 1.44 = 72 at 24 cm.
            v1 = prirustek > 0 ? v0 + prirustek : (d0 > 0 ? v0 / kruhova(d0) * kruhova(d1) : v0);
            if (!(x > d1))
                break;
            d0 = d1;
            v0 = v1;
            prosle = k;
        }
    }
    // All 21 steps passed, so x lies beyond the last diameter: 300 at 60 cm gives 3.63 m³ at 66
    // cm.
    if (prosle == 21)
        return static_cast<double>(d0 > 0 ? v0 * x * x / (d0 * d0) / 100 : 0);
    if (d1 == d0)
        return 0;
    // Between 30 at 20 cm and 50 at 24 cm, x = 21 gives 35, that is 0.35 m³.
    return static_cast<double>((v0 + (x - d0) * (v1 - v0) / (d1 - d0)) / 100);
}
