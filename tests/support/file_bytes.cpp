/*
 * Reads a whole file as text or bytes; one that cannot be opened gives the same empty result as an
 * empty one.
 */
#include <fstream>

#include "support/test_support.h"

namespace marlowen::testing {

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    // tellg answers -1 on failure, which must not become a huge size_t.
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    // A short read leaves no trailing zeros.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    const std::string text = ReadFileText(path);
    return {text.begin(), text.end()};
}

}  // namespace marlowen::testing
