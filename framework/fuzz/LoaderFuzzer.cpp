// libFuzzer target: any bytes after "NEX0" as a stored element file must load
// or raise EBadStream, never crash, leak or hang. The file counts as coming
// from a data folder, so classes that touch files stay out.

#include "FuzzSetup.h"

#include "framework/streams/NexStream.h"
#include "framework/streams/T_loader.h"

#include <QFile>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static char name[] = "framework_loader_fuzzer";
    static TFuzzSetup setup(name);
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
    DropPostedMessages();
    return 0;
}
