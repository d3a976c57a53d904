#pragma once

#include <QList>
#include <QString>

#include <optional>

// The main menu of the output-tables program as one table: every entry with
// its name, its caption exactly as shown (blanks included), its place and
// what it does. The window builds its menu from it; the controller attaches
// the commands by name.

/// What a menu entry does.
enum class TDruhPolozky {
    /// Opens the submenu of the entries that follow it one level deeper.
    Podmenu,
    /// Runs the command attached under its name; disabled until one is.
    Prikaz,
    /// Toggles its check mark ("Zrušit pracovní soubory").
    Zaskrtavaci,
    /// An entry without action.
    Prazdna,
};

struct TPolozkaMenu
{
    /// The name by which commands are attached ("Tabulka11").
    const char *Jmeno;
    const char *Popisek;
    /// 0 on the menu bar, 1 in the last level-0 submenu, 2 in the last level-1 one.
    int Uroven;
    TDruhPolozky Druh;
    /// A submenu whose opening chooses the area-table measure: false stand
    /// areas, true official areas.
    std::optional<bool> PlochovaMira = std::nullopt;
};

/// Every entry of the menu in menu order, each submenu after its entry.
[[nodiscard]] const QList<TPolozkaMenu> &PolozkyMenu();
/// The entry of that name; nullptr when there is none.
[[nodiscard]] const TPolozkaMenu *PolozkaMenu(QStringView jmeno);
