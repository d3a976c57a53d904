#include "forest/ui/okna/UDtb_LesOkno.h"

#include "forest/ui/lhp/UDtbVybOkno.h"
#include "forest/ui/okna/MrizkaTabulky.h"
#include "forest/ui/okna/PrubehVEditu.h"
#include "forest/ui/okna/TFVybLHCID.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFU_DTB_LESOkno::TFU_DTB_LESOkno(TDtbLesIDC &Form, QWidget *parent)
    : QDialog(parent)
    , mForm(Form)
    , mZadejLHC([this](const TKlicLHC_IDC &Predvyplneno) { return TFVybLHCID::Zadej(Predvyplneno, this); })
    , mSeznam(new QTableView(this))
    , mRadkyCarky(new QPlainTextEdit(this))
    , mPanelCarky(new QWidget(this))
    , mEdit1(new QLineEdit(this))
    , mPrikazy(new QWidget(this))
    , mPrubeh(std::make_unique<TPrubehVEditu>(*mEdit1))
    , mMrizka(std::make_unique<TMrizkaTabulky>(*mSeznam))
{
    setWindowTitle(QStringLiteral("Seznam LHC"));
    mSeznam->setObjectName(QStringLiteral("GU_LHC"));
    mSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    mSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
    mEdit1->setObjectName(QStringLiteral("Edit1"));
    mEdit1->setReadOnly(true);
    mRadkyCarky->setObjectName(QStringLiteral("RichEdit1"));
    mRadkyCarky->setReadOnly(true);

    auto *carky = new QVBoxLayout(mPanelCarky);
    carky->setContentsMargins(0, 0, 0, 0);
    // The lines look like a condition of a statement; say that nothing runs them.
    carky->addWidget(new QLabel(QStringLiteral("Řádky jsou jen text ke zkopírování, nic se podle nich neprovádí."),
                                mPanelCarky));
    carky->addWidget(mRadkyCarky);
    mPanelCarky->hide();

    struct Tlacitko
    {
        const char *Jmeno;
        QString Popis;
        std::function<void()> Akce;
    };
    const Tlacitko tlacitka[] = {
        {"Button6", QStringLiteral("Zobraz jen LHC"), [this] { ZobrazJenLHC(); }},
        {"Button5", QStringLiteral("Zrus LHC"), [this] { Proved([this] { mForm.ZrusLHC(); }); }},
        {"ButCopyLHC", QStringLiteral("Kopíruj LHC"), [this] { Proved([this] { mForm.KopirujLHC(mZadejLHC); }); }},
        {"Button3", QStringLiteral("Přečísluj  LHC "), [this] { Proved([this] { mForm.PreciselujLHC(mZadejLHC); }); }},
        {"Button4", QStringLiteral("VybČárka"), [this] { VybCarka(); }},
        {"ButLHCVybery", QStringLiteral("LHC výběry"), [this] { Vybery(); }},
        {"Button1", QStringLiteral("Zobraz bez vazeb"), [this] { Proved([this] { mForm.ZrusVazby(); }); }},
    };
    auto *radaTlacitek = new QHBoxLayout(mPrikazy);
    radaTlacitek->setContentsMargins(0, 0, 0, 0);
    for (const Tlacitko &tlacitko : tlacitka) {
        auto *button = new QPushButton(tlacitko.Popis, mPrikazy);
        button->setObjectName(QString::fromLatin1(tlacitko.Jmeno));
        radaTlacitek->addWidget(button);
        connect(button, &QPushButton::clicked, this, tlacitko.Akce);
    }
    // The window does not offer the unlinking.
    mPrikazy->findChild<QPushButton *>(QStringLiteral("Button1"))->hide();
    mVybery = mPrikazy->findChild<QPushButton *>(QStringLiteral("ButLHCVybery"));
    NastavVybery([this](const TKlicLHC_IDC &Klic, const QString &Nazev) {
        (void)OtevriVyberyLHC(mForm.LHP_DATABASE(), {Klic.LHC_KOD, Klic.LHC_KOD_ID, Nazev}, this);
    });

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(mPrikazy);
    rozvrzeni->addWidget(mEdit1);
    rozvrzeni->addWidget(mSeznam, 1);
    rozvrzeni->addWidget(mPanelCarky, 1);
    resize(900, 600);
}

TFU_DTB_LESOkno::~TFU_DTB_LESOkno()
{
    mForm.NastavEditPrubehu(nullptr);
}

void TFU_DTB_LESOkno::NastavVybery(TOtevriVybery Otevri)
{
    mOtevriVybery = std::move(Otevri);
    mVybery->setEnabled(bool(mOtevriVybery));
}

void TFU_DTB_LESOkno::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    mForm.NastavEditPrubehu(mPrubeh.get());
    ZobrazJenLHC();
}

void TFU_DTB_LESOkno::Proved(const std::function<void()> &Prikaz)
{
    if (mBezi)
        return;
    mBezi = true;
    mPrikazy->setEnabled(false);
    // The command may replace the list under the grid: the grid lets it go first.
    mMrizka->Uvolni();
    try {
        Prikaz();
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    ObnovSeznam();
    mPrikazy->setEnabled(true);
    mBezi = false;
}

void TFU_DTB_LESOkno::ObnovSeznam()
{
    mMrizka->Zobraz(mForm.SeznamLHC());
}

void TFU_DTB_LESOkno::ZobrazJenLHC()
{
    Proved([this] { (void)mForm.OtevriLHC(); });
}

void TFU_DTB_LESOkno::VybCarka()
{
    if (!mPanelCarky->isHidden()) {
        mPanelCarky->hide();
        mSeznam->show();
        return;
    }
    mSeznam->hide();
    mRadkyCarky->clear();
    Proved([this] { mRadkyCarky->setPlainText(mForm.VybCarka().join(u'\n')); });
    mPanelCarky->show();
}

void TFU_DTB_LESOkno::Vybery()
{
    const std::optional<TKlicLHC_IDC> klic = mForm.AktualniLHC();
    if (klic && mOtevriVybery)
        mOtevriVybery(*klic, mForm.SeznamLHC()->asString(u"LHC_NAZ"));
}

void UkazSeznamLHC(TDtbLesIDC &Form)
{
    TFU_DTB_LESOkno okno(Form);
    okno.exec();
}
