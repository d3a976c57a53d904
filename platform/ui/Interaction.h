#pragma once

#include "platform/ui/Printing.h"

#include <QString>
#include <QStringList>

class QAbstractItemModel;

#include <memory>
#include <optional>

namespace platform::ui {

class TextViewer;

/// A database login. The password is kept in memory only: never written,
/// logged or shown.
struct Login
{
    QString user;
    QString password;
};

/// The answer of the one-line input dialog: whether "Aplikuj" closed it,
/// and the text of its edit line, which is given also when it was cancelled.
struct TextAnswer
{
    bool confirmed = false;
    QString text;
};

/// Answers of the question that repeats over several items.
enum class Answer { Yes, No, YesToAll, NoToAll };

/// Whether the answer agrees, for this item alone or for all.
[[nodiscard]] constexpr bool isYes(Answer answer)
{
    return answer == Answer::Yes || answer == Answer::YesToAll;
}

/// One long operation's progress report. Destroying it closes the report.
class Progress
{
public:
    virtual ~Progress() = default;
    virtual void setMaximum(int maximum) = 0;
    /// Ignored while the maximum is not above 0. Keeps windows responsive.
    virtual void setValue(int value) = 0;
    virtual void setText(const QString &text) = 0;
    /// Whether the user asked to stop the operation.
    [[nodiscard]] virtual bool cancelRequested() const = 0;
};

/// Every message, question, file choice and progress report of model and
/// platform code goes through this service; code below the windows never
/// opens a window itself. Programs install the Qt implementation, tests and
/// batch runs a scripted one.
class Interaction
{
public:
    virtual ~Interaction() = default;

    /// A plain message box.
    virtual void message(const QString &text) = 0;
    /// A warning: the standard beep, then a message box.
    virtual void warning(const QString &text) = 0;
    /// An error message box.
    virtual void error(const QString &text) = 0;
    /// The standard beep alone.
    virtual void beep() = 0;

    /// A yes/no question; true for yes.
    virtual bool askYesNo(const QString &question) = 0;

    /// The four-answer question ("Ano", "Ne", "Ano všem", "Ne všem") asked
    /// of one of several items. `key` names the kind of question: once it has
    /// been answered "to all", later calls with the same key answer from the
    /// remembered answer (kept in SessionState) without asking. Without
    /// `offerToAll` only "Ano" and "Ne" are offered. An empty key remembers
    /// nothing: the caller keeps the "to all" answer itself. Call
    /// SessionState::forgetAnswer(key) where a new series of items starts.
    /// "Ne" has the focus when the question opens, "Ano" with `yesFocused`.
    /// `noCaption` re-captions "Ne" (a question whose no ends the program
    /// says "ukončit").
    Answer askRepeated(const QString &key, const QString &caption, const QStringList &lines,
                       bool offerToAll = true, bool yesFocused = false, const QString &noCaption = {});

    /// The one-line input dialog with the buttons "Aplikuj" and "Storno":
    /// up to four lines of text above the edit line, which starts with
    /// `preset` and has the focus; Enter applies, Esc or closing cancels.
    virtual TextAnswer askText(const QString &caption, const QStringList &lines,
                               const QString &preset) = 0;

    /// Asks for the login to a database, offering `user` as the user name;
    /// nothing when the user cancelled.
    virtual std::optional<Login> askLogin(const QString &caption, const QString &user) = 0;

    /// File and folder choosers; an empty text when the user cancelled.
    /// `filter` is in Qt's form: "Text (*.txt *.rtf);;RTF (*.rtf)".
    virtual QString chooseOpenFile(const QString &caption, const QString &folder,
                                   const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &caption, const QString &folder,
                                   const QString &filter) = 0;
    virtual QString chooseFolder(const QString &caption, const QString &folder) = 0;
    /// Several files chosen at once, in the chooser's order; empty when the
    /// user cancelled. The base offers the chooser of one file.
    virtual QStringList chooseOpenFiles(const QString &caption, const QString &folder, const QString &filter);

    /// Starts a progress report for a long operation.
    virtual std::unique_ptr<Progress> beginProgress(const QString &caption, int maximum) = 0;
    /// Starts a report shown as one row of the progress monitor, a small
    /// window that stays on top, holds one row per running report and hides
    /// when the last one ends. A maximum of 0 hides the row's gauge. Without
    /// such a window the report is a plain one.
    virtual std::unique_ptr<Progress> beginMonitorRow(const QString &processName, int maximum)
    {
        return beginProgress(processName, maximum);
    }

    /// Opens a text window that stays on top; the service keeps it alive
    /// until the user closes it, the caller holds it as long as it writes.
    virtual std::shared_ptr<TextViewer> openTextViewer(const QString &caption) = 0;

    /// The table window ("Tabulka"): a title line over a grid in which the
    /// user edits the model's rows; returns when the window is closed.
    virtual void showTable(const QString &title, QAbstractItemModel &model) = 0;

    /// Opens a finished file (a workbook, a document) with the desktop's
    /// program for its kind, for the user to look at.
    virtual void openDocument(const QString &path) = 0;

    /// Lets pending window events run (a no-op headless).
    virtual void processEvents() = 0;

    /// The print setup dialog over `current`; the settings chosen, nothing
    /// when the user cancelled. The windows come with the page canvas: a
    /// program that prints installs its service (QtPrintInteraction); the
    /// base throws std::logic_error.
    virtual std::optional<PrintSetup> askPrintSetup(const PrintSetup &current);
    /// Shows the pages modally, one sheet each, with printing from the preview.
    virtual void showPrintPreview(const QString &caption, const PreviewPages &pages);

protected:
    /// Shows the four-answer question; called only when no remembered answer applies.
    virtual Answer showRepeatedQuestion(const QString &caption, const QStringList &lines,
                                        bool offerToAll, bool yesFocused, const QString &noCaption) = 0;
};

/// The service of this process. Until a program or test installs one, a
/// scripted service that refuses every question is in place.
[[nodiscard]] Interaction &interaction();

/// Installs the service of this process and gives back the previous one;
/// installing nothing puts back the service that refuses every question.
/// Called from the main thread, never while a call of the service runs.
std::unique_ptr<Interaction> installInteraction(std::unique_ptr<Interaction> service);

} // namespace platform::ui
