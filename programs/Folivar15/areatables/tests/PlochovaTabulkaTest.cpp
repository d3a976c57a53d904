/*
 * Prints area tables into a recording printer or preview and checks what was drawn, together with
 * the work-table records and RTF lines produced by the same run. A test builds its compartments
 * first, takes the options from Volby, changes the few that matter and calls Tiskni, which wraps
 * the printing in one job. Listy then returns the sheets of the last job as log lines, and the
 * helpers at the top pick texts, positions and fonts out of them. Expected positions are computed
 * from centimetres with the conversions of the program, so they follow the size of the page.
 * RtfTest instead draws once in its constructor and keeps only the RTF lines.
 */
#include "programs/Folivar15/areatables/PlochovaTabulka.h"
#include "programs/Folivar15/areatables/PoKatastrech.h"
#include "programs/Folivar15/areatables/RichEd.h"

#include "programs/Folivar15/areatables/tests/PlochyTest.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/data/Table.h"
#include "platform/office/Rtf.h"
#include "platform/text/Rounding.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace platform::canvas;

namespace {

/// The lines of a recorded page that are texts: position and text.
struct TText
{
    int x, y;
    QString text;
};

// Keeps the order of drawing. The pattern is anchored at both ends and its last group is greedy,
// so a text with quotes inside comes back whole: text 12,-3 "a"b" gives 12, -3 and a"b.
QList<TText> Texty(const QStringList &log)
{
    static const QRegularExpression radek(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(.*)\"$"));
    QList<TText> texty;
    for (const QString &line : log) {
        const QRegularExpressionMatch m = radek.match(line);
        if (m.hasMatch())
            texty.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)});
    }
    return texty;
}

/// The largest y any text, line or fill of the page reaches.
int NejnizsiY(const QStringList &log)
{
    static const QRegularExpression bod(QStringLiteral("(-?\\d+),(-?\\d+)"));
    int y = 0;
    for (const QString &line : log) {
        if (!line.startsWith(QLatin1String("text ")) && !line.startsWith(QLatin1String("line ")) &&
            !line.startsWith(QLatin1String("fill ")))
            continue;
        // A log line can hold more than one point, so the search goes through every pair and takes
        // the second number. With nothing drawn the result stays 0.
        for (auto m = bod.globalMatch(line); m.hasNext();)
            y = std::max(y, m.next().captured(2).toInt());
    }
    return y;
}

/// Where the first text of exactly that text stands; (-1, -1) without one.
QPoint PolohaTextu(const QStringList &log, const QString &text)
{
    for (const TText &t : Texty(log)) {
        if (t.text == text)
            return {t.x, t.y};
    }
    return {-1, -1};
}

/// The last font line before the first text of exactly that text.
QString PismoPred(const QStringList &log, const QString &text)
{
    // The comparison includes the opening quote, so "Lhota" does not stop at a longer text that
    // merely ends in Lhota. The result is empty when the text is not on the page or no font was
    // set before it.
    QString pismo;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("font ")))
            pismo = line;
        else if (line.startsWith(QLatin1String("text ")) && line.endsWith(u'"' + text + u'"'))
            return pismo;
    }
    return {};
}

// Counts whole texts only: a caption that contains the wanted word among others does not count.
int Pocet(const QStringList &log, const QString &text)
{
    int n = 0;
    for (const TText &t : Texty(log))
        n += t.text == text ? 1 : 0;
    return n;
}

// The heading of a page. Its count shows that a page has exactly one heading, and its x shows
// which margin the page uses.
const QString Titul = QStringLiteral("A. Přehledné sestavení ploch a výměr dle základních jednotek rozdělení lesa");

class PlochovaTabulkaTest : public PlochyTest
{
protected:
    // Runs before a test body or the constructor of RtfTest builds its stands, so the model's own
    // messages are already off by then.
    PlochovaTabulkaTest() { PrepinaceModelu().ZpravyModelu = false; }

