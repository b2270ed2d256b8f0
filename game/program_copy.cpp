/*
 * Derives this copy's folder and default game path from AppPath and CopyNumber, and keeps a
 * mutex-guarded snapshot of that path for other threads.
 */
#include "game/program_copy.h"

#include <mutex>

#include "base/helpers.h"
#include "game/state.h"
#include "platform/file_locks.h"

namespace marlowen {

std::int32_t CopyNumber = 1;

namespace {

// Static, so the held lock outlives TakeProgramCopy, which fills it.
platform::HeldLock& CopyLock() {
    static platform::HeldLock lock;
    return lock;
}

std::mutex& HeldPathMutex() {
    static std::mutex held;
    return held;
}
std::string& HeldDefaultGamePath() {
    static std::string path;
    return path;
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

std::string DefaultGamePathOfThisCopy() {
    // The returned string is copied before the guard lets go.
    std::lock_guard<std::mutex> hold(HeldPathMutex());
    return HeldDefaultGamePath();
}

void TakeProgramCopy() {
    // Needs AppPath set, and comes first because DefaultGamePath below reads CopyNumber.
    CopyNumber = platform::TakeCopyNumber(AppPath, CopyLock());
    std::lock_guard<std::mutex> hold(HeldPathMutex());
    HeldDefaultGamePath() = DefaultGamePath();
}

}  // namespace marlowen
