#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"

#include <QDialog>
#include <QList>

#include <functional>

// The area-table window of the print program: the compartments of the loaded
// unit in a grid and one row of buttons per output (preview, printer, RTF,
// the plain table export and the workbook filled from a template).

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TLesniCelek;
class TOddeleni;
struct TVolbyPlochoveTabulky;
struct TVolbyPoKatastrech;

namespace platform::data {
class Table;
}

/// The page mode (0..4) of the area tables, shared by their windows for the
/// run of the program.
[[nodiscard]] int &RezimStranPlochoveTabulky();

class TFVybPT : public QDialog
{
public:
    explicit TFVybPT(TLesniCelek &celek, QWidget *parent = nullptr);
    ~TFVybPT() override;

    /// The face of every page (the main window's book font).
    void SetPismo(const QString &pismo) { mPismo = pismo; }
    /// "Ukončovat tisk": the printer's document is ended after each printed output.
    void SetUkoncovatTisk(bool ukoncovat) { mUkoncovatTisk = ukoncovat; }
    /// The program's folder, whose "sablony" holds the templates; the
    /// executable's folder unless set.
    void SetSlozkaProgramu(const QString &slozka) { mSlozkaProgramu = slozka; }

    /// What every showing does first: the language of the management-set
    /// folder's DEZ.ini, page mode 4 (the box shows it), the compartment list
    /// of the unit.
    void Priprav();
    /// Priprav, then the window modally.
    int ZobrazModalne();

    /// The button of that caption in that row of the window (1..9).
    [[nodiscard]] QPushButton *Tlacitko(int radek, const QString &popis) const;
    [[nodiscard]] QTableWidget *Seznam() const { return mSeznam; }
    [[nodiscard]] QLineEdit *PocetRadku() const { return mPocetRadku; }
    [[nodiscard]] QLineEdit *Sirka() const { return mSirka; }
    [[nodiscard]] QLineEdit *Vyska() const { return mVyska; }
    [[nodiscard]] QComboBox *ZpusobTisku() const { return mZpusobTisku; }
    [[nodiscard]] QCheckBox *TisknoutMajitele() const { return mTisknoutMajitele; }
    [[nodiscard]] QCheckBox *TisknoutPorost() const { return mTisknoutPorost; }
    [[nodiscard]] QCheckBox *MajitelVKazdemRadku() const { return mMajitelVKazdemRadku; }
    [[nodiscard]] QCheckBox *MajiteleJenCislem() const { return mMajiteleJenCislem; }
    [[nodiscard]] int Jazyk() const { return mJazyk; }

private:
    struct TTlacitko
    {
        int radek;
        const char *popis;
        void (TFVybPT::*akce)();
    };
    /// Every button of the window: its row, its caption and what it does.
    static const QList<TTlacitko> &Tlacitka();

    // Row 1 to 3: the compartments.
    void ZobrazOddeleniDleRadku();
    void TiskniOddeleniDleRadku();
    void RtfOddeleni();
    void TiskniVse();
    void XlsOddeleni();
    void XlsSestavaOddeleni();
    void TiskniOdRadku();
    // Row 4: the unit sum.
    void ZobrazSoucet();
    void TiskniSoucet();
    void RtfSoucet();
    void XlsSoucet();
    void XlsSestavaSoucet();
    // Row 5: the summary by kind of land.
    void ZobrazPoKatastrech();
    void TiskniPoKatastrechNaTiskarnu();
    void RtfPoKatastrech();
    void XlsPoKatastrech();
    void XlsSestavaPoKatastrech();
    // Row 6: the summary by parcel category.
    void ZobrazPodleKategorii();
    void TiskniPodleKategorii();
    // Row 9.
    void VyberTabulky();

    /// The data folder of the unit and its folders RTF and XLS (made when missing).
    [[nodiscard]] QString SlozkaDat() const;
    [[nodiscard]] QString SlozkaXls() const;
    [[nodiscard]] QString Sablona(const QString &jmeno) const;
    /// The compartment numbers of the list, read from the unit's ODDELENI
    /// or from the table chosen with "Výběr tabulky".
    void NactiSeznam(platform::data::Table &tabulka);
    [[nodiscard]] qint32 CisloRadku() const;
    /// The compartments of the list's rows, each loaded by number; rows
    /// whose compartment is missing are skipped. The messages of a walk
    /// (plots of a wrong land use) come as one list at its end, as do those
    /// of drawing a picture.
    [[nodiscard]] TZdrojOddeleni OddeleniSeznamu(int od = 0, int pocet = 0);
    /// The compartment of the grid's row, or nullptr after "<slovo><n> není v databázi.".
    TOddeleni *OddeleniRadku(const QString &slovo);
    void Ciselniky();
    /// The options of the check boxes, the window's page mode, language and font.
    [[nodiscard]] TVolbyPlochoveTabulky VolbyTabulky() const;
    /// The unit sum over the list's compartments.
    [[nodiscard]] TVolbyPlochoveTabulky VolbySouctu();
    /// Draws on a preview picture, shown modally when asked (else only its
    /// RTF lines or records count).
    void NaObrazek(TVolbyPlochoveTabulky &volby, bool zobrazit) const;
    void NaObrazek(TVolbyPoKatastrech &volby, void (*souhrn)(const TVolbyPoKatastrech &), bool zobrazit) const;
    /// The printer's scales, or false after a message when they are no numbers.
    bool Meritka(double &x, double &y) const;
    bool ZacniTisk();
    void KonciTisk();
    /// Prints the compartments the source gives, each from a new page, with one page counter.
    void TiskniOddeleni(const TZdrojOddeleni &zdroj, double x, double y);
    /// Write the work tables while the preview is drawn, each committed once.
    void ExportOddeleni(platform::data::Table &ploTab);
    void ExportSoucet(platform::data::Table &ploTab);
    void ExportPoKatastrech(platform::data::Table &poKatast);
    /// A summary's options: the window's font and language, the list's compartments.
    [[nodiscard]] TVolbyPoKatastrech VolbySouhrnu();
    void ZobrazSouhrn(void (*souhrn)(const TVolbyPoKatastrech &));
    void TiskniSouhrn(void (*souhrn)(const TVolbyPoKatastrech &));
    /// The table in the spreadsheet window; saved under `jmeno` when it is closed.
    void ZobrazVSesitu(platform::data::Table &tabulka, const QString &jmeno);
    void Prubeh(const QString &text);

    TLesniCelek &mCelek;
    QString mPismo = QStringLiteral("Arial CE");
    bool mUkoncovatTisk = false;
    QString mSlozkaProgramu;
    int mJazyk = 0;
    QList<qint32> mOddeleni;

    QTableWidget *mSeznam = nullptr;
    QLineEdit *mPocetRadku = nullptr;
    QLineEdit *mPrubeh = nullptr;
    QCheckBox *mTisknoutMajitele = nullptr;
    QCheckBox *mTisknoutPorost = nullptr;
    QCheckBox *mMajitelVKazdemRadku = nullptr;
    QCheckBox *mMajiteleJenCislem = nullptr;
    QComboBox *mZpusobTisku = nullptr;
    QLineEdit *mSirka = nullptr;
    QLineEdit *mVyska = nullptr;
    QList<std::pair<int, QPushButton *>> mTlacitka;
};
