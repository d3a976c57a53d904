#pragma once

#include "platform/data/RemoteDatabase.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform::data {
class Table;
}

namespace platform::ui {
class Progress;
enum class Answer;
} // namespace platform::ui

/// The tables of the LHP database that rows are copied into and deleted
/// from: the unit list and the stand tables. No other name reaches a statement.
[[nodiscard]] const QStringList &TabulkyLHP();

/// How a copy of rows behaves.
enum class TRezimKopieLHC : quint8 {
    /// Neither behaviour below.
    Jiny = 0,
    /// Inside the maintenance window: never commits (the user confirms the
    /// transaction); a refused row may be tried again with ODD_ID -1.
    VOkne = 1,
    /// The bulk copy of a whole unit: commits every 100 rows and at the end.
    CeleLHC = 2,
};

/// The values a copied row takes: the unit's key, and the compartment's
/// identity unless it is empty (then the row keeps its own).
struct THodnotyKopieLHC
{
    QString LHC_KOD;
    QString LHC_KOD_ID;
    QString ODD_ID;
};

/// The caller's log (the window's log lines); may be empty.
using TLogLHC = std::function<void(const QString &Radek)>;

/// Copies rows of the LHP tables under another unit's key into a target
/// database, one insert prepared per table, naming its columns and binding
/// every value. A row the target refuses is logged, counted and skipped, and
/// the copy goes on; Chybnych tells how many, so that the caller reports them.
class TKopieLHC
{
public:
    TKopieLHC(TRezimKopieLHC Rezim, platform::data::RemoteDatabase &Cil, THodnotyKopieLHC Hodnoty, TLogLHC Log = {},
              platform::ui::Progress *Prubeh = nullptr);
    ~TKopieLHC();
    TKopieLHC(const TKopieLHC &) = delete;
    TKopieLHC &operator=(const TKopieLHC &) = delete;

    /// Copies every row of `Tabulka` in `Zdroj` that satisfies `Podminka`,
    /// in order, into the same table of the target, starting a transaction
    /// there when none is open. Throws DataError when anything but a row
    /// fails (the source, a commit, a column the target lacks), saying how
    /// many rows were written; the bulk copy rolls back what it has not
    /// committed first, the window's copy leaves its transaction to the user.
    void KopirujTabulkuLHC(const QString &Tabulka, platform::data::RemoteDatabase &Zdroj,
                           const platform::data::ColumnValues &Podminka);

    /// The rows written so far, over every table copied.
    [[nodiscard]] int Zapsano() const { return mZapsano; }
    /// The rows the target refused, also after the retry.
    [[nodiscard]] int Chybnych() const { return mChybnych; }

private:
    struct TTabulka;
    /// VlozRadekLHC: inserts the current row of the source; false when the
    /// target refused it.
    bool VlozRadekLHC(TTabulka &Tabulka, const platform::data::Table &Zdroj);
    /// Whether a refused row is tried again with ODD_ID -1 (asked, "to all" kept).
    bool ZkusitSMinusJednou(const QString &Tabulka);
    void Loguj(const QString &Radek) const;
    void Ukaz(const QString &Text) const;
    /// A commit of the bulk copy, as its log tells it.
    void Potvrd(const QString &Tabulka, int Radku);

    TRezimKopieLHC mRezim;
    platform::data::RemoteDatabase &mCil;
    THodnotyKopieLHC mHodnoty;
    TLogLHC mLog;
    platform::ui::Progress *mPrubeh;
    std::optional<platform::ui::Answer> mOdpovedVsem;
    int mZapsano = 0;
    int mPotvrzeno = 0;
    int mChybnych = 0;
};
