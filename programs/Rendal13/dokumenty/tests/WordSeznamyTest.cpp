// The Word lists 8 to 15: the copies per group, the rows, the totals and a
// stop.

#include "programs/Rendal13/dokumenty/WordSeznamy.h"

#include "programs/Rendal13/dokumenty/tests/SeznamyWordu.h"

#include <QDir>

namespace {

using platform::canvas::ReportRows;

// Writes documents 8 to 15 from tables made in memory and checks the saved files through their
// tables, their text and, where the format matters, their XML. Lists 8 to 11 repeat the template's
// table for each group, with a page break between the copies and two rows per record. Lists 12 to
// 15 keep one table, pick the rows by afforestation kind and put the total into a second table.
// Each family is also written from input without matching rows, and the stops check what an
// interrupted list still contains.
const QStringList PoleMelDr{"OKRES", "LHC_NAZ", "Platnost", "Okr_nazev", "Odd",      "Dil",     "Por", "Skup",
                            "Etaz",  "ETAZ_PS", "HS",       "LT",        "MZD",      "MZDDleHS", "Poznamka"};

QVariantList MelDr(const char *okres, const char *odd, double mzd, double dleHS)
{
    // The authority's name is derived from its code, and the remark from the compartment, so a
    // cell read back tells which record it came from.
    return {okres, "Zkušební", "2020-2029", QStringLiteral("Úřad %1").arg(okres), odd, "a", "1", "1", "1",
            1.5,   "01",       "3K",      mzd,       dleHS, QStringLiteral("Pozn. %1").arg(odd)};
}

// Four forest authorities in key order, the first with an empty code; per
// compartment: short of the share (1, 2, 6, 8), over it (3, 7), or equal once
// both are rounded (4, and 5 with 19.6 against 20).
ReportRows TBMelDr1()
{
    return {PoleMelDr,
            {MelDr("", "1", 20, 25), MelDr("3702", "2", 20, 25), MelDr("3702", "3", 30, 25),
             MelDr("3702", "4", 25, 25), MelDr("3702", "5", 19.6, 20), MelDr("3702", "6", 10, 25),
             MelDr("3703", "7", 40, 30), MelDr("3704", "8", 0, 10)}};
}

// Column 1 of the rows of the pairs of every copy, copy by copy.
QList<QStringList> OddeleniKopii(const platform::office::WordDocument &d, int prvni)
{
    QList<QStringList> kopie;
    for (int t = 1; t <= d.tableCount(); ++t) {
        QStringList odd;
        // A record takes two rows, and the compartment stands in the first of them. `prvni` is the
        // first row below the heading, 6 in the species share lists and 5 in the felling
        // deviations.
        for (int r = prvni; r <= d.rowCount(t); r += 2)
            odd << d.cellText(t, r, 1);
        kopie << odd;
    }
    return kopie;
}

using WordSeznamy = SeznamyWordu;

TEST_F(WordSeznamy, SpeciesShareListsGiveACopyPerAuthorityAndSplitTheRowsByTheRoundedShares)
{
    const ReportRows radky = TBMelDr1();
    ZapisSestavuMZD(mKontext, radky, false, &mPrubeh);
    // The same rows give document 8 for the shares not reached and document 9 for those exceeded.
    ZapisSestavuMZD(mKontext, radky, true, nullptr);

    const auto kratke = Dokument(8);
    // The authority 3703 has no copy here, as its one compartment is over the share. A copy is
    // opened by a row taken, not by a code read.
    EXPECT_EQ(OddeleniKopii(*kratke, 6), (QList<QStringList>{{"1"}, {"2", "6"}, {"8"}}))
        << "an empty first code opens a copy too; 4 and 5 are equal shares";
    EXPECT_EQ(ZlomyStranky(8), 2) << "before the second and third copies";
    EXPECT_EQ(kratke->cellText(2, 1, 1), QStringLiteral("Zkušební"));
    EXPECT_EQ(kratke->cellText(2, 1, 3), QStringLiteral("2020-2029"));
    EXPECT_EQ(kratke->cellText(2, 1, 5), QStringLiteral("Úřad 3702"));
    EXPECT_TRUE(kratke->cellText(2, 2, 1).contains(u"nebyl dodržen")) << "the template's title";
    // Compartment 6 is the second record of the second copy, so it stands in rows 8 and 9, with
    // the remark in the lower one. Column 9 is the prescribed share and column 10 the actual one,
    // here 25 and 10.
    const QStringList druha{kratke->cellText(2, 8, 2), kratke->cellText(2, 8, 5), kratke->cellText(2, 8, 6),
                            kratke->cellText(2, 8, 7), kratke->cellText(2, 8, 8), kratke->cellText(2, 8, 9),
                            kratke->cellText(2, 8, 10), kratke->cellText(2, 9, 2)};
    EXPECT_EQ(druha, (QStringList{"a", "1", "      1,50", "01", "3K", "25", "10", "Pozn. 6"}));
    EXPECT_EQ(mPrubeh.mTexty.value(1), QStringLiteral("Zapisuji sestavu 8. Záznam č.:1 / 8"))
        << "the rows read before the one taken";
    EXPECT_EQ(mPrubeh.mTexty.size(), 4) << "only the rows taken are shown";

    const auto prekrocene = Dokument(9);
    EXPECT_EQ(OddeleniKopii(*prekrocene, 6), (QList<QStringList>{{"3"}, {"7"}}));
    EXPECT_EQ(ZlomyStranky(9), 1);
    // The title of list 9 differs from the one the template carries for list 8, so the writer has
    // to put it in.
    EXPECT_EQ(prekrocene->cellText(1, 2, 1),
              QStringLiteral("Seznam jednotek rozdělení lesa ve kterých byl překročen podíl\nmel. a zpev. dřevin dle "
                             "přílohy č.3 vyhlášky č.83/1996 Sb.\n"));
    EXPECT_EQ(prekrocene->cellText(1, 6, 10), QStringLiteral("30"));
}

// In a run the lists show their rows in the run's window, which is gone
// after it.
TEST_F(WordSeznamy, InARunTheListsShowTheirRowsInTheRunsProgressWindow)
{
    mKontext.KodLHC = QStringLiteral("512007");
    mKontext.NazevLHC = QStringLiteral("Zkušební");
    mKontext.PlatnostOd = QStringLiteral("2020");
    mKontext.PlatnostDo = QStringLiteral("2029");
    // The run gets a TABULKA1.DB in its work folder, for which an empty file is enough here.
    QFile tabulka1(mKontext.PracovniSoubor(QStringLiteral("TABULKA1.DB")));
    ASSERT_TRUE(tabulka1.open(QIODevice::WriteOnly));
    TDokumentyWord dokumenty(mKontext);
    const ReportRows radky = TBMelDr1();
    for (const bool prekroceno : {false, true})
        dokumenty.Registruj(prekroceno ? 9 : 8, [&, prekroceno] {
            // The progress window is asked for when the writer runs, because outside a run there
            // is none, as the null checked at the end shows. The loop variable is captured by
            // value, as it is gone by the time the run calls the writer.
            ZapisSestavuMZD(mKontext, radky, prekroceno, dokumenty.Prubeh());
        });
    dokumenty.VytvorDokumenty(TNastaveniWordu());
    // The first text of each list names the list alone, the others count the rows read before the
    // one taken. List 8 takes the rows at 0, 1, 5 and 7 of the eight, list 9 those at 2 and 6.
    EXPECT_EQ(mUi->texts({platform::ui::ScriptedInteraction::Kind::ProgressText}),
              (QStringList{"Zapisuji sestavu 8.", "Zapisuji sestavu 8. Záznam č.:0 / 8",
                           "Zapisuji sestavu 8. Záznam č.:1 / 8", "Zapisuji sestavu 8. Záznam č.:5 / 8",
                           "Zapisuji sestavu 8. Záznam č.:7 / 8", "Zapisuji sestavu 9.",
                           "Zapisuji sestavu 9. Záznam č.:2 / 8", "Zapisuji sestavu 9. Záznam č.:6 / 8"}));
    EXPECT_EQ(dokumenty.Prubeh(), nullptr);
    EXPECT_EQ(Dokument(9)->tableCount(), 2);
}

TEST_F(WordSeznamy, ListsWithoutARowTakenOrWithoutRowsAreEmptySavedDocuments)
{
    // The one row has equal shares and is not taken, while the second list gets a table without
    // even its fields. Both still have to leave a file, with neither a table nor text from the
    // template in it.
    ZapisSestavuMZD(mKontext, Radky(PoleMelDr, {MelDr("3702", "4", 25, 25)}), false, nullptr);
    ZapisSestavuDuvTO(mKontext, ReportRows(), false, nullptr);
    for (const int polozka : {8, 10}) {
        const auto d = Dokument(polozka);
        EXPECT_EQ(d->tableCount(), 0) << polozka;
        EXPECT_EQ(d->text(), QString()) << polozka;
    }
}

TEST_F(WordSeznamy, AStoppedListEndsAfterTheRowAndIsSavedMarkedUnfinished)
{
    TZastavovaciPrubeh prubeh(2);
    ZapisSestavuMZD(mKontext, TBMelDr1(), false, &prubeh);
    const auto d = Dokument(8);
    // The stop at 2 comes with compartment 2, the second row taken. Compartment 6 of the same
    // authority and the copy for 3704 are not written any more.
    EXPECT_EQ(OddeleniKopii(*d, 6), (QList<QStringList>{{"1"}, {"2"}}));
    EXPECT_TRUE(d->text().endsWith(QStringLiteral("Sestava je nedokončená.\n")));
}

const QStringList PoleDuvTO{"Paragraf", "Okr_nazev", "LHC_NAZ", "Platnost", "Odd",     "Dil",     "Por",
                            "Skup",     "Etaz",      "HS",      "VEK",      "DuvTO",   "PlochTO", "Poznamka"};

ReportRows TBDuvTO()
{
    // The provision is the key of the copies. The area varies and the reason carries the
    // compartment, so both can be traced to their record.
    const auto radek = [](const char *paragraf, const char *odd, double plocha) {
        return QVariantList{paragraf, "Úřad A", "Zkušební", "2020-2029", odd, "b", "2", "1", "1", "23", "95",
                            "4",      plocha,   QStringLiteral("Důvod %1").arg(odd)};
    };
    return {PoleDuvTO,
            {radek("§31 odstavec 2", "1", 2), radek("§31 odstavec 2", "2", 0.25), radek("§33 odstavec 4", "3", 1)}};
}

TEST_F(WordSeznamy, FellingDeviationsGiveACopyPerProvisionWithItsTitle)
{
    ZapisSestavuDuvTO(mKontext, TBDuvTO(), false, &mPrubeh);
    const auto d = Dokument(10);
    ASSERT_EQ(d->tableCount(), 2);
    EXPECT_EQ(ZlomyStranky(10), 1);
    // The template's title already names §33 odstavec 4, so the first copy must have the provision
    // replaced and the second must equal the template. The replacement changes the string in
    // place, hence the copy in `prvni`.
    const QString sablona = platform::office::WordDocument::open(CestaSablonyWordu(mKontext, 10))->cellText(1, 2, 1);
    QString prvni = sablona;
    EXPECT_EQ(d->cellText(1, 2, 1), prvni.replace(QStringLiteral("§33 odstavec 4"), QStringLiteral("§31 odstavec 2")));
    EXPECT_EQ(d->cellText(2, 2, 1), sablona);
    EXPECT_EQ(OddeleniKopii(*d, 5), (QList<QStringList>{{"1", "2"}, {"3"}}));
    // The second record of the first copy stands in rows 7 and 8, the reason being in the lower
    // row.
    EXPECT_EQ((QStringList{d->cellText(1, 7, 6), d->cellText(1, 7, 7), d->cellText(1, 7, 8), d->cellText(1, 7, 9),
                           d->cellText(1, 8, 1), d->cellText(1, 8, 2)}),
              (QStringList{"23", "95", "4", "      0,25", "Důvod:", "Důvod 2"}));
    EXPECT_EQ(mPrubeh.mTexty.last(), QStringLiteral("Zapisuji sestavu 10. Záznam č.:3 / 3"));
    const QString xml = Xml(10);
    // Three records with nine cells in the value row make 27 borders switched off.
    EXPECT_EQ(xml.count(u"<w:top w:val=\"nil\""), 3 * 9) << "the top border of each value row, every cell";
    // The sizes in the XML are in half-points, so 16 means that the reason is set in 8 points.
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:jc w:val=\"left\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"16\"/>"
                                            "<w:szCs w:val=\"16\"/></w:rPr><w:t xml:space=\"preserve\">Důvod 2")));

    // With the unplaced fellings included the list goes to document 11, and the addition to the
    // title has a format of its own.
    ZapisSestavuDuvTO(mKontext, TBDuvTO(), true, nullptr);
    const auto n = Dokument(11);
    EXPECT_TRUE(n->cellText(1, 2, 1).endsWith(QStringLiteral("§31 odstavec 2 (včetně neumístěných těžeb)")));
    EXPECT_TRUE(Xml(11).contains(QStringLiteral("<w:rPr><w:b w:val=\"0\"/><w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/>"
                                                "</w:rPr><w:t xml:space=\"preserve\"> (včetně neumístěných těžeb)")))
        << "10 points, not bold";
}

