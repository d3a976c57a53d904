#include "platform/ui/ScriptedInteraction.h"

#include <gtest/gtest.h>

using namespace platform::ui;
using Kind = ScriptedInteraction::Kind;

TEST(ScriptedInteraction, RecordsCallsInOrderAndAnswersFromTheScript)
{
    ScriptedInteraction ui;
    ui.pushYesNo(false);
    ui.pushAnswer(Answer::YesToAll);
    ui.pushFileName(QStringLiteral("/data/a.txt"));
    ui.pushFileName({});

    ui.message(QStringLiteral("Hotovo"));
    ui.warning(QStringLiteral("Pozor"));
    ui.error(QStringLiteral("Chyba čtení"));
    ui.beep();
    EXPECT_FALSE(ui.askYesNo(QStringLiteral("Uložit?")));
    EXPECT_EQ(ui.askRepeated({}, QStringLiteral("Dotaz"),
                             {QStringLiteral("Přepsat"), QStringLiteral("A.DB")}),
              Answer::YesToAll);
    EXPECT_EQ(ui.chooseOpenFile(QStringLiteral("Otevřít"), QStringLiteral("/data"),
                                QStringLiteral("Text (*.txt)")),
              QStringLiteral("/data/a.txt"));
    EXPECT_EQ(ui.chooseFolder(QStringLiteral("Složka"), QStringLiteral("/")), QString());
    EXPECT_EQ(ui.pendingAnswers(), 0);

    using R = ScriptedInteraction::Record;
    const QList<R> expected{
        {Kind::Message, {}, QStringLiteral("Hotovo"), {}, 0, {}},
        {Kind::Warning, {}, QStringLiteral("Pozor"), {}, 0, {}},
        {Kind::Error, {}, QStringLiteral("Chyba čtení"), {}, 0, {}},
        {Kind::Beep, {}, {}, {}, 0, {}},
        {Kind::YesNo, {}, QStringLiteral("Uložit?"), {}, 0, {}},
        {Kind::Repeated, QStringLiteral("Dotaz"), QStringLiteral("Přepsat\nA.DB"), {}, 1, {}},
        {Kind::OpenFile, QStringLiteral("Otevřít"), QStringLiteral("/data"),
         QStringLiteral("Text (*.txt)"), 0, {}},
        {Kind::Folder, QStringLiteral("Složka"), QStringLiteral("/"), {}, 0, {}},
    };
    ASSERT_EQ(ui.records().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const R &got = ui.records().at(i);
        EXPECT_EQ(got.kind, expected.at(i).kind);
        EXPECT_EQ(got.caption, expected.at(i).caption);
        EXPECT_EQ(got.text, expected.at(i).text);
        EXPECT_EQ(got.detail, expected.at(i).detail);
        EXPECT_EQ(got.value, expected.at(i).value);
    }
    EXPECT_EQ(ui.texts({Kind::Warning, Kind::Message}), (QStringList{"Hotovo", "Pozor"})) << "in call order";
    EXPECT_EQ(ui.count(Kind::Beep), 1);
    EXPECT_EQ(ui.count(Kind::Login), 0);
}

TEST(ScriptedInteraction, UnscriptedQuestionThrowsNamingTheQuestion)
{
    ScriptedInteraction ui;
    try {
        (void)ui.askYesNo(QStringLiteral("Smazat porost 12a?"));
        FAIL() << "an unscripted question must throw";
    } catch (const UnscriptedQuestion &e) {
        EXPECT_EQ(e.question(), QStringLiteral("Smazat porost 12a?"));
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("Smazat porost 12a?")), -1);
    }
    // The question was still recorded, so a test sees what was asked.
    ASSERT_EQ(ui.records().size(), 1);
    EXPECT_EQ(ui.records().first().kind, Kind::YesNo);

    EXPECT_THROW((void)ui.askRepeated({}, {}, {QStringLiteral("Přepsat?")}), UnscriptedQuestion);
    EXPECT_THROW((void)ui.chooseSaveFile(QStringLiteral("Uložit"), {}, {}), UnscriptedQuestion);
}

TEST(ScriptedInteraction, MisfitScriptedAnswersAreRefused)
{
    ScriptedInteraction ui;
    ui.pushAnswer(Answer::Yes);
    EXPECT_THROW((void)ui.askYesNo(QStringLiteral("Uložit?")), std::logic_error);
    EXPECT_EQ(ui.pendingAnswers(), 1); // left for the question it was meant for

    ScriptedInteraction noToAll;
    noToAll.pushAnswer(Answer::YesToAll);
    EXPECT_THROW((void)noToAll.askRepeated({}, {}, {QStringLiteral("Přepsat?")}, false),
                 std::logic_error);
}

TEST(ScriptedInteraction, DefaultPolicyAnswersWhatIsNotScripted)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        ScriptedInteraction ui;
        ui.setDefaultYesNo(yes);
        ui.pushYesNo(!yes);
        EXPECT_EQ(ui.askYesNo(QStringLiteral("1")), !yes); // the script comes first
        EXPECT_EQ(ui.askYesNo(QStringLiteral("2")), yes);
        EXPECT_EQ(ui.askRepeated({}, {}, {QStringLiteral("3")}), yes ? Answer::Yes : Answer::No);
        EXPECT_EQ(ui.chooseOpenFile({}, {}, {}), QString());
    }
}

