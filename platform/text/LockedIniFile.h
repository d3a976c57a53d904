#pragma once

#include "platform/text/IniFile.h"

#include <memory>

class QLockFile;

namespace platform::text {

/// A settings file held under an operating-system lock file beside it (its
/// name with ".lock") for the object's lifetime, so that a read and the
/// write that depends on it are one step against every program that opens
/// the file so. A lock left by a crashed program is taken over.
class LockedIniFile : public IniFile
{
public:
    /// Throws IniFileError when the lock is not had within `timeoutMs`.
    explicit LockedIniFile(QString fileName, int timeoutMs = 10000);
    ~LockedIniFile();
    LockedIniFile(const LockedIniFile &) = delete;
    LockedIniFile &operator=(const LockedIniFile &) = delete;

private:
    std::unique_ptr<QLockFile> mLock;
};

} // namespace platform::text
