#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TLesniCelek;
class TLesniMnozina;
class TStringGridMuj;
class TStringGridMujJednoPole;

/// The main window's own options that "Hlavička a nastavení" shows and
/// changes. The dialog's other options are program-wide switches (the save
/// settings of the run, the switches of the element model, the unit
/// header's MZD mode), which it reads and sets itself.
struct TVolbyHlavnihoOkna
{
    /// Level the GIS areas are loaded at once: 0 compartment,
    /// 1 sub-compartment, 2 stand, 3 stand group.
    int NacitatPlochyNajednouDo = 0;
    bool ZablokovatZmenyVPHS = false;
    bool nesklepStOzn = false;
    bool nesklepOchrPrir = false;
    /// Scale the main window's controls with its size.
    bool MenitVelikostiPrvku = true;
};

/// The header command's dialog: shows "Hlavička a nastavení" modally for
/// the unit, its options set from `volby` and the program-wide switches; a
/// check box sets its switch the moment it is clicked, and every option is
/// taken back when the dialog closes. Header edits stay in the unit's TLHC
/// (its edited mark tells the caller to ask about them). Returns whether the
/// main window's size is to be stored.
bool ZobrazHlavickuANastaveni(TLesniCelek &celek, TVolbyHlavnihoOkna &volby, QWidget *rodic);

/// "Hlavička a nastavení": the unit header edited in place and the options
/// of the data-entry program. It has no confirm button: whatever way it is
/// closed, the header grid is committed and the management-set options and
/// the path of the GIS area table are written to the settings files.
class TFHla2000 : public QDialog
{
public:
    TFHla2000(TLesniCelek &celek, TVolbyHlavnihoOkna &volby, QWidget *parent = nullptr);
    ~TFHla2000() override;

    /// Whether the main window's size is to be stored (the size question).
    [[nodiscard]] bool UlozitVelikost() const { return mUlozitVelikost; }

    TStringGridMuj *stGrmLhc = nullptr;
    QLineEdit *EdAdrTax = nullptr;
    QLineEdit *EdAdrP0110 = nullptr;
    QPushButton *ButNajP0110 = nullptr;
    QRadioButton *RadButOdd = nullptr;
    QRadioButton *RadButDil = nullptr;
    QRadioButton *RadButPor = nullptr;
    QRadioButton *RadButPSK = nullptr;
    QRadioButton *RadButTlac = nullptr;
    QRadioButton *RadButOddNaraz = nullptr;
    QRadioButton *RadButPostup = nullptr;
    QRadioButton *RadButNactOdd = nullptr;
    QRadioButton *RadButNactDil = nullptr;
    QRadioButton *RadButNactPor = nullptr;
    QRadioButton *RadButNactPsk = nullptr;
    QCheckBox *Ch_BezKury = nullptr;
    QCheckBox *Ch_PtatNaUkla = nullptr;
    QCheckBox *Ch_MZD999 = nullptr;
    QCheckBox *Ch_ZablokovatZmenyVPHS = nullptr;
    QCheckBox *Ch_nesklepStOzn = nullptr;
    QCheckBox *Ch_nesklepOchrPrir = nullptr;
    QCheckBox *Ch_doplnujTextyZKategPor = nullptr;
    QCheckBox *Ch_PocitatHSdleLumbraPostaru = nullptr;
    QCheckBox *Ch_triditKategoriePredHSdleLUMBRA = nullptr;
    QCheckBox *Ch_CiselnikZvlStBezOchrPrir = nullptr;
    QCheckBox *Ch_DoplnovatKtgZvlOchrZeSamostTabulek = nullptr;
    QComboBox *ComboMZD = nullptr;
    QRadioButton *RadButKU6 = nullptr;
    QRadioButton *RadButKU9 = nullptr;
    QRadioButton *RadButKUDleDat = nullptr;
    QRadioButton *RadButDelatScaleBy = nullptr;
    QRadioButton *RadButNeDelatScaleby = nullptr;

    /// Every way of closing ends here: FormClose, then the close.
    void done(int vysledek) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void VytvorHlavicku();
    void VytvorNastaveni();
    /// The options from the settings they show.
    void NastavOvladace();
    /// The settings from the options, after the dialog has closed.
    void PrevezmiOvladace();
    /// Header colours reset, the folders shown, the grids bound again.
    void Obnov();
    void ButNajP0110Click();
    void RadButDelatScaleByClick(bool zapnuto);
    void FormClose();
    [[nodiscard]] QString SouborDezIni();

    TLesniCelek &mCelek;
    TVolbyHlavnihoOkna &mVolby;
    QList<TStringGridMujJednoPole *> mPole;
    std::unique_ptr<TLesniMnozina> mZobrazenaHlavicka;
    bool mUlozitVelikost = false;

    friend bool ZobrazHlavickuANastaveni(TLesniCelek &, TVolbyHlavnihoOkna &, QWidget *);
};
