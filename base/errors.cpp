#include "base/errors.h"

#include <algorithm>
#include <cerrno>

namespace marlowen {

std::string LastError;

void RecordError(const std::string& description, int number, const std::string& where) {
    LastError = description + ", Error #" + std::to_string(number) + "\r occurred at: " + where;
}

void RecordStartupError(const std::string& description, int number, const std::string& where) {
    LastError = description + ", Error #" + std::to_string(number) + " occurred at: " + where;
}

std::string LastErrorDescription() {
    return LastError.substr(0, std::min(LastError.find(", Error #"), LastError.find('\r')));
}

FileError DescribeFileError(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory) return {"File not found", kErrFileNotFound};
    if (error == std::errc::not_a_directory) return {"Path not found", kErrPathNotFound};
    // The number of a denied access, in words that say why: no right, or no writing at all.
    if (error == std::errc::read_only_file_system)
        return {"Read-only file system", kErrPermissionDenied};
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return {"Permission denied", kErrPermissionDenied};
    // The file-size limit and a full quota stop a write as a full disk does.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error.value() == EDQUOT)
        return {"Disk full", kErrDiskFull};
    if (error == std::errc::invalid_argument || error == std::errc::filename_too_long)
        return {"Bad file name or number", kErrBadFileName};
    return {error.message(), kErrPathNotFound};
}

}  // namespace marlowen
