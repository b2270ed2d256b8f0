#pragma once
// Each record kind's bits, for deciding which reduction passes a run of records needs:
// its operator bit (passes 4 to 13), and above the operators whether it is a function
// (pass 1), a reference (pass 2), a variable (pass 3) or a bracket. Kinds outside
// -128..127 (boundaries) have no bits.
#include <cstdint>
#include <initializer_list>

#include "autobet/compiler/code.h"

namespace marlowen::kindbits {

namespace K = AutoBetTokenKind;

constexpr std::uint64_t OperatorBit(std::int32_t kind) {
    if (kind == K::AnyAll) return 1;
    return kind >= K::Equal && kind <= K::Comma ? std::uint64_t{1} << (kind - K::Equal + 1) : 0;
}

constexpr std::uint64_t Bits(std::initializer_list<std::int32_t> kinds) {
    std::uint64_t bits = 0;
    for (const std::int32_t kind : kinds) bits |= OperatorBit(kind);
    return bits;
}

constexpr bool IsFunction(std::int32_t kind) {
    return kind == K::Function || kind == K::TargetFunction;
}
constexpr bool IsReference(std::int32_t kind) {
    return kind == K::Variable || kind == K::TargetVariable;
}

constexpr std::uint64_t kFunction = std::uint64_t{1} << 59;
constexpr std::uint64_t kReference = std::uint64_t{1} << 60;
constexpr std::uint64_t kVariable = std::uint64_t{1} << 61;
constexpr std::uint64_t kBracket = std::uint64_t{1} << 62;
constexpr std::uint64_t kOperators = kFunction - 1;
static_assert((Bits({K::AnyAll, K::Comma}) & ~kOperators) == 0);

struct Table {
    std::uint64_t bits[256] = {};
    constexpr Table() {
        for (std::int32_t kind = -128; kind <= 127; ++kind) {
            std::uint64_t b = OperatorBit(kind);
            if (IsFunction(kind)) b |= kFunction;
            if (IsReference(kind)) b |= kReference;
            if (kind == K::Variable) b |= kVariable;
            if (kind == K::OpenBracket || kind == K::CloseBracket) b |= kBracket;
            bits[kind + 128] = b;
        }
    }
};
inline constexpr Table kTable;

inline std::uint64_t Of(std::int32_t kind) {
    const auto index = static_cast<std::uint32_t>(kind + 128);
    return index < 256 ? kTable.bits[index] : 0;
}

}  // namespace marlowen::kindbits
