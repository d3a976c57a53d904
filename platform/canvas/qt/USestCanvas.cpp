#include "platform/canvas/qt/USestCanvas.h"

#include "platform/canvas/PainterCanvas.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace platform::canvas {

namespace {

QPushButton *Tlacitko(QWidget *rodic, const QString &jmeno, const QString &text, const QString &napoveda)
{
    auto *tlacitko = new QPushButton(text, rodic);
    tlacitko->setObjectName(jmeno);
    tlacitko->setToolTip(napoveda);
    return tlacitko;
}

QComboBox *Vyber(QWidget *rodic, const QString &jmeno, int pocet)
{
    auto *vyber = new QComboBox(rodic);
    vyber->setObjectName(jmeno);
    for (int i = 1; i <= pocet; ++i)
        vyber->addItem(QString::number(i));
    return vyber;
}

} // namespace

int PocetKopii(const QString &text)
{
    bool cislo = false;
    const int pocet = text.trimmed().toInt(&cislo);
    return cislo && pocet > 0 ? pocet : 1;
}

TFSestCanvas::TFSestCanvas(const QString &titulek, std::unique_ptr<TSestCanvas> sestava, bool rozsah,
                           QWidget *rodic)
    : QDialog(rodic), mSestava(std::move(sestava)), mRozsah(rozsah)
{
    setWindowTitle(titulek);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(600, 300);
    const int pocet = mSestava->PocetStranek();

    auto *ovladani = new QHBoxLayout;
    auto *popisStranky = new QLabel(QStringLiteral("Výběr stránky v náhledu"), this);
    ovladani->addWidget(popisStranky);
    auto *prvni = Tlacitko(this, QStringLiteral("SBFirst"), QStringLiteral("|<"), QStringLiteral("Na první stránku"));
    auto *predchozi =
        Tlacitko(this, QStringLiteral("SBPrior"), QStringLiteral("<"), QStringLiteral("Na předcházející stránku"));
    auto *dalsi = Tlacitko(this, QStringLiteral("SBNext"), QStringLiteral(">"), QStringLiteral("Na následující stránku"));
    auto *posledni = Tlacitko(this, QStringLiteral("SBLast"), QStringLiteral(">|"), QStringLiteral("Na poslední stránku"));
    mStranky = Vyber(this, QStringLiteral("CBStranka"), pocet);
    mStranky->setToolTip(QStringLiteral("Výběr stránky podle pořadí"));
    mTiskOd = Vyber(this, QStringLiteral("CBTiskOd"), pocet);
    mTiskDo = Vyber(this, QStringLiteral("CBTiskDo"), pocet);
    mTiskDo->setCurrentIndex(pocet - 1);
    mTiskOd->setVisible(rozsah);
    mTiskDo->setVisible(rozsah);
    mPopisKopii = new QLabel(QStringLiteral("Počet listů k tisku"), this);
    mKopie = new QComboBox(this);
    mKopie->setObjectName(QStringLiteral("CBKopie"));
    mKopie->setEditable(true);
    for (const int pocet : {1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 40, 50})
        mKopie->addItem(QString::number(pocet));
    mPopisKopii->setVisible(false);
    mKopie->setVisible(false);
    connect(mKopie, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (PocetKopii(text) != text.trimmed().toInt())
            mKopie->setEditText(QStringLiteral("1"));
    });
    mNavigace = {popisStranky, prvni, predchozi, mStranky, dalsi, posledni};
    auto *tisk = Tlacitko(this, QStringLiteral("Tisk"), QStringLiteral("Tisk"), QStringLiteral("Tisk na výchozí tiskárnu"));
    auto *navrat = Tlacitko(this, QStringLiteral("Navrat"), QStringLiteral("Návrat"), QStringLiteral("Ukončení náhledu"));
    for (QWidget *w : std::initializer_list<QWidget *>{prvni, predchozi, mStranky, dalsi, posledni, mTiskOd, mTiskDo,
                                                       mPopisKopii, mKopie, tisk, navrat})
        ovladani->addWidget(w);

    mObrazek = new QLabel(this);
    mObrazek->setObjectName(QStringLiteral("Image1"));
    auto *posuv = new QScrollArea(this);
    posuv->setWidget(mObrazek);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(ovladani);
    rozvrzeni->addWidget(posuv);

    const auto posun = [this](int index) {
        if (index >= 0 && index < mStranky->count())
            mStranky->setCurrentIndex(index);
    };
    connect(prvni, &QPushButton::clicked, this, [posun] { posun(0); });
    connect(predchozi, &QPushButton::clicked, this, [this, posun] {
        if (mStranky->currentIndex() > 0)
            posun(mStranky->currentIndex() - 1);
    });
    connect(dalsi, &QPushButton::clicked, this, [this, posun] { posun(mStranky->currentIndex() + 1); });
    connect(posledni, &QPushButton::clicked, this, [this, posun] { posun(mStranky->count() - 1); });
    connect(mStranky, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        bool cislo = false;
        const int stranka = text.toInt(&cislo);
        mStranka = cislo ? stranka : -1;
        if (mStranka >= 1)
            ZobrazStranku(mStranka);
    });
    connect(tisk, &QPushButton::clicked, this, [this] {
        if (ExecutePrinterSetup())
            Tiskni();
    });
    connect(navrat, &QPushButton::clicked, this, &QDialog::close);
    // The first page, or the head alone of an empty report.
    ZobrazStranku(1);
    mStranka = pocet > 0 ? 1 : -1;
}

TFSestCanvas::~TFSestCanvas() = default;

void TFSestCanvas::ZobrazStranku(int cislo)
{
    if (mKresli)
        return;
    mKresli = true;
    const QScreen *obrazovka = QGuiApplication::primaryScreen();
    const int dpi = obrazovka ? int(obrazovka->logicalDotsPerInch()) : 96;
    const std::unique_ptr<RecordingCanvas> zaznam = mSestava->Stranka(cislo, dpi);
    QImage obraz(zaznam->recording().pageSize(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter painter(&obraz);
        PainterCanvas canvas(painter, dpi);
        zaznam->recording().replay(0, canvas);
    }
    mObrazek->setPixmap(QPixmap::fromImage(obraz));
    mObrazek->resize(obraz.size());
    mKresli = false;
}

void TFSestCanvas::NabidniKopie()
{
    mKopieRezim = true;
    for (QWidget *w : std::as_const(mNavigace))
        w->setVisible(false);
    mTiskOd->setVisible(false);
    mTiskDo->setVisible(false);
    mPopisKopii->setVisible(true);
    mKopie->setVisible(true);
    mKopie->setCurrentIndex(0);
}

void TFSestCanvas::Tiskni()
{
    if (mKopieRezim) {
        TiskniKopie(*mSestava, PocetKopii(mKopie->currentText()));
        return;
    }
    const int od = mRozsah ? mTiskOd->currentIndex() + 1 : 1;
    const int po = mRozsah ? mTiskDo->currentIndex() + 1 : mSestava->PocetStranek();
    TiskniRozsah(*mSestava, od, po);
}

} // namespace platform::canvas