TEST(ScriptedInteraction, ProgressIsRecordedAndCanBeCancelled)
{
    ScriptedInteraction ui;
    ui.cancelProgressAt(3);
    {
        auto progress = ui.beginProgress(QStringLiteral("Výpočet"), 0);
        progress->setValue(1); // ignored: no maximum yet
        progress->setMaximum(5);
        progress->setText(QStringLiteral("porost 1"));
        progress->setValue(2);
        EXPECT_FALSE(progress->cancelRequested());
        progress->setValue(3);
        EXPECT_TRUE(progress->cancelRequested());
    }
    QList<std::pair<Kind, int>> got;
    for (const auto &r : ui.records()) {
        EXPECT_EQ(r.caption, QStringLiteral("Výpočet"));
        got.append({r.kind, r.value});
    }
    const QList<std::pair<Kind, int>> expected{{Kind::ProgressBegin, 0}, {Kind::ProgressMaximum, 5},
                                               {Kind::ProgressText, 0},  {Kind::ProgressValue, 2},
                                               {Kind::ProgressValue, 3}, {Kind::ProgressEnd, 0}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(ui.records().at(2).text, QStringLiteral("porost 1"));
}

TEST(ScriptedInteraction, ProgressMayOutliveTheService)
{
    std::unique_ptr<Progress> progress;
    {
        ScriptedInteraction ui;
        progress = ui.beginProgress(QStringLiteral("Výpočet"), 10);
    }
    progress->setValue(4);
    EXPECT_FALSE(progress->cancelRequested());
}

TEST(ScriptedInteraction, LoginIsAnsweredFromTheScriptAndItsPasswordIsNotRecorded)
{
    ScriptedInteraction ui;
    ui.pushLogin(Login{QStringLiteral("lesnik"), QStringLiteral("tajne")});
    ui.pushLogin(std::nullopt);
    const std::optional<Login> login = ui.askLogin(QStringLiteral("ZIR_ORAC"), QStringLiteral("lesnik"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->password, QStringLiteral("tajne"));
    EXPECT_FALSE(ui.askLogin(QStringLiteral("ZIR_ORAC"), {}));
    EXPECT_THROW((void)ui.askLogin(QStringLiteral("ZIR_ORAC"), {}), UnscriptedQuestion);
    ui.setDefaultYesNo(true);
    EXPECT_FALSE(ui.askLogin(QStringLiteral("ZIR_ORAC"), {}));
    for (const auto &record : ui.records()) {
        EXPECT_EQ(record.kind, Kind::Login);
        EXPECT_FALSE(record.text.contains(QLatin1String("tajne")));
    }
}

TEST(ScriptedInteraction, TextQuestionIsRecordedWithItsPresetAndAnsweredFromTheScript)
{
    ScriptedInteraction ui;
    ui.pushText(QStringLiteral("nový"));
    ui.pushText(QStringLiteral("rozepsaný"), false);
    const QStringList lines{QStringLiteral("Zadej název nového adresáře:"), QString()};

    const TextAnswer applied = ui.askText(QStringLiteral("Vyhledání řetězce"), lines, QStringLiteral("zdroj"));
    EXPECT_TRUE(applied.confirmed);
    EXPECT_EQ(applied.text, QStringLiteral("nový"));
    const TextAnswer cancelled = ui.askText({}, lines, {});
    EXPECT_FALSE(cancelled.confirmed);
    EXPECT_EQ(cancelled.text, QStringLiteral("rozepsaný")) << "a cancel still gives the text typed";

    ASSERT_EQ(ui.count(Kind::Text), 2);
    const auto &first = ui.records().first();
    EXPECT_EQ(first.caption, QStringLiteral("Vyhledání řetězce"));
    EXPECT_EQ(first.text, QStringLiteral("Zadej název nového adresáře:\n"));
    EXPECT_EQ(first.detail, QStringLiteral("zdroj"));

    EXPECT_THROW((void)ui.askText({}, {QStringLiteral("Název listu")}, {}), UnscriptedQuestion);
    ui.setDefaultYesNo(true);
    const TextAnswer batch = ui.askText({}, {QStringLiteral("Název listu")}, QStringLiteral("List1"));
    EXPECT_FALSE(batch.confirmed) << "a batch run cancels text questions";
    EXPECT_EQ(batch.text, QStringLiteral("List1"));
}

TEST(ScriptedInteraction, PrintSetupsComeFromTheScriptAndPreviewsAreRecorded)
{
    class TwoPages final : public PreviewPages
    {
    public:
        [[nodiscard]] int pageCount() const override { return 2; }
        [[nodiscard]] QSizeF pageSizeMm() const override { return {297, 210}; }
        void paintPage(int, QPainter &, const QRectF &) const override {}
    };

    ScriptedInteraction ui;
    PrintSetup current;
    current.printerName = QStringLiteral("Laser");
    PrintSetup chosen = current;
    chosen.landscape = true;
    ui.pushPrintSetup(chosen);
    ui.pushPrintSetup(std::nullopt);
    EXPECT_EQ(ui.askPrintSetup(current), std::optional<PrintSetup>(chosen));
    EXPECT_EQ(ui.askPrintSetup(current), std::nullopt) << "cancelled";
    EXPECT_THROW((void)ui.askPrintSetup(current), UnscriptedQuestion);
    ui.setDefaultYesNo(true);
    EXPECT_EQ(ui.askPrintSetup(current), std::nullopt) << "batch runs cancel";
    ui.showPrintPreview(QStringLiteral("Náhled"), TwoPages());
    EXPECT_EQ(ui.texts({Kind::PrintSetup}), QStringList(4, QStringLiteral("Laser")));
    ASSERT_EQ(ui.count(Kind::PrintPreview), 1);
    EXPECT_EQ(ui.records().last().caption, QStringLiteral("Náhled"));
    EXPECT_EQ(ui.records().last().value, 2);
}
