#pragma once

// The process of a libFuzzer target of the stored element files: a core
// application, an interaction service that records nothing and refuses every
// question, the framework's classes and a world, made once.

#include "framework/elements/FrameworkClasses.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

struct TFuzzSetup
{
    explicit TFuzzSetup(char *programName)
    {
        static int argc = 1;
        static char *argv[] = {programName, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        auto script = std::make_unique<platform::ui::ScriptedInteraction>();
        script->setRecording(false);
        script->setDefaultYesNo(false);
        platform::ui::installInteraction(std::move(script));
        RegisterFrameworkClasses();
        world = std::make_unique<DEDEDirar>();
        SetTheWorld(world.get());
    }
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<DEDEDirar> world;
    QTemporaryDir dir;
};

/// Warnings go to the main tool through the event queue: drop them.
inline void DropPostedMessages()
{
    QCoreApplication::sendPostedEvents();
}
