// libFuzzer target: any bytes as a caliper export text must be recognised,
// split and converted into tagged lines, never crash, leak or hang; every
// stand found points into the converted text.

#include "programs/Volmark/prumerka/TextPrumerky.h"
#include "programs/Volmark/prumerka/UPMant.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList radky = RadkyTextu(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    TPMant jeden;
    jeden.PrevedText(radky);
    for (const bool sloucit : {false, true}) {
        TPMant vse;
        QStringList text = radky;
        vse.PrevedVse(text, sloucit);
        for (const TInfoData &p : vse.InfoPorostu)
            if (p.Zacatek < 0 || p.Konec >= text.size() || p.Zacatek > p.Konec + 1)
                std::abort();
    }
    return 0;
}
