/*
 * Holds a fixed table tying each driver's sort-order number and ID string to a code page, a
 * display name and a collation, with two lookups over it. Both lookups scan the rows from the top
 * and return a pointer to the first match, or nullptr when there is none. The pointers and the
 * span refer to static storage, so callers may keep them for the life of the program and must not
 * free them.
 */
#include "platform/paradox/format/LanguageDriver.h"

#include <array>

namespace platform::paradox {

namespace {

using namespace Qt::StringLiterals;

// No two rows share a sort order, so the code page serves as a second check in the numeric lookup:
// 84 with 850 finds "intl850", while 84 with 437 finds nothing. A new row that repeats a sort
// order needs a different code page, or the earlier row hides it.
constexpr std::array kDrivers{
    LanguageDriver{0, "ascii"_L1, 437, "Paradox 'ascii'"_L1, Collation::Ascii},
    LanguageDriver{183, "intl"_L1, 437, "Paradox 'intl'"_L1, Collation::International},
    LanguageDriver{84, "intl850"_L1, 850, "Paradox 'intl' 850"_L1, Collation::International},
    LanguageDriver{130, "nordan"_L1, 865, "Paradox 'nordan'"_L1, Collation::International},
    LanguageDriver{230, "nordan40"_L1, 865, "Paradox 'nordan40'"_L1, Collation::International},
    LanguageDriver{240, "swedfin"_L1, 437, "Paradox 'swedfin'"_L1, Collation::International},
    LanguageDriver{98, "ANSIINTL"_L1, 1252, "Pdox ANSI Intl"_L1, Collation::International},
    LanguageDriver{17, "ANSII850"_L1, 1252, "Pdox ANSI Intl850"_L1, Collation::International},
    LanguageDriver{78, "ANSINOR4"_L1, 1252, "Pdox ANSI Nordan4"_L1, Collation::International},
    LanguageDriver{105, "ANSISWFN"_L1, 1252, "Pdox ANSI Swedfin"_L1, Collation::International},
    LanguageDriver{93, "ANSISPAN"_L1, 1252, "Pdox ANSI Spanish"_L1, Collation::International},
    LanguageDriver{76, "DBWINUS0"_L1, 1252, "'ascii' ANSI"_L1, Collation::Ascii},
    LanguageDriver{64, "DBWINWE0"_L1, 1252, "'WEurope' ANSI"_L1, Collation::International},
    LanguageDriver{3, "china"_L1, 936, "Paradox 'china' 936"_L1, Collation::Ascii},
    LanguageDriver{20, "BLROM800"_L1, 0, "SQL Link ROMAN8"_L1, Collation::Ascii},
    LanguageDriver{220, "anczech"_L1, 1250, "Pdox ANSI Czech"_L1, Collation::Czech},
    LanguageDriver{83, "anczechw"_L1, 1250, "pdx ANSI Czech 'CH'"_L1, Collation::Czech},
    LanguageDriver{42, "anil2czw"_L1, 1250, "pdx ANSI ISO L_2 CZ"_L1, Collation::Czech},
    LanguageDriver{13, "czech"_L1, 852, "Paradox Czech 852"_L1, Collation::Czech},
    LanguageDriver{132, "czechw"_L1, 852, "pdx Czech 852 'CH'"_L1, Collation::Czech},
    LanguageDriver{226, "cskamen"_L1, 867, "Paradox Czech 867"_L1, Collation::Czech},
    LanguageDriver{143, "polish"_L1, 852, "Paradox Polish 852"_L1, Collation::International},
    LanguageDriver{94, "anpolish"_L1, 1250, "Pdox ANSI Polish"_L1, Collation::International},
    LanguageDriver{177, "hun852dc"_L1, 852, "Paradox Hun 852 DC"_L1, Collation::International},
    LanguageDriver{225, "anhundc"_L1, 1250, "Pdox ANSI Hun. DC"_L1, Collation::International},
    LanguageDriver{252, "slovene"_L1, 852, "Paradox Slovene 852"_L1, Collation::International},
    LanguageDriver{111, "ansislov"_L1, 1250, "Pdox ANSI Slovene"_L1, Collation::International},
};

} // namespace

std::span<const LanguageDriver> languageDrivers()
{
    return kDrivers;
}

const LanguageDriver *findLanguageDriver(QStringView id)
{
    // The exact pass must cover the whole table before the loose one starts. In a single merged
    // loop, an earlier row that differs only in case would win over a later exact match.
    for (const LanguageDriver &driver : kDrivers)
        if (QStringView(id) == driver.id)
            return &driver;
    for (const LanguageDriver &driver : kDrivers)
        if (id.compare(driver.id, Qt::CaseInsensitive) == 0)
            return &driver;
    return nullptr;
}

const LanguageDriver *findLanguageDriver(int sortOrder, int codePage)
{
    // Both numbers must match, with no fallback to the sort order alone. The row with code page 0
    // is therefore found only by a caller that passes 0.
    for (const LanguageDriver &driver : kDrivers)
        if (driver.sortOrder == sortOrder && driver.codePage == codePage)
            return &driver;
    return nullptr;
}

} // namespace platform::paradox