    /// Compartment 5 of `porostu` stands, each with groups in three
    /// cadastral areas (the last name takes two rows) and a total: 5 rows.
    TOddeleni &DlouheOddeleni(int porostu)
    {
        // The three areas of a stand add up to 3.5, and every stand has the same rows, so the
        // length of the table grows evenly with `porostu`.
        TOddeleni &oddeleni = Oddeleni(5);
        for (int i = 1; i <= porostu; ++i) {
            Porost(oddeleni, QStringLiteral("A"), QString::number(i),
                   {{'S', "1", 1.0, 700}, {'S', "2", 2.0, 800}, {'S', "3", 0.5, 900}});
        }
        return oddeleni;
    }

    /// The printer's options for the compartment.
    TVolbyPlochoveTabulky Volby(TOddeleni *oddeleni) const
    {
        // The options hold pointers to the compartment and to the printer's canvas, so both must
        // outlive the printing. The page size is read here, so a test that changes the printer
        // must do so before this call. A null compartment serves the unit sum and the bare column
        // layout.
        TVolbyPlochoveTabulky volby;
        volby.oddeleni = oddeleni;
        volby.platno = &PrinterF().GetCanvas();
        volby.sirkaStranky = PrinterF().GetPageWidth();
        volby.vyskaStranky = PrinterF().GetPageHeight();
        volby.pismo = QStringLiteral("Arial");
        return volby;
    }

    /// Prints in a job of its own; the page counter after it.
    qint32 Tiskni(const TVolbyPlochoveTabulky &volby)
    {
        // The counter starts at 0, so the returned value is the number of pages laid out,
        // including those a page mode does not output.
        qint32 strana = 0;
        PrinterF().BeginDoc();
        TiskniPlochovouTabulku(volby, strana);
        PrinterF().EndDoc();
        return strana;
    }

    /// The sheets of the last job without a blank last one.
    [[nodiscard]] QList<QStringList> Listy() const
    {
        // Needs at least one job. Only sheets without text at the end are dropped; an empty one
        // between others stays in the list and shifts nothing.
        const RecordingDevice &stranky = *mTiskarny->jobs().last()->pages;
        QList<QStringList> listy;
        for (int i = 0; i < stranky.pageCount(); ++i)
            listy.append(stranky.pageLog(i));
        while (!listy.isEmpty() && Texty(listy.last()).isEmpty())
            listy.removeLast();
        return listy;
    }

    // The lowest y a row may reach: 95 % of the page height, rounded half to even.
    [[nodiscard]] int Dole() const { return int(platform::text::roundHalfEven(0.95 * PrinterF().GetPageHeight())); }
};

TEST_F(PlochovaTabulkaTest, ColumnsOfBothPageSides)
{
    // The columns depend on the page width and the options alone, so no compartment is needed.
    TVolbyPlochoveTabulky volby = Volby(nullptr);
    const int w = volby.sirkaStranky;
    for (const bool porost : {false, true}) {
        volby.tisknoutPorost = porost;
        for (const bool prava : {false, true}) {
            const auto x = SloupcePlochoveTabulky(volby, prava);
            // A right-hand page starts at 2.0 cm and a left-hand one at 0.9 cm.
            const double okraj = prava ? 2.0 : 0.9;
            EXPECT_EQ(x[0], CmNaSirku(w, okraj)) << prava;
            EXPECT_EQ(x[5], CmNaSirku(w, okraj + 3.3)) << "columns 1 to 5 span 3.3 cm, stand column " << porost;
            // Without the stand column its two edges coincide, which gives it no width; the span
            // from x[0] to x[5] stays 3.3 cm either way.
            EXPECT_EQ(x[3] == x[2], !porost);
            EXPECT_GT(x[27], x[26]);
        }
    }
    volby.majitelVKazdemRadku = true;
    const auto x = SloupcePlochoveTabulky(volby, false);
    EXPECT_EQ(x[27], x[26]) << "no column of land outside PUPFL with the owner column";
    // The owner column takes 1.55 cm before x[5], which moves that edge from 4.2 to 5.75 cm on a
    // left-hand page.
    EXPECT_EQ(x[5], CmNaSirku(w, 0.9 + 3.3 + 1.55));
}

