#pragma once

#include "framework/elements/ElementsHandles.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

// The script dialog: the developer's editor and console for scripts inside
// the running program. It edits a script with colouring, opens and saves
// script files and runs the text: a text whose first line holds PROGRAM is
// compiled and run as a program, any other text line by line by the
// dialog's own interpreter; the output goes into the memo below the editor.

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TCommandLine;
class TElement;
class TNXLHighlighter;
class TSyntaxEdit;

/// What the last search looked for and how.
struct THledani
{
    QString text;
    QString nahrada;
    bool rozlisovatVelikost = false;
    bool celaSlova = false;
    bool zpet = false;
    bool regularni = false;
    bool nahradit = false;
    bool nahraditVse = false;
};

class TCommandLineDlg : public QMainWindow
{
public:
    /// Reads the settings of the program's settings file; `iniFile` empty
    /// takes the program's own.
    explicit TCommandLineDlg(QWidget *parent = nullptr, QString iniFile = {});
    ~TCommandLineDlg() override;

    /// The base element: the interpreter's active element, the world of links.
    void SetWorld(TElement *world);
    /// Loads a script, text, message, INI or XML file into the editor.
    void NactiSoubor(const QString &file, bool readOnly);

    /// "Spustit NXL".
    void Spust();
    /// "Nový soubor".
    void NovySoubor();
    /// "&Otevřít" and "&Uložit" through the file choosers.
    void Otevri();
    void Uloz();
    /// "Otevřít odkaz": the word at the caret names a script file.
    TCommandLineDlg *OtevriOdkaz();
    /// "Vlastnosti třídy": the properties of the class named by the word at the caret.
    void VlastnostiTridy();
    /// Searches (or replaces) as `hledani` says; false when nothing was found.
    bool Hledej(const THledani &hledani);
    /// "Hledat další...": the last search again.
    void HledejDalsi();

    [[nodiscard]] QPlainTextEdit &Editor() const;
    [[nodiscard]] QStringList Vystup() const;
    [[nodiscard]] const QStringList &Historie() const { return mHistorie; }
    [[nodiscard]] QString NazevSouboru() const { return mSoubor; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PostavMenu();
    void PostavVolby(QMenu *menu);
    void AktualizujAkce();
    void UkazPoziciKurzoru();
    void UkazRezim();
    void ZobrazVystup(const QStringList &radky);
    void PrelozASpust(const QStringList &radky);
    void SpustPoRadcich(const QStringList &radky);
    void OtevriHledani(bool nahrazovani);
    /// Saves the editor lines into the file and records it in the history.
    bool UlozDo(const QString &file);
    void PridejDoHistorie(const QString &file);
    [[nodiscard]] QString SlovoUKurzoru() const;
    /// Removes and frees the object model's compiled program "PROGRAM".
    void UvolniProgram();
    void NactiNastaveni();
    void ZapisNastaveni();

    QString mIni;
    TWeakElement mSvet;
    std::unique_ptr<TCommandLine> mInterpret;
    TNXLHighlighter *mZvyraznovac = nullptr;
    TSyntaxEdit *mEditor = nullptr;
    QPlainTextEdit *mMemo = nullptr;
    QCheckBox *mVycet = nullptr;
    QLabel *mDioda = nullptr;
    QPushButton *mSpustit = nullptr;
    QSpinBox *mSirkaZnaku = nullptr;
    QLabel *mPanely[4] = {};
    QAction *mUlozit = nullptr;
    QAction *mVyjmout = nullptr;
    QAction *mKopirovat = nullptr;
    QAction *mVlozit = nullptr;
    QAction *mZpet = nullptr;
    QAction *mZnovu = nullptr;
    QStringList mHistorie;
    QString mSoubor;
    QString mSlozka;
    THledani mHledani;
    bool mOdsazovat = true;
    bool mTabulatory = true;
};
