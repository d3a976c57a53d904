#include "forest/model/ciselniky/LesObsahDezIni.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "platform/text/IniFile.h"

#include <QTemporaryDir>

namespace {

const QString kViceStran = QStringLiteral("Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\","
                                          "\"Oboustranne\",\"Jednostr_jako_prave\"  může mít ANO jen jeden.");

class ObsahDezIniTest : public LesniTest
{
protected:
    [[nodiscard]] QString Ini(const QList<std::pair<QString, QString>> &values) const
    {
        const QString file = mDir.filePath("DEZ.INI");
        QFile::remove(file);
        platform::text::IniFile ini(file);
        for (const auto &[key, value] : values)
            ini.writeString("Hosp_Kniha", key, value);
        return file;
    }
    QTemporaryDir mDir;
};

TEST_F(ObsahDezIniTest, WithoutFileEveryValueIsItsDefault)
{
    TObsahDezIni settings;
    settings.NactiZIni(mDir.filePath("chybi/DEZ.INI"));
    EXPECT_EQ(settings.mStrana1, 0);
    EXPECT_EQ(settings.mStrana_Pozadovana_k_tisku, 0);
    EXPECT_TRUE(settings.mTisknoutMajitele);
    EXPECT_FALSE(settings.mMistoDilcePorost);
    EXPECT_TRUE(settings.mDilecIPorost);
    EXPECT_EQ(settings.mLevaPrava, 0);
    EXPECT_FALSE(settings.mVymeru);
    EXPECT_TRUE(settings.mNasobneZasahy);
    EXPECT_TRUE(settings.mT0vimisich);
    EXPECT_TRUE(settings.mAniDilecAniPorost);
    EXPECT_EQ(settings.mJazyk, 0);
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(ObsahDezIniTest, PageSidesOneMessagePerFurtherYesLastWins)
{
    struct Case
    {
        QList<std::pair<QString, QString>> values;
        qint32 side;
        int messages;
    };
    const Case cases[] = {
        {{{"Jednostr_jako_leve", "NE"}}, 4, 0},
        {{{"Jednostr_jako_leve", "NE"}, {"Oboustranne", "ANO"}}, 3, 0},
        {{{"Oboustranne", "ANO"}}, 3, 1},
        {{{"Jen_leve_stranky", "ANO"}, {"Jen_prave_stranky", "ANO"}}, 2, 2},
        {{{"Jednostr_jako_leve", "NE"}, {"Jen_leve_stranky", "ano"}, {"Jednostr_jako_prave", "TRUE"}}, 4, 0},
    };
    for (const Case &c : cases) {
        const int before = Zpravy().size();
        TObsahDezIni settings;
        settings.NactiZIni(Ini(c.values));
        EXPECT_EQ(settings.mLevaPrava, c.side);
        const QStringList shown = Zpravy().mid(before);
        EXPECT_EQ(shown, QStringList(c.messages, kViceStran));
    }
}

TEST_F(ObsahDezIniTest, NumbersFlagsAndLanguage)
{
    TObsahDezIni settings;
    settings.NactiZIni(Ini({{"Cislovat_od_strany", "12"},
                            {"Tisknout_jen_stranu", "-7"},
                            {"TloustkaSilneCary", "tlusta"},
                            {"Tisk_Majitele", "ano"},
                            {"Tisk_Nasobnost", "TRUE"},
                            {"Tisk_Vymera", "ANO"},
                            {"Tisk_Nasobnost_Zasahu", "NE"},
                            {"Jazyk", "nemecky"}}));
    EXPECT_EQ(settings.GetPropertyAsString("Strana1"), "12");
    EXPECT_EQ(settings.mStrana_Pozadovana_k_tisku, 7);
    EXPECT_EQ(settings.mPenWidth3, 0);
    EXPECT_FALSE(settings.mTisknoutMajitele);
    EXPECT_TRUE(settings.mTisknoutNasobnost);
    EXPECT_TRUE(settings.mVymeru);
    EXPECT_FALSE(settings.mNasobneZasahy);
    EXPECT_FALSE(settings.mT0vimisich);
    EXPECT_TRUE(settings.mZhustene);
    EXPECT_EQ(settings.mJazyk, 1);
    EXPECT_TRUE(Zpravy().isEmpty());

    TObsahDezIni slovak;
    slovak.NactiZIni(Ini({{"Jazyk", "sk"}}));
    EXPECT_EQ(slovak.mJazyk, 0);
    EXPECT_EQ(Zpravy(), QStringList{"String \"SK\" není názvem jazyka."});
}

} // namespace
