#pragma once
// The SHA-256 of a file's contents, which the manifest records for every shipped file
// and the uninstall compares before it removes one.
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

#include "platform/sha256.h"

namespace marlowen::setup {

using platform::Sha256Hex;

// Runs after each piece read, with the bytes read so far (a large file takes a while).
using ReadProgress = std::function<void(std::uint64_t bytes)>;

// The digest as 64 hex digits; empty, with `error` set, when the file cannot be read.
std::string Sha256OfFile(const std::string& path, std::error_code& error,
                         const ReadProgress& progress = {});

}  // namespace marlowen::setup
