#pragma once
// The program's record of its last error, shown by the About box on Ctrl+Alt+E.
// A procedure that detects a failure records it here in one form and goes on.
#include <string>
#include <system_error>

namespace marlowen {

extern std::string LastError;

// Common error numbers, as the messages report them.
enum ErrorNumber : int {
    kErrOverflow = 6,
    kErrOutOfMemory = 7,
    kErrSubscript = 9,
    kErrTypeMismatch = 13,
    kErrBadFileName = 52,
    kErrFileNotFound = 53,
    kErrFileAlreadyOpen = 55,
    kErrDiskFull = 61,
    kErrInputPastEnd = 62,
    kErrPermissionDenied = 70,
    kErrPathNotFound = 76,
    kErrInvalidCall = 5,
};

// LastError = description + ", Error #" + number + CR + " occurred at: " + where.
void RecordError(const std::string& description, int number, const std::string& where);
// The start-up form: the same without the carriage return.
void RecordStartupError(const std::string& description, int number, const std::string& where);

// A file-system failure as the messages report it: its description and error number.
struct FileError {
    std::string description;
    int number;
};
FileError DescribeFileError(const std::error_code& error);

// The description LastError begins with, as a box tells it: without its number and the
// procedure's name ("Disk full", "Read-only file system").
std::string LastErrorDescription();

}  // namespace marlowen
