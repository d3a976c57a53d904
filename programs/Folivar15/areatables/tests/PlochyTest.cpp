#include "programs/Folivar15/areatables/tests/PlochyTest.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/Table.h"

#include <QFile>

using namespace platform::canvas;

PlochyTest::PlochyTest()
{
    tests::useTestFonts();
    RegisterLesLhcClasses();
    mTiskarny = std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    installPrinterSystem(mTiskarny);
    PrinterF().SetOrientation(TPrinterOrientation::poLandscape);
    NastavVychoziCiselnik(&mCiselnik.Ciselnik());
    mCiselnik.Tabulka(TCiselnikTab::tb_Majetky,
                      PametovaTabulka(Pole({"S:MAJ_KOD", "S:MAJ_NAZ"}),
                                      {{"1", QStringLiteral("Obec Lhota")}, {"2", QStringLiteral("Lesy Horní Ves")}}, 1));
    // Names of cadastral areas may be longer than the 20 characters of Pole.
    const platform::data::FieldDefs katastry = {{QStringLiteral("Kod"), platform::data::FieldType::String, 20, 0},
                                                {QStringLiteral("POPIS"), platform::data::FieldType::String, 60, 0}};
    mCiselnik.Tabulka(TCiselnikTab::tb_KU6a,
                      PametovaTabulka(katastry,
                                      {{"700", QStringLiteral("Lhota")},
                                       {"800", QStringLiteral("Horní Ves")},
                                       {"900", QStringLiteral("Dlouhá Ves u Havlíčkova Brodu a Přibyslavi")}},
                                      1));
    mCiselnik.Tabulka(TCiselnikTab::tb_ORP,
                      PametovaTabulka(Pole({"S:Kod", "S:POPIS"}),
                                      {{"200005", QStringLiteral("Třebíč")}, {"200007", QStringLiteral("Jihlava")}}, 1));
}

PlochyTest::~PlochyTest()
{
    NastavVychoziCiselnik(nullptr);
}

TOddeleni &PlochyTest::Oddeleni(int odd)
{
    auto *oddeleni = new TOddeleni;
    mOddeleni.SetNextElement(oddeleni);
    oddeleni->SetODD(odd);
    return *oddeleni;
}

TPorost &PlochyTest::Porost(TOddeleni &oddeleni, const QString &dil, const QString &por,
                            std::initializer_list<TPozemekVzoru> pozemky, const QString &majitel)
{
    TDilec *dilec = oddeleni.DilecJmenem(dil);
    if (!dilec) {
        dilec = new TDilec;
        oddeleni.DilecMN()->SetNextElement(dilec);
        dilec->SetDIL(dil);
    }
    auto *porost = new TPorost;
    dilec->PorostMN()->SetNextElement(porost);
    porost->SetPOR(por);
    porost->SetPropertyAsString(QStringLiteral("MAJ_KOD"), majitel);
    for (const TPozemekVzoru &vzor : pozemky) {
        TLesniPlosnyPrvek *pozemek = nullptr;
        const QString oznaceni = QString::fromLatin1(vzor.oznaceni);
        switch (vzor.druh) {
        case 'S': {
            auto *skupina = new TPorostniSkupina;
            porost->PorostniSkupinaMN()->SetNextElement(skupina);
            skupina->SetPSK(oznaceni);
            pozemek = skupina;
            break;
        }
        case 'B':
            pozemek = new TBezlesi;
            porost->BezlesiMN()->SetNextElement(pozemek);
            pozemek->SetPropertyAsString(QStringLiteral("BZL"), oznaceni);
            break;
        case 'J':
            pozemek = new TJinyPozemek;
            porost->JinyPozemekMN()->SetNextElement(pozemek);
            pozemek->SetPropertyAsString(QStringLiteral("JP"), oznaceni);
            break;
        default:
            pozemek = new TOstatni;
            porost->OstatniMN()->SetNextElement(pozemek);
            pozemek->SetPropertyAsString(QStringLiteral("OP"), oznaceni);
            break;
        }
        pozemek->SetPlocha(vzor.plocha);
        pozemek->SetKU_KOD(vzor.ku);
        pozemek->SetORP(vzor.urad);
        if (vzor.druh != 'S')
            pozemek->SetPropertyAsString(QStringLiteral("VYUZITI"), QString::fromLatin1(vzor.vyuziti));
        pozemek->SetPropertyAsInteger(QStringLiteral("POT_VLAST"), vzor.potVlast);
    }
    return *porost;
}

QStringList PlochyTest::Zpravy() const
{
    return mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message});
}

void PorovnejSeZlatym(const QByteArray &text, const QString &soubor)
{
    const QString cesta = QStringLiteral(SUITE_SOURCE_DIR "/programs/Folivar15/areatables/tests/golden/") + soubor;
    QFile file(cesta);
    if (qEnvironmentVariableIsSet("SUITE_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
        file.write(text);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cesta.toStdString();
    const QList<QByteArray> ocekavany = file.readAll().split('\n');
    const QList<QByteArray> skutecny = text.split('\n');
    for (qsizetype i = 0; i < std::max(ocekavany.size(), skutecny.size()); ++i) {
        const QByteArray a = i < ocekavany.size() ? ocekavany[i] : QByteArray("<none>");
        const QByteArray b = i < skutecny.size() ? skutecny[i] : QByteArray("<none>");
        ASSERT_EQ(b.toStdString(), a.toStdString()) << soubor.toStdString() << " line " << i + 1;
    }
}
