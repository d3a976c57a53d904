#pragma once

#include "platform/ui/ScriptedInteraction.h"

#include <memory>

namespace platform::ui {

/// For tests: installs a fresh ScriptedInteraction as the service of the
/// process and starts from a clean SessionState; on destruction puts the
/// previous service back and resets SessionState again.
class ScopedInteraction
{
public:
    ScopedInteraction();
    ~ScopedInteraction();
    ScopedInteraction(const ScopedInteraction &) = delete;
    ScopedInteraction &operator=(const ScopedInteraction &) = delete;

    [[nodiscard]] ScriptedInteraction &script() const { return *mScript; }
    ScriptedInteraction *operator->() const { return mScript; }

private:
    ScriptedInteraction *mScript;
    std::unique_ptr<Interaction> mPrevious;
};

} // namespace platform::ui
