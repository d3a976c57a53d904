#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

// The GIS area tables (P0110, P0135) as the finder, the transfer and the
// check grid read them: a table is read whole once, through the table layer,
// and the rows one compartment needs are picked by typed comparisons, never
// by query text.

/// One row set with named columns: a whole table or a selection of it.
class TRadkyPloch
{
public:
    TRadkyPloch() = default;
    TRadkyPloch(QStringList Sloupce, QList<QVariantList> Radky);

    [[nodiscard]] const QStringList &Sloupce() const { return mSloupce; }
    [[nodiscard]] const QList<QVariantList> &Radky() const { return mRadky; }
    [[nodiscard]] int PocetRadku() const { return int(mRadky.size()); }
    /// The column of that name without regard to case; -1 when none.
    [[nodiscard]] int Sloupec(const QString &Jmeno) const;
    [[nodiscard]] bool MaSloupec(const QString &Jmeno) const { return Sloupec(Jmeno) >= 0; }
    /// The value as text: a number as written, a text without trailing
    /// blanks, NULL as "".
    [[nodiscard]] QString Text(int Radek, int Sloupec) const;
    /// The value's text (as Text gives it) read as a number; 0 when it is none.
    [[nodiscard]] double CisloTextu(int Radek, int Sloupec) const;
    /// The value as a whole number; `Je` false for NULL or a text that is none.
    [[nodiscard]] qint64 Cislo(int Radek, int Sloupec, bool &Je) const;

private:
    QStringList mSloupce;
    QList<QVariantList> mRadky;
};

/// A GIS area table read whole (deleted rows left out), with the rows of
/// each compartment (ODDELENI) found once.
class TTabulkaPloch : public TRadkyPloch
{
public:
    /// Reads a dBase (.dbf) or Paradox (.db) table for reading only. Throws
    /// the engine's error when it cannot be read.
    [[nodiscard]] static std::shared_ptr<const TTabulkaPloch> Nacti(const QString &Cesta);

    [[nodiscard]] const QString &Cesta() const { return mCesta; }
    /// Indexes of the rows whose ODDELENI is the number, in table order.
    [[nodiscard]] QList<int> RadkyOddeleni(qint64 Odd) const { return mOddeleni.value(Odd); }

    /// The rows `Podminka` accepts (all of the compartment, or all without
    /// one), ordered by DILEC, POROST and SKUPINA where the table has them.
    using TPodminka = std::function<bool(const TRadkyPloch &, int)>;
    [[nodiscard]] TRadkyPloch Vyber(const TPodminka &Podminka, const qint64 *Odd = nullptr) const;

private:
    TTabulkaPloch(QString Cesta, QStringList Sloupce, QList<QVariantList> Radky);

    QString mCesta;
    QHash<qint64, QList<int>> mOddeleni;
    /// The columns Vyber orders by, those of them the table has.
    QList<int> mSloupcePoradi;
};

/// Whether the text of a value equals `Hodnota` when both are compared as
/// texts without trailing blanks.
[[nodiscard]] bool StejnyText(const TRadkyPloch &Radky, int Radek, int Sloupec, const QString &Hodnota);
