#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class TLesniCelek;
class TOddeleni;
class TStavovyRadek;

/// A run ended early and wrote nothing: the user stopped it, cancelled a
/// question it needs, or it was refused (equal source and target folders).
/// A non-empty text is what the user is to be told.
class EPrevodZastaven : public std::runtime_error
{
public:
    explicit EPrevodZastaven(const QString &Zprava = {});
    [[nodiscard]] QString Zprava() const { return QString::fromStdString(what()); }
};

/// The frame every conversion of the window runs in: one run at a time (a
/// second start while one runs is refused with a beep), the unit's progress
/// report is the status line during the run, and its data modules are let
/// go however the run ends, so that a later run starts from the folders of
/// vqv.ini again. The compartments of a source are walked one at a time:
/// each becomes the unit's current compartment (the one before is freed)
/// and is converted and saved by the pipeline's step.
class TRamecPrevodu
{
public:
    TRamecPrevodu(TLesniCelek &Celek, TStavovyRadek &Radek);
    TRamecPrevodu(const TRamecPrevodu &) = delete;
    TRamecPrevodu &operator=(const TRamecPrevodu &) = delete;

    [[nodiscard]] TLesniCelek &Celek() const { return mCelek; }
    [[nodiscard]] bool Bezi() const { return mBezi; }
    /// A progress text in the status line.
    void Ukaz(const QString &Text) const;
    /// The compartments the last run could not save, each "číslo: důvod".
    [[nodiscard]] const QStringList &Neulozena() const { return mNeulozena; }

    /// Runs `Beh`: false, after a beep, while another run is going. What
    /// `Beh` throws reaches the caller after the modules were let go.
    bool Spust(const std::function<void()> &Beh);

    /// The source's compartments from `Dalsi` (nil at its end), each made
    /// the unit's current one with the text `Nacteno` + its number +
    /// `Dovetek`, then
    /// handed to `Uloz`. A compartment that `Uloz` answers false for is
    /// remembered in Neulozena and the walk goes on; an error ends the run,
    /// naming the compartment. A stop asked for in the status line ends the
    /// run before the next compartment (EPrevodZastaven). The number of
    /// compartments saved.
    int ProjdiOddeleni(const QString &Nacteno, const std::function<std::unique_ptr<TOddeleni>()> &Dalsi,
                       const std::function<bool(TOddeleni &)> &Uloz, const QString &Dovetek = {});

private:
    TLesniCelek &mCelek;
    TStavovyRadek &mRadek;
    QStringList mNeulozena;
    bool mBezi = false;
};
