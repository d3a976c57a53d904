#include "platform/ui/Interaction.h"

#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/SessionState.h"

#include <QtDebug>

#include <stdexcept>

namespace platform::ui {

Answer Interaction::askRepeated(const QString &key, const QString &caption,
                                const QStringList &lines, bool offerToAll, bool yesFocused,
                                const QString &noCaption)
{
    if (!key.isEmpty()) {
        if (const Answer *remembered = SessionState::instance().rememberedAnswer(key))
            return *remembered;
    }
    const Answer answer = showRepeatedQuestion(caption, lines, offerToAll, yesFocused, noCaption);
    if (!key.isEmpty() && (answer == Answer::YesToAll || answer == Answer::NoToAll))
        SessionState::instance().rememberAnswer(key, answer);
    return answer;
}

QStringList Interaction::chooseOpenFiles(const QString &caption, const QString &folder, const QString &filter)
{
    const QString file = chooseOpenFile(caption, folder, filter);
    return file.isEmpty() ? QStringList() : QStringList{file};
}

std::optional<PrintSetup> Interaction::askPrintSetup(const PrintSetup &)
{
    throw std::logic_error("the interaction service of this program has no print windows");
}

void Interaction::showPrintPreview(const QString &, const PreviewPages &)
{
    throw std::logic_error("the interaction service of this program has no print windows");
}

namespace {

/// The service of a process that installed none: questions throw (nothing
/// may block waiting for a window that does not exist) and messages go to the
/// log so that they are not lost.
class HeadlessInteraction final : public ScriptedInteraction
{
public:
    HeadlessInteraction() { setRecording(false); }

    void message(const QString &text) override
    {
        qInfo().noquote() << text;
        ScriptedInteraction::message(text);
    }
    void warning(const QString &text) override
    {
        qWarning().noquote() << text;
        ScriptedInteraction::warning(text);
    }
    void error(const QString &text) override
    {
        qCritical().noquote() << text;
        ScriptedInteraction::error(text);
    }
};

std::unique_ptr<Interaction> &currentService()
{
    static std::unique_ptr<Interaction> service;
    return service;
}

} // namespace

Interaction &interaction()
{
    auto &service = currentService();
    if (!service)
        service = std::make_unique<HeadlessInteraction>();
    return *service;
}

std::unique_ptr<Interaction> installInteraction(std::unique_ptr<Interaction> service)
{
    auto previous = std::move(currentService());
    currentService() = std::move(service);
    return previous;
}

} // namespace platform::ui
