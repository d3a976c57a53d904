#pragma once

#include <QList>
#include <QString>

// The main menu of the print program as one table: every item with its
// component name, its caption exactly as shown (blanks included), its place
// (top level or in the submenu of the last top-level item before it) and
// what it does. The window builds its menu from it; the commands look their
// items up in it.

/// What a menu item does.
enum class TDruhPolozky {
    /// Opens the submenu of the items that follow it at level 1.
    Podmenu,
    /// A book or area-table selection form, shown modally.
    Formular,
    /// A designed report over a result or management-set table.
    Sestava,
    /// Opens a workbook that a computation wrote into "vypocty".
    Sesit,
    /// A command of its own: computations, the owner separates, the area
    /// table with parcels, care plans, subsidies.
    Prikaz,
    /// A hidden item without a command.
    Skryta,
};

struct TPolozkaMenu
{
    /// The component name ("Provevpoty1"), by which commands are attached.
    const char *Jmeno;
    const char *Popisek;
    /// 0 on the menu bar, 1 in the submenu of the last level-0 submenu item.
    int Uroven;
    TDruhPolozky Druh;
    /// The workbook's file in "vypocty" (workbook items only).
    const char *Soubor = nullptr;
    /// The message when that file is missing (workbook items only).
    const char *Zprava = nullptr;
    /// The item starts a new column of its submenu.
    bool NovySloupec = false;
};

/// Every item of the menu, top level first, each submenu in its order.
[[nodiscard]] const QList<TPolozkaMenu> &PolozkyMenu();
/// The item of that component name; nullptr when there is none.
[[nodiscard]] const TPolozkaMenu *PolozkaMenu(QStringView jmeno);
