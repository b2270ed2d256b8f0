#pragma once
// The shared core of our two MT19937 libraries: the published generator seeded from a
// 32-bit value (init_genrand), drawn as a real in [0, 1) with 32-bit resolution
// (genrand_real2). std::mt19937 seeds exactly as init_genrand does.
#include <cstdint>
#include <random>

namespace marlowen_rng {

class Twister {
  public:
    void Seed(std::int32_t seed) { engine_.seed(static_cast<std::uint32_t>(seed)); }
    // genrand_int32() * (1 / 2^32): never 1.
    double Real2() { return static_cast<double>(engine_()) * (1.0 / 4294967296.0); }

  private:
    std::mt19937 engine_{5489u};  // the reference implementation's default seed
};

}  // namespace marlowen_rng
