#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// The message a Mantax caliper sends over the serial port (and the copy of
// it kept in "dataprum.dat"): the bytes 2 and 68, the number L of data bytes
// high byte first, then L / 2 records of a 4-bit code and a 12-bit value.
// Code 7 is a field of a stand identification, 8 the height of the tree
// before it, 6 a tree of an extended species (6/0 announces the species in
// the next 6), any other code a tree of that species, its diameter in mm.

struct TZaznamMantax
{
    int Kod = 0;
    int Hodnota = 0;

    bool operator==(const TZaznamMantax &) const = default;
};

/// The message's records; a message cut short gives the records it holds.
[[nodiscard]] std::vector<TZaznamMantax> ZaznamyZpravy(QByteArrayView zprava);

/// The records as one line of groups: the code in decimal, the value in
/// three digits ("treelist.dig").
[[nodiscard]] QString VypisZaznamu(const std::vector<TZaznamMantax> &zaznamy);

/// The message as the tagged stand list. `zahrnVysky`: a tree followed by
/// its height gives its "$1" line besides the "$2" line.
[[nodiscard]] QStringList DekodujZpravu(QByteArrayView zprava, bool zahrnVysky);

/// The records of the lines of DIGICOM "TREELIST.DIG" texts, each line
/// ended by CR LF: groups of four characters, the code and a three-character
/// value (0 when they do not read); a rest shorter than four is left.
[[nodiscard]] std::vector<TZaznamMantax> ZaznamyTreelistu(const QStringList &radky);

/// The message of records. Throws std::invalid_argument when a code or a
/// value does not fit its bits or the message its length.
[[nodiscard]] QByteArray ZpravaZeZaznamu(const std::vector<TZaznamMantax> &zaznamy);

/// "Načten 1 byte", "Načteny 3 byty", "Načteno 5 bytů", followed by
/// " z průměrky" or " ze souboru".
[[nodiscard]] QString NactenoBajtu(qsizetype pocet, bool zeSouboru);

/// A message arriving in clusters: complete once its header and its L data
/// bytes are in (further bytes are kept and ignored by the decoder); the
/// next cluster then starts a new transfer.
class TPrijemMantax
{
public:
    /// Takes one cluster; whether the message is now complete.
    bool Prijmi(QByteArrayView shluk);
    /// The message received (or loaded).
    [[nodiscard]] const QByteArray &Buffer() const { return mBuffer; }
    /// Whether a transfer is under way.
    [[nodiscard]] bool Prenasi() const { return mShluku > 0; }

private:
    QByteArray mBuffer;
    int mShluku = 0;
};
