#pragma once
// The online table password as the game file keeps it: protected with a key that only
// this user on this computer holds, so the file can travel without it.
#include <string>

namespace marlowen {

// The protected form of a password, at most 200 characters: "MLP1:" and hexadecimal.
// "" for an empty password, and "" when the user's key cannot be made or read (the
// password is then not saved rather than saved in the clear). Passwords are cut at
// kMaxProtectedPassword bytes.
inline constexpr std::size_t kMaxProtectedPassword = 81;
std::string ProtectTablePassword(const std::string& password);
// The password from what the file holds: a protected form made with this user's key
// gives the password back; one that fails its check (another user's, damaged) gives "";
// any other text is a password an older program stored as typed and is taken as it is.
std::string RevealTablePassword(const std::string& stored);
// The user's key file: $XDG_CONFIG_HOME (else ~/.config) + "/Marlowen/table-password.key".
std::string TablePasswordKeyPath();

}  // namespace marlowen