TEST_F(PlochovaTabulkaTest, RowsNeverReachBelowTheBottomAndEveryPageHasItsHeading)
{
    // 14 stands of 5 rows are 70 rows; at 0.5 cm a row that is 35 cm, enough to run over several
    // pages.
    TOddeleni &oddeleni = DlouheOddeleni(14);
    TVolbyPlochoveTabulky volby = Volby(&oddeleni);
    volby.rezimStran = 0;
    const qint32 strany = Tiskni(volby);
    const QList<QStringList> listy = Listy();
    ASSERT_GE(listy.size(), 3);
    EXPECT_EQ(strany, listy.size());
    for (qsizetype i = 0; i < listy.size(); ++i) {
        EXPECT_LE(NejnizsiY(listy[i]), Dole()) << "page " << i + 1;
        EXPECT_EQ(Pocet(listy[i], Titul), 1) << "page " << i + 1;
        // Lhota is in a stand's first row and Horní Ves in its second, so unequal counts on a page
        // would mean a stand cut between them.
        EXPECT_EQ(Pocet(listy[i], QStringLiteral("Lhota")), Pocet(listy[i], QStringLiteral("Horní Ves")))
            << "a stand that does not fit moves whole: page " << i + 1;
        EXPECT_EQ(PolohaTextu(listy[i], Titul).x(), CmNaSirku(volby.sirkaStranky, 0.9)) << "mode 0: left pages";
    }
    const QStringList &posledni = listy.last();
    EXPECT_EQ(Pocet(posledni, QStringLiteral("Celkem za oddělení : ")), 1);
    EXPECT_GE(Pocet(posledni, QStringLiteral("Lhota")), 1) << "the total stays with the last stand";
}

TEST_F(PlochovaTabulkaTest, PageModesDecideSidesAndOutput)
{
    TOddeleni &oddeleni = DlouheOddeleni(30);
    TVolbyPlochoveTabulky volby = Volby(&oddeleni);
    volby.rezimStran = 0;
    // The run in mode 0 outputs every page and serves as the pattern for the other modes.
    const qint32 vse = Tiskni(volby);
    const QList<QStringList> vsechny = Listy();
    ASSERT_GE(vse, 5);

    volby.rezimStran = 1;
    EXPECT_EQ(Tiskni(volby), vse) << "skipped pages keep their numbers";
    const QList<QStringList> sude = Listy();
    // Whole division suits an odd count too: of 7 pages, 2, 4 and 6 are output, which is 3 sheets.
    ASSERT_EQ(sude.size(), vse / 2) << "pages 1, 3, 5 ... laid out, not output";
    // Both lists count from 0, so sheet 0 is compared with vsechny[1], which is page 2. The even
    // pages look the same in both modes, margin included.
    for (qsizetype i = 0; i < sude.size(); ++i)
        EXPECT_EQ(sude[i], vsechny[2 * i + 1]) << "sheet " << i + 1 << " is page " << 2 * i + 2;

    // Mode 3 outputs every page but changes the margin: odd pages are right-hand ones, even pages
    // left-hand ones.
    volby.rezimStran = 3;
    Tiskni(volby);
    const QList<QStringList> oboustranne = Listy();
    ASSERT_EQ(oboustranne.size(), vse);
    EXPECT_EQ(PolohaTextu(oboustranne[0], Titul).x(), CmNaSirku(volby.sirkaStranky, 2.0)) << "page 1 is right";
    EXPECT_EQ(PolohaTextu(oboustranne[1], Titul).x(), CmNaSirku(volby.sirkaStranky, 0.9));
}

TEST_F(PlochovaTabulkaTest, SmallAreasAndZeroAreas)
{
    TOddeleni &oddeleni = Oddeleni(3);
    // One plot of exactly zero and one too small to show at two decimals, so the two ways of
    // treating a zero can be told apart.
    Porost(oddeleni, QStringLiteral("A"), QStringLiteral("1"), {{'S', "1", 0.0, 700}, {'B', "1", 0.0001, 700, 5, "RP"}});
    TVolbyPlochoveTabulky volby = Volby(&oddeleni);
    Tiskni(volby);
    const QStringList stranka = Listy().first();
    const auto x = SloupcePlochoveTabulky(volby, true);
    int vSloupciRP = 0;
    for (const TText &t : Texty(stranka)) {
        // Only texts below 5.3 cm count, which leaves out the page heading and the column
        // captions. The range from x[7] to x[8] is the RP column.
        if (t.y > CmNaVysku(volby.vyskaStranky, 1.8 + 3.5) && t.x >= x[7] && t.x < x[8])
            ++vSloupciRP;
    }
    EXPECT_EQ(vSloupciRP, 0) << "0.0001 ha leaves the land-use cell empty";
    EXPECT_GE(Pocet(stranka, QStringLiteral("0,00")), 2) << "a cadastral row of 0 shows its area";
}

