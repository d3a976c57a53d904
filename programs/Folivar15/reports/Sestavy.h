#pragma once

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>

// The designed reports of the print program's menu: the summary reports over
// the result tables that "Proveď výpočty" writes into "vypocty", the plan-task
// lists, and the reports over the management-set tables. Each menu item is a
// command of the table PrikazySestav(); running it fills the form's run-time
// captions, reads the table once and shows the modal preview, from which the
// user prints.

namespace platform::canvas {
class BandReport;
class RecordingCanvas;
}
namespace platform::data {
class Database;
}
class TCiselNexor;
class TLHC;

/// What the report commands read: the unit's header, its data folder (whose
/// subfolder "vypocty" holds the result tables), the management-set database
/// (`DB_DEZ98`) and the unit's code lists.
struct TZdrojSestav
{
    TLHC *LHC = nullptr;
    /// The data folder as a real path.
    QString Data;
    platform::data::Database *DEZ98 = nullptr;
    TCiselNexor *Ciselniky = nullptr;
};

/// Where a report's table lies.
enum class TUlozeniTabulky {
    /// <data> + "\vypocty\" + the table, by full path.
    Vypocty,
    /// A table of the management-set database.
    DEZ98,
};

/// What a command sets before the preview beyond the common captions.
enum class TNastaveniSestavy {
    Zadne,
    /// The title and the area heading of the cleaning and thinning list.
    ProbirkyVEtazich,
    /// Group footers with their sums only.
    JenSouctyHS,
    /// The rows with their group headers.
    RadkyHS,
    /// The increment headings by the table's `Bez_Kury`.
    Prirusty,
    /// The sets left out of the felling-permission reports.
    NeuvedeneHS,
    /// The year columns of a plan-task list.
    Ukoly,
    /// The year columns, and the layout moved right once per run.
    UkolyNebrik,
};

/// One report item of the menu.
struct TPrikazSestavy
{
    /// The menu caption.
    const char *Popisek;
    /// The form's name ("TQRFOddOrU").
    const char *Formular;
    const char *Tabulka;
    TUlozeniTabulky Ulozeni = TUlozeniTabulky::Vypocty;
    TNastaveniSestavy Nastaveni = TNastaveniSestavy::Zadne;
    /// The title set at run time; the design's title when empty.
    const char *Nadpis = "";
    /// The area heading of the cleaning and thinning list.
    const char *NadpisPlochy = "";
};

/// The report items of the menu, in menu order of their submenus.
[[nodiscard]] const QList<TPrikazSestavy> &PrikazySestav();
/// The command of that menu caption; nullptr when there is none.
[[nodiscard]] const TPrikazSestavy *PrikazSestavy(QStringView popisek);

/// The pages of a report as its preview shows them.
struct TStrankySestavy
{
    TStrankySestavy();
    TStrankySestavy(TStrankySestavy &&) noexcept;
    ~TStrankySestavy();

    std::unique_ptr<platform::canvas::RecordingCanvas> Stranky;
    /// Whether the form prints on both sides of the sheet.
    bool Duplex = false;
};

/// The report forms of a run: made once, they keep the captions, switches and
/// positions that commands set into them (except `TQRF_HS`, made and freed by
/// its command).
class TSestavy
{
public:
    explicit TSestavy(TZdrojSestav zdroj);
    ~TSestavy();
    TSestavy(const TSestavy &) = delete;
    TSestavy &operator=(const TSestavy &) = delete;

    /// Runs the command: captions, the table read once, the modal preview.
    /// A table that cannot be read shows its message and no preview; returns
    /// whether the preview was shown.
    bool Spust(const TPrikazSestavy &prikaz);
    /// The command without its preview: the pages laid out; nothing, after
    /// the message, when the table cannot be read.
    [[nodiscard]] std::optional<TStrankySestavy> Stranky(const TPrikazSestavy &prikaz);
    /// The form of that name as the last command left it; nullptr for a form
    /// that lives only during its command.
    [[nodiscard]] platform::canvas::BandReport *Formular(const QString &jmeno);

private:
    /// The form the command runs; made on first use, or anew for `TQRF_HS`.
    platform::canvas::BandReport &FormularPrikazu(const TPrikazSestavy &prikaz,
                                                  std::unique_ptr<platform::canvas::BandReport> &docasny);

    TZdrojSestav mZdroj;
    std::map<QString, std::unique_ptr<platform::canvas::BandReport>> mFormulare;
    bool mNebrikPosunut = false;
};