const QStringList PoleHolina{"LHC_NAZ", "Platnost", "Odd",  "Dil",      "Por",   "Skup",
                             "StareOzn", "Zp_zal",  "PlochZal", "Drev", "Procento", "PlochDrev"};

// Per afforestation kind 1 to 6 and 9 a storey's heading row (compartment =
// kind, area = kind) and its species row (species area = kind).
ReportRows TBHolina(const QList<int> &druhy = {1, 2, 3, 4, 5, 6, 9})
{
    QList<QVariantList> radky;
    for (const int druh : druhy) {
        // A heading row leaves the species fields without a value and a species row leaves the
        // storey's fields so, which is how the two differ in the table. Both carry the kind, as
        // each row is picked by it.
        radky << QVariantList{"Zkušební", "2020-2029", QString::number(druh), "a", "1", "1", "12a1", druh,
                              double(druh), QVariant(), QVariant(), QVariant()};
        radky << QVariantList{"Zkušební", "2020-2029", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), druh,
                              QVariant(), "SM", 100, double(druh)};
    }
    return {PoleHolina, radky};
}

TEST_F(WordSeznamy, AfforestationListsTakeTheirKindsAndTotalTheHeadingRows)
{
    struct TPripad
    {
        int druh;
        QString titulek;
        QStringList oddeleni;
        double celkem;
    };
    // As the area equals the kind, each total is the sum of the kinds taken: 1 + 4 + 6 = 11 for
    // the second case. Kind 9 belongs to none of the lists, not even to the one of all planned
    // afforestation. Adding the species rows as well would double the totals, 42 for 21.
    const TPripad pripady[] = {
        {0, QStringLiteral("Plánované zalesnění"), {"1", "2", "3", "4", "5", "6"}, 21},
        {1, QStringLiteral("Zalesnění holin"), {"1", "4", "6"}, 11},
        {2, QStringLiteral("Plánované vylepšení"), {"2"}, 2},
        {3, QStringLiteral("Zalesnění z umístěné těžby"), {"3", "5"}, 8},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.druh);
        ZapisSestavuZalesneni(mKontext, TBHolina(), p.druh, nullptr);
        // The choice of kinds also sets the document, 12 for 0 up to 15 for 3.
        const auto d = Dokument(12 + p.druh);
        EXPECT_EQ(d->cellText(1, 1, 1), QStringLiteral("Zkušební"));
        EXPECT_EQ(d->cellText(1, 1, 3), QStringLiteral("2020-2029"));
        EXPECT_EQ(d->cellText(1, 2, 1), p.titulek);
        const int posledni = d->rowCount(1);
        ASSERT_EQ(posledni, 4 + 2 * int(p.oddeleni.size()) + 1) << "the rows taken and one empty data row";
        QStringList oddeleni;
        // The storeys stand in every other row from 5, and the bound leaves out the empty last
        // row.
        for (int r = 5; r < posledni; r += 2)
            oddeleni << d->cellText(1, r, 1);
        EXPECT_EQ(oddeleni, p.oddeleni);
        QStringList druhy;
        // The cells of row 6 and of the last row alternate, so each value in the expected text is
        // followed by an empty one.
        for (int c = 1; c <= 10; ++c)
            druhy << d->cellText(1, 6, c) << d->cellText(1, posledni, c);
        EXPECT_EQ(druhy.join(u'|'), QStringLiteral("||||||||||%1||||SM||100||%2|")
                                        .arg(p.oddeleni[0], CisloSeznamu(p.oddeleni[0].toDouble())))
            << "a species row fills columns 6, 8, 9 and 10, the last row stays empty";
        EXPECT_EQ(d->cellText(1, 5, 7), CisloSeznamu(p.oddeleni[0].toDouble()));
        EXPECT_EQ(d->cellText(2, 2, 4), CisloSeznamu(p.celkem));
    }
}

