#include "forest/ui/okna/MrizkaTabulky.h"

#include "platform/data/Table.h"
#include "platform/data/TableModel.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace {

/// The grid leaves its previous selection model to whoever replaces the
/// model: it goes here.
void NastavModel(QTableView &Mrizka, QAbstractItemModel *Model)
{
    QItemSelectionModel *stary = Mrizka.selectionModel();
    Mrizka.setModel(Model);
    delete stary;
}

} // namespace

TMrizkaTabulky::TMrizkaTabulky(QTableView &Mrizka)
    : mMrizka(Mrizka)
{
}

TMrizkaTabulky::~TMrizkaTabulky()
{
    Uvolni();
}

void TMrizkaTabulky::Uvolni()
{
    NastavModel(mMrizka, nullptr);
    mModel.reset();
    mKurzor.reset();
    mTabulka = nullptr;
}

void TMrizkaTabulky::Zobraz(platform::data::Table *Tabulka)
{
    Uvolni();
    if (!Tabulka)
        return;
    mTabulka = Tabulka;
    mKurzor = Tabulka->newCursor();
    mModel = std::make_unique<platform::data::TableModel>(*mKurzor);
    NastavModel(mMrizka, mModel.get());
    if (Tabulka->recordNumber() > 0)
        mMrizka.selectRow(Tabulka->recordNumber() - 1);
    QObject::connect(mMrizka.selectionModel(), &QItemSelectionModel::currentRowChanged, &mMrizka,
                     [this](const QModelIndex &Radek) {
                         if (Radek.row() < 0)
                             return;
                         mTabulka->first();
                         mTabulka->moveBy(Radek.row());
                     });
}
