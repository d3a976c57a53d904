#include "programs/Volmark/okna/UVysky.h"

#include "programs/Volmark/core/Texty.h"
#include "programs/Volmark/core/Vysky.h"
#include "platform/ui/Interaction.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

/// Grid rows 0 and 1 hold the titles and units; data start at row 2.
constexpr int Nadpisu = 2;
constexpr int NejmeneRadku = 5;

QString Cislo(double x)
{
    return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

TFVysky::TFVysky(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FVysky"));
    setWindowTitle(QStringLiteral("Výšky"));
    auto *rozlozeni = new QVBoxLayout(this);
    mMrizka = new QTableWidget(NejmeneRadku, 2, this);
    mMrizka->setObjectName(QStringLiteral("MrizkaVysek"));
    mMrizka->horizontalHeader()->hide();
    mMrizka->verticalHeader()->hide();
    rozlozeni->addWidget(mMrizka);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    rozlozeni->addWidget(ok);
    rozlozeni->addWidget(zavrit);
    connect(ok, &QPushButton::clicked, this, &TFVysky::Potvrd);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(mMrizka, &QTableWidget::cellChanged, this, [this](int radek, int) { PridejRadek(radek); });
    ZobrazVysky({});
}

void TFVysky::ZobrazVysky(const std::vector<TVyskaStromu> &vysky)
{
    const QSignalBlocker blokace(mMrizka);
    mMrizka->clearContents();
    mMrizka->setRowCount(std::max<int>(NejmeneRadku, static_cast<int>(vysky.size()) + Nadpisu + 1));
    const auto bunka = [this](int r, int s, const QString &text, bool pevna) {
        auto *p = new QTableWidgetItem(text);
        if (pevna)
            p->setFlags(p->flags() & ~Qt::ItemIsEditable);
        mMrizka->setItem(r, s, p);
    };
    bunka(0, 0, QStringLiteral("Tloušťka"), true);
    bunka(0, 1, QStringLiteral("Výška"), true);
    bunka(1, 0, QStringLiteral(" [cm]"), true);
    bunka(1, 1, QStringLiteral(" [m]"), true);
    for (std::size_t i = 0; i < vysky.size(); ++i) {
        const int r = static_cast<int>(i) + Nadpisu;
        bunka(r, 0, Cislo(vysky[i].Tloustka), false);
        bunka(r, 1, Cislo(vysky[i].Vyska / 10), false);
    }
}

void TFVysky::PridejRadek(int radek)
{
    if (radek == mMrizka->rowCount() - 1) {
        const QTableWidgetItem *a = mMrizka->item(radek, 0);
        const QTableWidgetItem *b = mMrizka->item(radek, 1);
        if ((a && !JePrazdny(a->text())) || (b && !JePrazdny(b->text())))
            mMrizka->setRowCount(radek + 2);
    }
}

void TFVysky::Potvrd()
{
    std::vector<TRadekVysky> radky;
    for (int r = Nadpisu; r < mMrizka->rowCount(); ++r) {
        const QTableWidgetItem *a = mMrizka->item(r, 0);
        const QTableWidgetItem *b = mMrizka->item(r, 1);
        radky.emplace_back(a ? a->text() : QString(), b ? b->text() : QString());
    }
    const int chyba = KontrolaVysek(radky);
    if (chyba >= 0) {
        platform::ui::interaction().message(ChybaVRadku(chyba));
        return;
    }
    mVysky = PrevezmiVysky(radky);
    accept();
}
