#pragma once

#include <QString>

#include <memory>

namespace platform::paradox {
class FolderLock;
}

namespace platform::data {

/// Our lock on a data folder, shared by every database of this process that
/// names the folder (two aliases may name one folder, and a lock file is
/// taken once per process). Taken on the first call, released with the last
/// holder.
[[nodiscard]] std::shared_ptr<paradox::FolderLock> sharedFolderLock(const QString &folder);

} // namespace platform::data
