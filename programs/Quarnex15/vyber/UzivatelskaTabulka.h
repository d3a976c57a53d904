#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/// A table the user chose (.DBF or .DB), read once, whole, for reading only:
/// its column names in table order and the text of every cell, the rows
/// grouped by the compartment number in ODDELENI. Nothing is ever built
/// from its names or values but look-ups of the columns it has.
class TUzivatelskaTabulka
{
public:
    using TRadek = QStringList;

    /// Throws the table layer's error, naming the file, when it cannot be read.
    explicit TUzivatelskaTabulka(const QString &Soubor);

    [[nodiscard]] const QString &Soubor() const { return mSoubor; }
    [[nodiscard]] const QStringList &Sloupce() const { return mSloupce; }
    /// The column of that name without regard to case; -1 when none.
    [[nodiscard]] int Sloupec(QStringView Jmeno) const;
    [[nodiscard]] bool Ma(QStringView Jmeno) const { return Sloupec(Jmeno) >= 0; }

    /// The rows whose ODDELENI is the number, in table order (none without
    /// an ODDELENI column).
    [[nodiscard]] const QList<TRadek> &RadkyOddeleni(qint32 Oddeleni) const;
    /// Every row, in table order.
    [[nodiscard]] const QList<TRadek> &Radky() const { return mRadky; }

private:
    QString mSoubor;
    QStringList mSloupce;
    QList<TRadek> mRadky;
    QHash<qint32, QList<TRadek>> mPodleOddeleni;
};

/// The choice of a table (mask "*.DBF;*.DB", no new-folder button): the
/// chooser starts at the folder of the file last chosen, remembered under
/// `Klic` of vqv.ini [DATABASE] (`Vychozi` when the key is missing), and a
/// confirmed choice is written back; empty when cancelled.
[[nodiscard]] QString VyberSouborTabulky(const QString &Klic, const QString &Vychozi, const QString &Titulek);

/// A cell's number: blanks ignored, "." or "," as the decimal separator, 0
/// when it is not one.
[[nodiscard]] double CisloBunky(const QString &Text);

/// Orders rows stably by `Mene` (the ORDER BY of the original's queries).
void SeradRadky(QList<TUzivatelskaTabulka::TRadek> &Radky,
                const std::function<bool(const TUzivatelskaTabulka::TRadek &, const TUzivatelskaTabulka::TRadek &)> &Mene);
