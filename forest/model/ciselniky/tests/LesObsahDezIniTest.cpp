#include "forest/model/ciselniky/LesObsahDezIni.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "platform/text/IniFile.h"

#include <QTemporaryDir>

namespace {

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

TEST_F(ObsahDezIniTest, DefaultsAndPageSides)
{
    struct Case
    {
        QList<std::pair<QString, QString>> values;
        qint32 side;
        bool reported;
    };
    const Case cases[] = {
        {{}, 0, false},
        {{{"Jednostr_jako_leve", "NE"}}, 4, false},
        {{{"Jednostr_jako_leve", "NE"}, {"Oboustranne", "ANO"}}, 3, false},
        {{{"Jen_leve_stranky", "ANO"}, {"Jen_prave_stranky", "ANO"}}, 2, true},
    };
    for (const Case &c : cases) {
        const int before = Zpravy().size();
        TObsahDezIni settings;
        settings.NactiZIni(Ini(c.values));
        EXPECT_EQ(settings.mLevaPrava, c.side);
        EXPECT_EQ(Zpravy().size() - before, c.reported ? 1 : 0);
    }
    TObsahDezIni settings;
    settings.NactiZIni(Ini({{"Cislovat_od_strany", "12"}, {"Tisk_Majitele", "NE"}, {"Tisk_Vymera", "ANO"}}));
    EXPECT_EQ(settings.GetPropertyAsString("Strana1"), "12");
    EXPECT_FALSE(settings.mTisknoutMajitele);
    EXPECT_TRUE(settings.mVymeru);
    EXPECT_TRUE(settings.mZhustene);
    EXPECT_FALSE(settings.mMistoDilcePorost);
    EXPECT_EQ(Zpravy().back(), "Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\","
                               "\"Oboustranne\",\"Jednostr_jako_prave\"  může mít ANO jen jeden.");
}

} // namespace
