// libFuzzer target: the hot-keys file reader.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    marlowen::fuzz::HotKeysFile(data, size);
    return 0;
}
