#include "forest/ui/okna/TS_OznBZ.h"

#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TS_OznBZ::TS_OznBZ(QWidget *parent, QString Soubor)
    : QDialog(parent)
    , mSoubor(std::move(Soubor))
{
    setWindowTitle(QStringLiteral("Nejnižší možná čísla pro označení"));
    auto *ramec = new QGroupBox(this);
    auto *pole = new QFormLayout(ramec);
    const std::array<const char *, 3> popisky{"Bezlesí :", "Jiné :", "Ostatní :"};
    for (std::size_t i = 0; i < mEdity.size(); ++i) {
        mEdity[i] = new QLineEdit(ramec);
        mEdity[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        pole->addRow(QString::fromUtf8(popisky[i]), mEdity[i]);
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ramec);
    layout->addLayout(tlacitka);

    connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TS_OznBZ::showEvent(QShowEvent *event)
{
    NactiMezeOznaceniBZ(mSoubor);
    const TMezeOznaceniBZ &meze = MezeOznaceniBZ();
    mEdity[0]->setText(QString::number(meze.SpodniMezBezlesi));
    mEdity[1]->setText(QString::number(meze.SpodniMezJine));
    mEdity[2]->setText(QString::number(meze.SpodniMezOstatni));
    QDialog::showEvent(event);
}

void TS_OznBZ::OKBtnClick()
{
    platform::ui::Interaction &ui = platform::ui::interaction();
    const QString chyba = PrevezmiMezeOznaceniBZ(mEdity[0]->text(), mEdity[1]->text(), mEdity[2]->text());
    if (!chyba.isEmpty()) {
        ui.error(chyba);
        return;
    }
    try {
        UlozMezeOznaceniBZ(mSoubor);
    } catch (const platform::text::IniFileError &e) {
        ui.error(QStringLiteral("Meze se nepodařilo uložit do souboru %1: %2")
                     .arg(mSoubor, QString::fromUtf8(e.what())));
        return;
    }
    accept();
}
