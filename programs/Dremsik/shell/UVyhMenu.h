#pragma once

#include "programs/Dremsik/vypocet/NastaveniVyhledu.h"
#include "programs/Dremsik/vypocet/ProchazeniCelku.h"
#include "programs/Dremsik/vypocet/UVyhGlob.h"

#include "forest/ui/nastroje/PoleCelku.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class TFVyhGraf;
class TLesniCelek;

/// The harvest outlook without its window: the unit and the settings of the
/// start, the options, and the run with its workbooks and chart picture.
/// The window shows it; tests call it directly.
class TVyhMenu
{
public:
    TVyhMenu();
    ~TVyhMenu();
    TVyhMenu(const TVyhMenu &) = delete;
    TVyhMenu &operator=(const TVyhMenu &) = delete;

    /// The first showing: the unit on the source the user chooses, then the
    /// settings. A failure shows its messages and throws EUkonceniAplikace.
    void Start();

    [[nodiscard]] const TNastaveniVyhledu &Nastaveni() const { return mNastaveni; }
    [[nodiscard]] QString Nazev() const;
    [[nodiscard]] QString Kod() const;
    /// The last four characters of LHP_OD without its blanks.
    [[nodiscard]] QString Platnost() const;
    [[nodiscard]] TVolbyVyhledu &Volby() { return mVolby; }

    /// "Výpočet ": the growth table loaded, the passes with a progress
    /// report, the workbooks and the chart picture "Dremsik.png" written
    /// into the output folder. A second start while one runs beeps and does
    /// nothing; false then. Throws the run's errors.
    bool Vypocet();
    [[nodiscard]] const std::optional<TVysledekVyhledu> &Vysledek() const { return mVysledek; }
    /// The status texts of a run's steps, cleared after it.
    void NastavStav(std::function<void(const QString &)> stav) { mStav = std::move(stav); }

private:
    void Stav(const QString &text) const;

    std::unique_ptr<TLesniCelek> mCelek;
    TNastaveniVyhledu mNastaveni;
    TVolbyVyhledu mVolby;
    std::optional<TVysledekVyhledu> mVysledek;
    std::function<void(const QString &)> mStav;
    bool mBezi = false;
};

/// "Výhledy těžeb": the main window with "Výpočet ", "Konec", the unit's
/// fields, "Volitelná nastavení" and the status line.
class TFVyhMenu final : public QWidget
{
public:
    explicit TFVyhMenu(QWidget *rodic = nullptr);
    ~TFVyhMenu() override;

    [[nodiscard]] TVyhMenu &Program() { return mProgram; }
    /// The start of the first showing: the fields filled.
    void FormShow();
    /// "Výpočet ": the run, then the chart window modally; an error is told.
    void Vypocet();
    [[nodiscard]] TFVyhGraf &Graf() const { return *mGraf; }

private:
    TVyhMenu mProgram;
    TPoleCelku mPole;
    QLabel *mHlaska;
    TFVyhGraf *mGraf;
};
