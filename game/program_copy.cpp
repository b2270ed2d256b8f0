#include "game/program_copy.h"

#include "base/helpers.h"
#include "game/state.h"
#include "platform/file_locks.h"

namespace marlowen {

std::int32_t CopyNumber = 1;

namespace {

platform::HeldLock& CopyLock() {
    static platform::HeldLock lock;
    return lock;
}

}  // namespace

std::string CopyFolder() {
    return AppPath + platform::CopyFolderName(CopyNumber);
}

namespace {
constexpr char kDefaultGameName[] = "default.crp";
}

std::string DefaultGamePath() {
    return CopyFolder() + kDefaultGameName;
}

bool IsDefaultGameFile(const std::string& path) {
    return FileNameFromPath(path) == kDefaultGameName;
}

void TakeProgramCopy() {
    CopyNumber = platform::TakeCopyNumber(AppPath, CopyLock());
}

}  // namespace marlowen
