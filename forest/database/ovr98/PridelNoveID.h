#pragma once

#include <QHash>
#include <QString>

namespace platform::data {
class Table;
}

// Row identifiers of the stand tables, handed out from the counter table
// ID.DB (one row per counter: TABULKA, the counter name and key, and ID, the
// last identifier handed out under that name).

/// Posts the table when it is being edited or inserted; otherwise does nothing.
void PostIfEditing(platform::data::Table &Tabulka);

/// The counters of ID.DB during one save. Writing ID.DB once per new row made
/// a large save slow, so identifiers are reserved in blocks: before any
/// identifier of a block is handed out, the stored counter is read again and
/// raised by the block, and Uloz() gives back the unused end of the block
/// only while the stored value is still its own. A stored counter is thus
/// never lowered under what anyone handed out: two counters on one table (two
/// saves of the same data, one after the other's reservation) never hand out
/// one identifier twice, and a save killed half-way leaves at worst a gap.
class TCitacID
{
public:
    /// Over the open counter table ID.DB; its index is set to TABULKA.
    explicit TCitacID(platform::data::Table &TabulkaID);
    TCitacID(const TCitacID &) = delete;
    TCitacID &operator=(const TCitacID &) = delete;

    /// The next identifier of the counter; a counter without a row starts at 0
    /// (its row is created), so its first identifier is 1.
    [[nodiscard]] qint64 DalsiID(const QString &NazevCitace);
    /// Writes every counter as far as it was used (the end of the save);
    /// while a TRezervaceBehu holds the counter, writes nothing.
    void Uloz();
    /// Forgets the reservations when the writes that made them were dropped
    /// (a commit group left by an error put ID.DB back): the next identifier
    /// reads its counter again. Otherwise a later Uloz() would find the
    /// stored value not its own and leave it below identifiers in use.
    void Zahod();

private:
    friend class TRezervaceBehu;
    struct Stav
    {
        qint64 Posledni = 0;    // last identifier handed out
        qint64 Rezervovano = 0; // the value this counter last wrote to ID.DB
        qint64 Blok = 0;        // size of the last reservation
    };
    /// Writes `Hodnota` as the counter's ID, creating its row when missing.
    void ZapisCitac(const QString &NazevCitace, qint64 Hodnota);
    [[nodiscard]] qint64 NactiCitac(const QString &NazevCitace);

    platform::data::Table &mTabulkaID;
    QHash<QString, Stav> mCitace;
    bool mDrzet = false;
};

/// Keeps a counter's reservations over a run of saves (a conversion writing
/// compartment after compartment in one commit): each save's Uloz() writes
/// nothing and the blocks go on growing, instead of handing back and
/// reserving anew for every compartment. The stored counters stay at their
/// reservations, above every identifier handed out, so a run killed
/// meanwhile leaves at worst a gap. Uloz() before the run's commit hands
/// back the unused ends; whichever way the run ends, the counter then reads
/// the stored values again (Zahod), as a dropped or failed commit may have
/// put ID.DB back.
class TRezervaceBehu
{
public:
    explicit TRezervaceBehu(TCitacID &Citac);
    ~TRezervaceBehu();
    TRezervaceBehu(const TRezervaceBehu &) = delete;
    TRezervaceBehu &operator=(const TRezervaceBehu &) = delete;

    /// The run's end: the reservations are no longer held and their unused
    /// ends go back (TCitacID::Uloz).
    void Uloz();

private:
    TCitacID &mCitac;
};

/// Guards one save in a commit group: a save left by an exception has its
/// group put ID.DB back, so the counter forgets its reservations (Zahod) and
/// the next save reserves above the stored values again.
class TZahodPriChybe
{
public:
    explicit TZahodPriChybe(TCitacID &Citac);
    ~TZahodPriChybe();
    TZahodPriChybe(const TZahodPriChybe &) = delete;
    TZahodPriChybe &operator=(const TZahodPriChybe &) = delete;

private:
    TCitacID &mCitac;
    int mVyjimky; ///< those in flight when the save began
};

/// Gives the current row of `Tabulka` a new ID from the counter `NazevCitace`
/// and posts it; when the table then has rows, the row is put into edit state
/// again, otherwise the user is told "Po přidání ID nejsou v tabulce "<name>"
/// žádné řádky.". Errors of the table layer propagate.
void PridelNoveID(TCitacID &Citac, platform::data::Table &Tabulka, const QString &NazevCitace);

/// Appends a row to `Tabulka` under the current row of `Rodic` (VAZBA takes
/// its ID; N_Druh_vykonu the kind when it is not negative) and gives it an
/// ID from the counter `NazevCitace` unless that is empty or a table rule
/// that stored the row gave it one. The row is left current and unposted
/// (in insert, or in edit when a rule stored it) for the writer that fills
/// it to post.
void PridejRadek(platform::data::Table &Tabulka, const platform::data::Table &Rodic, TCitacID &Citac,
                 const QString &NazevCitace, int DruhVykonu = -1);
