#include "forest/unit/vypocty/SkladanyKlic.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SkladanyKlic, PadsAsTheModelPads)
{
    const struct
    {
        const char16_t *text;
        qsizetype delka;
        char16_t znak;
    } texty[] = {
        {u"SM", 3, u' '}, {u"SMX", 3, u'-'}, {u"ABCD", 3, u'-'}, {u"", 2, u'-'}, {u"", 0, u'-'}, {u"Čáp", 5, u'.'},
    };
    TSkladanyKlic klic;
    for (const auto &t : texty) {
        const QString text = QString::fromUtf16(t.text);
        EXPECT_EQ(QStringView(klic.Zacni().Zleva(text, t.delka, t.znak)), DoplnZleva(text, int(t.delka), t.znak))
            << text.toStdString();
        EXPECT_EQ(QStringView(klic.Zacni().Zprava(text, t.delka, t.znak)), DoplnZprava(text, int(t.delka), t.znak))
            << text.toStdString();
    }
    const struct
    {
        qint64 cislo;
        qsizetype delka;
        char16_t znak;
    } cisla[] = {
        {0, 0, u' '}, {7, 3, u'-'}, {-5, 2, u'0'}, {-5, 4, u'0'}, {123456, 3, u'-'}, {1234567890, 10, u'-'},
        {std::numeric_limits<qint64>::min(), 0, u' '}, {std::numeric_limits<qint64>::max(), 25, u'-'},
    };
    for (const auto &c : cisla)
        EXPECT_EQ(QStringView(klic.Zacni().Cislo(c.cislo, c.delka, c.znak)),
                  DoplnZleva(QString::number(c.cislo), int(c.delka), c.znak))
            << c.cislo;
}

TEST(SkladanyKlic, PiecesFollowEachOtherAndANewKeyStartsEmpty)
{
    TSkladanyKlic klic;
    klic.Zacni().Cislo(12, 10, u'-').Zprava(u"BK", 3, u' ').Zleva(u"5", 4, u'-');
    EXPECT_EQ(QStringView(klic), u"--------12BK ---5");
    klic.Zacni().Cislo(90).Znak(u'_').Cislo(10).Text(u"x");
    EXPECT_EQ(QStringView(klic), u"90_10x");
}

} // namespace
