#pragma once
// Whether the processor has the 256-bit vectors (AVX2) that the wide copies, moves and
// resets of the roll's tables are compiled for: asked of the processor once, at the first
// call, and the same answer for every one of them.

namespace marlowen {

inline bool HasWideVectors() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

}  // namespace marlowen
