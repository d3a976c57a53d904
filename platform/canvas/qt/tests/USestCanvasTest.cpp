// The preview of a canvas report in the copies mode of a one-page form: the
// copies box decides how many sheets one job prints, and what it cannot read
// counts as one.

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/qt/USestCanvas.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/ui/ScopedInteraction.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace platform::canvas;

namespace {

TEST(PocetKopii, APositiveWholeNumberOrOne)
{
    struct Pripad
    {
        const char *text;
        int kopii;
    };
    for (const Pripad p : {Pripad{"3", 3}, Pripad{" 10 ", 10}, Pripad{"", 1}, Pripad{"0", 1}, Pripad{"-2", 1},
                           Pripad{"x", 1}, Pripad{"2,5", 1}})
        EXPECT_EQ(PocetKopii(QString::fromLatin1(p.text)), p.kopii) << p.text;
}

class KopieTest : public ::testing::Test
{
protected:
    KopieTest()
    {
        tests::useTestFonts();
        installPrinterSystem(mTiskarny);
        auto sestava = std::make_unique<TSestCanvas>(
            QStringLiteral("Formulář"), ReportRows({}, {QVariantList{}}), true,
            [](TSestCanvas &, Canvas &c) { c.textOut(10, 10, QStringLiteral("formulář")); },
            [](TSestCanvas &s, Canvas &) {
                s.DalsiRadek();
                s.NastavKonecDat();
            });
        sestava->Strankuj();
        mNahled = new TFSestCanvas(QStringLiteral("Formulář"), std::move(sestava), false);
        mNahled->NabidniKopie();
    }
    ~KopieTest() override
    {
        mNahled->close();
        installPrinterSystem(std::make_shared<NoPrinterSystem>());
    }

    [[nodiscard]] QComboBox *Kopie() const { return mNahled->findChild<QComboBox *>(QStringLiteral("CBKopie")); }

    const platform::ui::ScopedInteraction mUi;
    std::shared_ptr<RecordingPrinterSystem> mTiskarny = std::make_shared<RecordingPrinterSystem>(
        QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
    TFSestCanvas *mNahled;
};

TEST_F(KopieTest, TheCopiesBoxReplacesThePageNavigation)
{
    ASSERT_NE(Kopie(), nullptr);
    EXPECT_FALSE(Kopie()->isHidden());
    EXPECT_EQ(Kopie()->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(mNahled->findChild<QComboBox *>(QStringLiteral("CBStranka"))->isHidden());
    EXPECT_TRUE(mNahled->findChild<QPushButton *>(QStringLiteral("SBNext"))->isHidden());
    EXPECT_TRUE(mNahled->findChild<QComboBox *>(QStringLiteral("CBTiskOd"))->isHidden());
}

TEST_F(KopieTest, OneJobPrintsAsManySheetsAsTheBoxSaysAndAnUnreadableTextOne)
{
    struct Pripad
    {
        const char *text;
        int stranek;
    };
    for (const Pripad p : {Pripad{"3", 3}, Pripad{"", 1}, Pripad{"x", 1}, Pripad{"1", 1}}) {
        Kopie()->setEditText(QString::fromLatin1(p.text));
        mNahled->Tiskni();
        ASSERT_FALSE(mTiskarny->jobs().isEmpty());
        const auto &job = *mTiskarny->jobs().back();
        EXPECT_TRUE(job.ended);
        EXPECT_TRUE(job.setup.landscape);
        EXPECT_EQ(job.pages->pageCount(), p.stranek) << p.text;
    }
    EXPECT_EQ(mTiskarny->jobs().size(), 4);
    EXPECT_EQ(Kopie()->currentText(), QStringLiteral("1")) << "a text that is no number is replaced by 1";
}

} // namespace
