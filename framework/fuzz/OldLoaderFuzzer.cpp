// libFuzzer target: any bytes after "TPF0" as a file of the older stream must
// load or raise EBadStream, never crash, leak or hang. The file counts as
// coming from a data folder.

#include "FuzzSetup.h"

#include "framework/streams/NexStream.h"
#include "framework/streams/T_OldStream.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static char name[] = "framework_old_loader_fuzzer";
    static TFuzzSetup setup(name);
    const QByteArray content =
        QByteArrayLiteral("TPF0") + QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        TLoader loader;
        loader.SetUntrustedSource(true);
        loader.Load(content, QStringLiteral("FUZZ.NEX"));
        delete loader.Output();
    } catch (const EBadStream &) {
    }
    DropPostedMessages();
    return 0;
}
