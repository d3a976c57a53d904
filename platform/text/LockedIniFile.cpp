#include "platform/text/LockedIniFile.h"

#include <QLockFile>

namespace platform::text {

LockedIniFile::LockedIniFile(QString fileName, int timeoutMs)
    : IniFile(std::move(fileName)), mLock(std::make_unique<QLockFile>(this->fileName() + QStringLiteral(".lock")))
{
    if (!mLock->tryLock(timeoutMs))
        throw IniFileError(QStringLiteral("Soubor %1 je zamčen jiným programem.").arg(this->fileName()));
}

LockedIniFile::~LockedIniFile() = default;

} // namespace platform::text
