#pragma once
// The online wire: frames, the single-byte text they carry, numbers as the peers write
// them, and messages of repeated records read strictly by their field count.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/money.h"
#include "online/messages.h"

namespace marlowen::wire {

inline constexpr char kTab = '\t';
// A frame is four digits of total length and the text: at most 9999 bytes in all.
inline constexpr std::size_t kMaxMessage = 9995;
// Unread bytes a peer may leave waiting before its connection is closed.
inline constexpr std::size_t kMaxUnread = 64 * 1024;
// Bytes that may wait to be sent to one peer; a peer that lets more pile up is dropped.
inline constexpr std::size_t kMaxUnsent = 1024 * 1024;
// The largest amount, either way, a message may carry.
inline const Money kMoneyLimit = Money::Units(999'999'999);

// The frame for `msg` (already in wire text); nothing when it is too long to frame.
std::optional<std::string> BuildFrame(std::string_view msg);

// Cuts one connection's received bytes into messages.
class FrameCutter {
  public:
    enum class Result { kNone, kMessage, kBroken };
    // Appends received bytes; false when more than kMaxUnread would be waiting.
    bool Append(std::string_view bytes);
    // The next whole message, if one is waiting. kBroken: the length field is not four
    // digits of at least 4, so nothing more of this connection can be read.
    Result Next(std::string& msg);
    void Clear() { buffer_.clear(); }
    std::size_t Waiting() const { return buffer_.size(); }

  private:
    std::string buffer_;
};

// Text of this program (UTF-8) to the wire's Windows-1252 and back. A character the
// code page cannot hold travels as "?"; bytes the code page leaves undefined read as "?".
std::string ToWire(std::string_view utf8);
std::string FromWire(std::string_view cp1252);

// Numbers as the peers write them: plain decimals, "." as the point, no grouping, only
// the decimals that are not zero.
std::string Number(Money amount);
std::string Number(double value);
inline std::string Number(std::int64_t value) {
    return std::to_string(value);
}
inline std::string Flag(bool on) {
    return on ? "-1" : "0";
}

// The leading decimal number of a field ("12.5x" is 12.5); nothing when the field does
// not start with one.
std::optional<double> Leading(std::string_view field);
// A whole number that is the whole field, within [lo, hi]; nothing otherwise.
std::optional<std::int64_t> Whole(std::string_view field, std::int64_t lo, std::int64_t hi);
// An amount that is the whole field (at most four decimals), within [lo, hi].
std::optional<Money> Amount(std::string_view field, Money lo, Money hi);
// A flag field: "-1" / "1" true, "0" false.
std::optional<bool> FlagField(std::string_view field);
// One digit within [lo, hi] at `pos` of `text`.
std::optional<std::int32_t> Digit(std::string_view text, std::size_t pos, std::int32_t lo,
                                  std::int32_t hi);

// The message's code: "~" and three digits, or the keep-alive codes; empty for a chat line
// or a text that is neither.
std::string Code(std::string_view msg);

// A message made of repeated records, each the code followed by `fields` fields each
// ended by a TAB, read in sequence. Nothing when any byte is out of place (a field
// holding the code is just text, since records are counted, not searched).
std::optional<std::vector<std::vector<std::string>>> Records(std::string_view msg,
                                                             std::string_view code,
                                                             std::size_t fields);
// A message of one record: the code, then `fields` TAB-ended fields.
std::optional<std::vector<std::string>> Fields(std::string_view msg, std::string_view code,
                                               std::size_t fields);
// Builds a record: the code and each field followed by TAB.
std::string Record(std::string_view code, const std::vector<std::string>& fields);

// Whether a name or notes text may travel inside a TAB-ended field.
bool FieldSafe(std::string_view text);
// Whether a name or notes text holds no control character (a byte below a blank, or DEL):
// the rule for the table's names and notes wherever they are taken, relayed or shown.
bool PlainField(std::string_view text);

}  // namespace marlowen::wire
