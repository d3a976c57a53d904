#pragma once

#include "forest/model/lesodd/E_LesOdd.h"

#include <QSet>

// What the book prints need of the element tree: the list of pages a print
// outputs, the special statuses a book leaves out, and the nature protection
// common to a whole stand and that of one stand group alone.

namespace platform::data {
class Table;
}

/// The page numbers a book print outputs: built by a first pass over the
/// whole book (JenVytvoritSeznam), then read page by page. Membership goes
/// through a hash of the numbers kept beside the elements.
class TSeznamStranek : public TNasobny_LongIntMN
{
    NEXOR_CLASS(TSeznamStranek)
public:
    TSeznamStranek() = default;
    /// The last page of the list that was output.
    [[nodiscard]] qint32 NaposledTistenaStrana() const { return mNaposledTistenaStrana; }
    void SetNaposledTistenaStrana(qint32 value) { mNaposledTistenaStrana = value; }
    /// The list is being built: a print outputs nothing.
    [[nodiscard]] bool JenVytvoritSeznam() const { return mJenVytvoritSeznam; }
    void SetJenVytvoritSeznam(bool value) { mJenVytvoritSeznam = value; }
    /// The list of stands whose pages are collected; not owned.
    [[nodiscard]] platform::data::Table *Tabulka() const { return mTabulka; }
    void SetTabulka(platform::data::Table *table) { mTabulka = table; }
    /// As the set's: "VymazVse" empties it, another text adds its number unless present.
    void NoveCislo(const QString &text);
    /// Whether the text is the decimal form of a number of the list.
    [[nodiscard]] bool ObsahujeCislo(const QString &text);
    [[nodiscard]] bool ObsahujeCislo(qint32 value);

private:
    /// The numbers of the elements; elements added or freed behind the
    /// hash's back (by name, by a script) make it rebuild.
    const QSet<qint32> &Index();

    qint32 mNaposledTistenaStrana = 0;
    bool mJenVytvoritSeznam = false;
    platform::data::Table *mTabulka = nullptr;
    QSet<qint32> mIndex;
    int mPocetVIndexu = -1;
};

/// Frees the stand's special statuses that the books leave out: codes 1 to
/// 13, 28 to 31, 44, 45 and 55 to 57 (ZVL_STATUT read as a number).
void OdstranZvlStNeprotistene(TPorost &porost);

/// The nature-protection entries that every part of the stand (stand groups,
/// non-forest land, other land) has, as lines ending "@$&": large areas
/// (protected landscape areas, national parks), small areas (monuments,
/// reserves, contract-protected areas) and Natura 2000 (sites, bird areas).
[[nodiscard]] QString OchranaPrirodyVelkoplosna(TPorost &porost);
[[nodiscard]] QString OchranaPrirodyMaloplosna(TPorost &porost);
[[nodiscard]] QString OchranaPrirodyNatura(TPorost &porost);
/// The most lines of the three texts.
[[nodiscard]] qint32 OchranaPrirodyPocetRadku(TPorost &porost);

/// The nature-protection entries of a stand group that not every part of its
/// stand has (those the stand header leaves to the group), in the same three
/// groups and lines; a group outside a stand has all its entries.
[[nodiscard]] QString OchranaPrirodyVlastniVelkoplosna(TPorostniSkupina &skupina);
[[nodiscard]] QString OchranaPrirodyVlastniMaloplosna(TPorostniSkupina &skupina);
[[nodiscard]] QString OchranaPrirodyVlastniNatura(TPorostniSkupina &skupina);
/// The most lines of the group's three texts.
[[nodiscard]] qint32 OchranaPrirodyVlastniPocetRadku(TPorostniSkupina &skupina);
