/*
 * Offers a choice of one class by radio buttons and returns it as a number counted from 1. Four
 * buttons are made in both modes, so position i always stands for number i + 1; the selection by
 * species only relabels the first two and hides the rest.
 */
#include "programs/Quarnex15/shell/SPFerlinVyb.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TFSPFerlinVyb::TFSPFerlinVyb(bool DleDrevin, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSPFerlinVyb"));
    setWindowTitle(QStringLiteral("FSPFerlinVyb"));
    auto *sloupec = new QVBoxLayout(this);
    auto *skupina = new QGroupBox(this);
    sloupec->addWidget(skupina);
    auto *tridy = new QVBoxLayout(skupina);
    const char *popisky[] = {"Třída I. Navýšený podíl od 5 do15 %", "Třída II. Navýšený podíl od 15 do 25 %",
                             "Třída III. Navýšený podíl od 25 do 35 %", "Třída IV. Navýšený podíl nad 35 %"};
    const char *drevin[] = {"soucet zastoupení jehličnanů, DBC a AK <10", "soucet zastoupení jehličnanů, DBC a AK >50"};
    for (int i = 0; i < 4; ++i) {
        // With DleDrevin, i = 1 takes drevin[1], while i = 2 falls back to popisky[2]; without the
        // i < 2 test the two-item array would be read past its end.
        auto *tlacitko = new QRadioButton(
            QString::fromUtf8(DleDrevin && i < 2 ? drevin[i] : popisky[i]), skupina);
        tlacitko->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        tlacitko->setVisible(!DleDrevin || i < 2);
        tridy->addWidget(tlacitko);
        mTridy.append(tlacitko);
    }
    mTridy.first()->setChecked(true);
}

// The third button checked gives i = 2 and so 3. Buttons sharing a parent exclude each other, so
// normally just one is checked.
int TFSPFerlinVyb::Druh() const
{
    int druh = 0;
    for (int i = 0; i < mTridy.size(); ++i)
        if (mTridy[i]->isChecked())
            druh = i + 1;
    return druh;
}
