#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the print commands of both books' selection forms share: the stands
// a row of the list names, the print frame around a command, the number
// edits.

namespace platform::canvas {
enum class TPrinterOrientation;
}
namespace platform::data {
class Table;
}
class TDilec;
class TLesniCelek;
class TOddeleni;
class TPorost;

/// The result of printing one row of the list.
enum class TVysledekRadku : quint8 {
    Hotovo = 0,
    ChybiODD = 1,   ///< the list has no column "ODD": the command stops
    ChybiOdd = 2,   ///< the compartment is not in the database
    ChybiDilec = 3, ///< the sub-compartment is not
    ChybiPorost = 4 ///< the stand is not
};

/// What a row names: its compartment, and its sub-compartment and stand as
/// far as the list has the columns DIL and POR (none: the whole compartment
/// or sub-compartment).
struct TCilRadku
{
    TVysledekRadku vysledek = TVysledekRadku::Hotovo;
    TOddeleni *oddeleni = nullptr;
    TDilec *dilec = nullptr;
    TPorost *porost = nullptr;
};

/// Loads the row's compartment into the unit (or takes `drzene` when it is
/// that compartment) and finds its sub-compartment and stand by their
/// designations, compared as exact texts. A missing column ODD or element
/// is reported with its message, the compartment's beginning with
/// `zpravaOddeleni`, and its code returned.
[[nodiscard]] TCilRadku NajdiRadek(const platform::data::Table &radek, TLesniCelek &celek,
                                   TOddeleni *drzene = nullptr,
                                   const QString &zpravaOddeleni = QStringLiteral("Oddělení "));
/// The compartment of that designation loaded whole into the unit (the
/// one loaded before is freed); nullptr when the database lacks it.
[[nodiscard]] TOddeleni *NactiOddeleniKnihy(TLesniCelek &celek, const QString &odd);
/// Every compartment of the stand database in turn, each loaded whole into
/// the unit and handed to `krok`, also after one without stands, until
/// `krok` says no more.
void ProjdiOddeleni(TLesniCelek &celek, const std::function<bool(TOddeleni &)> &krok);
/// "DEZ.ini" in the management-set folder of the unit's stand database (its
/// "PATH="), in whatever letter case it exists.
[[nodiscard]] QString SouborDezIni(TLesniCelek &celek);
/// The preview of a row needs the columns ODD, DIL and POR; a missing one is
/// reported ('V tabulce "Výběr" chybí políčko "DIL"').
[[nodiscard]] bool MaSloupceNahledu(const platform::data::Table &radek);

/// Runs a print command, `zmena` called when it begins and ends: a second
/// one is refused with a beep while one runs (the page printers let window
/// messages run between pages), and a failure of the printer or the
/// database is reported. True when `beh` ran.
bool SpustPrikaz(bool &bezi, const std::function<void()> &zmena, const std::function<void()> &beh);
/// The beginning of a print command: when the print program's printer has
/// no job, the print setup dialog (a cancelled one keeps the printer as it
/// was), the printer chosen there, the orientation and a new job.
void ZacniTiskKnihy(platform::canvas::TPrinterOrientation orientace);
/// The end of a print command: the job ends when the form says so.
void UkonciTiskKnihy(bool ukoncovat);

/// The integer of a number edit: `prazdne` for "", " " and "  ", nothing
/// for a text that is no integer.
[[nodiscard]] std::optional<qint32> CisloPole(const QString &text, qint32 prazdne);
