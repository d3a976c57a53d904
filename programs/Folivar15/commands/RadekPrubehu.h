#pragma once

#include <QString>

#include <memory>

class TLesniCelek;
namespace platform::ui {
class Progress;
}

/// The main window's progress line `Edit1`. Shown, it is a progress report
/// of the interaction service, which a command hands to the unit for its
/// progress texts; hidden, there is none. A command may leave it shown with
/// its last text.
class TRadekPrubehu
{
public:
    TRadekPrubehu();
    ~TRadekPrubehu();
    TRadekPrubehu(const TRadekPrubehu &) = delete;
    TRadekPrubehu &operator=(const TRadekPrubehu &) = delete;

    /// Shows the line (a report named `popisek` when it was hidden).
    void Zobraz(const QString &popisek);
    void Skryj();
    [[nodiscard]] bool Viditelny() const { return mPrubeh != nullptr; }
    /// The report while the line is shown, else nil.
    [[nodiscard]] platform::ui::Progress *Prubeh() const { return mPrubeh.get(); }
    /// Shows the text in the line, which must be shown.
    void NastavText(const QString &text);
    /// Whether a computation runs on the line.
    [[nodiscard]] bool Bezi() const { return mBezi; }

private:
    friend class TBehVypoctu;
    std::unique_ptr<platform::ui::Progress> mPrubeh;
    bool mBezi = false;
};

/// One command's computation on the line: refused, with a beep, while
/// another one runs (window events run during a computation, so the menu
/// can be used). Otherwise it shows the line; when the run ends the unit's
/// progress report is cleared.
class TBehVypoctu
{
public:
    TBehVypoctu(TRadekPrubehu &radek, TLesniCelek &celek, const QString &popisek);
    ~TBehVypoctu();
    TBehVypoctu(const TBehVypoctu &) = delete;
    TBehVypoctu &operator=(const TBehVypoctu &) = delete;

    [[nodiscard]] bool Odmitnut() const { return mOdmitnut; }
    /// The unit's progress report := the line.
    void PredejCelku();
    /// Clears the unit's progress report and hides the line.
    void Skryj();

private:
    TRadekPrubehu &mRadek;
    TLesniCelek &mCelek;
    bool mOdmitnut;
};