TEST_F(WordSeznamy, BeatingUpWithoutItsKindHasTheTemplateRowAndAZeroTotal)
{
    ZapisSestavuZalesneni(mKontext, TBHolina({1, 3}), 2, &mPrubeh);
    const auto d = Dokument(14);
    // The four heading rows and the template's one data row, left empty, as neither kind 1 nor
    // kind 3 belongs to list 14.
    EXPECT_EQ(d->rowCount(1), 5);
    EXPECT_EQ(d->cellText(1, 2, 1), QStringLiteral("Plánované vylepšení"));
    EXPECT_EQ(d->cellText(2, 2, 4), QStringLiteral("      0,00"));
    // None of the four rows is taken, yet each is shown, unlike in the species share lists.
    EXPECT_EQ(mPrubeh.mTexty.size(), 4) << "every row read is shown";
}

TEST_F(WordSeznamy, AStoppedAfforestationListHasNoTotal)
{
    TZastavovaciPrubeh prubeh(3);
    ZapisSestavuZalesneni(mKontext, TBHolina(), 0, &prubeh);
    const auto d = Dokument(12);
    // The stop at 3 leaves the heading row and the species row of kind 1 and the heading row of
    // kind 2, followed by the empty data row.
    EXPECT_EQ(d->rowCount(1), 4 + 3 + 1);
    // A sum over part of the rows is not written: the cell stays empty instead of showing 3,00,
    // and no message is given.
    EXPECT_EQ(d->cellText(2, 2, 4), QString());
    EXPECT_TRUE(d->text().endsWith(QStringLiteral("Sestava je nedokončená.\n")));
    EXPECT_EQ(Zpravy(), QStringList());
}

