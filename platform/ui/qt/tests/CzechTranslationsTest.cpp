#include "platform/ui/qt/CzechTranslations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ui::czechQtTranslator;

TEST(CzechTranslations, QtsOwnButtonsAndChoosersSpeakCzech)
{
    const std::unique_ptr<QTranslator> czech = czechQtTranslator();
    ASSERT_NE(czech, nullptr) << "Qt's Czech translations are missing (qt6-translations-l10n)";
    EXPECT_EQ(czech->translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
    EXPECT_EQ(czech->translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ano"));
    EXPECT_FALSE(czech->translate("QFileDialog", "Look in:").isEmpty());
    EXPECT_FALSE(czech->translate("QPrintDialog", "Print").isEmpty());
}

TEST(CzechTranslations, AFolderWithoutThemGivesNone)
{
    const QTemporaryDir empty;
    EXPECT_EQ(czechQtTranslator(empty.path()), nullptr);
}
