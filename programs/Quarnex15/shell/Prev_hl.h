#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class TLesniCelek;
class TRamecPrevodu;
class TStavovyRadek;

// What the conversion window does, without the window: its caption, the
// unit it owns, the status line and the handlers of its buttons, each run
// as the frame's one run. The window shows it; tests call it directly.

/// The caption: "Quarnex 20" and the two-digit major number of the file version.
[[nodiscard]] QString TitulekQuarnexu(const QString &verzeSouboru);

class TPrev_hl
{
public:
    /// A button's handler: the result text of the status line (empty: the
    /// line keeps the last progress text).
    using TObsluha = std::function<QString()>;

    TPrev_hl();
    ~TPrev_hl();
    TPrev_hl(const TPrev_hl &) = delete;
    TPrev_hl &operator=(const TPrev_hl &) = delete;

    /// The first showing: a new unit whose progress report is the status line.
    void FormShow();
    /// After an export: the unit is replaced by a new, empty one (never
    /// while a run goes).
    void ObnovLesniCelek();
    [[nodiscard]] bool JeCelek() const { return mCelek != nullptr; }
    [[nodiscard]] TLesniCelek &Celek() const { return *mCelek; }
    [[nodiscard]] TRamecPrevodu &Ramec() const { return *mRamec; }
    [[nodiscard]] TStavovyRadek &Radek() const { return *mRadek; }

    /// The folder of the program's settings files (zorvan.ini, ZIR.INI):
    /// the running program's folder unless set.
    [[nodiscard]] const QString &SlozkaProgramu() const { return mSlozkaProgramu; }
    void SetSlozkaProgramu(const QString &Slozka) { mSlozkaProgramu = Slozka; }

    /// Where the status line's texts go (the window's line).
    void SetZobrazeni(std::function<void(const QString &)> Zobraz) { mZobraz = std::move(Zobraz); }
    /// Where the lines of the protocol memo go (the window shows its memo).
    void SetProtokol(std::function<void(const QString &)> Protokol) { mProtokol = std::move(Protokol); }
    void PridejDoProtokolu(const QString &Radek) const
    {
        if (mProtokol)
            mProtokol(Radek);
    }
    /// Told when a run starts (true) and when it ends (false).
    void SetZmenaBehu(std::function<void(bool)> Zmena) { mZmenaBehu = std::move(Zmena); }

    /// Binds a button's handler; the button is enabled from now on. With
    /// `ObnovitCelek` the unit is replaced by a new one after the run,
    /// however it ended (an export leaves its unit changed).
    void NastavObsluhu(const QString &Jmeno, TObsluha Obsluha, bool ObnovitCelek = false);
    [[nodiscard]] bool JePovolene(const QString &Jmeno) const { return mObsluhy.contains(Jmeno); }
    /// Runs the button's handler as the one run of the window (refused with
    /// a beep while another runs) and writes its result text. An error ends
    /// the handler with its message; a run that stopped early says so in the
    /// status line ("Operace nebyla provedena."), after its message when it
    /// has one. Nothing for a button without a handler or without a unit.
    void Stiskni(const QString &Jmeno);

private:
    void VytvorCelek();

    std::unique_ptr<TStavovyRadek> mRadek;
    std::unique_ptr<TLesniCelek> mCelek;
    std::unique_ptr<TRamecPrevodu> mRamec;
    struct TBehTlacitka
    {
        TObsluha Obsluha;
        bool ObnovitCelek;
    };
    QHash<QString, TBehTlacitka> mObsluhy;
    QString mSlozkaProgramu;
    std::function<void(const QString &)> mZobraz;
    std::function<void(bool)> mZmenaBehu;
    std::function<void(const QString &)> mProtokol;
};

/// Binds the handlers of the buttons whose routines exist.
void PripojObsluhy(TPrev_hl &Prev_hl);
