#pragma once

#include "platform/ui/qt/EventThrottle.h"

#include "platform/ui/Interaction.h"

#include <QList>

#include <memory>

class QWidget;

namespace platform::ui {

class QtProgressMonitor;
class TStdtxtForm;

/// The interaction service of the programs: Qt message boxes, the yes/no and
/// four-answer dialogs, Qt's file dialogs, a modal progress window and the
/// progress monitor. Every window opens over the active window. The print
/// windows come with the page canvas (QtPrintInteraction derives from this).
class QtInteraction : public Interaction
{
public:
    QtInteraction();
    ~QtInteraction() override;
    void message(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    void beep() override;
    bool askYesNo(const QString &question) override;
    std::optional<Login> askLogin(const QString &caption, const QString &user) override;
    /// The input dialog TFdotazZad.
    TextAnswer askText(const QString &caption, const QStringList &lines,
                       const QString &preset) override;
    QString chooseOpenFile(const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    QStringList chooseOpenFiles(const QString &caption, const QString &folder, const QString &filter) override;
    std::unique_ptr<Progress> beginProgress(const QString &caption, int maximum) override;
    /// A row of the progress monitor window, created on first use.
    std::unique_ptr<Progress> beginMonitorRow(const QString &processName, int maximum) override;
    /// A viewer window (TStdtxtForm) shown at once; kept until the user closes it.
    std::shared_ptr<TextViewer> openTextViewer(const QString &caption) override;
    /// The modal table window (TTabulkaForm).
    void showTable(const QString &title, QAbstractItemModel &model) override;
    /// The desktop's program for the file's kind (QDesktopServices).
    void openDocument(const QString &path) override;
    void processEvents() override;

protected:
    /// The window a dialog opens over: the active modal dialog, else the active window.
    [[nodiscard]] static QWidget *dialogParent();
    Answer showRepeatedQuestion(const QString &caption, const QStringList &lines,
                                bool offerToAll, bool yesFocused, const QString &noCaption) override;

private:
    std::unique_ptr<QtProgressMonitor> mMonitor;
    EventThrottle mEvents;
    QList<std::shared_ptr<TStdtxtForm>> mViewers;
};

} // namespace platform::ui
