// libFuzzer target: the client's dispatcher, fed by its host or the lobby.
#include "fuzz/online_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    marlowen::fuzz::ClientDispatch(data, size);
    return 0;
}
