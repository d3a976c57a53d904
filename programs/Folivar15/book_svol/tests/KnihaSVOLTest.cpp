/*
 * Builds small forest models, prints them as SVOL book pages on a recording printer and reads the
 * recorded log back for the tests. The constructor installs the printer and creates one
 * compartment with one sub-compartment, to which the builder methods add stands, groups, storeys,
 * species and afforestation. Tiskni lays out the chosen stands as one job and Stranky returns the
 * pages of the latest job. The free functions turn the log of a page into texts and lines with
 * positions, or a whole job into a string of page kinds.
 */
#include "programs/Folivar15/book_svol/tests/KnihaSVOLTest.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObec.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/text/Rounding.h"

#include <QRegularExpression>

using namespace platform::canvas;

QList<TText> Texty(const QStringList &log)
{
    // The greedy group runs to the last quote of the line, so quotes inside a printed text are
    // kept.
    static const QRegularExpression radek(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(.*)\"$"));
    QList<TText> texty;
    for (const QString &line : log)
        if (const QRegularExpressionMatch m = radek.match(line); m.hasMatch())
            texty.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)});
    return texty;
}

QList<TCara> Cary(const QStringList &log)
{
    static const QRegularExpression cara(QStringLiteral("^line (-?\\d+),(-?\\d+) (-?\\d+),(-?\\d+)$"));
    QList<TCara> cary;
    QString pero;
    for (const QString &line : log) {
        // A log line carries no pen of its own, so the latest pen entry, cut to its first two
        // fields, is remembered and attached to each line after it. Lines before the first pen
        // entry get an empty pen.
        if (line.startsWith(QLatin1String("pen ")))
            pero = line.section(u' ', 1, 2);
        else if (const QRegularExpressionMatch m = cara.match(line); m.hasMatch())
            cary.append({QLine(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                               m.captured(4).toInt()),
                         pero});
    }
    return cary;
}

// Returns the first match in log order, or the position -1,-1 when the text is absent. With
// mezerami set, a text padded with blanks matches as well.
TText Text(const QStringList &log, const QString &text, bool mezerami)
{
    for (const TText &t : Texty(log))
        if (t.text == text || (mezerami && t.text.trimmed() == text))
            return t;
    return {-1, -1, text};
}

// One letter a page: T title, L left, R right, - none of these. Just one trailing - is dropped, so
// "TLR-" becomes "TLR" but "TLR--" becomes "TLR-".
QString ListyKnihy(const RecordingDevice &stranky)
{
    QString listy;
    for (int page = 0; page < stranky.pageCount(); ++page) {
        const QStringList texty = stranky.texts(page);
        listy += texty.contains(QStringLiteral("Hospodářská kniha")) ? u'T'
                 : texty.contains(QStringLiteral("Popis porostu:"))  ? u'L'
                 : texty.contains(QStringLiteral("Těžba(m3 b.k.)"))   ? u'R'
                                                                     : u'-';
    }
    if (listy.endsWith(u'-'))
        listy.chop(1);
    return listy;
}

KnihaSVOLTest::KnihaSVOLTest()
{
    tests::useTestFonts();
    RegisterLesOddClasses();
    mTiskarny = std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    // Has to precede the PrinterF() calls below, which take the canvas and page sizes from the
    // recording printer.
    installPrinterSystem(mTiskarny);
    mOddeleni = mLhc.AktualniOddeleniVzdy();
    mOddeleni->SetODD(12);
    mOddeleni->DilecMN()->SetNovyPrvek(QStringLiteral("A"));
    mDilec = mOddeleni->Dilec();
    mDilec->SetDIL(QStringLiteral("A"));
    mVolby.platno = &PrinterF().GetCanvas();
    mVolby.sirka = PrinterF().GetPageHeight();
    mVolby.vyska = int(platform::text::roundHalfEven(1.15 * PrinterF().GetPageWidth()));
    // Neither 0 nor 1, so both left and right pages are printed.
    mVolby.zpusobTisku = 2;
}

KnihaSVOLTest::~KnihaSVOLTest() = default;

TPorost &KnihaSVOLTest::Porost(const QString &por)
{
    mDilec->PorostMN()->SetNovyPrvek(por);
    TPorost *porost = mDilec->AktualniPorost();
    porost->SetPOR(por);
    return *porost;
}

TPorostniSkupina &KnihaSVOLTest::Skupina(TPorost &porost, const QString &psk)
{
    porost.PorostniSkupinaMN()->SetNovyPrvek(psk);
    TPorostniSkupina *skupina = porost.AktualniPorostniSkupina();
    skupina->SetPSK(psk);
    skupina->SetPlocha(2.5);
    return *skupina;
}

// The first two species are SM and BO, which have columns of their own by default; further ones
// are X2, X3 and so on and fall under the remainder. Four species give SM, BO, X2, X3.
TEtaz &KnihaSVOLTest::Etaz(TPorostniSkupina &skupina, const QString &etaz, int dreviny)
{
    skupina.EtazMN()->SetNovyPrvek(etaz);
    TEtaz *novy = skupina.AktualniEtaz();
    novy->SetETAZ(etaz);
    novy->SetPropertyAsString(QStringLiteral("ETAZ_PS"), QStringLiteral("1"));
    novy->SetPropertyAsString(QStringLiteral("ETAZ_PP"), QStringLiteral("1"));
    for (int i = 0; i < dreviny; ++i)
        Drevina(*novy, i < 2 ? QString::fromLatin1(i == 0 ? "SM" : "BO") : QStringLiteral("X%1").arg(i));
    return *novy;
}

TDrevina &KnihaSVOLTest::Drevina(TEtaz &etaz, const QString &zkratka)
{
    auto *drevina = new TDrevina;
    etaz.DrevinaMN()->SetNextElement(drevina);
    drevina->SetDR_ZKR(zkratka);
    return *drevina;
}

TZalesneni &KnihaSVOLTest::Zalesneni(TEtaz &etaz, const QString &drevina, double plocha)
{
    auto *zalesneni = new TZalesneni;
    etaz.ZalesneniMN()->SetNextElement(zalesneni);
    zalesneni->SetZAL_DR(drevina);
    // The property is set as text with a decimal comma: 1.5 becomes "1,5".
    zalesneni->SetPropertyAsString(QStringLiteral("ZAL_P"), QString::number(plocha).replace(u'.', u','));
    return *zalesneni;
}

// All stands share one job and one run, so page numbers continue from stand to stand and the
// returned P shows where they ended. P = 0 asks for the title page.
TBehTiskuSVOL KnihaSVOLTest::Tiskni(const QList<TPorost *> &porosty, qint32 P)
{
    TBehTiskuSVOL beh;
    beh.P = P;
    PrinterF().BeginDoc();
    for (TPorost *porost : porosty)
        TiskPorostuSVOL(*porost, beh, mVolby);
    PrinterF().EndDoc();
    return beh;
}

// Needs at least one earlier job, since last() must not be called on an empty list.
const RecordingDevice &KnihaSVOLTest::Stranky() const
{
    return *mTiskarny->jobs().last()->pages;
}


// Computes the grid in a run of its own, without laying out the stand, so that tests can compare
// recorded positions with its columns.
TMrizkaSVOL KnihaSVOLTest::Mrizka(TPorost &porost) const
{
    TBehTiskuSVOL beh;
    TStrankySVOL strany(porost, beh, mVolby);
    strany.RozmeryStranySVOL();
    return strany.Mrizka();
}
