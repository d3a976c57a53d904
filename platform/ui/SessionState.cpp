#include "platform/ui/SessionState.h"

#include "platform/ui/Interaction.h"

#include <atomic>

namespace platform::ui {

SessionState &SessionState::instance()
{
    static SessionState state;
    return state;
}

std::size_t SessionState::nextSlotNumber()
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

void SessionState::reset()
{
    mAnswers.clear();
    mSlots.clear();
}

const Answer *SessionState::rememberedAnswer(const QString &key) const
{
    const auto found = mAnswers.constFind(key);
    return found == mAnswers.constEnd() ? nullptr : &found.value();
}

void SessionState::rememberAnswer(const QString &key, Answer answer)
{
    mAnswers.insert(key, answer);
}

void SessionState::forgetAnswer(const QString &key)
{
    mAnswers.remove(key);
}

} // namespace platform::ui
