// libFuzzer target: any bytes after "NEX0" as a stored element file must load
// or raise EBadStream, never crash, leak or hang. The file counts as coming
// from a data folder, so classes that touch files stay out.

#include "framework/FrameworkClasses.h"
#include "framework/NexStream.h"
#include "framework/T_loader.h"
#include "framework/Worlds.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

struct TFuzzSetup
{
    TFuzzSetup()
    {
        static int argc = 1;
        static char name[] = "framework_loader_fuzzer";
        static char *argv[] = {name, nullptr};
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFuzzSetup setup;
    const QString path = setup.dir.filePath(QStringLiteral("FUZZ.NEX"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write("NEX0", 4);
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        const std::unique_ptr<TLoad> loader = TLoad::CreateForFile(path);
        loader->SetUntrustedSource(true);
        loader->Execute();
        delete loader->Output();
    } catch (const EBadStream &) {
    }
    // Warnings go to the main tool through the event queue: drop them.
    QCoreApplication::sendPostedEvents();
    return 0;
}
