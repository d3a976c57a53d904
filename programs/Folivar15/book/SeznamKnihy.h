#pragma once

#include <QString>

#include <functional>
#include <memory>

// The list of a book's selection form: the compartments, sub-compartments
// or stands of the unit's stand database, or the rows of a table the user
// picks; its current row names what a row command prints.

namespace platform::data {
class Database;
class Table;
} // namespace platform::data

/// The unit's own lists.
enum class TUrovenSeznamu : quint8 { Oddeleni, Dilce, Porosty };

class TSeznamKnihy
{
public:
    TSeznamKnihy();
    ~TSeznamKnihy();
    TSeznamKnihy(const TSeznamKnihy &) = delete;
    TSeznamKnihy &operator=(const TSeznamKnihy &) = delete;

    /// Called before the list is replaced, while the old one still exists,
    /// so that a window lets go of it; and after it was replaced.
    std::function<void()> PredZmenou;
    std::function<void()> PoZmene;

    /// The rows of ODD (DIL, POR) of that level of the stand database,
    /// ordered by those columns; a table that cannot be read is reported
    /// and the list stays.
    void ZobrazUroven(platform::data::Database &data, TUrovenSeznamu uroven);
    /// "Výběr tabulky": the file chooser from the data folder, then the table.
    void VyberTabulku(const QString &adresarDat);
    /// Opens that file as the list, by its path (no query text is built
    /// from it); false (after the engine's message) when it cannot be read
    /// as a Paradox or dBase table.
    bool OtevriTabulku(const QString &cesta);

    /// The list's cursor; nullptr while there is none.
    [[nodiscard]] platform::data::Table *Seznam() const { return mSeznam.get(); }
    /// The current row (0 is the first); -1 at its end.
    [[nodiscard]] int Radek() const;
    void SetRadek(int radek);

private:
    void Zobraz(std::unique_ptr<platform::data::Table> seznam,
                std::unique_ptr<platform::data::Database> databaze = {});

    /// Before the list, so that it outlives the list's cursor.
    std::unique_ptr<platform::data::Database> mDatabaze;
    std::unique_ptr<platform::data::Table> mSeznam;
};
