// The error table: its file layout, values cut to their fields, made afresh.

#include "programs/Sardek15/checks/TabulkaChyb.h"

#include "platform/dbase/Table.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened reads as empty, so a missing table shows up in the callers' size
// assertions and not as an error here.
QByteArray Obsah(const QString &soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The header of the table with `zaznamu` rows written on `den`, assembled
/// by hand: dBase III, 32-byte field descriptors, language driver 200.
QByteArray OcekavanaHlavicka(const QDate &den, quint32 zaznamu)
{
    // Starting from zeros makes each byte not set below an expectation too: the file must hold 0
    // there.
    QByteArray h(32, '\0');
    h[0] = 0x03;
    // The year is kept in one byte as an offset from 1900, so 2025 is expected as 125.
    h[1] = char(den.year() - 1900);
    h[2] = char(den.month());
    h[3] = char(den.day());
    // Only the low byte of the count is set and the upper ones stay 0, so this helper serves
    // tables of at most 255 rows.
    h[4] = char(zaznamu);
    // Two-byte numbers stand low byte first: 257 is 1 × 256 + 1, so both bytes are 1, while the
    // row length 276 below splits into 20 and 1.
    h[8] = char(257 % 256); // 32 + 7 × 32 + 1
    h[9] = char(257 / 256);
    h[10] = char(276 % 256); // deleted mark + 4 + 1 + 1 + 12 + 3 + 4 + 250
    h[11] = char(276 / 256);
    h[29] = char(200);
    const std::pair<const char *, int> pole[] = {{"Odd", 4},  {"Dil", 1},     {"Por", 1},       {"Skup", 12},
                                                 {"Etaz", 3}, {"CisKont", 4}, {"Poznamka", 250}};
    for (const auto &[jmeno, delka] : pole) {
        QByteArray d(32, '\0');
        // As many zeros are replaced as the name has letters, so the descriptor keeps its 32 bytes
        // and the rest of the name's place stays zero. The longest name, Poznamka, ends at byte 7,
        // clear of the type at byte 11.
        d.replace(0, qsizetype(qstrlen(jmeno)), jmeno);
        d[11] = 'C';
        // 250 may not fit a signed char, but the byte stored is still 0xFA, and only bytes are
        // compared.
        d[16] = char(delka);
        h += d;
    }
    // This closing byte is the 1 in 32 + 7 × 32 + 1, so the array ends exactly where the first row
    // begins.
    return h + '\x0D';
}

TEST(TabulkaChyb, TheFileHasTheSevenCharacterFieldsInTheirOrder)
{
    QTemporaryDir dir;
    {
        TTabulkaChyb tabulka(dir.path());
        EXPECT_EQ(tabulka.Cesta(), dir.filePath(QStringLiteral("TB_CHyby.DBF")));
        tabulka.Zapis({QStringLiteral("12"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral(" 1a"),
                       QStringLiteral(" 1 "), QStringLiteral("83"), QStringLiteral("Označení")});
        // The constructor has already made a readable table, while Zapis only gathers rows: the
        // count stays 0 until Uloz.
        EXPECT_EQ(platform::dbase::Table::open(tabulka.Cesta()).recordCount(), 0) << "kept until written";
        tabulka.Uloz();
    }
    const QByteArray bajty = Obsah(dir.filePath(QStringLiteral("TB_CHyby.DBF")));
    const QByteArray hlavicka = OcekavanaHlavicka(QDate::currentDate(), 1);
    // At least this size, since bytes after the last row are left open. The assertion stops the
    // test before a short file is cut up below.
    ASSERT_GE(bajty.size(), hlavicka.size() + 276);
    EXPECT_EQ(bajty.left(hlavicka.size()).toHex(' '), hlavicka.toHex(' '));
    // One blank for the deleted mark, then each text padded to its width: "12" to 4, " 1a" to 12
    // with its leading blank kept, "83" to 4. The literal is split after \xe8 because the next
    // letter, e, is a hex digit and would be read as part of the escape.
    QByteArray radek = " 12  Aa 1a          1 83  Ozna\xe8" "en\xed";
    radek += QByteArray(276 - radek.size(), ' ');
    EXPECT_EQ(bajty.mid(hlavicka.size(), 276), radek) << "texts left-aligned, Windows-1250";
}

TEST(TabulkaChyb, ValuesLongerThanTheirFieldAreCut)
{
    QTemporaryDir dir;
    TTabulkaChyb tabulka(dir.path());
    const QString zprava = QString(250, u'x') + u'y';
    // Each value is exactly one character longer than its field, so a cut at the wrong place shows
    // at once: the 13 digits must lose their last one, and the message its closing y.
    tabulka.Zapis({QStringLiteral("12345"), QStringLiteral("AB"), QStringLiteral("ab"), QStringLiteral("1234567890123"),
                   QStringLiteral("1234"), QStringLiteral("99999"), zprava});
    tabulka.Uloz();
    const auto precteno = platform::dbase::Table::open(tabulka.Cesta()).record(0).values;
    EXPECT_EQ(precteno, (QVariantList{QStringLiteral("1234"), QStringLiteral("A"), QStringLiteral("a"),
                                      QStringLiteral("123456789012"), QStringLiteral("123"), QStringLiteral("9999"),
                                      QString(250, u'x')}));
}

TEST(TabulkaChyb, EachWriteHasItsOwnRowsOnlyWhenRowsOfEarlierWritesAreFilledAgain)
{
    QTemporaryDir dir;
    TTabulkaChyb tabulka(dir.path());
    // A full row puts text into all seven fields, with a message 10 characters too long; a sparse
    // one leaves four of them null. A text left over from an earlier full row would then show up
    // in a sparse one, such as the "A" of row 1 in row 4.
    const auto radek = [](int n, bool plny) {
        const QString t = QString::number(n);
        return plny ? TRadekChyby{t, QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("PSK") + t, QStringLiteral(" 1"), t,
                                  QString(260, u'z')}
                    : TRadekChyby{t, {}, {}, {}, {}, t, QStringLiteral("jen ") + t};
    };
    // Full rows first, then fewer and emptier ones, given as a row and as its texts.
    const QList<QList<TRadekChyby>> zapisy{QList{radek(1, true), radek(2, true), radek(3, true)},
                                           QList{radek(4, false)}, QList{radek(5, false), radek(6, true)}};
    QList<QVariantList> ocekavane;
    for (const QList<TRadekChyby> &zapis : zapisy) {
        for (qsizetype i = 0; i < zapis.size(); ++i) {
            const TRadekChyby &r = zapis[i];
            // The message is expected cut to its field of 250. Null texts need no special case, as
            // a null QString equals the empty one read back.
            ocekavane.append({r.Odd, r.Dil, r.Por, r.Skup, r.Etaz, r.CisKont, r.Poznamka.left(250)});
            // Rows at even places go in as a list of texts, those at odd places as a struct, so
            // the first and last writes mix both ways within one Uloz and must keep the order of
            // the calls.
            if (i % 2)
                tabulka.Zapis(r);
            else
                tabulka.ZapisPole({r.Odd, r.Dil, r.Por, r.Skup, r.Etaz, r.CisKont, r.Poznamka});
        }
        tabulka.Uloz();
    }
    const platform::dbase::Table precteno = platform::dbase::Table::open(tabulka.Cesta());
    // Three, one and two rows make 6: each Uloz must add to the table, neither replacing earlier
    // rows nor writing them again.
    ASSERT_EQ(precteno.recordCount(), ocekavane.size());
    for (int i = 0; i < precteno.recordCount(); ++i)
        EXPECT_EQ(precteno.record(i).values, ocekavane[i]) << "row " << i;
}

// A row with a letter Windows-1250 lacks fails the write of its rows, not
// the check that found it: that write adds none, earlier ones stay, and the
// next write is whole again.
TEST(TabulkaChyb, ARowItsCodePageCannotHoldFailsTheWriteOfItsRowsOnly)
{
    QTemporaryDir dir;
    TTabulkaChyb tabulka(dir.path());
    const auto radek = [](const QString &text) { return TRadekChyby{QStringLiteral("1"), {}, {}, {}, {}, QStringLiteral("7"), text}; };
    tabulka.Zapis(radek(QStringLiteral("první")));
    tabulka.Uloz();
    tabulka.Zapis(radek(QStringLiteral("druhá")));
    // The character can't be encoded in Windows-1250, yet the row is accepted here; the failure is
    // due only at Uloz.
    EXPECT_NO_THROW(tabulka.Zapis(radek(QStringLiteral("znak \u4E2D"))));
    tabulka.Zapis(radek(QStringLiteral("třetí")));
    // The rows before and after the bad one could be encoded, but they belong to the same write
    // and are dropped with it.
    EXPECT_THROW(tabulka.Uloz(), std::exception);
    tabulka.Zapis(radek(QStringLiteral("čtvrtá")));
    // This succeeds only if the failed Uloz let go of its gathered rows; were they kept, the bad
    // one would make this write fail as well.
    tabulka.Uloz();
    QStringList poznamky;
    const platform::dbase::Table precteno = platform::dbase::Table::open(tabulka.Cesta());
    for (int i = 0; i < precteno.recordCount(); ++i)
        poznamky.append(precteno.value(i, 6).toString());
    EXPECT_EQ(poznamky, (QStringList{QStringLiteral("první"), QStringLiteral("čtvrtá")}));
}

TEST(TabulkaChyb, EveryRunMakesTheTableAfreshWhateverTheCaseOfItsName)
{
    QTemporaryDir dir;
    const QString stara = dir.filePath(QStringLiteral("tb_chyby.dbf"));
    {
        TTabulkaChyb prvni(dir.path());
        prvni.Zapis({QStringLiteral("1"), {}, {}, {}, {}, QStringLiteral("1"), QStringLiteral("x")});
        prvni.Uloz();
    }
    // The lower-case name stands for a table left by an earlier run. The first object is gone by
    // now, so nothing holds the file under its old name.
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("TB_CHyby.DBF")), stara));
    TTabulkaChyb druha(dir.path());
    // The name found in the folder is kept. Together with the checks below it shows that the old
    // file was emptied and no second one, differing only in case, was put beside it.
    EXPECT_EQ(druha.Cesta(), stara);
    EXPECT_EQ(platform::dbase::Table::open(stara).recordCount(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tb_chyby.dbf")});
}

TEST(TabulkaChyb, ReadingGivesTheFieldsAndRowsInTableOrder)
{
    QTemporaryDir dir;
    EXPECT_THROW((void)NactiTabulkuChyb(dir.path()), std::exception) << "no table in the folder";
    {
        TTabulkaChyb tabulka(dir.path());
        // Compartment 12 comes before 3 and check 2 before 1, so a reader that sorted by either
        // would fail the order expected below.
        tabulka.Zapis({QStringLiteral("12"), QStringLiteral("B"), {}, {}, {}, QStringLiteral("2"), QStringLiteral("druhá")});
        tabulka.Zapis({QStringLiteral("3"), {}, {}, {}, {}, QStringLiteral("1"), QStringLiteral("první")});
        tabulka.Uloz();
    }
    const TObsahTabulkyChyb obsah = NactiTabulkuChyb(dir.path());
    EXPECT_EQ(obsah.Pole, (QStringList{"Odd", "Dil", "Por", "Skup", "Etaz", "CisKont", "Poznamka"}));
    ASSERT_EQ(obsah.Radky.size(), 2);
    // Trimmed, so the test doesn't depend on whether the reader hands out the padding of the
    // fields.
    EXPECT_EQ(obsah.Radky[0].value(0).toString().trimmed(), "12");
    EXPECT_EQ(obsah.Radky[0].value(6).toString().trimmed(), QStringLiteral("druhá"));
    EXPECT_EQ(obsah.Radky[1].value(6).toString().trimmed(), QStringLiteral("první"));
}

TEST(TabulkaChyb, LibreOfficeReadsTheRows)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    {
        TTabulkaChyb tabulka(dir.path());
        // LibreOffice reads the texts as Windows-1252 whatever the language
        // driver: the letters of Windows-1250 are checked by the bytes above.
        tabulka.Zapis({QStringLiteral("12"), QStringLiteral("B"), QStringLiteral("b"), QStringLiteral(" 3a/ 3b"),
                       QStringLiteral(" 3a"), QStringLiteral("2"), QStringLiteral("Chybi predchazejici dilec \"A\"")});
        tabulka.Zapis({QStringLiteral("13"), {}, {}, {}, {}, QStringLiteral("999"), QStringLiteral(" Dilec=nil.")});
        tabulka.Uloz();
    }
    QProcess prevod;
    // A profile of its own inside the temporary folder keeps the conversion apart from the user's
    // settings and from an office already running, which could otherwise take the request over.
    prevod.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(dir.filePath(QStringLiteral("profil"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                           dir.path(), dir.filePath(QStringLiteral("TB_CHyby.DBF"))});
    // Up to three minutes, as a first start has to set up the new profile. A program that failed
    // to start also gives false here.
    ASSERT_TRUE(prevod.waitForFinished(180000));
    const QStringList radky = QString::fromUtf8(Obsah(dir.filePath(QStringLiteral("TB_CHyby.csv")))).split(u'\n');
    // The line of field names and the two rows; the end of the last line may add an empty piece. A
    // missing CSV file gives a single empty piece and stops here.
    ASSERT_GE(radky.size(), 3);
    EXPECT_EQ(radky[0], QStringLiteral("\"Odd,C,4\",\"Dil,C,1\",\"Por,C,1\",\"Skup,C,12\",\"Etaz,C,3\",\"CisKont,C,4\","
                                       "\"Poznamka,C,250\""));
    // The message holds quotes, so it is quoted as a whole and each inner quote doubled: "A"
    // becomes ""A"".
    EXPECT_EQ(radky[1], QStringLiteral("12,B,b, 3a/ 3b, 3a,2,\"Chybi predchazejici dilec \"\"A\"\"\""));
    EXPECT_EQ(radky[2], QStringLiteral("13,,,,,999, Dilec=nil."));
}

} // namespace