TEST_F(PlochovaTabulkaTest, GermanShowsTheCzechCaptionsAndTheFontIsTurnedBack)
{
    TOddeleni &oddeleni = DlouheOddeleni(1);
    TVolbyPlochoveTabulky volby = Volby(&oddeleni);
    volby.jazyk = 1;
    Tiskni(volby);
    const QStringList stranka = Listy().first();
    EXPECT_EQ(Pocet(stranka, Titul), 1);
    EXPECT_EQ(Pocet(stranka, QStringLiteral("Celkem za oddělení : ")), 1);
    // Captions drawn at an angle have "turned" in their font line. The texts checked here are
    // level ones, so the font must have been turned back before them.
    EXPECT_FALSE(PismoPred(stranka, QStringLiteral("Katastrální")).contains(u"turned"));
    EXPECT_FALSE(PismoPred(stranka, QStringLiteral("Lhota")).contains(u"turned"));

    // The same options are printed again as a second job, and Listy looks at the last one.
    volby.jazyk = 2;
    Tiskni(volby);
    EXPECT_EQ(Pocet(Listy().first(), QStringLiteral("A. Register of stand area")), 1);
    EXPECT_EQ(Pocet(Listy().first(), QStringLiteral("RP")), 0) << "no codes in English";
}

TEST_F(PlochovaTabulkaTest, OutputRecordsWithAndWithoutTheOwnerColumn)
{
    TOddeleni &oddeleni = Oddeleni(4);
    Porost(oddeleni, QStringLiteral("B"), QStringLiteral("2"),
           {{'S', "1", 1.5, 700}, {'J', "1", 0.2, 700, 5, "VP"}, {'O', "3", 0.4, 800}}, QStringLiteral("2"));
    // The owner column and the column of land outside PUPFL exclude each other, so the work table
    // ends in MAJIT or in OST_PUD.
    for (const bool majitel : {false, true}) {
        QStringList pole = {"I:ODD", "S:por", "S:bzl,jp", "S:ost", "S:KU"};
        auto definice = Pole(pole);
        for (const char *nazev : {"POR_PUD", "RP", "NC", "SK", "LS", "SP", "PE", "OP", "SS", "MA", "KA", "DB", "ZC",
                                  "VP", "HP", "ZP", "NP", "DJ", "PUPFL"})
            definice.append({QString::fromLatin1(nazev), platform::data::FieldType::Float, 0, 0});
        definice.append({QStringLiteral("KTG"), platform::data::FieldType::String, 20, 0});
        if (majitel)
            definice.append({QStringLiteral("MAJIT"), platform::data::FieldType::String, 80, 0});
        else
            definice.append({QStringLiteral("OST_PUD"), platform::data::FieldType::Float, 0, 0});
        auto tabulka = platform::data::Table::createInMemory(QStringLiteral("ploTab"), definice, 0);
        TVolbyPlochoveTabulky volby = Volby(&oddeleni);
        // The records are written in the course of the printing, so the table must exist with its
        // fields before Tiskni is called.
        volby.vystup = tabulka.get();
        volby.majitelVKazdemRadku = majitel;
        Tiskni(volby);
        QStringList radky;
        for (tabulka->first(); !tabulka->eof(); tabulka->next()) {
            QStringList bunky;
            for (const char *nazev : {"ODD", "por", "bzl,jp", "ost", "KU", "POR_PUD", "VP", "PUPFL"})
                bunky.append(tabulka->value(QString::fromLatin1(nazev)).toString());
            bunky.append(tabulka->value(majitel ? QStringLiteral("MAJIT") : QStringLiteral("OST_PUD")).toString());
            radky.append(bunky.join(u'|'));
        }
        // A record joins ODD, por, bzl,jp, ost, KU, POR_PUD, VP, PUPFL and the last field. The S
        // plot gives 1.5, the VP plot 0.2, and the stand's record adds them to 1.7 of PUPFL; the
        // compartment's record repeats this as "celkem". With the owner column the 0.4 outside
        // PUPFL has neither a record nor a sum, so four records remain of five.
        const QStringList ocekavane =
            majitel ? QStringList{"4|B 2|||Lhota|1.5||1.5|2", "||1||Lhota||0.2|0.2|2", "4|B 2||||1.5|0.2|1.7|2",
                                  "4|celkem||||1.5|0.2|1.7|"}
                    : QStringList{"4|B 2|||Lhota|1.5||1.5|", "||1||Lhota||0.2|0.2|", "|||3|Horní Ves||||0.4",
                                  "4|B 2||||1.5|0.2|1.7|0.4", "4|celkem||||1.5|0.2|1.7|0.4"};
        EXPECT_EQ(radky, ocekavane) << "owner column " << majitel;
    }
}

