#include "programs/Volmark/okna/UVyberNoveDrev.h"

#include "forest/mensuration/Ladeni.h"
#include "platform/text/IniFile.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QPushButton *Tlacitko(const QDialog &okno, const QString &text)
{
    for (QPushButton *b : okno.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

/// Shows the dialog modally and clicks the button once it is up.
bool Zvol(TVyberNoveDrev &okno, const QString &tlacitko)
{
    QTimer::singleShot(0, &okno, [&] { Tlacitko(okno, tlacitko)->click(); });
    okno.exec();
    return okno.Vybrano();
}

TEST(UVyberNoveDrev, OffersEverySpeciesCodeInTableOrderFromTheFirst)
{
    const QTemporaryDir slozka;
    TVyberNoveDrev okno(slozka.filePath(QStringLiteral("VOLMARK.INI")));
    QStringList kody;
    for (int i = 0; i < okno.Vyber()->count(); ++i)
        kody << okno.Vyber()->itemText(i);
    EXPECT_EQ(kody, DrevZkratky());
    EXPECT_EQ(okno.Kod(), DrevZkratky().first());
}

TEST(UVyberNoveDrev, OnlyVybratChoosesAndEveryShowingStartsUnchosen)
{
    const QTemporaryDir slozka;
    TVyberNoveDrev okno(slozka.filePath(QStringLiteral("VOLMARK.INI")));
    okno.Vyber()->setCurrentIndex(3);
    EXPECT_TRUE(Zvol(okno, QStringLiteral("Vybrat")));
    EXPECT_EQ(okno.Kod(), DrevZkratky().at(3));
    EXPECT_FALSE(Zvol(okno, QStringLiteral("Zrušit")));
}

TEST(UVyberNoveDrev, ItsPlaceIsReadFromTheSettingsAndWrittenBackCreatingThem)
{
    const QTemporaryDir slozka;
    const QString ini = slozka.filePath(QStringLiteral("VOLMARK.INI"));
    {
        TVyberNoveDrev okno(ini);
        okno.move(120, 80);
        okno.UlozPolohu();
    }
    ASSERT_TRUE(QFileInfo::exists(ini));
    EXPECT_EQ(platform::text::IniFile(ini).readString(QStringLiteral("PracPlo"), QStringLiteral("NovaDrevLeva"), {}),
              QStringLiteral("120"));
    const TVyberNoveDrev znovu(ini);
    EXPECT_EQ(znovu.pos(), QPoint(120, 80));

    // Without a settings file, or without its keys, the designed place stays.
    const TVyberNoveDrev navrzena(slozka.filePath(QStringLiteral("JINY.INI")));
    platform::text::IniFile(ini).writeString(QStringLiteral("PracPlo"), QStringLiteral("NovaDrevLeva"), QString());
    const TVyberNoveDrev bezLeve(ini);
    EXPECT_EQ(bezLeve.y(), 80);
    EXPECT_EQ(bezLeve.x(), navrzena.x());
}

} // namespace
