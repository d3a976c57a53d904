#pragma once

#include "programs/Volmark/prumerka/UMantSerial.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TPortPrumerky;

// The window "Mantax - čtení ze sériového portu": its status line, "OK"
// once a message is complete, "Zrušit", "Import treelist" and the merge
// switch, over the reading of the caliper (TCteniMantax).

class TFMantSerial : public QDialog
{
public:
    TFMantSerial(std::unique_ptr<TPortPrumerky> port, const QString &souborNastaveni, const QString &slozkaPrace,
                 QWidget *parent = nullptr);
    ~TFMantSerial() override;

    [[nodiscard]] TCteniMantax &Cteni() { return *mCteni; }
    /// "Sloučit porosty se stejným označením".
    [[nodiscard]] bool Sloucit() const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int vysledek) override;

private:
    void Zobraz();

    std::unique_ptr<TPortPrumerky> mPort;
    std::unique_ptr<TCteniMantax> mCteni;
    QLineEdit *mStav;
    QPushButton *mOk;
    QCheckBox *mSloucit;
};
