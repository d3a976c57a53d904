#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class TFOptions;
class TFRDataZapisniku;
namespace platform::canvas {
class TFSestCanvas;
}

/// The field notebook without its window: the forest unit and its
/// compartments, the form lines, and the two previews of the form, each
/// opened once and kept in the variant it was opened with. The window shows
/// it; tests call it directly.
class TMenuZapisniku
{
public:
    TMenuZapisniku();
    ~TMenuZapisniku();
    TMenuZapisniku(const TMenuZapisniku &) = delete;
    TMenuZapisniku &operator=(const TMenuZapisniku &) = delete;

    [[nodiscard]] TFRDataZapisniku &Data() const { return *mData; }
    /// "Výběr": opens the unit (the first time the user chooses it) and
    /// finds the work folder; the unit's compartment list, empty when the
    /// unit is not open. Throws EUkonceniAplikace when no source was chosen.
    [[nodiscard]] QStringList Vyber();
    /// The LHC name of the open unit.
    [[nodiscard]] QString NazevLHC() const;
    /// "Zpracování" over the chosen items with at most `maxPoskozeni` damage
    /// entries per species; nothing before the unit is open.
    void Zpracovani(const QStringList &vybrane, int maxPoskozeni);
    /// "Tisk": the filled form in its preview, not modal; a preview already
    /// open is raised instead. Without the work table: "Není co tisknout !"
    /// and nothing (null).
    platform::canvas::TFSestCanvas *Tisk(bool bsl, QWidget *rodic);
    /// "Prázdný formulář": the blank form with its copies box; a preview
    /// already open is raised instead.
    platform::canvas::TFSestCanvas *PrazdnyFormular(bool bsl, QWidget *rodic);
    /// The open previews of the filled and the blank form; null when closed.
    [[nodiscard]] platform::canvas::TFSestCanvas *NahledVyplneneho() const;
    [[nodiscard]] platform::canvas::TFSestCanvas *NahledPrazdneho() const;

private:
    std::unique_ptr<TFRDataZapisniku> mData;
    QPointer<platform::canvas::TFSestCanvas> mNahled;
    QPointer<platform::canvas::TFSestCanvas> mPrazdny;
};

/// "Venkovní zápisník": the main window with the menu "Data" ("Výběr",
/// "Zpracování", "Nastavení"), "Sestavy " ("Tisk", "Prázdný formulář"),
/// "Konec" and "O programu", the compartment list with its three selection
/// buttons, the LHC name and the check box "BSL".
class TFMenu final : public QMainWindow
{
public:
    explicit TFMenu(QWidget *rodic = nullptr);
    ~TFMenu() override;

    [[nodiscard]] TMenuZapisniku &Program() { return mProgram; }
    /// The window's action of that caption ("Výběr", "Tisk", ...).
    [[nodiscard]] QAction *Akce(const QString &text) const;
    [[nodiscard]] QListWidget *LBOdd() const { return mLBOdd; }
    [[nodiscard]] QCheckBox *CheckBoxBsl() const { return mCheckBoxBsl; }
    [[nodiscard]] TFOptions &Options() const { return *mOptions; }

    void Vyber();
    void Zpracovani();
    void Tisk();
    void Prazdny();
    /// The selected items of the list, in list order.
    [[nodiscard]] QStringList VybranaOddeleni() const;

private:
    TMenuZapisniku mProgram;
    QListWidget *mLBOdd;
    QLabel *mSTLHC;
    QCheckBox *mCheckBoxBsl;
    TFOptions *mOptions;
    QList<QAction *> mAkce;
};
