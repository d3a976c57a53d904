#pragma once

#include "platform/ui/Interaction.h"

namespace platform::ui {

/// The interaction service of the programs: Qt message boxes, the yes/no and
/// four-answer dialogs, Qt's file dialogs and a modal progress window. Every
/// window opens over the active window.
class QtInteraction final : public Interaction
{
public:
    void message(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    void beep() override;
    bool askYesNo(const QString &question) override;
    std::optional<Login> askLogin(const QString &caption, const QString &user) override;
    QString chooseOpenFile(const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    std::unique_ptr<Progress> beginProgress(const QString &caption, int maximum) override;
    void processEvents() override;

protected:
    Answer showRepeatedQuestion(const QString &caption, const QStringList &lines,
                                bool offerToAll) override;
};

} // namespace platform::ui
