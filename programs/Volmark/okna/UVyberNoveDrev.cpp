#include "programs/Volmark/okna/UVyberNoveDrev.h"

#include "forest/mensuration/Ladeni.h"
#include "programs/Volmark/core/VolmarkLog.h"
#include "programs/Volmark/okna/PolohaOkna.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Poloha = QStringLiteral("NovaDrev");

} // namespace

TVyberNoveDrev::TVyberNoveDrev(QString souborNastaveni, QWidget *parent)
    : QDialog(parent)
    , mSouborNastaveni(std::move(souborNastaveni))
{
    ZapisDoLogu(QStringLiteral("TVyberNoveDrev.AfterCreate - begin"));
    setObjectName(QStringLiteral("VyberNoveDrev"));
    setWindowTitle(QStringLiteral("Nová dřevina"));
    auto *rozlozeni = new QVBoxLayout(this);
    mVyber = new QComboBox(this);
    mVyber->setObjectName(QStringLiteral("Drevina"));
    mVyber->addItems(DrevZkratky());
    mVyber->setCurrentIndex(0);
    rozlozeni->addWidget(mVyber);
    auto *tlacitka = new QHBoxLayout;
    auto *vybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    auto *zrusit = new QPushButton(QStringLiteral("Zrušit"), this);
    vybrat->setDefault(true);
    tlacitka->addWidget(vybrat);
    tlacitka->addWidget(zrusit);
    rozlozeni->addLayout(tlacitka);
    connect(vybrat, &QPushButton::clicked, this, [this] {
        mVybrano = true;
        accept();
    });
    connect(zrusit, &QPushButton::clicked, this, &QDialog::reject);
    ZapisDoLogu(QStringLiteral("TLadeni.AfterCreate - volmarkini - read"));
    NactiPolohuOkna(*this, mSouborNastaveni, Poloha);
    ZapisDoLogu(QStringLiteral("TVyberNoveDrev.AfterCreate - end"));
}

QString TVyberNoveDrev::Kod() const
{
    return mVyber->currentText();
}

void TVyberNoveDrev::UlozPolohu() const
{
    UlozPolohuOkna(*this, mSouborNastaveni, Poloha);
}

void TVyberNoveDrev::showEvent(QShowEvent *event)
{
    mVybrano = false;
    QDialog::showEvent(event);
    mVyber->setFocus();
}
