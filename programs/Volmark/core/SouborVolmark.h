#pragma once

#include <QList>
#include <QString>

class TZapisnik;

// Notebook files "*.Volmark": a 100-byte header ("VMK", the generation as a
// 6-byte real, the unit's name, the designation text and the date) and the
// species records. Generations 1 and 2 hold fixed records of 424 and 427
// bytes with 22 classes of width 4 from centre 10; generation 3 a stream of
// 35-byte species records, each followed by its class entries.

struct TZpravaSouboru
{
    enum TDruh { Chyba, Varovani };
    TDruh Druh;
    QString Text;  ///< the file's name (without folder), "\r" and the message
};

struct TCteniSouboru
{
    bool Nacteno = false;  ///< the notebook holds the file's stand list now
    QList<TZpravaSouboru> Zpravy;
};

/// Reads a notebook file of any generation into the stand list of
/// `zapisnik`, with its class layout (and for generation 3 its
/// designation). A file that is no notebook or holds no species leaves the
/// notebook as it was; a species whose classes do not fit its width is
/// skipped; a file that ends early keeps the species read before. What went
/// wrong comes back as messages.
[[nodiscard]] TCteniSouboru NactiSoubor(const QString &soubor, TZapisnik &zapisnik);

/// Writes the stand list of `zapisnik` as a generation-3 notebook file,
/// under a temporary name renamed into place. Refuses, with a message in
/// `chyba`, what the reader would not take back (no species, a width
/// outside 1 to 4, classes that do not fit the width, texts too long or
/// with characters of no Central European code page); false then, and the
/// file on disk stays as it was.
bool ZapisSoubor(const QString &soubor, const TZapisnik &zapisnik, QString &chyba);
