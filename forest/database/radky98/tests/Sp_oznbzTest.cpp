// Numbering limits of non-forest land, other land and other areas.

#include "forest/database/radky98/Sp_oznbz.h"

#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Fixture for the numbering limits, which are shared state: one call sets them, and the three
// designation tests, the loading, the saving and the dialog all work with the same values. Each
// test therefore brings the limits to known values before it checks a change. Messages go to the
// scripted interaction, and the settings file lives in a temporary folder.
class OznBZ : public ::testing::Test
{
protected:
    [[nodiscard]] QString Soubor() const { return QDir(mSlozka.path()).filePath(QStringLiteral("TERMARVIK.INI")); }
    void Zapis(const QByteArray &obsah) const
    {
        // Opening for writing empties the file, so each case replaces the one before. The file is
        // closed when the helper returns, before anything reads it.
        QFile soubor(Soubor());
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }

    platform::ui::ScopedInteraction mUi; // also starts from the default limits
    QTemporaryDir mSlozka;
};

/// Which kind the three tests give for a designation: "B", "J", "O" or "-".
QString Druh(const QString &oznaceni)
{
    // All three tests are asked every time, so overlapping kinds would give a text such as "BJ"
    // and fail the comparison.
    QString druh;
    if (JeOznaceniBezlesi(oznaceni))
        druh += u'B';
    if (JeOznaceniJinehoPozemku(oznaceni))
        druh += u'J';
    if (JeOznaceniOstatniPlochy(oznaceni))
        druh += u'O';
    return druh.isEmpty() ? QStringLiteral("-") : druh;
}

} // namespace

TEST_F(OznBZ, DesignationsByTheDefaultLimits)
{
    // Each limit is the first number of its kind: 499 is still B and 500 already J, and nothing up
    // to 99999 ends O. A leading space and leading zeros are accepted, while a trailing space, a
    // sign or a letter is not. 99999999999 does not fit 32 bits and belongs to no kind.
    const std::pair<const char *, const char *> cases[] = {
        {"99", "-"},   {"100", "B"},  {"499", "B"},  {"500", "J"},   {"899", "J"},        {"900", "O"},
        {"99999", "O"}, {"12a", "-"}, {" 150", "B"}, {"150 ", "-"},  {"", "-"},           {"   ", "-"},
        {"1 5", "-"},  {"-150", "-"}, {"+150", "-"}, {"0150", "B"},  {"99999999999", "-"}, {"1a", "-"},
    };
    for (const auto &[oznaceni, druh] : cases)
        EXPECT_EQ(Druh(QString::fromLatin1(oznaceni)), QString::fromLatin1(druh)) << '"' << oznaceni << '"';
}

