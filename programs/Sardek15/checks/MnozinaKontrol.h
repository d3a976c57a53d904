#pragma once

#include <QString>

#include <array>

// The check set: the numbers 0 to 141 in 18 bytes, number n in bit n mod 8
// (least significant first) of byte n div 8, as the rule-set file (.VBK)
// stores it byte for byte.

/// The numbers a set holds room for; 0 and 141 are no checks.
constexpr int PocetBituMnoziny = 144;
constexpr int DelkaMnozinyKontrol = PocetBituMnoziny / 8;
/// The number every check number beyond 0..141 is tested as.
constexpr int NejvyssiCisloMnoziny = 141;

/// n when 0 <= n <= 141, else 141: a number as it is tested against a set.
[[nodiscard]] constexpr int OmezCisloKontroly(int n)
{
    return n >= 0 && n <= NejvyssiCisloMnoziny ? n : NejvyssiCisloMnoziny;
}

class TMnozinaKontrol
{
public:
    using TBajty = std::array<unsigned char, DelkaMnozinyKontrol>;

    /// The empty set.
    TMnozinaKontrol() = default;
    /// Every number 0 to 141: what a missing rule-set file leaves.
    [[nodiscard]] static TMnozinaKontrol Plna();

    /// Whether the set holds OmezCisloKontroly(n).
    [[nodiscard]] bool Obsahuje(int n) const;
    /// Adds or removes n (0 to 143; others are ignored).
    void Nastav(int n, bool obsahuje);

    [[nodiscard]] const TBajty &Bajty() const { return mBajty; }
    /// The set as a written file holds it: numbers 0, 61, 99 and 141 to 143,
    /// which no check box carries, left out.
    [[nodiscard]] TBajty BajtySouboru() const;

    friend bool operator==(const TMnozinaKontrol &, const TMnozinaKontrol &) = default;

private:
    TBajty mBajty{};
};

/// The set of a rule-set file read over `vychozi`: its first 18 bytes, or
/// `vychozi` unchanged when the file is missing, unreadable or shorter
/// than one record. Never fails.
[[nodiscard]] TMnozinaKontrol NactiMnozinuKontrol(const TMnozinaKontrol &vychozi, const QString &soubor);

/// Writes the set as one 18-byte record (BajtySouboru) into `soubor`,
/// through a temporary file renamed into place, so that a failed write
/// leaves the file as it was. Throws std::runtime_error with the reason.
void UlozMnozinuKontrol(const TMnozinaKontrol &mnozina, const QString &soubor);

/// The file a chosen path saves into: a folder (an existing one, or a path
/// not ending in ".vbk" in any letter case) gets "Sardek.VBK" inside it.
[[nodiscard]] QString SouborMnozinyZVyberu(const QString &vybrano);
