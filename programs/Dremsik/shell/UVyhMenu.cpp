#include "programs/Dremsik/shell/UVyhMenu.h"

#include "programs/Dremsik/shell/UOptions.h"
#include "programs/Dremsik/shell/UVyhGraf.h"
#include "programs/Dremsik/vypocet/UKoef.h"
#include "programs/Dremsik/vypocet/VyhlSesity.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TVyhMenu::TVyhMenu() = default;
TVyhMenu::~TVyhMenu() = default;

void TVyhMenu::Start()
{
    Stav(QStringLiteral("Připojuje se datový zdroj."));
    mCelek = OtevriCelekVyberemZdroje();
    Stav(QString());
    QStringList chyby;
    mNastaveni = NactiNastaveni(chyby);
    if (!chyby.isEmpty()) {
        for (const QString &chyba : chyby)
            platform::ui::interaction().error(chyba);
        throw EUkonceniAplikace(chyby.join(u'\n'));
    }
}

QString TVyhMenu::Nazev() const
{
    return LES_POLE(TLHC, "LHC_NAZ").Text(mCelek->LHC());
}

QString TVyhMenu::Kod() const
{
    return LES_POLE(TLHC, "LHC_KOD").Text(mCelek->LHC());
}

QString TVyhMenu::Platnost() const
{
    return LES_POLE(TLHC, "LHP_OD").Text(mCelek->LHC()).remove(u' ').right(4);
}

void TVyhMenu::Stav(const QString &text) const
{
    if (mStav)
        mStav(text);
}

bool TVyhMenu::Vypocet()
{
    if (mBezi) {
        platform::ui::interaction().beep();
        return false;
    }
    mBezi = true;
    const auto konec = qScopeGuard([this] {
        mBezi = false;
        Stav(QString());
    });
    Stav(QStringLiteral("Načítají se růstové tabulky."));
    TKoefic koeficienty;
    {
        platform::data::Database ciselnik(QStringLiteral("Ciselnik"), mNastaveni.Ciselnik);
        koeficienty.NactiTabulkuZasob(RadkyRustTab(ciselnik));
    }
    Stav(QString());
    {
        const std::unique_ptr<platform::ui::Progress> prubeh =
            platform::ui::interaction().beginProgress(QStringLiteral("Čtení dat"), 0);
        mVysledek = ProvedVyhled(*mCelek, koeficienty, mVolby, *prubeh, mNastaveni.Ladeni);
    }
    Stav(QStringLiteral("Výstup do excelu"));
    ZapisSesity(*mVysledek, mNastaveni.Vystup, [this](const QString &text) { Stav(text); });
    const QString obrazek = QDir(mNastaveni.Vystup).filePath(QStringLiteral("Dremsik.png"));
    if (!UlozGraf(*mVysledek, obrazek))
        throw std::runtime_error(QStringLiteral("Nepodařilo se uložení do souboru %1").arg(obrazek).toStdString());
    if (!mVysledek->Hlaseni.isEmpty())
        platform::ui::interaction().message(mVysledek->Hlaseni.join(u'\n'));
    return true;
}

TFVyhMenu::TFVyhMenu(QWidget *rodic)
    : QWidget(rodic)
    , mHlaska(new QLabel(this))
    , mGraf(new TFVyhGraf(this))
{
    setWindowTitle(QStringLiteral("Výhledy těžeb"));
    auto *rozvrzeni = new QVBoxLayout(this);
    auto *horni = new QHBoxLayout;
    auto *titul = new QLabel(QStringLiteral("Výhledy těžeb"), this);
    QFont pismo = titul->font();
    pismo.setPointSize(pismo.pointSize() * 2);
    pismo.setBold(true);
    titul->setFont(pismo);
    horni->addWidget(titul, 1);
    const auto tlacitko = [this, horni](const char *jmeno, const QString &text, auto akce) {
        auto *t = new QPushButton(text, this);
        t->setObjectName(QString::fromLatin1(jmeno));
        horni->addWidget(t);
        connect(t, &QPushButton::clicked, this, akce);
        return t;
    };
    tlacitko("Vypocet", QStringLiteral("Výpočet "), [this] { Vypocet(); })->setDefault(true);
    tlacitko("BKonec", QStringLiteral("Konec"), [this] { close(); });
    rozvrzeni->addLayout(horni);
    mPole = PridejPoleCelku(*this, *rozvrzeni);
    auto *nastaveni = new QPushButton(QStringLiteral("Volitelná nastavení"), this);
    nastaveni->setObjectName(QStringLiteral("Button1"));
    connect(nastaveni, &QPushButton::clicked, this, [this] { TFOptions::Zobraz(mProgram.Volby(), this); });
    rozvrzeni->addWidget(nastaveni);
    mHlaska->setObjectName(QStringLiteral("Hlaska"));
    rozvrzeni->addWidget(mHlaska);
    mHlaska->hide();
    mProgram.NastavStav([this](const QString &text) {
        mHlaska->setText(text);
        mHlaska->setVisible(!text.isEmpty());
    });
}

TFVyhMenu::~TFVyhMenu() = default;

void TFVyhMenu::FormShow()
{
    mProgram.Start();
    mPole.Nastav(QDir::toNativeSeparators(mProgram.Nastaveni().Nadrazena), mProgram.Nazev(), mProgram.Kod(),
                 mProgram.Platnost());
}

void TFVyhMenu::Vypocet()
{
    try {
        if (!mProgram.Vypocet())
            return;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return;
    }
    mGraf->Zobraz(*mProgram.Vysledek(), mProgram.Nastaveni().Vystup);
    mGraf->exec();
}
