#include "forest/ui/nastroje/PoleCelku.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>

void TPoleCelku::Nastav(const QString &cestaData, const QString &nazev, const QString &kod,
                        const QString &platnost) const
{
    CestaData->setText(cestaData);
    Nazev->setText(nazev);
    Kod->setText(kod);
    Platnost->setText(platnost);
}

TPoleCelku PridejPoleCelku(QWidget &okno, QBoxLayout &rozvrzeni)
{
    TPoleCelku p{new QLineEdit(&okno), new QLineEdit(&okno), new QLineEdit(&okno), new QLineEdit(&okno)};
    auto *pole = new QFormLayout;
    const std::pair<const char *, QLineEdit *> popisy[] = {
        {"Adresář s daty:", p.CestaData}, {"Název:", p.Nazev}, {"Kód:", p.Kod}, {"Platnost:", p.Platnost}};
    for (const auto &[popis, edit] : popisy) {
        edit->setReadOnly(true);
        pole->addRow(QString::fromUtf8(popis), edit);
    }
    rozvrzeni.addLayout(pole);
    return p;
}
