#pragma once

#include "programs/Quarnex15/vyber/VyberyDleKriterii.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;

/// The selection dialog "S_UrOkr": every field starts at "*" (not used).
/// "Vybrat" confirms and closes, "Opustit" closes without.
class TS_UrOkr : public QDialog
{
public:
    explicit TS_UrOkr(QWidget *parent = nullptr);

    [[nodiscard]] bool Potvrzeno() const { return mPotvrzeno; }
    /// The values as the fields hold them.
    [[nodiscard]] TKriteriaVyberu Kriteria() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] QString Text(const char *Jmeno) const;

    QHash<QString, QLineEdit *> mPole;
    QHash<QString, QComboBox *> mVolby;
    QCheckBox *mEVL_PO = nullptr;
    bool mPotvrzeno = false;
};
