#include "programs/Zorvan2015/tests/OknoNaVzorku.h"

#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

OknoNaVzorku::OknoNaVzorku()
{
    RegisterForestUiClasses();
}

OknoNaVzorku::~OknoNaVzorku() = default;

void OknoNaVzorku::Volba(const char *Klic, const char *Hodnota)
{
    platform::text::IniFile(Vqv()).writeString(QStringLiteral("DATABASE"), QString::fromLatin1(Klic),
                                               QString::fromUtf8(Hodnota));
}

QString OknoNaVzorku::Vqv() const
{
    return SouborNastaveni(QStringLiteral("vqv.ini"));
}

QString OknoNaVzorku::DezIni() const
{
    return mKopie.Sada() + QStringLiteral("/zuv/data/DEZ/dez.ini");
}

std::unique_ptr<TMainForm> OknoNaVzorku::Ukaz()
{
    auto okno = std::make_unique<TMainForm>();
    okno->show();
    // The start-up runs once the window is on the screen.
    QCoreApplication::processEvents();
    return okno;
}

std::unique_ptr<TMainForm> OknoNaVzorku::Otevri()
{
    mUi->pushFileName(mKopie.Data());
    return Ukaz();
}

TMainForm &OknoNaVzorku::OtevriAktivni()
{
    mOkno = Otevri();
    QApplication::setActiveWindow(mOkno.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(mOkno.get()));
    return *mOkno;
}

bool OknoNaVzorku::ZavreloSe(TMainForm &Okno)
{
    for (int i = 0; i < 20 && Okno.isVisible(); ++i)
        QCoreApplication::processEvents();
    return !Okno.isVisible();
}

void OknoNaVzorku::UpravVek(TMainForm &Okno, int Vek)
{
    TEtaz *etaz = Okno.LesniCelek()->LHC().AktualniEtazKdyzJe();
    ASSERT_NE(etaz, nullptr);
    etaz->SetPropertyAsInteger(QStringLiteral("VEK"), Vek);
    NastavBarvuProperty(etaz, QStringLiteral("VEK"), clAqua);
    etaz->SetBylEditovan(true);
}

TStringGridMujJednoPole &OknoNaVzorku::Pole(const char *Jmeno) const
{
    auto *pole = mOkno->Ovladac<TStringGridMujJednoPole>(QString::fromLatin1(Jmeno));
    if (!pole)
        throw std::logic_error(std::string("no field ") + Jmeno);
    return *pole;
}

void OknoNaVzorku::Napis(const char *Jmeno, const QString &Text)
{
    TStringGridMujJednoPole &pole = Pole(Jmeno);
    pole.setFocus(Qt::MouseFocusReason);
    pole.ShowEditor();
    QLineEdit *editor = pole.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, Text);
}

TLHC &OknoNaVzorku::Lhc() const
{
    return mOkno->LesniCelek()->LHC();
}
