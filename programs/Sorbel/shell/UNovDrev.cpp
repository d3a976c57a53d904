/*
 * Lets the user pick one species from a list and hands back its abbreviation. The combo box holds
 * the species in list order, so its index is also the index into the list; the button copies that
 * entry and accepts the dialog. The list is held by reference and must outlive the dialog.
 */
#include "programs/Sorbel/shell/UNovDrev.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace sorbel {

TFNovDrev::TFNovDrev(const std::vector<TDrevinaSeznamu> &seznam, const QString &zkratka, QWidget *parent)
    : QDialog(parent)
    , mDreviny(seznam)
    , mSeznam(new QComboBox(this))
    , mZkratka(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Dřevina"));
    mZkratka->setReadOnly(true);
    mZkratka->setMaximumWidth(50);
    auto *potvrd = new QPushButton(QStringLiteral("✓"), this);
    auto *rozlozeni = new QHBoxLayout(this);
    rozlozeni->addWidget(mSeznam, 1);
    rozlozeni->addWidget(mZkratka);
    rozlozeni->addWidget(potvrd);
    int aktualni = -1;
    for (std::size_t i = 0; i < seznam.size(); ++i) {
        mSeznam->addItem(seznam[i].POPIS_CS);
        // The first match wins; an empty or unknown abbreviation leaves -1, which max below turns
        // into entry 0.
        if (aktualni < 0 && !zkratka.isEmpty() && seznam[i].CKOD == zkratka)
            aktualni = static_cast<int>(i);
    }
    const auto ukaz = [this](int i) {
        mZkratka->setText(i >= 0 && i < static_cast<int>(mDreviny.size()) ? mDreviny[std::size_t(i)].CKOD : QString());
    };
    connect(mSeznam, &QComboBox::currentIndexChanged, this, ukaz);
    mSeznam->setCurrentIndex(seznam.empty() ? -1 : std::max(aktualni, 0));
    // Adding the first item already made index 0 current, before the connection, so choosing 0
    // again sends no signal and the abbreviation has to be set by hand.
    ukaz(mSeznam->currentIndex());
    connect(potvrd, &QPushButton::clicked, this, &TFNovDrev::Potvrd);
}

void TFNovDrev::Potvrd()
{
    const int i = mSeznam->currentIndex();
    if (i < 0 || i >= static_cast<int>(mDreviny.size()))
        return;
    mVybrana = mDreviny[std::size_t(i)];
    accept();
}

QString TFNovDrev::Vyber(const std::vector<TDrevinaSeznamu> &seznam, const QString &zkratka, QWidget *parent)
{
    TFNovDrev dialog(seznam, zkratka, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Vybrana().CKOD : QString();
}

} // namespace sorbel
