#pragma once

#include <QHash>
#include <QString>

#include <optional>

class TOddeleni;
class THlaseniOprav;

namespace platform::data {
class Table;
}

// The cadastral code and the municipality with extended powers (ORP) of
// the areal elements: from the unit's code lists, and converted by the
// conversion tables of the code-list folder, read once into an index.

/// A six-digit cadastre of the conversion table, with the ORP its
/// municipality belongs to.
struct TKatastr6
{
    qint32 IDENTCIS = 0;
    qint32 CISORP = 0;
};

/// The cadastral conversion tables: "9_6_WIN.db" (KATUZ → IDENTCIS) with
/// its details "KU.db" (identcis → KODOB) and "Obce.db" (KODOB → CISORP),
/// and "2001ku3q852.DB" (N_KATUZ → KATUZ). A table that is missing or lacks
/// its columns answers nothing and is named by Chyby.
class TPrevodKatastru
{
public:
    /// Reads the tables given (nil: not there).
    TPrevodKatastru(platform::data::Table *Tab9_6, platform::data::Table *TabKU, platform::data::Table *TabObce,
                    platform::data::Table *Tab2001);
    /// Straight from the values, for tests.
    TPrevodKatastru(QHash<qint32, TKatastr6> Katastry6, QHash<qint32, qint32> Katastry2001);

    [[nodiscard]] std::optional<TKatastr6> Katastr6(qint32 KATUZ) const;
    [[nodiscard]] std::optional<qint32> KatastrDle2001(qint32 N_KATUZ) const;
    [[nodiscard]] bool Ma9_6() const { return mMa9_6; }
    [[nodiscard]] bool Ma2001() const { return mMa2001; }

private:
    QHash<qint32, TKatastr6> mKatastry6;
    QHash<qint32, qint32> mKatastry2001;
    bool mMa9_6 = false;
    bool mMa2001 = false;
};

/// LES_URAD of every areal element from its cadastre by the unit's
/// cadastre table (0 when not found).
void DoplnORPzKatastru(TOddeleni &Oddeleni);
/// LES_URAD of every areal element by the national cadastre code lists;
/// without them nothing changes and it is reported.
void DoplnPouzeORP(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);
/// The nine-digit cadastres of 2001 converted by "2001ku3q852.DB"; a code
/// the table lacks stays and is named once.
void ZmenKU9Dle2001(TOddeleni &Oddeleni, const TPrevodKatastru &Prevod, THlaseniOprav *Hlaseni = nullptr);
/// LES_URAD (ORP + 200000) of every element whose cadastre the conversion
/// table knows, and a nine-digit cadastre (above 1,000,000) replaced by the
/// six-digit one; false when some cadastre was not found (left unchanged).
bool DoplnKU6aORP(TOddeleni &Oddeleni, const TPrevodKatastru &Prevod);
