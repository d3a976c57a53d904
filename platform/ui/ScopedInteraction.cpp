#include "platform/ui/ScopedInteraction.h"

#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/SessionState.h"

namespace platform::ui {

ScopedInteraction::ScopedInteraction()
{
    auto script = std::make_unique<ScriptedInteraction>();
    mScript = script.get();
    mPrevious = installInteraction(std::move(script));
    SessionState::instance().reset();
}

ScopedInteraction::~ScopedInteraction()
{
    installInteraction(std::move(mPrevious));
    SessionState::instance().reset();
}

} // namespace platform::ui
