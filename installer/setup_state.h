#pragma once
// The installer's shared values: the request and answer of its message box, the folders
// of the copy, the count of entries made and its error record. Every window of the
// installer reads and writes them; ResetSetupState gives the values at program start.
#include <cstdint>
#include <string>
#include <system_error>

namespace marlowen::setup {

// The line break of every installer text: one carriage return, no line feed.
inline constexpr char kCR = '\r';

// Bits of MsgStyleFlags.
namespace msg_style {
inline constexpr std::int32_t kButtonOk = 0x1;
inline constexpr std::int32_t kButtonYes = 0x2;
inline constexpr std::int32_t kButtonNo = 0x4;
inline constexpr std::int32_t kButtonCancel = 0x8;
inline constexpr std::int32_t kButtonHelp = 0x10;
inline constexpr std::int32_t kInputBox = 0x40;
inline constexpr std::int32_t kTwoInputBoxes = 0x80;
inline constexpr std::int32_t kIconOk = 0x100;
inline constexpr std::int32_t kIconStop = 0x200;
inline constexpr std::int32_t kIconQuestion = 0x400;
inline constexpr std::int32_t kDefaultYes = 0x1000;
inline constexpr std::int32_t kDefaultNo = 0x2000;
}  // namespace msg_style

// Answers left in MsgResult.
inline constexpr std::int32_t kAnswerOk = 1;
inline constexpr std::int32_t kAnswerCancel = 2;
inline constexpr std::int32_t kAnswerYes = 6;
inline constexpr std::int32_t kAnswerNo = 7;

extern std::string AppPath;  // the installer's own folder, ending in "/"
extern std::int32_t TwipsPerPixelX;
extern std::int32_t TwipsPerPixelY;
extern std::int32_t SnapMouse;
extern std::int32_t MsgResult;
extern std::string MsgText;
extern std::string MsgTitle;
extern std::int32_t MsgHelpId;
extern std::int32_t MsgStyleFlags;
extern std::int64_t MsgInputAmount;  // ten-thousandths
extern std::int64_t MsgInputAmount2;
extern std::string InstallFolder;  // the destination, ending in "/"
extern std::int32_t ShortcutsMade;
extern std::string LastError;

void ResetSetupState();

// The run-time error numbers the installer reports, and their descriptions.
inline constexpr std::int32_t kErrOverflow = 6;
inline constexpr std::int32_t kErrTypeMismatch = 13;
inline constexpr std::int32_t kErrFileNotFound = 53;
inline constexpr std::int32_t kErrDiskFull = 61;
inline constexpr std::int32_t kErrPermissionDenied = 70;
inline constexpr std::int32_t kErrPathFileAccess = 75;
inline constexpr std::int32_t kErrPathNotFound = 76;
std::string ErrorDescription(std::int32_t number);
// The number of a system error: 70 for a file that is refused, in use or busy.
std::int32_t ErrorNumberOf(const std::error_code& error);

// "<description>, Error #<n> occurred, at: <site>" + CR: the line a handler appends.
std::string ErrorLine(std::int32_t number, const std::string& site);
// "<description>, Error #<n>" + CR + " occurred, at: <site>": the record a handler
// puts in place of the earlier ones.
std::string ErrorRecord(std::int32_t number, const std::string& site);

}  // namespace marlowen::setup
