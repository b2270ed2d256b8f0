#pragma once
// Each record kind's bits, for deciding which reduction passes a run of records needs:
// its operator bit (passes 4 to 13), and above the operators whether it is a function
// (pass 1), a reference (pass 2), a variable (pass 3) or a bracket. Kinds outside
// -128..127 (boundaries) have no bits.
#include <cstdint>
#include <initializer_list>

#include "autobet/compiler/code.h"

namespace marlowen::kindbits {

namespace Tk = AutoBetTokenKind;

constexpr std::uint64_t OperatorBit(std::int32_t kind) {
    if (kind == Tk::AnyAll) return 1;
    return kind >= Tk::Equal && kind <= Tk::Comma ? std::uint64_t{1} << (kind - Tk::Equal + 1) : 0;
}

constexpr std::uint64_t Bits(std::initializer_list<std::int32_t> kinds) {
    std::uint64_t bits = 0;
    for (const std::int32_t kind : kinds) bits |= OperatorBit(kind);
    return bits;
}

constexpr bool IsFunction(std::int32_t kind) {
    return kind == Tk::Function || kind == Tk::TargetFunction;
}
constexpr bool IsReference(std::int32_t kind) {
    return kind == Tk::Variable || kind == Tk::TargetVariable;
}

constexpr std::uint64_t kFunction = std::uint64_t{1} << 59;
constexpr std::uint64_t kReference = std::uint64_t{1} << 60;
constexpr std::uint64_t kVariable = std::uint64_t{1} << 61;
constexpr std::uint64_t kBracket = std::uint64_t{1} << 62;
constexpr std::uint64_t kOperators = kFunction - 1;
// The six comparisons.
constexpr std::uint64_t kComparisons =
    Bits({Tk::Equal, Tk::NotEqual, Tk::Less, Tk::Greater, Tk::LessOrEqual, Tk::GreaterOrEqual});
static_assert((Bits({Tk::AnyAll, Tk::Comma}) & ~kOperators) == 0);

struct Table {
    std::uint64_t bits[256] = {};
    constexpr Table() {
        for (std::int32_t kind = -128; kind <= 127; ++kind) {
            std::uint64_t b = OperatorBit(kind);
            if (IsFunction(kind)) b |= kFunction;
            if (IsReference(kind)) b |= kReference;
            if (kind == Tk::Variable) b |= kVariable;
            if (kind == Tk::OpenBracket || kind == Tk::CloseBracket) b |= kBracket;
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
