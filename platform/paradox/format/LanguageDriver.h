#pragma once

#include "platform/paradox/format/Collation.h"

#include <QLatin1StringView>
#include <QStringView>

#include <span>

namespace platform::paradox {

/// A Paradox language driver: what the header's sort-order byte and ID
/// string name, with the code page of the text and the key order.
struct LanguageDriver
{
    int sortOrder;
    QLatin1StringView id;
    int codePage;
    QLatin1StringView name;
    Collation collation;
};

[[nodiscard]] std::span<const LanguageDriver> languageDrivers();

/// The driver with this ID string (IDs differ only in case between drivers
/// of one family, so an exact match is tried first); nullptr when unknown.
[[nodiscard]] const LanguageDriver *findLanguageDriver(QStringView id);

/// The driver for a sort-order byte and code page (3.x headers carry no ID);
/// nullptr when unknown.
[[nodiscard]] const LanguageDriver *findLanguageDriver(int sortOrder, int codePage);

} // namespace platform::paradox
