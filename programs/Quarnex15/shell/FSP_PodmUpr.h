#pragma once

#include "programs/Quarnex15/davky/UpravyPodlePodminky.h"

#include <QDialog>

class QLineEdit;

/// The dialog "FSP_PodmUpr": a conditional fill or a text replacement.
/// "Provést změny" confirms, "Storno" closes without; the texts go on as typed.
class TFSP_PodmUpr : public QDialog
{
public:
    explicit TFSP_PodmUpr(QWidget *parent = nullptr);

    [[nodiscard]] bool Potvrzeno() const { return mPotvrzeno; }
    [[nodiscard]] TPodminenaUprava Uprava() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *mEdPodm;
    QLineEdit *mEdProperty;
    QLineEdit *mEdHodnot;
    QLineEdit *mEdNahrazovany;
    QLineEdit *mEdCimNahradit;
    bool mPotvrzeno = false;
};
