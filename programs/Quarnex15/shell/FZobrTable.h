#pragma once

#include "forest/ui/okna/MrizkaTabulky.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace platform::data {
class Table;
}

/// "Tabulka rozdílů": the difference table in a grid, the two sources above
/// it and the table's file below.
class TFZobrTable : public QDialog
{
public:
    TFZobrTable(platform::data::Table &Tabulka, const QString &Zdroj1, const QString &Zdroj2,
                QWidget *parent = nullptr);
    ~TFZobrTable() override;

private:
    QLabel *mLabel1;
    QLabel *mLabel2;
    QLabel *mLabelTab;
    QTableView *mDBGrid1;
    TMrizkaTabulky mMrizka;
};

/// ZobrazTabulkuRozdilu: the window shown modally over the open table.
void ZobrazTabulkuRozdilu(platform::data::Table &Tabulka, const QString &Zdroj1, const QString &Zdroj2,
                          QWidget *parent = nullptr);
