// "twistmt": MT19937 behind the srandMT / randomMT pair of calls.
#include "mt_core.h"

namespace {
marlowen_rng::Twister twister;
}

extern "C" {
__attribute__((visibility("default"))) void srandMT(std::int32_t seed) {
    twister.Seed(seed);
}
__attribute__((visibility("default"))) double randomMT() {
    return twister.Real2();
}
}
