/*
 * Converts between script text and numbers, and lowers the case of Windows-1252 text byte by byte.
 * The functions share no state, and reading signals failure by an empty optional rather than a
 * fault.
 */
#include "autobet/compiler/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace marlowen::autobet {

std::optional<double> ReadNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digit(i)) return std::nullopt;
        while (digit(i)) ++i;
    }
    if (i != n) return std::nullopt;
    // The scan above has already fixed the grammar, because strtod alone would also take leading
    // blanks, hex and "inf". The copy supplies the terminating null that a string_view may lack.
    const std::string copy(text);
    const double value = std::strtod(copy.c_str(), nullptr);
    // "1E999" passes the scan but overflows to infinity, so it is refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string GeneralNumberText(double value) {
    if (value == 0) return "0";  // also -0
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    const auto e = text.find('E');
    std::string mantissa = text.substr(0, e);
    std::string exponent = e == std::string::npos ? "" : text.substr(e);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    if (!exponent.empty()) {
        // "E+020" -> "E+20"
        std::string digits = exponent.substr(2);
        // For 0.00001 the buffer holds "1E-05"; digits "05" lose one zero, giving "1E-5". The min
        // keeps at least one digit.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        exponent = exponent.substr(0, 2) + digits;
    }
    return mantissa + exponent;
}

char LowerChar(char c) {
    // Where char is signed, accented bytes are negative and would fail the range tests below.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
    if (u == 0x9F) return static_cast<char>(0xFF);
    return c;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerChar(c);
    return out;
}

}  // namespace marlowen::autobet