// The cells are read by name: a name the element's class does not publish
// raises. Every combination of the owner and stand options, in each
// language, for a compartment with every kind of plot, for the unit sum and
// for both summaries, reads only published names.
TEST_F(PlochovaTabulkaTest, EveryOptionReadsOnlyNamesTheElementsPublish)
{
    TOddeleni &oddeleni = Oddeleni(6);
    // SK is a known use code and XX an unknown one, so both ways of placing an area are taken, as
    // well as the one for land outside PUPFL.
    Porost(oddeleni, QStringLiteral("A"), QStringLiteral("1"),
           {{'S', "1", 1.0, 700}, {'S', "2", 0.5, 800}, {'B', "1", 0.2, 700, 5, "SK"}, {'J', "1", 0.1, 800, 7, "XX"},
            {'O', "1", 0.3, 700}});
    for (const int jazyk : {0, 1, 2}) {
        // The four lowest bits stand for the four check-box options, so 0 to 15 covers every
        // combination. For example, 5 prints the stand column and the owner in every row.
        for (int volba = 0; volba < 16; ++volba) {
            TVolbyPlochoveTabulky volby = Volby(&oddeleni);
            volby.jazyk = jazyk;
            volby.tisknoutPorost = volba & 1;
            volby.tisknoutMajitele = volba & 2;
            volby.majitelVKazdemRadku = volba & 4;
            volby.majiteleJenCislem = volba & 8;
            EXPECT_NO_THROW(Tiskni(volby)) << "language " << jazyk << " options " << volba;
            // The unit sum is asked for by the flag together with a null compartment; it then
            // reads oddeleniCelku instead.
            volby.oddeleni = nullptr;
            volby.souhrnZaCelek = true;
            volby.oddeleniCelku = Celek();
            EXPECT_NO_THROW(Tiskni(volby)) << "unit sum, language " << jazyk << " options " << volba;
        }
        TVolbyPoKatastrech souhrn;
        souhrn.oddeleni = Celek();
        souhrn.platno = &PrinterF().GetCanvas();
        souhrn.sirkaStranky = PrinterF().GetPageWidth();
        souhrn.vyskaStranky = PrinterF().GetPageHeight();
        souhrn.jazyk = jazyk;
        // Both summaries take the same options, so one loop serves them, each in a job of its own.
        for (void (*tisk)(const TVolbyPoKatastrech &) : {&TiskniPoKatastrech, &TiskniPodleKategoriiParcel}) {
            PrinterF().BeginDoc();
            EXPECT_NO_THROW(tisk(souhrn)) << "summary, language " << jazyk;
            PrinterF().EndDoc();
        }
    }
}

