// libFuzzer target: the host's dispatcher, fed by a seated client.
#include "fuzz/online_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    marlowen::fuzz::HostDispatch(data, size);
    return 0;
}
