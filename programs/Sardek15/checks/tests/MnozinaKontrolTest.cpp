// The check set and its rule-set file.

#include "programs/Sardek15/checks/MnozinaKontrol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Copies the bytes, so the result stays valid after the set, or a temporary array, is gone.
QByteArray Bajty(const TMnozinaKontrol::TBajty &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

// Replaces whatever the file held. The file is closed on return, so the content can be read at
// once. A failed open ends only this helper, not the test that called it.
void Zapis(const QString &soubor, const QByteArray &obsah)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

TEST(MnozinaKontrol, NumberNIsBitNMod8OfByteNDiv8AndOutOfRangeNumbersAre141)
{
    TMnozinaKontrol mnozina;
    mnozina.Nastav(1, true);
    mnozina.Nastav(9, true);
    mnozina.Nastav(140, true);
    // 1 is bit 1 of byte 0 and 9 is bit 1 of byte 1, both 02; 140 = 17 * 8 + 4 is bit 4 of the
    // last byte, 10.
    EXPECT_EQ(Bajty(mnozina.Bajty()).toHex(), QByteArray("020200000000000000000000000000000010"));
    EXPECT_FALSE(mnozina.Obsahuje(200)) << "tested as 141";
    mnozina.Nastav(141, true);
    EXPECT_TRUE(mnozina.Obsahuje(200));
    EXPECT_TRUE(mnozina.Obsahuje(-1));
    mnozina.Nastav(9, false);
    EXPECT_FALSE(mnozina.Obsahuje(9));
}

TEST(MnozinaKontrol, AFileLeavesOutTheNumbersWithoutABox)
{
    // The gaps are 0 in the first byte, 61 (7 * 8 + 5) in DF, 99 (12 * 8 + 3) in F7, and
    // everything above 140 in the final 1F.
    EXPECT_EQ(Bajty(TMnozinaKontrol::Plna().BajtySouboru()).toHex(u' ').toUpper(),
              QByteArray("FE FF FF FF FF FF FF DF FF FF FF FF F7 FF FF FF FF 1F"));
}

TEST(MnozinaKontrol, AFileIsReadWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("x.VBK"));
    TMnozinaKontrol jedna;
    jedna.Nastav(7, true);
    struct TPripad
    {
        const char *Nazev;
        std::optional<QByteArray> Obsah;
        TMnozinaKontrol Ocekavana;
    };
    // A record is 18 bytes. With 17 the default set given by the caller comes back whole, and of
    // 36 only the first 18 count.
    const TPripad pripady[] = {
        {"missing", std::nullopt, TMnozinaKontrol::Plna()},
        {"empty", QByteArray(), TMnozinaKontrol::Plna()},
        {"shorter than a record", QByteArray(17, '\0'), TMnozinaKontrol::Plna()},
        {"one record", Bajty(jedna.Bajty()), jedna},
        {"longer: its first record", Bajty(jedna.Bajty()) + QByteArray(18, '\xFF'), jedna},
    };
    for (const TPripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        // Without this the case of the missing file could find one from an earlier case or run.
        QFile::remove(soubor);
        if (pripad.Obsah)
            Zapis(soubor, *pripad.Obsah);
        EXPECT_EQ(NactiMnozinuKontrol(TMnozinaKontrol::Plna(), soubor), pripad.Ocekavana);
    }
}

TEST(MnozinaKontrol, ASavedSetReadsBackAndAFailedSaveKeepsTheFile)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Sardek.VBK"));
    TMnozinaKontrol mnozina;
    mnozina.Nastav(56, true);
    mnozina.Nastav(61, true);
    UlozMnozinuKontrol(mnozina, soubor);
    EXPECT_EQ(QFileInfo(soubor).size(), 18);
    // 61 is not written to a file, so the set reads back without it while 56 stays.
    TMnozinaKontrol bez61 = mnozina;
    bez61.Nastav(61, false);
    // The default is an empty set here, so a failed read could not pass for the saved one.
    EXPECT_EQ(NactiMnozinuKontrol({}, soubor), bez61);

    // A folder that cannot be written (a file where its folder should be)
    // and a file that cannot be replaced (a folder in its place).
    Zapis(dir.filePath(QStringLiteral("soubor")), "x");
    EXPECT_THROW(UlozMnozinuKontrol(TMnozinaKontrol::Plna(), dir.filePath(QStringLiteral("soubor/Sardek.VBK"))),
                 std::runtime_error);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("slozka.VBK")));
    EXPECT_THROW(UlozMnozinuKontrol(TMnozinaKontrol::Plna(), dir.filePath(QStringLiteral("slozka.VBK"))),
                 std::runtime_error);
    // The two are Sardek.VBK and soubor; the folder slozka.VBK is not counted among files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2) << "no scratch file left";
    EXPECT_EQ(NactiMnozinuKontrol({}, soubor), bez61);
}

TEST(MnozinaKontrol, AChosenFolderSavesUnderTheDefaultName)
{
    QTemporaryDir dir;
    const QString slozkaVbk = dir.filePath(QStringLiteral("x.vbk"));
    // Must exist before the choices are tried: x.vbk is an existing folder and gets the default
    // name inside it, while a.vbk does not exist and is taken as the file itself.
    ASSERT_TRUE(QDir().mkdir(slozkaVbk));
    // The ending counts in either case of letters, but only at the very end: a.vbk.txt is treated
    // as a folder although none exists.
    const std::pair<QString, QString> pripady[] = {
        {dir.filePath(QStringLiteral("a.vbk")), dir.filePath(QStringLiteral("a.vbk"))},
        {dir.filePath(QStringLiteral("a.VbK")), dir.filePath(QStringLiteral("a.VbK"))},
        {dir.path(), dir.filePath(QStringLiteral("Sardek.VBK"))},
        {slozkaVbk, slozkaVbk + QStringLiteral("/Sardek.VBK")},
        {dir.filePath(QStringLiteral("a.vbk.txt")), dir.filePath(QStringLiteral("a.vbk.txt/Sardek.VBK"))},
    };
    for (const auto &[vybrano, soubor] : pripady)
        EXPECT_EQ(SouborMnozinyZVyberu(vybrano), soubor) << vybrano.toStdString();
}

} // namespace
