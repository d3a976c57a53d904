// libFuzzer target: any bytes as the text of a compiled script must compile
// or end in a compile error, never crash, leak or hang. The program is not
// run: a correct program may loop for ever.

#include "framework/fuzz/FuzzSetup.h"
#include "script/nxl/NxlClasses.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlCompiler.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static char name[] = "script_nxl_fuzzer";
    static TFuzzSetup setup(name);
    static const bool registered = (RegisterNxlClasses(), true);
    (void)registered;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TProgramCompiler compiler;
    compiler.SetSourceLines(text.split(u'\n'));
    try {
        const std::unique_ptr<TElement> program(compiler.CompileTree());
    } catch (const TLangError &) {
    }
    DropPostedMessages();
    return 0;
}
