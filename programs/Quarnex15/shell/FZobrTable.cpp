/*
 * Builds a dialog that shows one open table in a grid, with the paths of two sources above it and
 * the table's own path below, and gives a function that runs it modally. The table is borrowed:
 * the constructor passes its address to the grid wrapper, so it has to stay open for as long as
 * the dialog exists.
 */
#include "programs/Quarnex15/shell/FZobrTable.h"

#include "platform/data/Table.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

/// The grid's columns that have a width of their own.
constexpr std::pair<const char *, int> SirkySloupcu[]{{"Poznamka", 207}, {"Odd", 33},       {"Skup", 77},
                                                     {"Vlastnost", 81}, {"Hodnota1", 138}, {"Hodnota2", 146}};

} // namespace

// mMrizka is built from *mDBGrid1, so the header has to keep mDBGrid1 declared before it; members
// are initialised in the order of declaration, not of this list.
TFZobrTable::TFZobrTable(platform::data::Table &Tabulka, const QString &Zdroj1, const QString &Zdroj2,
                         QWidget *parent)
    : QDialog(parent)
    , mLabel1(new QLabel(this))
    , mLabel2(new QLabel(this))
    , mLabelTab(new QLabel(this))
    , mDBGrid1(new QTableView(this))
    , mMrizka(*mDBGrid1)
{
    setObjectName(QStringLiteral("FZobrTable"));
    setWindowTitle(QStringLiteral("Tabulka rozdílů"));
    resize(1003, 480);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mLabel2->setObjectName(QStringLiteral("Label2"));
    mLabelTab->setObjectName(QStringLiteral("LabelTab"));
    mDBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QFont pismo = mLabelTab->font();
    pismo.setBold(true);
    pismo.setPointSize(13);
    mLabelTab->setFont(pismo);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(mLabel1);
    rozlozeni->addWidget(mLabel2);
    rozlozeni->addWidget(mDBGrid1, 1);
    rozlozeni->addWidget(mLabelTab);

    mLabelTab->setText(QStringLiteral("Tabulka uložena v :\"%1\"").arg(Tabulka.path()));
    mLabel1->setText(QStringLiteral("Zdroj1 :\"%1\"").arg(Zdroj1));
    mLabel2->setText(QStringLiteral("Zdroj2 :\"%1\"").arg(Zdroj2));
    // The table goes into the grid before the widths are set, because a QTableView has no columns
    // to size until it has a model.
    mMrizka.Zobraz(&Tabulka);
    // Each width is found by field name, so "Odd" gets 33 pixels wherever that field stands in the
    // table; columns not listed keep the width they have.
    for (const auto &[jmeno, sirka] : SirkySloupcu)
        mDBGrid1->setColumnWidth(Tabulka.field(QString::fromLatin1(jmeno)), sirka);
}

TFZobrTable::~TFZobrTable() = default;

void ZobrazTabulkuRozdilu(platform::data::Table &Tabulka, const QString &Zdroj1, const QString &Zdroj2,
                          QWidget *parent)
{
    // exec() returns only after the window is closed, so the caller's table stays in use just for
    // the length of this call.
    TFZobrTable okno(Tabulka, Zdroj1, Zdroj2, parent);
    okno.exec();
}
