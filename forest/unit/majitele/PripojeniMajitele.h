#pragma once

#include "forest/model/obec/ELesObec.h"

#include <memory>

// The link of the owners' return table (a dBase table "navrat.DBF" the user
// chooses) with the column mappings of dez.ini, as the owner-separate
// dialogs read it.

class TLesniStringListElement;
namespace platform::data {
class Database;
class Table;
}

class TPripojeniMajitele : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TPripojeniMajitele)
public:
    TPripojeniMajitele();
    ~TPripojeniMajitele() override;

    /// Opens the table at `Cesta` for reading and closes it again; throws
    /// the table's error when it cannot be opened.
    void OtevriTabulku(const QString &Cesta);
    /// Reads the sections "Pripojeni_Navratu" and
    /// "Pripojeni_CiselnikuMajitele" of `DezIni` (a missing one is told) and
    /// opens the table with the index of the first one's "index:" entries,
    /// which stands in for the index "NavVlast". False, after the message,
    /// when the section gives no index or the table cannot be opened with it.
    bool PripojSekce(const QString &DezIni);

    /// The return table: after a successful link open with its index
    /// current; nil before OtevriTabulku.
    [[nodiscard]] platform::data::Table *TabulkaNavratu() const { return mTabulkaNavratu.get(); }
    [[nodiscard]] TLesniStringListElement *SekceNavratu() const;
    [[nodiscard]] TLesniStringListElement *SekceCiselnikuMajitele() const;

private:
    /// The section as a child of the link.
    TLesniStringListElement *NactiSekci(const QString &DezIni, const QString &Sekce);

    std::unique_ptr<platform::data::Database> mDatabaze;
    std::unique_ptr<platform::data::Table> mTabulkaNavratu;
    TWeakElement mSekceNavratu;
    TWeakElement mSekceCiselnikuMajitele;
};
