#include "programs/Volmark/okna/UVysky.h"

#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTableWidget>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

void Napis(TFVysky &okno, int radek, const char *tloustka, const char *vyska)
{
    okno.Mrizka()->setItem(radek, 0, new QTableWidgetItem(QString::fromUtf8(tloustka)));
    okno.Mrizka()->setItem(radek, 1, new QTableWidgetItem(QString::fromUtf8(vyska)));
}

TEST(UVysky, TypedHeightsAreTakenOverInDecimetres)
{
    platform::ui::ScopedInteraction ui;
    TFVysky okno;
    okno.ZobrazVysky({{20, 185}});
    EXPECT_EQ(okno.Mrizka()->item(2, 1)->text(), QStringLiteral("18,5"));
    Napis(okno, 3, "30", "25,5");
    Napis(okno, 4, "32", "25.5");
    // Typing into the last row keeps an empty one below it.
    EXPECT_EQ(okno.Mrizka()->rowCount(), 6);
    okno.Potvrd();
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.Vysky(), (std::vector<TVyskaStromu>{{20, 185}, {30, 255}, {32, 255}}));
}

TEST(UVysky, AFaultyRowKeepsTheWindowOpen)
{
    platform::ui::ScopedInteraction ui;
    TFVysky okno;
    Napis(okno, 2, "30", "25");
    Napis(okno, 3, "28", "");
    okno.Potvrd();
    EXPECT_EQ(ui->texts({Kind::Message}), QStringList{QStringLiteral("Chyba v řádku 3")});
    EXPECT_NE(okno.result(), QDialog::Accepted);
    EXPECT_TRUE(okno.Vysky().empty());
}

} // namespace
