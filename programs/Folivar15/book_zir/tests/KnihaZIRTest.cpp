/*
 * Builds a small forest unit in memory, prints it on a recording printer and turns the recorded
 * page logs into values that tests can compare. The constructor installs the printer system and
 * makes the compartment, the builder methods hang stands, storeys, species and damage under it,
 * and KnizniStrana and Tiskni each run a job of their own. Stranky and Listy read the last job, so
 * one must have been begun before they are called. The free functions take a page log as text
 * lines and need no fixture.
 */
#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"


#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/GoldenLog.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/text/Rounding.h"

#include <QRegularExpression>

using namespace platform::canvas;

KnihaZIRTest::KnihaZIRTest()
{
    tests::useTestFonts();
    RegisterLesOddClasses();
    mTiskarny = std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")},
                                                         QStringLiteral("Laser"));
    // The recording system goes in before the first PrinterF() call, so that the orientation is
    // set on the printer whose pages the tests read.
    installPrinterSystem(mTiskarny);
    PrinterF().SetOrientation(TPrinterOrientation::poLandscape);
    mLhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 412);
    mLhc.SetPropertyAsString(QStringLiteral("LHP_OD"), QStringLiteral("1.1.2020"));
    mLhc.SetPropertyAsString(QStringLiteral("LHP_DO"), QStringLiteral("31.12.2029"));
    // mOddeleni and mDilec point into the tree under mLhc and are not freed here; they hold as
    // long as that tree keeps these elements.
    mOddeleni = mLhc.AktualniOddeleniVzdy();
    mOddeleni->SetODD(12);
    mOddeleni->DilecMN()->SetNovyPrvek(QStringLiteral("A"));
    mDilec = mOddeleni->Dilec();
    mDilec->SetDIL(QStringLiteral("A"));
}

KnihaZIRTest::~KnihaZIRTest() = default;

TPorost &KnihaZIRTest::Porost(const QString &por)
{
    // Selecting by name does not prove that the stand exists. A null or a stand with another POR
    // falls through to the creation below, so Tiskni can ask for the same name again and get the
    // stand a test has already filled.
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

TPorostniSkupina &KnihaZIRTest::Skupina(TPorost &porost)
{
    // Needs a stand with at least one group; Porost gives the ones it creates group 1a.
    return *PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN()).first();
}

TEtaz &KnihaZIRTest::Etaz(TPorostniSkupina &skupina, const QString &etaz)
{
    skupina.EtazMN()->SetNovyPrvek(etaz);
    // The element just added is the set's current one, so a second call moves AktualniEtaz on
    // while the reference from the first call still names its own storey.
    TEtaz *novy = skupina.AktualniEtaz();
    novy->SetETAZ(etaz);
    novy->SetPropertyAsString(QStringLiteral("ETAZ_PS"), QStringLiteral("1"));
    novy->SetPropertyAsString(QStringLiteral("ETAZ_PP"), QStringLiteral("1"));
    return *novy;
}

TDrevina &KnihaZIRTest::Drevina(TEtaz &etaz, const QString &zkratka, int zastoupeni)
{
    auto *drevina = new TDrevina;
    // The new element is handed to the set before its fields are filled and is not deleted here;
    // Poskozeni and Zalesneni work the same way.
    etaz.DrevinaMN()->SetNextElement(drevina);
    drevina->SetDR_ZKR(zkratka);
    drevina->SetPropertyAsInteger(QStringLiteral("ZAST"), zastoupeni);
    return *drevina;
}

void KnihaZIRTest::Poskozeni(TDrevina &drevina, int druh, int procento)
{
    auto *poskozeni = new TPoskozeni;
    drevina.PoskozeniMN()->SetNextElement(poskozeni);
    poskozeni->SetPOSKOZ_D(druh);
    poskozeni->SetPropertyAsInteger(QStringLiteral("POSKOZ_R"), procento);
}

