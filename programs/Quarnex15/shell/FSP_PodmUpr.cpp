/*
 * Collects the five texts of a conditional fill or a text replacement and tells whether the user
 * confirmed them. Each showing clears the confirmation and only the OK button sets it, so a caller
 * runs the dialog, asks Potvrzeno() and then takes Uprava(). The edits are not cleared between
 * showings, so earlier texts are offered again.
 */
#include "programs/Quarnex15/shell/FSP_PodmUpr.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *Pole(QFormLayout *Formular, const char *Jmeno, const QString &Popis)
{
    // Made without a parent; addRow puts it into the form, whose widget then owns it.
    auto *pole = new QLineEdit;
    pole->setObjectName(QString::fromLatin1(Jmeno));
    Formular->addRow(Popis, pole);
    return pole;
}

} // namespace

TFSP_PodmUpr::TFSP_PodmUpr(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("FSP_PodmUpr"));
    auto *podminky = new QGroupBox(QStringLiteral("Úprava podle podmímek"));
    podminky->setObjectName(QStringLiteral("GroupBoxUprDlePodm"));
    auto *fp = new QFormLayout(podminky);
    mEdPodm = Pole(fp, "EdPodm", QStringLiteral("Podminka :"));
    mEdProperty = Pole(fp, "EdProperty", QStringLiteral("Jméno vlastnosti: "));
    mEdHodnot = Pole(fp, "EdHodnot", QStringLiteral("Hodnota, kterou bude vlastnost vyplněna"));
    auto *texty = new QGroupBox(QStringLiteral("Nahrazení části textu"));
    texty->setObjectName(QStringLiteral("GroupBoxNahrText"));
    auto *ft = new QFormLayout(texty);
    mEdNahrazovany = Pole(ft, "EdNahrazovany", QStringLiteral("Nahrazovnaný text :"));
    mEdCimNahradit = Pole(ft, "EdCimNahradit", QStringLiteral("Text, kterým bude nahrazen :"));

    auto *ok = new QPushButton(QStringLiteral("Provést změny"));
    ok->setObjectName(QStringLiteral("ButOK"));
    connect(ok, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that it already holds when the modal run returns.
        mPotvrzeno = true;
        accept();
    });
    auto *storno = new QPushButton(QStringLiteral("Storno"));
    storno->setObjectName(QStringLiteral("ButStor"));
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);

    // The group boxes and buttons were made without a parent and become the dialog's children
    // through this layout.
    auto *vse = new QVBoxLayout(this);
    vse->addWidget(podminky);
    vse->addWidget(texty);
    vse->addLayout(tlacitka);
}

TPodminenaUprava TFSP_PodmUpr::Uprava() const
{
    // The values go by position, so their order must follow the fields of TPodminenaUprava. They
    // are neither trimmed nor checked.
    return {mEdPodm->text(), mEdProperty->text(), mEdHodnot->text(), mEdNahrazovany->text(), mEdCimNahradit->text()};
}

void TFSP_PodmUpr::showEvent(QShowEvent *event)
{
    mPotvrzeno = false;
    QDialog::showEvent(event);
}
