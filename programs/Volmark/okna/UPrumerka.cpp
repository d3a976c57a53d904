#include "programs/Volmark/okna/UPrumerka.h"

#include "forest/mensuration/Ladeni.h"
#include "programs/Volmark/core/VolmarkLog.h"
#include "programs/Volmark/okna/PolohaOkna.h"
#include "programs/Volmark/prumerka/Uprumvad.h"
#include "platform/ui/Interaction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Poloha(bool vaduz)
{
    return vaduz ? QStringLiteral("PrumerkaVaduz") : QStringLiteral("PrumerkaHaglov");
}

} // namespace

TPrumerka::TPrumerka(QString souborNastaveni, bool vaduz, QWidget *parent)
    : QDialog(parent)
    , mSouborNastaveni(std::move(souborNastaveni))
    , mVaduz(vaduz)
{
    const QString jednotka = vaduz ? QStringLiteral("TPrumvad") : QStringLiteral("TPrumerka");
    ZapisDoLogu(jednotka + QStringLiteral(".AfterCreate - begin"));
    setObjectName(vaduz ? QStringLiteral("PrumerkaVaduz") : QStringLiteral("Prumerka"));
    setWindowTitle(vaduz ? QStringLiteral("Data z registrační průměrky VADUZ")
                         : QStringLiteral("Data z registrační průměrky HAGLOV "));
    auto *rozlozeni = new QVBoxLayout(this);
    mMrizka = new QTableWidget(0, 2, this);
    mMrizka->setHorizontalHeaderLabels({QStringLiteral("Průměrka"), QStringLiteral("Dřevina")});
    mMrizka->verticalHeader()->hide();
    mMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rozlozeni->addWidget(mMrizka);
    auto *tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const QString &text) {
        auto *b = new QPushButton(text, this);
        tlacitka->addWidget(b);
        return b;
    };
    connect(tlacitko(QStringLiteral("OK")), &QPushButton::clicked, this, &TPrumerka::Potvrd);
    connect(tlacitko(QStringLiteral("Uložit kódy dřev.")), &QPushButton::clicked, this,
            [this] { UlozKodyDrevin(Radky(), mSouborNastaveni); });
    connect(tlacitko(QStringLiteral("Zrušit")), &QPushButton::clicked, this, &QDialog::reject);
    rozlozeni->addLayout(tlacitka);
    NactiPolohuOkna(*this, mSouborNastaveni, Poloha(mVaduz));
    ZapisDoLogu(jednotka + QStringLiteral(".AfterCreate - end"));
}

void TPrumerka::NaplnSeznamDrevin(const QStringList &znacky, bool jedenPorost)
{
    NaplnDreviny(DrevinyPrumerky(znacky, jedenPorost));
}

void TPrumerka::NaplnDreviny(const QStringList &dreviny)
{
    mPrevest = false;
    const std::vector<TPrirazeniDreviny> radky = PriradDreviny(dreviny, mSouborNastaveni);
    mMrizka->setRowCount(static_cast<int>(radky.size()));
    const QStringList kody = QStringList{QString()} + DrevZkratky();
    for (int r = 0; r < mMrizka->rowCount(); ++r) {
        const TPrirazeniDreviny &p = radky[static_cast<std::size_t>(r)];
        mMrizka->setItem(r, 0, new QTableWidgetItem(p.Prumerka));
        auto *vyber = new QComboBox(mMrizka);
        vyber->addItems(kody);
        vyber->setCurrentIndex(std::max(0, static_cast<int>(kody.indexOf(p.Zkratka.trimmed()))));
        mMrizka->setCellWidget(r, 1, vyber);
    }
}

std::vector<TPrirazeniDreviny> TPrumerka::Radky() const
{
    std::vector<TPrirazeniDreviny> radky;
    for (int r = 0; r < mMrizka->rowCount(); ++r)
        radky.push_back({mMrizka->item(r, 0)->text(), static_cast<QComboBox *>(mMrizka->cellWidget(r, 1))->currentText()});
    return radky;
}

void TPrumerka::Potvrd()
{
    bool duplicitni = false;
    const QString chyba = mVaduz ? KontrolaVaduz(Radky()) : KontrolaPrirazeni(Radky(), duplicitni);
    if (chyba == PrazdnyDatovySoubor) {
        platform::ui::interaction().error(chyba);
        reject();
        return;
    }
    if (!chyba.isEmpty()) {
        platform::ui::interaction().error(chyba);
        return;
    }
    if (duplicitni && !platform::ui::interaction().askYesNo(SecistDuplicitni))
        return;
    mPrevest = true;
    accept();
}

void TPrumerka::UlozPolohu() const
{
    UlozPolohuOkna(*this, mSouborNastaveni, Poloha(mVaduz));
}
