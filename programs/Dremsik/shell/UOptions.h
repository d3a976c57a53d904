#pragma once

#include "programs/Dremsik/vypocet/UVyhGlob.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;

/// "Volitelná nastavení": the options of a run. "Potvrdit" takes every
/// control and the number of decades (4 when the text is not a number),
/// "Zpět" keeps the options as they were, and closing through the title bar
/// takes the switches but not a number typed into the list.
class TFOptions final : public QDialog
{
public:
    explicit TFOptions(QWidget *rodic = nullptr);

    /// Shows the options in the controls (the showing of the window).
    void Nacti(const TVolbyVyhledu &volby);
    /// The options as the way the window was closed left them.
    [[nodiscard]] const TVolbyVyhledu &Volby() const { return mVolby; }
    /// Shows the window modally over `volby` and writes back what it leaves.
    static void Zobraz(TVolbyVyhledu &volby, QWidget *rodic);

    void Potvrdit();
    void Zpet();

    [[nodiscard]] QCheckBox *CBOchr() const { return mOchr; }
    [[nodiscard]] QCheckBox *CBZony() const { return mZony; }
    [[nodiscard]] QButtonGroup *Obnovni() const { return mObnovni; }
    [[nodiscard]] QButtonGroup *Vychovna() const { return mVychovna; }
    [[nodiscard]] QComboBox *CBPocDec() const { return mPocDec; }

protected:
    void closeEvent(QCloseEvent *udalost) override;

private:
    /// The switches of the controls into mVolby.
    void PrevezmiPrepinace();

    TVolbyVyhledu mVolby;
    QCheckBox *mOchr;
    QCheckBox *mZony;
    QButtonGroup *mObnovni;
    QButtonGroup *mVychovna;
    QComboBox *mPocDec;
    bool mZavreno = false;
};
