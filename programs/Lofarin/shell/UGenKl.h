#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class TFRData;
namespace platform::canvas {
class TFSestCanvas;
}

/// The recognised-stands program without its window: the computation, the
/// question before it replaces corrections, the printed list and the RTF
/// list of the work table. The window shows it; tests call it directly.
class TGenKl
{
public:
    /// `dnes` gives the date of the proposal.
    explicit TGenKl(std::function<QDate()> dnes = &QDate::currentDate);
    ~TGenKl();
    TGenKl(const TGenKl &) = delete;
    TGenKl &operator=(const TGenKl &) = delete;

    /// The first showing: the forest unit opened and the work folder found.
    void Start();
    [[nodiscard]] TFRData &Data() const { return *mData; }
    /// Whether the work table exists (the list and the grid have something).
    [[nodiscard]] bool LzeVypsat() const;
    /// "Výpočet": over an existing table only after the user's Yes. Whether
    /// it computed.
    bool Vypocet();
    /// The printed list in a preview window, not modal; a preview already
    /// open is raised instead. Without the work table: "Dosud nebyl
    /// proveden výpočet !!!" and nothing (null).
    platform::canvas::TFSestCanvas *NahledUznanych(QWidget *rodic);
    /// "Uložit RTF": SLofarin.rtf in the work folder, written anew; a failed
    /// write is told and leaves the old file.
    bool UlozRTF();

private:
    std::function<QDate()> mDnes;
    std::unique_ptr<TFRData> mData;
    QPointer<platform::canvas::TFSestCanvas> mNahled;
};

/// "Uznané porosty": the main window with "Výpočet", "Výpis a úpravy",
/// "O programu" and "&Konec".
class TFGenKl final : public QWidget
{
public:
    explicit TFGenKl(QWidget *rodic = nullptr);
    ~TFGenKl() override;

    [[nodiscard]] TGenKl &Program() { return mProgram; }
    /// The start of the first showing; throws what the start throws.
    void FormShow();
    void Vypocet();
    /// Opens the grid window modally.
    void VypisAUpravy();
    [[nodiscard]] QPushButton *TlacitkoVypisu() const { return mVypis; }

private:
    TGenKl mProgram;
    QPushButton *mVypis;
};
