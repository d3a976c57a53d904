#pragma once

#include <QString>

#include <functional>
#include <memory>

class TLesniCelek;
class TOddeleni;
class TOvr;
class TOvr97;
class TOvr98;
class TRamecPrevodu;

namespace platform::data {
class Table;
}
namespace platform::ui {
class Progress;
}

// What the pipelines share about the stand databases they read and write.

/// The refusal of equal source and target folders.
extern const QString RuzneAdresare;

/// Whether two paths name one folder.
[[nodiscard]] bool StejnaSlozka(const QString &A, const QString &B);

/// The source stand database of a 98-to-98 run: made on DataNacist of
/// vqv.ini (the chooser offered unless MANAGER is "NE"), attached to the
/// unit, its header and code lists read (with the management-set code
/// lists of its DEZ folder). A cancelled choice ends the run.
TOvr98 &PripojZdroj98(TLesniCelek &Celek);
/// The target folder of a 98-to-98 run: DATA of vqv.ini (the chooser with
/// its new-folder button offered unless MANAGER is "NE"); nothing is opened.
/// A cancelled choice ends the run.
[[nodiscard]] QString SlozkaCile98();
/// The data folder of vqv.ini's DATA, without a question.
[[nodiscard]] QString SlozkaDat98BezDotazu();

/// The compartments of a module from its first row to its end, one per call
/// (nil at the end).
[[nodiscard]] std::function<std::unique_ptr<TOddeleni>()> OddeleniModulu(TOvr98 &Modul, bool BezBarev);

/// The compartments of older stand tables from their first row to their
/// end, one per call (nil at the end).
[[nodiscard]] std::function<std::unique_ptr<TOddeleni>()> OddeleniOvr97(TOvr &Modul, platform::ui::Progress *Prubeh);

/// Writes the compartments from `Dalsi` into the module (the frame's walk
/// with its texts `Nacteno` + number + `Dovetek`, each after `Krok` when
/// given, and only when `Ulozit`, when given, agrees),
/// in one commit per table for the run, the ID counters' reservations held
/// over it (TRezervaceBehu): the caller's working copy of the folder is the
/// safety. The compartment-
/// loading flag of the unit is handed to every save.
void UlozOddeliDo98(TRamecPrevodu &Ramec, TOvr98 &Cil, const QString &Nacteno,
                    const std::function<std::unique_ptr<TOddeleni>()> &Dalsi,
                    const std::function<void(TOddeleni &)> &Krok = {},
                    const std::function<bool(TOddeleni &)> &Ulozit = {}, const QString &Dovetek = {});

/// The compartments of a compartment table (rows with ODD 0 not counted).
[[nodiscard]] int PocetOddeleni(platform::data::Table &Odd);
/// The emptying question of a target stand database that holds
/// compartments, read without opening its module (which would bring its
/// tables up to date in place); anything but "Ano" ends the run.
void PotvrdVymazani(const QString &Slozka);

/// The question whether older tables that hold compartments already are
/// to be added to (their compartments are saved as new rows beside the old
/// ones); anything but "Ano" ends the run. `Slozka` is the folder shown.
void PotvrdDoplneni97(TOvr97 &Ovr97, const QString &Slozka);

/// A failure's text with where the partial data of a new folder lie.
[[nodiscard]] QString ZpravaOCasti(const QString &Zprava, const QString &Slozka);
