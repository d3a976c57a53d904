#pragma once

#include "forest/unit/standard/CastiRadku.h"

#include <QStringList>

#include <memory>

class QTemporaryFile;
class TEntity;
class TLHC;
class TOddeleni;
class TPorost;
class TPorostniSkupina;

// The writer of one data file of the data standard: it takes the
// compartments one by one, appends their lines to a temporary body beside
// the target and counts them; the header, which announces that count, is
// written when the file is finished.

/// The data files, in the order an export writes them.
enum class TDruhSouboru { LHC, BZL, JP, OST, PP, CPB, CPJ, CPP };

/// The file name of a kind ("PP.FST").
[[nodiscard]] QString JmenoSouboru(TDruhSouboru Druh);
/// The columns of a kind's file: the items of its list that the export
/// list holds too (names compared without regard to case), in the order of
/// the kind's list.
[[nodiscard]] QStringList SloupceSouboru(const QStringList &SeznamDruhu, const QStringList &SeznamExportu);

class TZapisovacStandardu
{
public:
    /// A writer of `Druh` into the folder `Slozka`, with those header
    /// columns. Throws EZapisStandardu when the body cannot be created.
    TZapisovacStandardu(TDruhSouboru Druh, QStringList Sloupce, TLHC &Lhc, const QString &Slozka);
    ~TZapisovacStandardu();
    TZapisovacStandardu(const TZapisovacStandardu &) = delete;
    TZapisovacStandardu &operator=(const TZapisovacStandardu &) = delete;

    [[nodiscard]] TDruhSouboru Druh() const { return mDruh; }
    /// Appends the compartment's lines. The PP writer first gives every
    /// species line of share 0 one point of the largest share and does the
    /// same for the afforestation lines: the tree is changed.
    void Zapis(TOddeleni &Oddeleni);
    [[nodiscard]] qint64 PocetRadku() const { return mPocetRadku; }
    /// Writes the file: header and body, renamed into place. Throws
    /// EZapisStandardu naming the file.
    void Dokonci();

private:
    void Radek();
    void Porost(TPorost &Porost);
    void Skupina(TPorostniSkupina &Skupina);
    /// A line for each element of the set, or one for each of its parcel parts.
    template <class E> void Prvky(TEntity *Mnozina, TCastRadku Cast, bool SParcelami);
    template <class E> void Parcely(E &Prvek);
    void Zapis(const QByteArray &Text);

    TDruhSouboru mDruh;
    /// The header's names as the item list writes them.
    QStringList mSloupce;
    TCastiRadku mCasti;
    TLHC &mLhc;
    QString mCesta;
    std::unique_ptr<QTemporaryFile> mTelo;
    QByteArray mRadek;
    qint64 mPocetRadku = 0;
};
