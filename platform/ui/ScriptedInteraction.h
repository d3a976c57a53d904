#pragma once

#include "platform/ui/Interaction.h"

#include <QList>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace platform::ui {

class ScriptedTextViewer;

/// Thrown when the scripted service is asked a question it holds no answer for.
class UnscriptedQuestion : public std::runtime_error
{
public:
    explicit UnscriptedQuestion(const QString &question);
    /// The text of the question that found no answer.
    [[nodiscard]] QString question() const { return mQuestion; }

private:
    QString mQuestion;
};

/// The interaction service of tests and batch runs: it records every call in
/// order and answers questions from a queue the test fills. A question with no
/// answer left throws UnscriptedQuestion unless a default answer was set.
class ScriptedInteraction : public Interaction
{
public:
    enum class Kind {
        Message,
        Warning,
        Error,
        Beep,
        YesNo,
        Repeated,
        Login,
        Text,
        OpenFile,
        SaveFile,
        Folder,
        ProgressBegin,
        ProgressMaximum,
        ProgressValue,
        ProgressText,
        ProgressEnd,
        Table,
        OpenDocument,
        PrintSetup,
        PrintPreview,
    };

    /// One call of the service. `caption`: the caption of a question, chooser
    /// or progress report. `text`: the message, the question (the lines of the
    /// four-answer question joined by "\n"), the chooser's folder, the user
    /// name a login question offered, the lines of a text question joined by
    /// "\n", the table window's title or the progress text. `detail`: the
    /// chooser's filter, the text question's preset text, or "Ano" for a
    /// four-answer question that opens with "Ano" focused. `noButton`: the
    /// caption of its "Ne" button when the question re-captions it. `value`:
    /// the progress maximum or value, or the rows of a table window. A print setup records the
    /// printer it started from as text; a preview its caption, its pages
    /// as the value and "duplex" as text when it prints on both sides.
    struct Record
    {
        Kind kind;
        QString caption;
        QString text;
        QString detail;
        int value = 0;
        QString noButton;
    };

    ScriptedInteraction();
    ~ScriptedInteraction() override;

    /// Queues the answers of the next questions, in the order they are asked;
    /// each question takes the next answer, which must be of its kind.
    void pushYesNo(bool yes);
    void pushAnswer(Answer answer);
    /// The next chooser's result; an empty text stands for a cancelled chooser.
    void pushFileName(const QString &path);
    /// The next login question's answer; nothing stands for a cancel.
    void pushLogin(const std::optional<Login> &login);
    /// The next text question's answer: the text typed, and whether
    /// "Aplikuj" (rather than "Storno") closed the dialog.
    void pushText(const QString &text, bool confirmed = true);
    /// The next print setup dialog's result; nothing stands for a cancel.
    void pushPrintSetup(const std::optional<PrintSetup> &setup);
    /// Batch runs: questions with no scripted answer are answered yes or no
    /// (the four-answer question with Yes or No); choosers, login and text
    /// questions and print setups are cancelled.
    void setDefaultYesNo(bool yes);
    /// Progress reports begun from now on report a cancel request once they
    /// were given a value of at least `value`.
    void cancelProgressAt(int value);

    /// Whether calls are recorded (on by default; a long batch run turns it off).
    void setRecording(bool on);

    /// Every call so far, in order.
    [[nodiscard]] const QList<Record> &records() const;
    /// The texts of the recorded calls of these kinds, in order.
    [[nodiscard]] QStringList texts(std::initializer_list<Kind> kinds) const;
    /// The captions of the recorded calls of these kinds, in order.
    [[nodiscard]] QStringList captions(std::initializer_list<Kind> kinds) const;
    /// How many recorded calls are of that kind.
    [[nodiscard]] int count(Kind kind) const;
    /// The text windows opened so far, in order.
    [[nodiscard]] const QList<std::shared_ptr<ScriptedTextViewer>> &textViewers() const;
    /// The scripted answers not yet taken.
    [[nodiscard]] int pendingAnswers() const;

    void message(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    void beep() override;
    bool askYesNo(const QString &question) override;
    /// Recorded with the caption and the offered user name, never a password.
    std::optional<Login> askLogin(const QString &caption, const QString &user) override;
    TextAnswer askText(const QString &caption, const QStringList &lines,
                       const QString &preset) override;
    QString chooseOpenFile(const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    std::unique_ptr<Progress> beginProgress(const QString &caption, int maximum) override;
    std::shared_ptr<TextViewer> openTextViewer(const QString &caption) override;
    /// Records the title, and the model's row count as the value.
    void showTable(const QString &title, QAbstractItemModel &model) override;
    /// Records the path; nothing is opened.
    void openDocument(const QString &path) override;
    void processEvents() override;
    std::optional<PrintSetup> askPrintSetup(const PrintSetup &current) override;
    /// Records the caption and the page count; paints nothing.
    void showPrintPreview(const QString &caption, const PreviewPages &pages) override;

protected:
    Answer showRepeatedQuestion(const QString &caption, const QStringList &lines,
                                bool offerToAll, bool yesFocused, const QString &noCaption) override;

private:
    struct Script;
    class ScriptedProgress;
    // Shared with the progress reports, which may outlive the service.
    std::shared_ptr<Script> mScript;
};

} // namespace platform::ui