// The owner stands on the first cadastral row only: a name too long for its
// cell makes that row two rows high, not the rows after it.
TEST_F(PlochovaTabulkaTest, OnlyTheRowWithTheOwnerGrowsForALongOwnersName)
{
    const platform::data::FieldDefs majitele = {{QStringLiteral("MAJ_KOD"), platform::data::FieldType::String, 20, 0},
                                                {QStringLiteral("MAJ_NAZ"), platform::data::FieldType::String, 80, 0}};
    // The table of owners is replaced before the printing, which looks up the name for the stand's
    // owner code 3 in it.
    mCiselnik.Tabulka(TCiselnikTab::tb_Majetky,
                      PametovaTabulka(majitele, {{"3", QStringLiteral("Lesní družstvo obcí Horní Ves a Dlouhá Lhota")}}, 1));
    TOddeleni &oddeleni = Oddeleni(7);
    Porost(oddeleni, QStringLiteral("A"), QStringLiteral("1"),
           {{'S', "1", 1.5, 700}, {'S', "2", 2.0, 800}, {'S', "3", 0.25, 900}}, QStringLiteral("3"));
    TVolbyPlochoveTabulky volby = Volby(&oddeleni);
    volby.majitelVKazdemRadku = true;
    Tiskni(volby);
    // The areas of the rows stand at each row's text top.
    const QStringList stranka = Listy().first();
    const int r = CmNaVysku(volby.vyskaStranky, 0.5);
    // The areas differ from each other and from their sum, 1.5 + 2.0 + 0.25 = 3.75, so each text
    // identifies one row. An area shown in two columns of a row has the same y in both.
    const int prvni = PolohaTextu(stranka, QStringLiteral("1,50")).y();
    const int druhy = PolohaTextu(stranka, QStringLiteral("2,00")).y();
    const int treti = PolohaTextu(stranka, QStringLiteral("0,25")).y();
    const int soucet = PolohaTextu(stranka, QStringLiteral("3,75")).y();
    ASSERT_GT(prvni, 0);
    EXPECT_EQ(druhy - prvni, 2 * r) << "the owner's row";
    EXPECT_EQ(treti - druhy, r) << "a cadastral row without the owner";
    // The two-row height here comes from the name of area 900, not from the owner.
    EXPECT_EQ(soucet - treti, 2 * r) << "the long cadastral name's row";
}

TEST_F(PlochovaTabulkaTest, TheUnitSumOfNothingIsAHeadingAndABandOfZeros)
{
    TVolbyPlochoveTabulky volby = Volby(nullptr);
    // No compartments are given at all, and still one page with its closing band is printed.
    volby.souhrnZaCelek = true;
    volby.tisknoutMajitele = true;
    EXPECT_EQ(Tiskni(volby), 1);
    const QStringList stranka = Listy().first();
    EXPECT_EQ(Pocet(stranka, QStringLiteral(" Sumář ")), 1);
    EXPECT_EQ(Pocet(stranka, QStringLiteral("Celkem za celek : ")), 1);
    EXPECT_EQ(Pocet(stranka, QStringLiteral("Majitel:  ")), 1);
    // Exactly two: the other area cells of the band stay empty when their sum is zero.
    EXPECT_EQ(Pocet(stranka, QStringLiteral("0,00")), 2) << "wooded land and PUPFL";
}

TEST_F(PlochovaTabulkaTest, TheUnitSumOfTheCompartments)
{
    Porost(Oddeleni(1), QStringLiteral("A"), QStringLiteral("1"), {{'S', "1", 1.25, 700}, {'B', "1", 0.5, 700, 5, "SK"}});
    Porost(Oddeleni(2), QStringLiteral("A"), QStringLiteral("1"), {{'S', "1", 2.0, 800}, {'O', "1", 0.3, 800}});
    TVolbyPlochoveTabulky volby = Volby(nullptr);
    volby.souhrnZaCelek = true;
    volby.oddeleniCelku = Celek();
    platform::office::RtfLines rtf;
    // The RTF lines are collected in the same run that draws the page, so one call gives both
    // results to compare.
    volby.richEdit = &rtf;
    Tiskni(volby);
    const QStringList stranka = Listy().first();
    // Wooded land is 1.25 + 2.0 = 3.25, and with the 0.50 of SK the PUPFL is 3.75. The 0.30
    // outside PUPFL has its own column.
    for (const char *plocha : {"3,25", "3,75", "0,50", "0,30"})
        EXPECT_EQ(Pocet(stranka, QString::fromLatin1(plocha)), 1) << plocha;
    EXPECT_EQ(rtf.lines().last().text.toStdString(),
              std::string("\t\t\tCelkem za celé LHC: \t3,25\t\t\t0,50\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t3,75\t\t0,30"));
}

