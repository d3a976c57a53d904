#include "platform/ui/MessageList.h"

#include "platform/ui/Interaction.h"
#include "platform/ui/TextViewer.h"

namespace platform::ui {

/// The service of the run: messages into the list, the rest to the service
/// it replaced, which it holds until it hands it back.
class MessageList::Gathering final : public Interaction
{
public:
    explicit Gathering(QStringList &texts) : mTexts(texts) {}

    void setService(std::unique_ptr<Interaction> service) { mService = std::move(service); }
    [[nodiscard]] std::unique_ptr<Interaction> takeService() { return std::move(mService); }

    void message(const QString &text) override
    {
        // Line by line, so that the list of a run inside another joins it.
        for (const QString &line : text.split(u'\n')) {
            if (!mTexts.contains(line))
                mTexts.append(line);
        }
    }
    void warning(const QString &text) override { mService->warning(text); }
    void error(const QString &text) override { mService->error(text); }
    void beep() override { mService->beep(); }
    bool askYesNo(const QString &question) override { return mService->askYesNo(question); }
    TextAnswer askText(const QString &caption, const QStringList &lines, const QString &preset) override
    {
        return mService->askText(caption, lines, preset);
    }
    std::optional<Login> askLogin(const QString &caption, const QString &user) override
    {
        return mService->askLogin(caption, user);
    }
    QString chooseOpenFile(const QString &caption, const QString &folder, const QString &filter) override
    {
        return mService->chooseOpenFile(caption, folder, filter);
    }
    QString chooseSaveFile(const QString &caption, const QString &folder, const QString &filter) override
    {
        return mService->chooseSaveFile(caption, folder, filter);
    }
    QString chooseFolder(const QString &caption, const QString &folder) override
    {
        return mService->chooseFolder(caption, folder);
    }
    QStringList chooseOpenFiles(const QString &caption, const QString &folder, const QString &filter) override
    {
        return mService->chooseOpenFiles(caption, folder, filter);
    }
    std::unique_ptr<Progress> beginProgress(const QString &caption, int maximum) override
    {
        return mService->beginProgress(caption, maximum);
    }
    std::unique_ptr<Progress> beginMonitorRow(const QString &processName, int maximum) override
    {
        return mService->beginMonitorRow(processName, maximum);
    }
    std::shared_ptr<TextViewer> openTextViewer(const QString &caption) override
    {
        return mService->openTextViewer(caption);
    }
    void showTable(const QString &title, QAbstractItemModel &model) override { mService->showTable(title, model); }
    void openDocument(const QString &path) override { mService->openDocument(path); }
    void processEvents() override { mService->processEvents(); }
    std::optional<PrintSetup> askPrintSetup(const PrintSetup &current) override
    {
        return mService->askPrintSetup(current);
    }
    void showPrintPreview(const QString &caption, const PreviewPages &pages) override
    {
        mService->showPrintPreview(caption, pages);
    }

protected:
    Answer showRepeatedQuestion(const QString &caption, const QStringList &lines, bool offerToAll, bool yesFocused,
                                const QString &noCaption) override
    {
        // The answer "to all" is remembered by the caller's key, not here.
        return mService->askRepeated({}, caption, lines, offerToAll, yesFocused, noCaption);
    }

private:
    std::unique_ptr<Interaction> mService;
    QStringList &mTexts;
};

MessageList::MessageList()
{
    auto gathering = std::make_unique<Gathering>(mTexts);
    Gathering &g = *gathering;
    g.setService(installInteraction(std::move(gathering)));
}

MessageList::~MessageList()
{
    const std::unique_ptr<Interaction> gathering = installInteraction(nullptr);
    installInteraction(static_cast<Gathering &>(*gathering).takeService());
    if (!mTexts.isEmpty())
        interaction().message(mTexts.join(u'\n'));
}

} // namespace platform::ui
