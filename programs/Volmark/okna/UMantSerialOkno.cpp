#include "programs/Volmark/okna/UMantSerialOkno.h"

#include "programs/Volmark/prumerka/PortPrumerky.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

TFMantSerial::TFMantSerial(std::unique_ptr<TPortPrumerky> port, const QString &souborNastaveni,
                           const QString &slozkaPrace, QWidget *parent)
    : QDialog(parent)
    , mPort(std::move(port))
    , mCteni(std::make_unique<TCteniMantax>(*mPort, souborNastaveni, slozkaPrace))
{
    setObjectName(QStringLiteral("FMantSerial"));
    setWindowTitle(QStringLiteral("Mantax - čtení ze sériového portu"));
    auto *rozlozeni = new QGridLayout(this);
    mStav = new QLineEdit(this);
    mStav->setReadOnly(true);
    rozlozeni->addWidget(mStav, 0, 0, 1, 3);
    mOk = new QPushButton(QStringLiteral("OK"), this);
    mOk->setToolTip(QStringLiteral("Pokračovat převodem načtených dat"));
    auto *zrusit = new QPushButton(QStringLiteral("Zrušit"), this);
    zrusit->setToolTip(QStringLiteral("Zrušit další operace"));
    auto *treelist = new QPushButton(QStringLiteral("Import treelist"), this);
    treelist->setToolTip(QStringLiteral("Externí vstup ze souboru TREELIST.DIG exportovaného programem DIGICOM"));
    mSloucit = new QCheckBox(QStringLiteral("Sloučit porosty se stejným označením"), this);
    mSloucit->setChecked(true);
    rozlozeni->addWidget(mOk, 1, 0);
    rozlozeni->addWidget(zrusit, 1, 1);
    rozlozeni->addWidget(treelist, 1, 2);
    rozlozeni->addWidget(mSloucit, 2, 0, 1, 3);
    connect(mOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(zrusit, &QPushButton::clicked, this, &QDialog::reject);
    connect(treelist, &QPushButton::clicked, this, [this, slozkaPrace] {
        const QStringList soubory = platform::ui::interaction().chooseOpenFiles(
            QStringLiteral("Import treelist"), slozkaPrace, QStringLiteral("TREELIST (*.DIG);;Všechny soubory (*)"));
        if (soubory.isEmpty())
            return;
        try {
            mCteni->ImportTreelist(soubory);
        } catch (const std::exception &chyba) {
            platform::ui::interaction().error(platform::data::errorText(chyba));
        }
    });
    mCteni->PriZmene = [this] { Zobraz(); };
    Zobraz();
}

TFMantSerial::~TFMantSerial()
{
    mPort->Zavri();
}

bool TFMantSerial::Sloucit() const
{
    return mSloucit->isChecked();
}

void TFMantSerial::Zobraz()
{
    mStav->setText(mCteni->Stav);
    mOk->setEnabled(mCteni->DataPripravena);
}

void TFMantSerial::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    mCteni->Zobraz();
}

void TFMantSerial::done(int vysledek)
{
    mCteni->Zavri();
    QDialog::done(vysledek);
}
