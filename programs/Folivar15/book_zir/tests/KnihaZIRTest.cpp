#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/text/Rounding.h"

#include <QFile>
#include <QRegularExpression>

using namespace platform::canvas;

KnihaZIRTest::KnihaZIRTest()
{
    tests::useTestFonts();
    RegisterLesOddClasses();
    mTiskarny = std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")},
                                                         QStringLiteral("Laser"));
    installPrinterSystem(mTiskarny);
    PrinterF().SetOrientation(TPrinterOrientation::poLandscape);
    mLhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 412);
    mLhc.SetPropertyAsString(QStringLiteral("LHP_OD"), QStringLiteral("1.1.2020"));
    mLhc.SetPropertyAsString(QStringLiteral("LHP_DO"), QStringLiteral("31.12.2029"));
    mOddeleni = mLhc.AktualniOddeleniVzdy();
    mOddeleni->SetODD(12);
    mOddeleni->DilecMN()->SetNovyPrvek(QStringLiteral("A"));
    mDilec = mOddeleni->Dilec();
    mDilec->SetDIL(QStringLiteral("A"));
}

KnihaZIRTest::~KnihaZIRTest() = default;

TPorost &KnihaZIRTest::Porost(const QString &por)
{
    mDilec->PorostMN()->SetJmenoAktualnihoPrvku(por);
    if (TPorost *porost = mDilec->AktualniPorost(); porost && porost->POR() == por)
        return *porost;
    mDilec->PorostMN()->SetNovyPrvek(por);
    TPorost *porost = mDilec->AktualniPorost();
    porost->SetPOR(por);
    porost->SetLES_OBL(QStringLiteral("5B"));
    porost->PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("1a"));
    TPorostniSkupina *skupina = porost->AktualniPorostniSkupina();
    skupina->SetPSK(QStringLiteral("1a"));
    skupina->SetPlocha(1.25);
    return *porost;
}

TVolbyTiskuZIR KnihaZIRTest::TiskoveVolby() const
{
    TVolbyTiskuZIR volby;
    volby.platno = &PrinterF().GetCanvas();
    volby.sirkaStranky = int(platform::text::roundHalfEven(1.15 * PrinterF().GetPageWidth()));
    volby.vyskaStranky = PrinterF().GetPageHeight();
    volby.Evidence_ZIR = true;
    volby.Evidence_Obce = true;
    return volby;
}

qint32 KnihaZIRTest::Tiskni(const QStringList &porosty, const TVolbyTiskuZIR &volby, qint32 prvni)
{
    TBehTiskuZIR beh;
    beh.P = prvni;
    PrinterF().BeginDoc();
    for (const QString &por : porosty) {
        beh.y = 0;
        TiskPorostuVyberStran(Porost(por), beh, volby);
    }
    PrinterF().EndDoc();
    return beh.P;
}

const RecordingDevice &KnihaZIRTest::Stranky() const
{
    return *mTiskarny->jobs().last()->pages;
}

QStringList KnihaZIRTest::Listy() const
{
    const RecordingDevice &stranky = Stranky();
    // Every page's leftmost line stands at 1.2 cm from the page side's margin.
    const int sirka = int(platform::text::roundHalfEven(1.15 * stranky.pageSize().width())) - 2;
    const int levy = CmNaSirku(sirka, 0.1) + CmNaSirku(sirka, 1.2);
    const int pravy = CmNaSirku(sirka, 1.4) + CmNaSirku(sirka, 1.2);
    const QRegularExpression cislo(QStringLiteral("-?\\d+"));
    QStringList listy;
    for (int page = 0; page < stranky.pageCount(); ++page) {
        const QStringList texty = stranky.texts(page);
        QString druh;
        if (texty.contains(QStringLiteral("Hospodářská kniha")) || texty.contains(QStringLiteral("Management book")))
            druh += u'T';
        if (texty.contains(QStringLiteral("Oddělení:")))
            druh += u'B';
        if (texty.contains(QStringLiteral("Těžby")))
            druh += u'Z';
        if (texty.contains(QStringLiteral("Ozn.")))
            druh += u'O';
        int vlevo = INT_MAX;
        for (const QString &radek : stranky.pageLog(page)) {
            if (!radek.startsWith(QLatin1String("line ")) && !radek.startsWith(QLatin1String("polyline ")))
                continue;
            auto shody = cislo.globalMatch(radek);
            for (bool x = true; shody.hasNext(); x = !x) {
                const int hodnota = shody.next().captured().toInt();
                if (x)
                    vlevo = std::min(vlevo, hodnota);
            }
        }
        if (druh.isEmpty())
            listy.append(QStringLiteral("-"));
        else if (druh == QLatin1String("T"))
            listy.append(druh);
        else
            listy.append(druh + (vlevo == pravy ? u'R' : vlevo == levy ? u'L' : u'?'));
    }
    while (!listy.isEmpty() && listy.last() == QLatin1String("-"))
        listy.removeLast();
    return listy;
}

void PorovnejSeZlatym(const QString &log, const QString &soubor)
{
    const QString cesta = QStringLiteral(SUITE_SOURCE_DIR "/programs/Folivar15/book_zir/tests/golden/") + soubor;
    QFile file(cesta);
    if (qEnvironmentVariableIsSet("SUITE_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
        file.write(log.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cesta.toStdString();
    const QStringList ocekavany = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList skutecny = log.split(u'\n');
    for (qsizetype i = 0; i < std::max(ocekavany.size(), skutecny.size()); ++i) {
        const QString a = i < ocekavany.size() ? ocekavany[i] : QStringLiteral("<none>");
        const QString b = i < skutecny.size() ? skutecny[i] : QStringLiteral("<none>");
        ASSERT_EQ(b.toStdString(), a.toStdString()) << soubor.toStdString() << " line " << i + 1;
    }
}
