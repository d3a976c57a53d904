#pragma once

#include "platform/text/PathResolver.h"

#include <QDir>
#include <QString>

/// A file or folder of `slozka` as it exists on disk, whatever its case;
/// the name itself when there is none yet.
[[nodiscard]] inline QString SouborVypoctu(const QString &slozka, const QString &jmeno)
{
    return QDir(slozka).filePath(platform::text::PathResolver::matchEntry(slozka, jmeno));
}

/// The folder "vypocty" of a data folder.
[[nodiscard]] inline QString SlozkaVypoctu(const QString &slozkaDat)
{
    return SouborVypoctu(slozkaDat, QStringLiteral("vypocty"));
}
