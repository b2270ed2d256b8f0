// libFuzzer target: the game file reader.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    marlowen::fuzz::GameFile(data, size);
    return 0;
}