TEST_F(OznBZ, MissingFileGivesTheDefaultsAndSavingCreatesIt)
{
    // The limits are moved off the defaults first, so the 100, 500 and 900 below must come from
    // loading the missing file.
    ASSERT_TRUE(PrevezmiMezeOznaceniBZ(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")).isEmpty());
    // The folder "nova" does not exist either, so saving has to create it along with the file.
    const QString soubor = QDir(mSlozka.path()).filePath(QStringLiteral("nova/TERMARVIK.INI"));
    NactiMezeOznaceniBZ(soubor);
    EXPECT_EQ(MezeOznaceniBZ(), (TMezeOznaceniBZ{100, 500, 900}));
    EXPECT_EQ(mUi->count(Kind::Warning), 0);

    // The leading space of " 600" is accepted, and the file gets the plain number.
    ASSERT_TRUE(PrevezmiMezeOznaceniBZ(QStringLiteral("200"), QStringLiteral(" 600"), QStringLiteral("950")).isEmpty());
    UlozMezeOznaceniBZ(soubor);
    const platform::text::IniFile ini(soubor);
    EXPECT_EQ(ini.readString(QStringLiteral("Global"), QStringLiteral("SpodniMezBezlesi"), {}), QStringLiteral("200"));
    // Section and key are asked in another case here, and the lookup must ignore that.
    EXPECT_EQ(ini.readString(QStringLiteral("global"), QStringLiteral("SPODNIMEZJINE"), {}), QStringLiteral("600"));
    EXPECT_EQ(ini.readString(QStringLiteral("Global"), QStringLiteral("SpodniMezOstatni"), {}), QStringLiteral("950"));

    // Back to the defaults, so that 200, 600 and 950 can only come from the file.
    ASSERT_TRUE(NastavMezeOznaceniBZ({}).isEmpty());
    NactiMezeOznaceniBZ(soubor);
    EXPECT_EQ(MezeOznaceniBZ(), (TMezeOznaceniBZ{200, 600, 950}));
    EXPECT_EQ(Druh(QStringLiteral("599")), QStringLiteral("B"));
    EXPECT_EQ(Druh(QStringLiteral("949")), QStringLiteral("J"));
}

TEST_F(OznBZ, LimitsFromTheFileAreCheckedBeforeTheyApply)
{
    // In the second case 600 is a valid number but collides with the default 500 of the missing
    // key. The third shows that all bad values are told in one message, and that neither a decimal
    // comma nor the $ form counts as a whole number.
    const std::pair<const char *, const char *> cases[] = {
        {"[Global]\r\nSpodniMezJine=abc\r\n", "SpodniMezJine=abc není celé číslo."},
        {"[Global]\r\nSpodniMezBezlesi=600\r\n", "Meze musí vzestupně růst (Bezlesí < Jiné < Ostatní): Bezlesí 600, "
                                                 "Jiné 500, Ostatní 900."},
        {"[Global]\r\nSpodniMezBezlesi=1,5\r\nSpodniMezOstatni=$384\r\n", "SpodniMezBezlesi=1,5 není celé číslo. "
                                                                         "SpodniMezOstatni=$384 není celé číslo."},
    };
    for (const auto &[obsah, duvod] : cases) {
        SCOPED_TRACE(obsah);
        // These differ from the defaults, so keeping the old limits can be told from falling back
        // to the defaults.
        ASSERT_TRUE(NastavMezeOznaceniBZ({110, 510, 910}).isEmpty());
        Zapis(obsah);
        NactiMezeOznaceniBZ(Soubor());
        EXPECT_EQ(MezeOznaceniBZ(), (TMezeOznaceniBZ{110, 510, 910})) << "the limits stay as they were";
        ASSERT_FALSE(mUi->texts({Kind::Warning}).isEmpty());
        // Warnings of earlier cases stay in the list, so only the last one belongs to this case.
        EXPECT_EQ(mUi->texts({Kind::Warning}).last(),
                  QStringLiteral("Soubor %1 nemá platné meze označení bezlesí, jiných pozemků a ostatních ploch: %2 "
                                 "Platí meze Bezlesí 110, Jiné 510, Ostatní 910.")
                      .arg(Soubor(), QString::fromUtf8(duvod)));
    }
    Zapis("[Global]\r\nSpodniMezBezlesi= 50 \r\nSpodniMezJine=60\r\n");
    NactiMezeOznaceniBZ(Soubor());
    // The blanks around 50 are dropped. The limit for other areas becomes 900 although 910 was in
    // force until now.
    EXPECT_EQ(MezeOznaceniBZ(), (TMezeOznaceniBZ{50, 60, 900})) << "a missing key takes its default";
}

TEST_F(OznBZ, TheDialogTakesAllThreeOrNone)
{
    // One bad field is enough to refuse all three, and the message quotes it as typed. Equal
    // limits, 120 and 120, are refused like falling ones, because the order must be strict.
    const struct
    {
        const char *b, *j, *o;
        const char *chyba;
    } cases[] = {
        {"120", "12a", "950", "Mez „Jiné“ musí být celé číslo, zadáno je „12a“. Meze se nezměnily."},
        {"", "520", "950", "Mez „Bezlesí“ musí být celé číslo, zadáno je „“. Meze se nezměnily."},
        {"120", "520", "1e3", "Mez „Ostatní“ musí být celé číslo, zadáno je „1e3“. Meze se nezměnily."},
        {"120", "950", "520", "Meze musí vzestupně růst (Bezlesí < Jiné < Ostatní): Bezlesí 120, Jiné 950, "
                              "Ostatní 520."},
        {"120", "120", "950", "Meze musí vzestupně růst (Bezlesí < Jiné < Ostatní): Bezlesí 120, Jiné 120, "
                              "Ostatní 950."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PrevezmiMezeOznaceniBZ(QString::fromUtf8(c.b), QString::fromUtf8(c.j), QString::fromUtf8(c.o)),
                  QString::fromUtf8(c.chyba));
        EXPECT_EQ(MezeOznaceniBZ(), TMezeOznaceniBZ{}) << "no limit changed";
    }
    // An empty answer means success. The trailing space is accepted here, whereas a designation
    // such as "150 " is refused.
    EXPECT_EQ(PrevezmiMezeOznaceniBZ(QStringLiteral("120 "), QStringLiteral("520"), QStringLiteral("950")), QString());
    EXPECT_EQ(MezeOznaceniBZ(), (TMezeOznaceniBZ{120, 520, 950}));
}
