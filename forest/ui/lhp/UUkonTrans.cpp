/*
 * Asks whether to keep or drop the changes of a transaction and returns the answer as a bool.
 * Potvrdit runs the dialog and reads mPotvrzeno, which only the ANO button sets, so Esc and the
 * close box count as NE.
 */
#include "forest/ui/lhp/UUkonTrans.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFUkonTrans::TFUkonTrans(int Chybnych, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ukončení transakce"));
    auto *rozvrzeni = new QVBoxLayout(this);
    // With 0 there is no such label and ANO is the default button; with 3 the text starts "3
    // řádků" and the default moves to NE.
    if (Chybnych > 0) {
        auto *chyby = new QLabel(
            QStringLiteral("%1 řádků se při kopírování nepodařilo zapsat (viz protokol).").arg(Chybnych), this);
        chyby->setObjectName(QStringLiteral("LChybnych"));
        rozvrzeni->addWidget(chyby);
    }
    auto *ano = new QPushButton(QStringLiteral("ANO - provést definitivně změny"), this);
    ano->setObjectName(QStringLiteral("ButAno"));
    auto *ne = new QPushButton(QStringLiteral("NE - žádná ze změn nebude provedena"), this);
    ne->setObjectName(QStringLiteral("ButNe"));
    (Chybnych > 0 ? ne : ano)->setDefault(true);
    connect(ano, &QPushButton::clicked, this, [this] {
        mPotvrzeno = true;
        accept();
    });
    connect(ne, &QPushButton::clicked, this, &QDialog::reject);
    rozvrzeni->addWidget(ano);
    rozvrzeni->addWidget(ne);
}

bool TFUkonTrans::Potvrdit(int Chybnych, QWidget *parent)
{
    TFUkonTrans dialog(Chybnych, parent);
    dialog.exec();
    return dialog.Potvrzeno();
}