TEST_F(WordSeznamy, AnAfforestationTemplateWithoutTheSummaryIsToldAndTheListGoesWithoutTheTotal)
{
    // The folder is changed first, as the template's path below is made from the context and has
    // to lead into the temporary folder, both for this test and for the writer.
    mKontext.SlozkaSpoustenych = mSlozka.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(mSlozka.filePath(QStringLiteral("program/sablonyRendal"))));
    // The template has the title and a data row of ten cells in one table, but not the second
    // table, into which the total would go.
    platform::office::writeFileAtomically(
        CestaSablonyWordu(mKontext, 12),
        platform::office::WordDocument::fromDescription(
            QStringLiteral("table 1000\nrow \"\" \"\" \"\"\nrow \"Zalesnění\"\nrow \"\"\nrow \"\"\n"
                           "row \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\"\nend\n"),
            QStringLiteral("test"))
            ->bytes(true));
    ZapisSestavuZalesneni(mKontext, TBHolina({1}), 0, nullptr);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "V programové složce je nesprávná šablona fZales.dotx.\r\nSestava bude bez sumáře.")});
    // The list itself must not suffer: the one table is there, and the storey's area stands in
    // column 7 as usual.
    const auto d = Dokument(12);
    EXPECT_EQ(d->tableCount(), 1);
    EXPECT_EQ(d->cellText(1, 5, 7), CisloSeznamu(1));
}

} // namespace
