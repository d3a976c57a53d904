#pragma once

#include "forest/database/radky98/Sp_oznbz.h"

#include <QDialog>

#include <array>

class QLineEdit;

/// "Nejnižší možná čísla pro označení": the three lower limits of non-forest
/// land, other land and other areas. Showing reads them from the settings
/// file; OK takes all three or, with a message, none, and writes them.
class TS_OznBZ : public QDialog
{
public:
    explicit TS_OznBZ(QWidget *parent = nullptr, QString Soubor = SouborMeziOznaceniBZ());

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OKBtnClick();

    QString mSoubor;
    std::array<QLineEdit *, 3> mEdity{};
};
