// The button that writes six-digit cadastres into the GIS area table: the
// folder chosen and remembered, the codes converted by the conversion table
// of the suite's folder, the unknown ones told in one message.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/shell/Prev_hlOkno.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/dbase/Table.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Row 1 of P0110 holds 712345678, the one code the conversion table knows; rows 2 and 3 both hold
// 799999999, which it lacks. One run thus shows a converted code and a repeated unknown one.
TEST(Katastry, TheAreaTableGetsTheSixDigitCadastresAndTheUnknownAreToldOnce)
{
    TSadaPrevodu sada;
    TFPrev_hl okno;
    okno.FormShow(QStringLiteral("15.0.1.0"));
    const QString gis = QDir(sada.Sada()).filePath(QStringLiteral("gis"));
    QDir().mkpath(gis);
    const QString p0110 = QDir(gis).filePath(QStringLiteral("P0110.dbf"));
    (void)platform::dbase::Table::create(p0110, {{QStringLiteral("CISLO"), 'N', 6, 0}, {QStringLiteral("KATASTR"), 'N', 10, 0}},
                                         {{1, 712345678}, {2, 799999999}, {3, 799999999}});
    {
        const QString ciselnik = QDir(sada.Sada()).filePath(QStringLiteral("ciselnik"));
        QDir().mkpath(ciselnik);
        // The block ends the life of this database and its table before the button is pressed, so
        // the window opens the finished file by itself.
        platform::data::Database db(QStringLiteral("c"), ciselnik);
        const auto t = db.createTable(QStringLiteral("9_6_Win.DB"),
                                      {{QStringLiteral("KATUZ"), platform::data::FieldType::Integer, 0, 0},
                                       {QStringLiteral("IDENTCIS"), platform::data::FieldType::Integer, 0, 0}},
                                      1);
        t->append();
        t->setValue(u"KATUZ", 712345678);
        t->setValue(u"IDENTCIS", 587001);
        t->post();
    }
    // Queued before the click, as the answer to the folder question.
    sada.mUi->pushFileName(gis);
    okno.findChild<QPushButton *>(QStringLiteral("Butoprkatp0110"))->click();

    // Two rows hold the unknown code, yet the message names it once.
    EXPECT_EQ(sada.mUi->texts({Kind::Message}), QStringList{QStringLiteral("Katastry 799999999 nelze převést.")});
    EXPECT_EQ(okno.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(),
              QStringLiteral("6-ti místné katastry do  \"%1\" doplněny.").arg(p0110));
    platform::data::Database db(QStringLiteral("t"), gis);
    const auto t = db.openTable(QStringLiteral("P0110.dbf"));
    // A newly opened table stands on its first record, so this reads CISLO 1. Trimming drops the
    // padding of the ten-character field.
    EXPECT_EQ(t->asString(u"KATASTR").trimmed(), QStringLiteral("587001"));
    // What is remembered in vqv.ini is the full path of P0110.dbf, not just the folder that was
    // chosen.
    EXPECT_EQ(platform::text::IniFile(QDir(sada.Sada()).filePath(QStringLiteral("vqv.ini")))
                  .readString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"), QString()),
              p0110);
}

} // namespace
