#include "platform/dbase/LanguageDriver.h"

namespace platform::dbase {

namespace {

struct DriverEntry
{
    quint8 id;
    int codePage;
};

// The public dBase/xBase language-driver IDs. Where several bytes name one
// code page, the first in this table is the one written for it. Kamenický is
// code page 895 in the dBase lists and 867 in ours (CodePage.h).
constexpr DriverEntry Drivers[] = {
    {0xC8, 1250}, // Eastern European Windows
    {0x64, 852},  // Eastern European MS-DOS
    {0x68, 867},  // Kamenický (Czech) MS-DOS
    {0x1F, 852},  // Czech OEM (dBASE CSY cp852)
    {0x20, 867},  // Czech OEM Kamenický (dBASE CSY cp867)
    {0x57, 1250}, // the writing machine's ANSI page: Czech Windows wrote our users' files
    {0x03, 1252}, // Windows ANSI
    {0x58, 1252}, // Western European ANSI
    {0x59, 1252}, // Spanish ANSI
    {0x01, 437},  // US MS-DOS
    {0x02, 850},  // International MS-DOS
    {0x04, 10000}, // Standard Macintosh
    {0x08, 865},  // Danish OEM
    {0x09, 437},  // Dutch OEM
    {0x0A, 850},  // Dutch OEM (secondary)
    {0x0B, 437},  // Finnish OEM
    {0x0D, 437},  // French OEM
    {0x0E, 850},  // French OEM (secondary)
    {0x0F, 437},  // German OEM
    {0x10, 850},  // German OEM (secondary)
    {0x11, 437},  // Italian OEM
    {0x12, 850},  // Italian OEM (secondary)
    {0x13, 932},  // Japanese Shift-JIS
    {0x14, 850},  // Spanish OEM (secondary)
    {0x15, 437},  // Swedish OEM
    {0x16, 850},  // Swedish OEM (secondary)
    {0x17, 865},  // Norwegian OEM
    {0x18, 437},  // Spanish OEM
    {0x19, 437},  // English OEM (Britain)
    {0x1A, 850},  // English OEM (Britain, secondary)
    {0x1B, 437},  // English OEM (US)
    {0x1C, 863},  // French OEM (Canada)
    {0x1D, 850},  // French OEM (secondary)
    {0x22, 852},  // Hungarian OEM
    {0x23, 852},  // Polish OEM
    {0x24, 860},  // Portuguese OEM
    {0x25, 850},  // Portuguese OEM (secondary)
    {0x26, 866},  // Russian OEM
    {0x37, 850},  // English OEM (US, secondary)
    {0x40, 852},  // Romanian OEM
    {0x4D, 936},  // Chinese GBK
    {0x4E, 949},  // Korean
    {0x4F, 950},  // Chinese Big5
    {0x50, 874},  // Thai
    {0x65, 866},  // Russian MS-DOS
    {0x66, 865},  // Nordic MS-DOS
    {0x67, 861},  // Icelandic MS-DOS
    {0x6A, 737},  // Greek MS-DOS
    {0x6B, 857},  // Turkish MS-DOS
    {0x6C, 863},  // French-Canadian MS-DOS
    {0x78, 950},  // Chinese Big5 Windows
    {0x7D, 1255}, // Hebrew Windows
    {0x7E, 1256}, // Arabic Windows
    {0x87, 852},  // Slovenian OEM
    {0xC9, 1251}, // Russian Windows
    {0xCA, 1254}, // Turkish Windows
    {0xCB, 1253}, // Greek Windows
    {0xCC, 1257}, // Baltic Windows
};

} // namespace

std::optional<int> codePageOfLanguageDriver(quint8 languageDriver)
{
    for (const DriverEntry &entry : Drivers) {
        if (entry.id == languageDriver)
            return entry.codePage;
    }
    return std::nullopt;
}

std::optional<quint8> languageDriverOfCodePage(int codePage)
{
    for (const DriverEntry &entry : Drivers) {
        if (entry.codePage == codePage)
            return entry.id;
    }
    return std::nullopt;
}

} // namespace platform::dbase
