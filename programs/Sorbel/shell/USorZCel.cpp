/*
 * Shows the SorZap rows of one stand in an editable grid, beside a list of the stands that have
 * rows of point 0. Otevri fills the list and remembers the key for new rows; choosing a stand in
 * the list only changes what is shown. A new row therefore goes to the stand given to Otevri,
 * whichever one is on view.
 */
#include "programs/Sorbel/shell/USorZCel.h"

#include "programs/Sorbel/databaze/SorData.h"
#include "platform/data/Database.h"
#include "platform/data/Record.h"
#include "platform/data/Table.h"
#include "platform/data/TableModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

namespace sorbel {

TFSorZCel::TFSorZCel(platform::data::Database &db, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mPorosty(new QListWidget(this))
    , mHlavicka(new QLabel(this))
    , mMrizka(new QTableView(this))
{
    setWindowTitle(QStringLiteral("Hromadný sorbelický zápisník"));
    auto *navrat = new QPushButton(QStringLiteral("Návrat"), this);
    connect(navrat, &QPushButton::clicked, this, &QDialog::close);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(mHlavicka);
    vpravo->addWidget(mMrizka, 1);
    vpravo->addWidget(navrat, 0, Qt::AlignRight);
    auto *rozlozeni = new QHBoxLayout(this);
    rozlozeni->addWidget(mPorosty);
    rozlozeni->addLayout(vpravo, 1);
    connect(mPorosty, &QListWidget::currentRowChanged, this, [this](int r) {
        // The row is -1 while nothing is current, for instance after the list is cleared, and then
        // there is no item to read.
        if (r >= 0)
            UkazPorost(mPorosty->item(r)->data(Qt::UserRole).toInt());
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Insert), mMrizka), &QShortcut::activated, this, &TFSorZCel::NovyRadek);
    resize(760, 420);
}

TFSorZCel::~TFSorZCel() = default;

void TFSorZCel::Otevri(int klic)
{
    mNovyKlic = klic;
    // Several rows can carry one key: rows (5, point 0), (5, point 0) and (7, point 1) give just
    // {5}.
    std::set<qint64> klice;
    {
        auto zap = mDb.openTable(SorZap);
        for (zap->first(); !zap->eof(); zap->next())
            if (zap->asInteger(u"STANOVISKO") == 0)
                klice.insert(zap->asInteger(u"KLIC"));
    }
    mPorosty->clear();
    for (const TPorost &p : PouzitePorosty(mDb))
        if (klice.count(p.KLIC)) {
            auto *polozka = new QListWidgetItem(KodPorostu(p), mPorosty);
            polozka->setData(Qt::UserRole, p.KLIC);
        }
    // Called directly, since a new stand without rows has no entry in the list to choose.
    UkazPorost(klic);
}

void TFSorZCel::UkazPorost(int klic)
{
    const TPorost p = NactiPorost(mDb, klic);
    mHlavicka->setText(QStringLiteral("LHC %1 %2   %3   Plocha %4   Věk %5   %6")
                           .arg(p.LHC_KOD)
                           .arg(p.LHC_NAZ, OznaceniPorostu(p))
                           .arg(p.PLOCHA)
                           .arg(p.VEK)
                           .arg(p.POPIS));
    // Taken apart from the outside in: the grid lets go of the model, the model goes before the
    // table it was built on, and only then is the table replaced.
    mMrizka->setModel(nullptr);
    mModel.reset();
    mZap = mDb.openTable(SorZap);
    mZap->setFilter([klic](const platform::data::Record &r) { return r.value(u"KLIC").toLongLong() == klic; });
    mModel = std::make_unique<platform::data::TableModel>(*mZap);
    mMrizka->setModel(mModel.get());
}

void TFSorZCel::NovyRadek()
{
    if (mNovyKlic == 0)
        return;
    {
        auto zap = mDb.openTable(SorZap);
        zap->append();
        zap->setValue(u"KLIC", mNovyKlic);
        zap->setValue(u"STANOVISKO", 0);
        zap->setValue(u"SVAH", 0.0);
        zap->setValue(u"OPRAVNY_KOEF", 1.0);
        zap->post();
    }
    // Reopens the table so that the new row appears, and brings the view back to the new stand if
    // another one was chosen.
    UkazPorost(mNovyKlic);
}

} // namespace sorbel
