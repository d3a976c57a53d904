#pragma once

#include "platform/data/TableModel.h"

#include <QStringList>

class QTableView;

// What the grids of the decree tables share: a table shown with its own
// column titles and widths, and Enter moving to the next column.

/// The rows of a cursor with column titles of their own: a field without a
/// title keeps its name.
class TModelTabulky : public platform::data::TableModel
{
public:
    TModelTabulky(platform::data::Table &Tabulka, QStringList Popisky, QObject *parent = nullptr);

    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList mPopisky;
};

/// A column's title and width in characters, by field name.
struct TSloupecMrizky
{
    QString Pole;
    QString Popisek; // empty: the field's name
    int Znaku = 0;   // 0: the grid's default width
};

/// Shows the cursor in the grid with these titles and widths; the columns
/// are set in order until a field the table lacks, which ends the rest
/// without a message. The grid takes the model; a grid without
/// `Zapisovat` refuses edits.
void ZobrazTabulku(QTableView &Mrizka, platform::data::Table &Tabulka, const QList<TSloupecMrizky> &Sloupce,
                   bool Zapisovat);

/// Enter in the grid moves the cursor to the next column (not past the last).
void EnterNaDalsiSloupec(QTableView &Mrizka);
