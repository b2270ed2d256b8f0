// libFuzzer target: the commit record reader.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    marlowen::fuzz::CommitRecordFile(data, size);
    return 0;
}
