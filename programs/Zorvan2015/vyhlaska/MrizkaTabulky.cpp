/*
 * Puts a database cursor into a table view under chosen column titles and widths, and makes Enter
 * step through the columns. ZobrazTabulku turns field names into column numbers, hands the titles
 * to a new model owned by the grid and sets the widths last. The Enter filter stands apart and
 * works on whatever model the grid holds at the key press.
 */
#include "programs/Zorvan2015/vyhlaska/MrizkaTabulky.h"

#include "platform/data/Table.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace {

/// Moves the grid's cursor one column on at Enter.
class TEnterNaDalsiSloupec : public QObject
{
public:
    explicit TEnterNaDalsiSloupec(QTableView &Mrizka)
        : QObject(&Mrizka)
        , mMrizka(Mrizka)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa != Qt::Key_Return && klavesa != Qt::Key_Enter)
            return false;
        const QModelIndex index = mMrizka.currentIndex();
        if (index.isValid() && mMrizka.model() && index.column() + 1 < mMrizka.model()->columnCount())
            mMrizka.setCurrentIndex(index.siblingAtColumn(index.column() + 1));
        // Enter is swallowed even in the last column, so it does not travel on to a dialog's
        // default button. With 5 columns, column 3 moves to 4 and column 4 stays.
        return true;
    }

private:
    QTableView &mMrizka;
};

} // namespace

TModelTabulky::TModelTabulky(platform::data::Table &Tabulka, QStringList Popisky, QObject *parent)
    : TableModel(Tabulka, parent)
    , mPopisky(std::move(Popisky))
{
}

QVariant TModelTabulky::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < mPopisky.size() &&
        !mPopisky[section].isEmpty())
        return mPopisky[section];
    return TableModel::headerData(section, orientation, role);
}

void ZobrazTabulku(QTableView &Mrizka, platform::data::Table &Tabulka, const QList<TSloupecMrizky> &Sloupce,
                   bool Zapisovat)
{
    QStringList popisky(Tabulka.fields().size());
    // Kept aside until the model is set, because the grid has no columns to size before that.
    QList<std::pair<int, int>> sirky;
    for (const TSloupecMrizky &s : Sloupce) {
        const int pole = Tabulka.fieldIndex(s.Pole);
        if (pole < 0)
            break;
        popisky[pole] = s.Popisek;
        if (s.Znaku > 0)
            sirky.append({pole, s.Znaku});
    }
    // setModel does not delete the model it replaces, so the old one is deleted here, after the
    // grid has left it.
    QAbstractItemModel *stary = Mrizka.model();
    Mrizka.setModel(new TModelTabulky(Tabulka, popisky, &Mrizka));
    delete stary;
    Mrizka.setEditTriggers(Zapisovat ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    const int znak = Mrizka.fontMetrics().horizontalAdvance(u'0');
    // With a digit 7 pixels wide, 10 characters give 10 * 7 + 8 = 78 pixels.
    for (const auto &[pole, znaku] : sirky)
        Mrizka.setColumnWidth(pole, znak * znaku + 8);
}

void EnterNaDalsiSloupec(QTableView &Mrizka)
{
    Mrizka.installEventFilter(new TEnterNaDalsiSloupec(Mrizka));
}
