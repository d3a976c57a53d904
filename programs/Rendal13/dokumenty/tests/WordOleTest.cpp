// The settings window of the Word documents.

#include "programs/Rendal13/dokumenty/WordOle.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/ui/ScopedInteraction.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the settings window through its widgets and compares what it holds in memory, then what
// it has saved. The position in the list is the document's number, which is also the index into
// `Vybrane`. The steps build on one another: the tables are chosen first so that the next button
// has a choice to clear.
TEST(WordOle, ItemsWithoutAWriterAreDisabledAndTheButtonsChooseAndSave)
{
    platform::ui::ScopedInteraction ui;
    QTemporaryDir slozka;
    RendalContext kontext;
    TDokumentyWord dokumenty(kontext);
    dokumenty.Registruj(1, [] {});
    dokumenty.Registruj(8, [] {});
    const QString ini = slozka.filePath(QStringLiteral("Rendal.ini"));
    TFWordOle okno(dokumenty, ini);
    auto *seznam = okno.findChild<QListWidget *>(QStringLiteral("CheckListBox1"));
    ASSERT_EQ(seznam->count(), PocetDokumentuWordu);
    EXPECT_TRUE(seznam->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(seznam->item(2)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(seznam->item(10)->text(), QStringLiteral("Sestava 10   Odchylky těžby obnovní - jen umístěná těžba"));

    okno.findChild<QPushButton *>(QStringLiteral("BBTabulky"))->click();
    TNastaveniWordu n = okno.Nastaveni();
    // The expected choice depends on the position alone, not on which documents were registered
    // above.
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        EXPECT_EQ(n.Vybrane[std::size_t(i)], i < PocetTabulekWordu) << i;
    okno.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
    okno.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    // Item 8 is checked after the clearing button, so it is the one choice left to save. The check
    // box was set before that button and must survive it.
    seznam->item(8)->setCheckState(Qt::Checked);
    okno.findChild<QPushButton *>(QStringLiteral("BBSave"))->click();
    // The settings are read back from the file, not from the window, so a choice that was never
    // written would show here.
    n = NactiNastaveniWordu(ini);
    EXPECT_TRUE(n.VseVJednom);
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        EXPECT_EQ(n.Vybrane[std::size_t(i)], i == 8) << i;
}

} // namespace
