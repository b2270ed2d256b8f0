// "mt19937ar": the reference interface of MT19937, the two calls the program makes.
#include "mt_core.h"

namespace {
marlowen_rng::Twister twister;
}

extern "C" {
__attribute__((visibility("default"))) void init_genrand(std::int32_t seed) {
    twister.Seed(seed);
}
__attribute__((visibility("default"))) double genrand_real2() {
    return twister.Real2();
}
}
