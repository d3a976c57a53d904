#include "programs/Sardek15/shell/Sp_chyby.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

void TModelChyb::Nastav(TObsahTabulkyChyb obsah)
{
    beginResetModel();
    mObsah = std::move(obsah);
    endResetModel();
}

int TModelChyb::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mObsah.Radky.size());
}

int TModelChyb::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mObsah.Pole.size());
}

QVariant TModelChyb::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return mObsah.Radky.value(index.row()).value(index.column());
}

QVariant TModelChyb::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? QVariant(mObsah.Pole.value(section)) : QVariant(section + 1);
}

TSpx_Chyby::TSpx_Chyby(QWidget *parent) : QDialog(parent), mModel(this), mDBGrid1(new QTableView(this))
{
    setObjectName(QStringLiteral("Spx_Chyby"));
    setWindowTitle(QStringLiteral("Seznam chyb"));
    resize(614, 487);
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(13);
    setFont(pismo);
    mDBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    mDBGrid1->setModel(&mModel);
    mDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont titulky(QStringLiteral("Small Fonts"));
    titulky.setPixelSize(9);
    mDBGrid1->horizontalHeader()->setFont(titulky);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(mDBGrid1);
}

void TSpx_Chyby::FormShow(const QString &slozka)
{
    try {
        mModel.Nastav(NactiTabulkuChyb(slozka));
    } catch (const std::exception &) {
        // Before the first run the table may not exist yet: an empty grid.
        mModel.Nastav({});
    }
}
