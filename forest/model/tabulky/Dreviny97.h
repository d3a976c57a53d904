#pragma once

#include <QChar>
#include <QString>

// The legacy species table of 82 species (numbers 1 to 82, groups 0 to 13)
// and the thinning percentage of a species line by the decree's table.

/// Upper-cases Znak in place when it is an ASCII letter a to z.
void VelkePismeno(QChar &Znak);
/// A copy of Text with VelkePismeno applied to every character.
[[nodiscard]] QString VelkaPismena(const QString &Text);
/// At most the first three characters, without blanks, upper-cased, two
/// letters padded with a blank ("sm" -> "SM "). A result shorter than three
/// characters is reported as "Chybné zadání dřeviny" and still returned.
[[nodiscard]] QString NormalizujZkratkuDreviny(const QString &Zkratka);
/// The species number 1 to 82 of an abbreviation; 83 when it is not listed.
[[nodiscard]] int IndexDreviny(const QString &Zkratka);
/// The abbreviation (three characters, two letters padded with a blank) of
/// species number 1 to 82; the empty text for any other number.
[[nodiscard]] QString ZkratkaDreviny97(int Cislo);
/// The group 0 to 13 of an abbreviation; 14 when it is not listed.
[[nodiscard]] int SkupinaDreviny97(const QString &Zkratka);

/// What the thinning percentage of a species line depends on.
struct TVstupProcentaTV
{
    QString Zkratka;                    // the species (DR_ZKR)
    int Zakmeneni = 0;                  // the storey's stocking (ZAKM)
    int Vek = 0;                        // the storey's age (VEK)
    int Zastoupeni = 0;                 // the species' share in percent (ZAST)
    int AbsBonita = 0;                  // the species' absolute site index (BON_A)
    QChar PismenoLT = QLatin1Char(' '); // second character of the stand group's LT
    bool SetritHodnotnePrimesi = false; // the management set spares valuable admixtures
};

/// The thinning percentage of a scarce admixture by its species number
/// (IndexDreviny): with `Setrit` (spare valuable admixtures) divided by 3 or
/// halved for some species, doubled for others whatever the switch, at most 100.
[[nodiscard]] int OpravaPrimesi(int Procento, int CisloDreviny, bool Setrit);

/// Marks a species without a thinning table.
inline constexpr int ProcentoTVBezTabulky = 99;

/// The thinning percentage 0 to 100 of a species line; for species of groups
/// 13 and 14 ProcentoTVBezTabulky, corrected as a scarce admixture like any
/// percentage (JX with a share below 25 and the switch on: 33).
[[nodiscard]] int SpoctiProcentoTV(const TVstupProcentaTV &Vstup);
