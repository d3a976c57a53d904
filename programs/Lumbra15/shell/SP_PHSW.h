#pragma once

#include "programs/Lumbra15/shell/SpravaDez.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class TFSP_Help;
class TStringGridMuj;

/// The main window of the management-set editor: the five tables in their
/// grids on the tabs of `pageContDEZ`, the further functions, the version
/// and the description. Closing it asks whether to save and ends the program.
class TFSp_PHSW : public QMainWindow
{
public:
    explicit TFSp_PHSW(QWidget *parent = nullptr);
    ~TFSp_PHSW() override;

    /// The first showing's start-up (TSpravaDez::NactiCelek with the running
    /// program's version), then the grids show the tables. Throws what the
    /// start-up throws.
    void FormShow();
    void FormShow(const QString &verzeSouboru);

    [[nodiscard]] TSpravaDez &Ovladac() { return mOvladac; }
    /// Binds the grids to the tables and shows them again ("ObnovMrizky").
    void ObnovMrizky();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum Mrizka { LesTyp, HospSoub, DrKtg, SpecPodHS, HSZasah, PocetMrizek };

    QWidget *VytvorZalozku(const QString &nazev);
    TStringGridMuj *VytvorMrizku(QWidget *zalozka, Mrizka mrizka, const QString &skupina);
    void VytvorTlacitka(QWidget *zalozka, std::initializer_list<std::pair<const char *, std::function<void()>>> tlacitka);
    /// The grid's generic button actions, the grid shown again afterwards.
    std::function<void()> Pridej(Mrizka mrizka);
    std::function<void()> Uber(Mrizka mrizka);
    std::function<void()> Zkopiruj(Mrizka mrizka);
    /// "Uber řádek" of the interventions: the overview repaired first.
    void UberHS();
    void SeradRadky();
    void NastavRezim(bool dohromady);

    TSpravaDez mOvladac;
    QTabWidget *mStranky;
    std::array<TStringGridMuj *, PocetMrizek> mMrizky{};
    QRadioButton *mDohromady;
    QRadioButton *mZvlast;
    QPlainTextEdit *mMemoPopis;
    TFSP_Help *mNapoveda = nullptr;
    bool mUkonceno = false;
};
