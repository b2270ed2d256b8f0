/*
 * Holds the values the installer's windows share and turns system errors into its own numbers and
 * texts. A handler passes a std::error_code through ErrorNumberOf, and ErrorLine or ErrorRecord
 * then adds the wording from ErrorDescription. The values are plain globals without a lock.
 */
#include "installer/setup_state.h"

#include <cerrno>

namespace marlowen::setup {

std::string AppPath;
std::int32_t TwipsPerPixelX;
std::int32_t TwipsPerPixelY;
std::int32_t SnapMouse;
std::int32_t MsgResult;
std::string MsgText;
std::string MsgTitle;
std::int32_t MsgHelpId;
std::int32_t MsgStyleFlags;
std::int64_t MsgInputAmount;
std::int64_t MsgInputAmount2;
std::string InstallFolder;
std::int32_t ShortcutsMade;
std::string LastError;

void ResetSetupState() {
    AppPath.clear();
    // A twip is 1/1440 inch, so 15 to a pixel means 96 pixels to the inch. Until this runs both
    // values are zero.
    TwipsPerPixelX = 15;
    TwipsPerPixelY = 15;
    SnapMouse = -1;
    MsgResult = 0;
    MsgText.clear();
    MsgTitle.clear();
    MsgHelpId = 0;
    MsgStyleFlags = 0;
    MsgInputAmount = 0;
    MsgInputAmount2 = 0;
    InstallFolder.clear();
    ShortcutsMade = 0;
    LastError.clear();
}

std::string ErrorDescription(std::int32_t number) {
    switch (number) {
        case kErrOverflow:
            return "Overflow";
        case kErrTypeMismatch:
            return "Type mismatch";
        case kErrFileNotFound:
            return "File not found";
        case kErrDiskFull:
            return "Disk full";
        case kErrPermissionDenied:
            return "Permission denied";
        case kErrPathFileAccess:
            return "Path/File access error";
        case kErrPathNotFound:
            return "Path not found";
        default:
            return "Application-defined or object-defined error";
    }
}

std::int32_t ErrorNumberOf(const std::error_code& error) {
    // Only these two categories carry errno values here. In another category the same number could
    // mean something else, so it gets the general answer.
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return kErrPathFileAccess;
    switch (error.value()) {
        case EACCES:
        case EPERM:
        case ETXTBSY:
        case EBUSY:
            return kErrPermissionDenied;
        case ENOENT:
        case ENOTDIR:
            return kErrPathNotFound;
        case ENOSPC:
        // A used-up quota is reported like a full disk: EDQUOT becomes 61, which reads "Disk
        // full".
        case EDQUOT:
            return kErrDiskFull;
        default:
            return kErrPathFileAccess;
    }
}

std::string ErrorLine(std::int32_t number, const std::string& site) {
    return ErrorDescription(number) + ", Error #" + std::to_string(number) +
           " occurred, at: " + site + kCR;
}

std::string ErrorRecord(std::int32_t number, const std::string& site) {
    return ErrorDescription(number) + ", Error #" + std::to_string(number) + kCR +
           " occurred, at: " + site;
}

}  // namespace marlowen::setup
