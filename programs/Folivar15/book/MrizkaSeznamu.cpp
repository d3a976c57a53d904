/*
 * Shows a book's list in a grid and passes the row the user picks back to it. Obnov builds the
 * cursor and model once a list exists; Uvolni must run before that list is replaced, and the next
 * Obnov builds them anew.
 */
#include "programs/Folivar15/book/MrizkaSeznamu.h"

#include "programs/Folivar15/book/SeznamKnihy.h"

#include "platform/data/Table.h"
#include "platform/data/TableModel.h"

#include <QItemSelectionModel>

TMrizkaSeznamu::TMrizkaSeznamu(TSeznamKnihy &seznam, QWidget *parent) : QTableView(parent), mSeznam(seznam)
{
    setObjectName(QStringLiteral("DBGrid1"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

TMrizkaSeznamu::~TMrizkaSeznamu()
{
    Uvolni();
}

void TMrizkaSeznamu::Uvolni()
{
    // The order matters: the view drops the model first, then the model goes, then the cursor it
    // reads from.
    setModel(nullptr);
    mModel.reset();
    mKurzor.reset();
}

void TMrizkaSeznamu::Obnov()
{
    const platform::data::Table *seznam = mSeznam.Seznam();
    if (!mModel && seznam) {
        mKurzor = seznam->newCursor();
        mModel = std::make_unique<platform::data::TableModel>(*mKurzor);
        setModel(mModel.get());
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
            // Without this check, a selection made by Obnov would be reported back as the user's.
            if (!mObnovuji)
                mSeznam.SetRadek(index.row());
        });
    }
    if (!mModel)
        return;
    const int radek = mSeznam.Radek();
    if (radek >= 0 && currentIndex().row() != radek) {
        mObnovuji = true;
        setCurrentIndex(mModel->index(radek, 0));
        mObnovuji = false;
    }
}
