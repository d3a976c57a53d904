#pragma once

#include "platform/text/PathResolver.h"

#include <QString>

/// The folder "vypocty" of a data folder.
[[nodiscard]] inline QString SlozkaVypoctu(const QString &slozkaDat)
{
    return platform::text::PathResolver::entryPath(slozkaDat, QStringLiteral("vypocty"));
}
