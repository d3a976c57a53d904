#include "programs/Jamolt/shell/UVybLHC.h"

#include "programs/Jamolt/vypocet/CteniHS.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFVybLHC::TFVybLHC(const QList<TJednotkaLHC> &jednotky, QWidget *rodic)
    : QDialog(rodic)
    , mMrizka(new QTableWidget(int(jednotky.size()), 5, this))
{
    setWindowTitle(QStringLiteral("Výběr LHC"));
    mMrizka->setHorizontalHeaderLabels(
        {QStringLiteral("LHC_NAZ"), QStringLiteral("LHC_KOD"), QStringLiteral("LHP_OD"), QStringLiteral("LHP_DO"),
         QStringLiteral("ID")});
    mMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mMrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mMrizka->setColumnWidth(0, QFontMetrics(mMrizka->font()).horizontalAdvance(u'0') * 40);
    for (int r = 0; r < int(jednotky.size()); ++r) {
        const TJednotkaLHC &j = jednotky[r];
        const QString texty[] = {j.Nazev, j.Kod, QString::number(j.RokOd), QString::number(j.RokDo),
                                 QString::number(j.ID)};
        for (int s = 0; s < 5; ++s)
            mMrizka->setItem(r, s, new QTableWidgetItem(texty[s]));
    }
    mMrizka->setCurrentCell(0, 0);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(mMrizka);
    auto *tlacitka = new QHBoxLayout;
    auto *vybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tlacitka->addWidget(vybrat);
    tlacitka->addWidget(zavrit);
    rozvrzeni->addLayout(tlacitka);
    connect(vybrat, &QPushButton::clicked, this, &TFVybLHC::Vybrat);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
}

void TFVybLHC::Vybrat()
{
    mZvolena = std::max(mMrizka->currentRow(), 0);
    accept();
}
