#include "programs/Volmark/okna/UPopisPo.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

TEST(UPopisPo, TheDescriptionIsWrittenBackOrTheAreaIsTold)
{
    platform::ui::ScopedInteraction ui;
    TZapisnik z;
    z.Oznaceni = RozlozOznaceni(QStringLiteral("12A3"));
    TFPopisPor okno(z);
    okno.Zobraz();
    EXPECT_EQ(okno.Pole[1]->text(), QStringLiteral("12"));
    EXPECT_EQ(okno.Pole[7]->text(), QStringLiteral("1"));
    okno.Pole[7]->setText(QStringLiteral("x"));
    okno.Pole[6]->setText(QStringLiteral("80"));
    okno.Potvrd();
    EXPECT_EQ(ui->texts({Kind::Error}), QStringList{QStringLiteral("Chyba v zadání plochy")});
    EXPECT_NE(okno.result(), QDialog::Accepted);
    EXPECT_EQ(z.Manualy.PLOCHA, 1);
    okno.Pole[7]->setText(QStringLiteral("2,5"));
    okno.Komentar->setPlainText(QStringLiteral("pod skalou"));
    okno.Potvrd();
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(z.Manualy.PLOCHA, 2.5);
    EXPECT_EQ(z.Manualy.VEK, 80);
    EXPECT_EQ(z.Manualy.KOMENT, QStringLiteral("pod skalou"));
    EXPECT_TRUE(z.Priznaky.ZmenaOznaceni);
}

} // namespace