TZalesneni &KnihaZIRTest::Zalesneni(TEtaz &etaz, const QString &drevina, int procento, double plocha)
{
    auto *zalesneni = new TZalesneni;
    etaz.ZalesneniMN()->SetNextElement(zalesneni);
    zalesneni->SetZAL_DR(drevina);
    zalesneni->SetPropertyAsInteger(QStringLiteral("ZAL_DR_P"), procento);
    // The area is stored as text with a decimal comma, so 1.25 becomes "1,25". QString::number
    // keeps six significant digits.
    zalesneni->SetPropertyAsString(QStringLiteral("ZAL_P"), QString::number(plocha).replace(u'.', u','));
    return *zalesneni;
}

TVolbyTiskuZIR KnihaZIRTest::TiskoveVolby() const
{
    TVolbyTiskuZIR volby;
    volby.platno = &PrinterF().GetCanvas();
    // The size is read at the time of the call, so options must be taken after the orientation is
    // set. Listy repeats the factor 1.15 and has to change with it: a page 7000 wide gives 8050
    // here.
    volby.sirkaStranky = int(platform::text::roundHalfEven(1.15 * PrinterF().GetPageWidth()));
    volby.vyskaStranky = PrinterF().GetPageHeight();
    volby.Evidence_ZIR = true;
    volby.Evidence_Obce = true;
    return volby;
}

TVolbyTiskuZIR KnihaZIRTest::KnizniVolby() const
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.Evidence_ZIR = false;
    volby.Evidence_Obce = false;
    return volby;
}

QStringList KnihaZIRTest::KnizniStrana(TPorost &porost, const TVolbyTiskuZIR &volby)
{
    TBehTiskuZIR beh;
    PrinterF().BeginDoc();
    TStrankyPorostu strany(porost, beh, volby);
    strany.TiskPorostu();
    // State and counter are copied out because strany and beh end with this call.
    mStav = strany.Stav();
    mP = beh.P;
    PrinterF().EndDoc();
    return Stranky().pageCount() > 0 ? Stranky().pageLog(0) : QStringList();
}

qint32 KnihaZIRTest::Tiskni(const QStringList &porosty, const TVolbyTiskuZIR &volby, qint32 prvni)
{
    TBehTiskuZIR beh;
    beh.P = prvni;
    PrinterF().BeginDoc();
    for (const QString &por : porosty) {
        // The run state is shared by all the stands: the height starts again at 0 for each, while
        // the page counter P carries on from one stand to the next.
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
    // The sides differ in their margin alone, 0.1 cm on a left page and 1.4 cm on a right one. The
    // two lengths are converted separately and then added, because the comparison below is exact
    // and rounding their sum could differ by a unit.
    const int levy = CmNaSirku(sirka, 0.1) + CmNaSirku(sirka, 1.2);
    const int pravy = CmNaSirku(sirka, 1.4) + CmNaSirku(sirka, 1.2);
    const QRegularExpression cislo(QStringLiteral("-?\\d+"));
    QStringList listy;
    for (int page = 0; page < stranky.pageCount(); ++page) {
        const QStringList texty = stranky.texts(page);
        // The letters add up, so a sheet that holds the marks of two kinds carries both before its
        // side.
        QString druh;
        if (texty.contains(QStringLiteral("Hospodářská kniha")) || texty.contains(QStringLiteral("Management book")))
            druh += u'T';
        if (texty.contains(QStringLiteral("Oddělení:")))
            druh += u'B';
        if (texty.contains(QStringLiteral("Těžby")))
            druh += u'Z';
        if (texty.contains(QStringLiteral("Ozn.")))
            druh += u'O';
        // A page without lines keeps INT_MAX, matches neither margin and gets "?".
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
    // Blank sheets go from the end until a printed one is met, while those in between stay and
    // keep the positions right: T, -, BR, -, - becomes T, -, BR.
    while (!listy.isEmpty() && listy.last() == QLatin1String("-"))
        listy.removeLast();
    return listy;
}

QPoint PolohaTextu(const QStringList &log, const QString &text)
{
    // The greedy group runs to the last quote of the line, so a text that itself contains quotes
    // is captured whole.
    static const QRegularExpression radek(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(.*)\"$"));
    for (const QString &line : log) {
        const QRegularExpressionMatch m = radek.match(line);
        if (m.hasMatch() && m.captured(3) == text)
            return {m.captured(1).toInt(), m.captured(2).toInt()};
    }
    return {-1, -1};
}

QString PosledniPred(const QStringList &log, const QString &zacatek, const QString &text)
{
    QString posledni;
    for (const QString &line : log) {
        if (line.startsWith(zacatek))
            posledni = line;
        // The opening quote is part of the comparison, so a search for 1 does not stop at "11".
        // When the text never comes, the result is empty even if a matching font or brush was
        // seen.
        if (line.startsWith(QLatin1String("text ")) && line.endsWith(u'"' + text + u'"'))
            return posledni;
    }
    return {};
}

QStringList TextyVBunce(const QStringList &log, int x1, int x2, int y)
{
    static const QRegularExpression radek(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(.*)\"$"));
    QStringList texty;
    for (const QString &line : log) {
        const QRegularExpressionMatch m = radek.match(line);
        const int x = m.captured(1).toInt();
        // The range is half open, so a text on the edge shared by two neighbouring cells counts
        // for the right one alone. For a line that is no text the numbers read as 0, and hasMatch
        // keeps it out.
        if (m.hasMatch() && m.captured(2).toInt() == y && x >= x1 && x < x2)
            texty.append(m.captured(3));
    }
    return texty;
}