TEST_F(PlochovaTabulkaTest, ThePreviewKeepsEveryPageWhole)
{
    TOddeleni &oddeleni = DlouheOddeleni(14);
    TFPTCanvas nahled(1920, 1080, 96);
    TVolbyPlochoveTabulky volby = Volby(&oddeleni);
    // Turns the options from the printer to the picture and its size, so it has to come after
    // Volby, which sets the printer's.
    nahled.Nastav(volby);
    qint32 strana = 0;
    TiskniPlochovouTabulku(volby, strana);
    const RecordingDevice &stranky = nahled.Obrazek().recording();
    // Equal counts also mean that the preview has no blank page at its end, which Listy would hide
    // for a printer.
    ASSERT_EQ(stranky.pageCount(), strana);
    ASSERT_GE(strana, 3);
    for (int i = 0; i < stranky.pageCount(); ++i) {
        EXPECT_LE(NejnizsiY(stranky.pageLog(i)), 1080) << "within the screen height: page " << i + 1;
        EXPECT_EQ(Pocet(stranky.pageLog(i), Titul), 1);
    }
    EXPECT_EQ(mTiskarny->jobs().size(), 0) << "nothing reaches the printer";
}

TEST_F(PlochovaTabulkaTest, APdfFileHasTheSheets)
{
    TOddeleni &oddeleni = DlouheOddeleni(14);
    QTemporaryDir slozka;
    platform::ui::PrintSetup pdf;
    pdf.printerName = QStringLiteral("Laser");
    pdf.outputFile = slozka.filePath(QStringLiteral("plochy.pdf"));
    pdf.landscape = true;
    // The printer has to be chosen before BeginDoc, since the job goes to the file named in this
    // setup.
    PrinterF().SetPrinter(QStringLiteral("PDF"), {}, {}, pdf);
    qint32 strana = 0;
    PrinterF().BeginDoc();
    TiskniOddeleniNaTiskarnu(oddeleni, strana, true, true, QStringLiteral("Arial"), false, false, 0, 1.0, 1.0, 0);
    PrinterF().EndDoc();
    QFile soubor(pdf.outputFile);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the compressed parts of the file cannot upset
    // the search.
    const QString obsah = QString::fromLatin1(soubor.readAll());
    EXPECT_TRUE(obsah.startsWith(QLatin1String("%PDF")));
    // Counts the page objects only. The page tree's /Pages has an s after the word and does not
    // match.
    EXPECT_EQ(int(obsah.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)")))), strana);
}

// ---- RTF ----

/// Compartment 8: stand 1 with two cadastral areas, non-forest land of a
/// known and an unknown use code, other land likewise, land outside PUPFL;
/// stand 2 without stand groups, with one non-forest plot.
class RtfTest : public PlochovaTabulkaTest
{
protected:
    // The table is drawn into a preview that ends with the constructor; what the tests use is the
    // RTF text left in mRtf. The options get the preview first and the RTF target after it.
    RtfTest()
    {
        TOddeleni &oddeleni = Oddeleni(8);
        Porost(oddeleni, QStringLiteral("A"), QStringLiteral("1"),
               {{'S', "1", 1.5, 700},
                {'S', "2", 0.75, 800},
                {'B', "1", 0.3, 700, 5, "RP"},
                {'B', "2", 0.1, 700, 5, "XX"},
                {'J', "1", 0.2, 800, 5, "ZC"},
                {'J', "2", 0.05, 800, 5, "YY"},
                {'O', "1", 0.4, 800}});
        Porost(oddeleni, QStringLiteral("A"), QStringLiteral("2"), {{'B', "1", 0.2, 700, 5, "DB"}});
        TVolbyPlochoveTabulky volby = Volby(&oddeleni);
        TFPTCanvas nahled(1920, 1080, 96);
        nahled.Nastav(volby);
        volby.richEdit = &mRtf;
        qint32 strana = 0;
        TiskniPlochovouTabulku(volby, strana);
    }

    // The bare text of the lines, without tab stops or other format, so that they can be compared
    // as strings.
    [[nodiscard]] QStringList Radky() const
    {
        QStringList radky;
        for (const platform::office::RtfLine &radek : mRtf.lines())
            radky.append(radek.text);
        return radky;
    }

    platform::office::RtfLines mRtf;
};

TEST_F(RtfTest, LinesOfATwoStandCompartment)
{
    const QStringList radky = Radky();
    ASSERT_GE(radky.size(), 3);
    EXPECT_EQ(mRtf.lines().first().tabStops.size(), 27);
    EXPECT_EQ(radky[2], QStringLiteral("Odd\tDil\tPor\tBzl,JP\tOst\tK.U.\tPor.P.\tRP\tNC\tSK\tLS\tSP\tPE\tOP\tSS\tMA\tKA"
                                       "\tDB\tZC\tVP\tHP\tZP\tNP\tDJ\tPUPFL\tKTG\tOst"));
    EXPECT_EQ(radky.count(QString(693, u'-')), 2) << "after every stand total, also one without cadastral rows";
    EXPECT_EQ(radky[3], QStringLiteral("8\tA\t1\t\t\t700\t1,50\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t1,50\t"));
    // A known use code: the area stands in its own column, RP, and again under PUPFL.
    EXPECT_EQ(radky[5], QStringLiteral("\t\t\t1\t\t700\t\t0,30\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t0,30\t\t"));
    EXPECT_EQ(radky[6], QStringLiteral("\t\t\t2\t\t700\t\t\t\t\t\t\t0,10\t\t"))
        << "an unknown non-forest code: the cells stand 12 further left";
    EXPECT_EQ(radky[8], QStringLiteral("\t\t\t2\t\t800\t\t\t\t\t\t\t\t\t\t\t\t\t0,05\t\t"))
        << "an unknown other-land code: 6 further left";
    EXPECT_EQ(radky[9], QStringLiteral("\t\t\t\t1\t800\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t0,40"));
    // The lines above check the text; the comparison with the stored file also covers the format
    // of the whole document.
    PorovnejSeZlatym(mRtf.toRtf(), QStringLiteral("Odd8.rtf"));
}

TEST_F(RtfTest, SavedFileReadsBackAndLibreOfficeShowsItsLines)
{
    QTemporaryDir slozka;
    // Neither data nor RTF exists yet under the temporary folder, so saving must make both.
    const QString cesta = slozka.filePath(QStringLiteral("data/RTF/Odd8.rtf"));
    ASSERT_TRUE(UlozRichEditDoSouboru(mRtf, cesta));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QList<platform::office::RtfRun> text = platform::office::readRtf(soubor.readAll());
    // The text has one format throughout, so it reads back as a single run. Only as many lines as
    // were written are compared, which leaves out whatever follows the last line break.
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text.first().text.split(u'\n').mid(0, Radky().size()), Radky());

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The check of the written file is already done at this point, so a machine without
    // LibreOffice skips only the conversion.
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QProcess prevod;
    // A profile inside the temporary folder keeps the conversion apart from the user's settings
    // and from an instance already running.
    prevod.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(slozka.filePath(QStringLiteral("profil"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), slozka.path(), cesta});
    // Up to three minutes, since a start with a new profile can be slow.
    ASSERT_TRUE(prevod.waitForFinished(180000));
    QFile txt(slozka.filePath(QStringLiteral("Odd8.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly)) << prevod.readAllStandardError().constData();
    const QString obsah = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(obsah.contains(Radky()[2])) << obsah.toStdString();
    EXPECT_EQ(obsah.count(QString(693, u'-')), 2);
    EXPECT_TRUE(obsah.contains(QStringLiteral("Celkem za oddělení : ")));
}

TEST_F(RtfTest, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir slozka;
    // A plain file that already has the folder's name makes it impossible to create the folder.
    QFile prekazka(slozka.filePath(QStringLiteral("RTF")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    EXPECT_FALSE(UlozRichEditDoSouboru(mRtf, slozka.filePath(QStringLiteral("RTF/Odd8.rtf"))));
    // One message, and it names the folder that could not be made, not the file to be saved.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není vytvořen adresář ") + slozka.filePath(QStringLiteral("RTF"))});
}

} // namespace
