#include "programs/Folivar15/book_svol/SpsLhcP0444.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFSpsLhcP0444::TFSpsLhcP0444(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSpsLhcP0444"));
    setWindowTitle(QStringLiteral("FSpsLhcP0444"));
    resize(645, 500);
    auto *sloupec = new QVBoxLayout(this);
    sloupec->addWidget(new QLabel(QStringLiteral("Zadejte čísla LHC z P0444, ze kterých se bude vypisovat. "), this));
    sloupec->addWidget(new QLabel(QStringLiteral("Je-li tabulka ponechána prázdná, bude se vypisovat ze všech LHC. "), this));
    mStringGrid1 = new QTableWidget(10, 1, this);
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mStringGrid1->horizontalHeader()->hide();
    mStringGrid1->verticalHeader()->hide();
    mStringGrid1->horizontalHeader()->setStretchLastSection(true);
    sloupec->addWidget(mStringGrid1, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    const std::pair<const char *, const char *> popisy[] = {{"OKBtn", "Provést"}, {"CancelBtn", "Storno"}};
    for (const auto &[jmeno, text] : popisy) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(text), this);
        tlacitko->setObjectName(QString::fromLatin1(jmeno));
        const bool provest = QLatin1String(jmeno) == QLatin1String("OKBtn");
        connect(tlacitko, &QPushButton::clicked, this, [this, provest] {
            mProvedeno = provest;
            provest ? accept() : reject();
        });
        tlacitka->addWidget(tlacitko);
    }
    sloupec->addLayout(tlacitka);
}

void TFSpsLhcP0444::showEvent(QShowEvent *event)
{
    mProvedeno = false;
    QDialog::showEvent(event);
}

QStringList TFSpsLhcP0444::Bunky() const
{
    QStringList bunky;
    for (int radek = 0; radek < mStringGrid1->rowCount(); ++radek) {
        const QTableWidgetItem *bunka = mStringGrid1->item(radek, 0);
        bunky.append(bunka ? bunka->text() : QString());
    }
    return bunky;
}
