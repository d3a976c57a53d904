#include "forest/ui/okna/TFVybLHCID.h"

#include "platform/ui/Interaction.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TFVybLHCID::TFVybLHCID(const TKlicLHC_IDC &Predvyplneno, QWidget *parent)
    : QDialog(parent)
    , mKod(new QLineEdit(QString::number(Predvyplneno.LHC_KOD), this))
    , mVarianta(new QLineEdit(QString::number(Predvyplneno.LHC_KOD_ID), this))
{
    setWindowTitle(QStringLiteral("Zadej LHC"));
    mKod->setObjectName(QStringLiteral("ELHC_KOD"));
    mVarianta->setObjectName(QStringLiteral("ELHC_KOD_ID"));
    auto *tlacitka = new QDialogButtonBox(this);
    QPushButton *ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButOK"));
    tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("ButStorno"));
    connect(ok, &QPushButton::clicked, this, &TFVybLHCID::ButOKClick);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *rozvrzeni = new QFormLayout(this);
    rozvrzeni->addRow(QStringLiteral("LHC_KOD :"), mKod);
    rozvrzeni->addRow(QStringLiteral("LHC_KOD_ID :"), mVarianta);
    rozvrzeni->addRow(tlacitka);
}

void TFVybLHCID::ButOKClick()
{
    bool kodJeCislo = false;
    bool variantaJeCislo = false;
    const qint32 kod = mKod->text().trimmed().toInt(&kodJeCislo);
    const qint32 varianta = mVarianta->text().trimmed().toInt(&variantaJeCislo);
    if (!kodJeCislo || !variantaJeCislo) {
        platform::ui::interaction().message(QStringLiteral("%1 musí být celé číslo, zadáno je „%2“.")
                                                .arg(kodJeCislo ? QStringLiteral("LHC_KOD_ID") : QStringLiteral("LHC_KOD"),
                                                     kodJeCislo ? mVarianta->text() : mKod->text()));
        return;
    }
    mZadano = TKlicLHC_IDC{kod, varianta};
    accept();
}

std::optional<TKlicLHC_IDC> TFVybLHCID::Zadej(const TKlicLHC_IDC &Predvyplneno, QWidget *parent)
{
    TFVybLHCID dialog(Predvyplneno, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Zadano();
}
