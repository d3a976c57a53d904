/*
 * Draws table pages into off-screen pictures and shows each on a tab. Zobraz has ObrazekStranky
 * paint every page of the list and puts the result into the label of its tab, while Tisk passes
 * the index of the current tab to the function given at construction. Pages, pictures and tabs are
 * kept in the same order, so one index serves for all three.
 */
#include "programs/Rendal13/tabulky/NahledTabulky.h"

#include "platform/canvas/PainterCanvas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

QImage ObrazekStranky(QSize velikost, const std::function<void(platform::canvas::Canvas &)> &kresli)
{
    QImage obrazek(velikost, QImage::Format_RGB32);
    // Qt takes dots per metre: 96 / 0.0254 is about 3779.5, rounded to 3780.
    obrazek.setDotsPerMeterX(qRound(PpiNahledu / 0.0254));
    obrazek.setDotsPerMeterY(qRound(PpiNahledu / 0.0254));
    obrazek.fill(Qt::white);
    QPainter malir(&obrazek);
    platform::canvas::PainterCanvas platno(malir, PpiNahledu);
    kresli(platno);
    return obrazek;
}

TFNahledTabulky::TFNahledTabulky(const QString &titulek, std::function<void(int)> tisk)
    : mTisk(std::move(tisk)), mZalozky(new QTabWidget)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulek);
    auto *svisle = new QVBoxLayout(this);
    svisle->addWidget(mZalozky, 1);
    auto *panel = new QHBoxLayout;
    auto *tiskni = new QPushButton(QStringLiteral("Tisk"));
    tiskni->setObjectName(QStringLiteral("BTisk"));
    tiskni->setToolTip(QStringLiteral("Výstup na výchozí tiskárnu"));
    connect(tiskni, &QPushButton::clicked, this, [this] { Tisk(); });
    auto *navrat = new QPushButton(QStringLiteral("&Návrat"));
    navrat->setObjectName(QStringLiteral("BitBtn1"));
    connect(navrat, &QPushButton::clicked, this, &QWidget::close);
    panel->addWidget(tiskni);
    panel->addStretch(1);
    panel->addWidget(navrat);
    svisle->addLayout(panel);
    resize(1000, 760);
}

void TFNahledTabulky::Zobraz(const QList<TListNahledu> &listy)
{
    mObrazky.clear();
    for (qsizetype i = 0; i < listy.size(); ++i) {
        const TListNahledu &list = listy.at(i);
        mObrazky.append(ObrazekStranky(list.Velikost, list.Kresli));
        // Tabs are made just for pages beyond those the window has, so a second call with the same
        // number of pages swaps pictures and captions in place.
        if (i >= mZalozky->count()) {
            auto *posuvnik = new QScrollArea;
            auto *obrazek = new QLabel;
            obrazek->setObjectName(QStringLiteral("Image%1").arg(i + 1));
            posuvnik->setWidget(obrazek);
            mZalozky->addTab(posuvnik, list.Popisek);
        }
        mZalozky->setTabText(int(i), list.Popisek);
        auto *obrazek = qobject_cast<QLabel *>(qobject_cast<QScrollArea *>(mZalozky->widget(int(i)))->widget());
        obrazek->setPixmap(QPixmap::fromImage(mObrazky.last()));
        // A QScrollArea does not resize its widget by default, so the label must take the
        // picture's size itself for the whole page to be reachable by scrolling.
        obrazek->resize(mObrazky.last().size());
    }
    mZalozky->tabBar()->setVisible(mZalozky->count() > 1);
}

void TFNahledTabulky::Tisk()
{
    // Without a print function the button does nothing.
    if (mTisk)
        mTisk(mZalozky->currentIndex());
}