QList<TRamecekTextu> RamecekyTextu(const QStringList &log)
{
    static const QRegularExpression pismo(QStringLiteral("^font \"(.*)\" (\\d+)([a-z ]*) \\$\\S+( turned \\S+)?$"));
    static const QRegularExpression radek(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(.*)\"$"));
    // Used for measuring only. Its 600 dpi must equal that of the recorded page, or the boxes come
    // out in another scale.
    RecordingCanvas mereni(QSize(100, 100), 600);
    bool otocene = false;
    QList<TRamecekTextu> ramecky;
    for (const QString &line : log) {
        if (const QRegularExpressionMatch m = pismo.match(line); m.hasMatch()) {
            FontStyles styl;
            if (m.captured(3).contains(QLatin1String("bold")))
                styl |= FontStyle::Bold;
            if (m.captured(3).contains(QLatin1String("italic")))
                styl |= FontStyle::Italic;
            mereni.setFont(Font(m.captured(1), m.captured(2).toInt(), styl));
            // Holds until the next font line. Turned texts are left out because the width and
            // height measured here describe upright ones.
            otocene = !m.captured(4).isEmpty();
        } else if (const QRegularExpressionMatch t = radek.match(line); t.hasMatch() && !otocene) {
            const QString text = t.captured(3);
            ramecky.append({text, QRect(t.captured(1).toInt(), t.captured(2).toInt(), mereni.textWidth(text),
                                        mereni.textHeight(text))});
        }
    }
    return ramecky;
}

QList<QLine> Cary(const QStringList &log)
{
    static const QRegularExpression bod(QStringLiteral("(-?\\d+),(-?\\d+)"));
    QList<QLine> cary;
    for (const QString &line : log) {
        if (!line.startsWith(QLatin1String("line ")) && !line.startsWith(QLatin1String("polyline ")))
            continue;
        QList<QPoint> body;
        for (auto m = bod.globalMatch(line); m.hasNext();) {
            const QRegularExpressionMatch b = m.next();
            body.append({b.captured(1).toInt(), b.captured(2).toInt()});
        }
        // A polyline of three points gives two segments and a plain line one; fewer than two
        // points give none.
        for (qsizetype i = 1; i < body.size(); ++i)
            cary.append({body[i - 1], body[i]});
    }
    return cary;
}

void PorovnejSeZlatym(const QString &log, const QString &soubor)
{
    // The macro is joined to the path as a string literal at compile time, so the golden files are
    // found whatever the working directory is.
    platform::canvas::tests::compareWithGolden(
        log, QStringLiteral(SUITE_SOURCE_DIR "/programs/Folivar15/book_zir/tests/golden/") + soubor);
}
