#pragma once
// Puts a variable of the game model back to its value-initialised state: every element
// of an array of any rank, a string or a vector emptied, a number or Money at zero.
#include <type_traits>

namespace marlowen {

template <typename T>
void ZeroFill(T& x) {
    if constexpr (std::is_array_v<T>) {
        for (auto& element : x) ZeroFill(element);
    } else {
        x = T{};
    }
}

}  // namespace marlowen
