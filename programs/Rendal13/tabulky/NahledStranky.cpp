/*
 * Shows one table page as a picture in a window and prints the page with the same drawing
 * function. OtevriNahledStranky finds or makes the window, then Obnov loads the data and redraws
 * the picture before the window is shown. Tisk loads the data anew when it is pressed, so the
 * paper follows the work tables as they are then and not the picture.
 */
#include "programs/Rendal13/tabulky/NahledStranky.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/stranky/MiraStranky.h"
#include "programs/Rendal13/tabulky/NahledTabulky.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"

#include "forest/ui/nastroje/TiskStranky.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TFNahledStranky::TFNahledStranky(RendalContext &kontext, TLHC *lhc, TStranaNahledu strana, TKresleniStranky kresli)
    : mKontext(kontext), mLhc(lhc), mStrana(strana), mKresli(std::move(kresli)),
      mUdaje(std::make_unique<TUdajeStranek>()), mImage1(new QLabel), mPanel(new QHBoxLayout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *svisle = new QVBoxLayout(this);
    auto *posuvnik = new QScrollArea;
    mImage1->setObjectName(QStringLiteral("Image1"));
    posuvnik->setWidget(mImage1);
    svisle->addWidget(posuvnik, 1);
    svisle->addLayout(mPanel);
    auto *tisk = PridejTlacitko(QStringLiteral("BTisk"), QStringLiteral("Tisk"));
    tisk->setToolTip(QStringLiteral("Výstup na výchozí tiskárnu"));
    connect(tisk, &QPushButton::clicked, this, [this] { Tisk(); });
    auto *navrat = new QPushButton(QStringLiteral("&Návrat"));
    navrat->setObjectName(QStringLiteral("BitBtn1"));
    connect(navrat, &QPushButton::clicked, this, &QWidget::close);
    mPanel->addStretch(1);
    mPanel->addWidget(navrat);
    resize(1000, 760);
}

TFNahledStranky::~TFNahledStranky() = default;

QPushButton *TFNahledStranky::PridejTlacitko(const QString &jmeno, const QString &popisek)
{
    auto *tlacitko = new QPushButton(popisek);
    tlacitko->setObjectName(jmeno);
    // Once the constructor is done the panel ends with the stretch and "&Návrat", so count - 2 is
    // the index of the stretch and a new button lands just before it: with "Tisk", stretch and
    // "&Návrat" the count is 3 and the index 1. The constructor's own call finds an empty panel,
    // gets -2 and appends instead.
    const int navrat = mPanel->count() - 2;
    mPanel->insertWidget(navrat < 0 ? mPanel->count() : navrat, tlacitko);
    return tlacitko;
}

bool TFNahledStranky::Obnov()
{
    if (!NactiUdajeStranek(mKontext, mLhc, *mUdaje))
        return false;
    const bool naVysku = mStrana == TStranaNahledu::NaVysku;
    // At 96 dots per inch the upright page is 816 by 1152 pixels and the wide one 1152 by 816.
    mObrazek = ObrazekStranky(QSize(qRound((naVysku ? 8.5 : 12) * PpiNahledu), qRound((naVysku ? 12 : 8.5) * PpiNahledu)),
                              [this](platform::canvas::Canvas &platno) { mKresli(platno, *mUdaje, 0); });
    mImage1->setPixmap(QPixmap::fromImage(mObrazek));
    mImage1->resize(mObrazek.size());
    setWindowTitle(mUdaje->Vypocet.Nazev);
    return true;
}

void TFNahledStranky::Tisk()
{
    // A local set leaves mUdaje alone, so Udaje() still describes the picture on the screen after
    // printing.
    TUdajeStranek udaje;
    if (!NactiUdajeStranek(mKontext, mLhc, udaje)) {
        HlaskaChybiVypocet();
        return;
    }
    const auto orientace = mStrana == TStranaNahledu::NaVysku ? platform::canvas::TPrinterOrientation::poPortrait
                                                              : platform::canvas::TPrinterOrientation::poLandscape;
    ::TiskniStranku(orientace, [&](platform::canvas::Canvas &platno) {
        NastavPismoMiry(platno);
        mKresli(platno, udaje, 0);
    });
}

TFNahledStranky *OtevriNahledStranky(RendalContext &kontext, TLHC *lhc, const QString &typ, TStranaNahledu strana,
                                     const TKresleniStranky &kresli,
                                     const std::function<void(TFNahledStranky &)> &vytvoreno)
{
    // A window found here keeps the header, orientation and drawing function it was made with; the
    // arguments are used just for a new one.
    auto *okno = dynamic_cast<TFNahledStranky *>(kontext.Formular(typ));
    // Owns a new window until it is registered, so a failed Obnov destroys it and leaves nothing
    // in the context. A reused window is not owned here and stays open on failure.
    std::unique_ptr<TFNahledStranky> nove;
    if (!okno) {
        nove = std::make_unique<TFNahledStranky>(kontext, lhc, strana, kresli);
        nove->setObjectName(typ);
        if (vytvoreno)
            vytvoreno(*nove);
        okno = nove.get();
    }
    if (!okno->Obnov()) {
        HlaskaChybiVypocet();
        return nullptr;
    }
    if (nove)
        kontext.RegistrujFormular(typ, nove.release());
    okno->show();
    return okno;
}
