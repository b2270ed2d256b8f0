// The game file's record kinds, cell by cell.
#include "files/record_stream.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/text_codec.h"

namespace marlowen {

namespace {

std::size_t CellWidth(RecordKind kind) {
    switch (kind) {
        case RecordKind::kCurrency:
            return 8;
        case RecordKind::kInteger:
            return 2;
        default:
            return 4;
    }
}

float FloatOf(std::int64_t bits) {
    const auto u = static_cast<std::uint32_t>(bits);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

std::int64_t BitsOf(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return static_cast<std::int32_t>(u);
}

// A float read from a file as a Long: rounded, held to the Long range (NaN is 0).
std::int32_t LongOfFloat(float f) {
    if (!(f == f)) return 0;
    const double r = std::nearbyint(static_cast<double>(f));
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

std::int32_t ClampToLong(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::int64_t ReadLE(const std::uint8_t* p, std::size_t width) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    if (width < 8) {
        const std::uint64_t sign = std::uint64_t{1} << (8 * width - 1);
        v = (v ^ sign) - sign;
    }
    return static_cast<std::int64_t>(v);
}

void WriteLE(std::uint8_t* p, std::size_t width, std::int64_t value) {
    const auto v = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < width; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::int64_t RoundRawToWhole(std::int64_t raw) {
    std::int64_t q = raw / Money::kScale;
    std::int64_t r = raw % Money::kScale;
    if (r < 0) {
        r += Money::kScale;
        --q;
    }
    if (r * 2 > Money::kScale || (r * 2 == Money::kScale && (q % 2 != 0))) ++q;
    return q;
}

RecordStream RecordStream::Writer(std::vector<std::uint8_t>& out) {
    return RecordStream(&out, nullptr);
}
RecordStream RecordStream::Reader(const std::vector<std::uint8_t>& in) {
    return RecordStream(nullptr, &in);
}
RecordStream RecordStream::Prober(std::vector<std::uint8_t>& out, std::vector<LongCell>& cells) {
    RecordStream s(&out, nullptr);
    s.long_cells_ = &cells;
    return s;
}

bool FitsLong(RecordKind kind, std::int64_t bits) {
    if (kind == RecordKind::kCurrency) {
        const std::int64_t whole = RoundRawToWhole(bits);
        return whole >= std::numeric_limits<std::int32_t>::min() &&
               whole <= std::numeric_limits<std::int32_t>::max();
    }
    if (kind == RecordKind::kSingle) {
        const float f = FloatOf(bits);
        if (!std::isfinite(f)) return false;
        const double r = std::nearbyint(static_cast<double>(f));
        return r >= -2147483648.0 && r <= 2147483647.0;
    }
    return true;
}

void RecordStream::Begin(RecordKind kind) {
    kind_ = kind;
    ++record_;
    buffer_.fill(0);
    if (in_) {
        const std::size_t at = static_cast<std::size_t>(record_ - 1) * kRecordBytes;
        if (at + kRecordBytes <= in_->size())
            std::memcpy(buffer_.data(), in_->data() + at, kRecordBytes);
    } else if (kind == RecordKind::kPath || kind == RecordKind::kText) {
        buffer_.fill(' ');
    }
}

void RecordStream::End() {
    if (out_) out_->insert(out_->end(), buffer_.begin(), buffer_.end());
}

std::size_t RecordStream::CellOffset(int cell) const {
    assert(cell >= 0 && cell < CellsOf(kind_));
    return static_cast<std::size_t>(cell) * CellWidth(kind_);
}

std::int64_t RecordStream::GetInt(int cell) const {
    return ReadLE(buffer_.data() + CellOffset(cell), CellWidth(kind_));
}

void RecordStream::PutInt(int cell, std::int64_t value) {
    WriteLE(buffer_.data() + CellOffset(cell), CellWidth(kind_), value);
}

std::int32_t RecordStream::LongAt(int cell) const {
    const std::int64_t v = GetInt(cell);
    switch (kind_) {
        case RecordKind::kCurrency:
            return ClampToLong(RoundRawToWhole(v));
        case RecordKind::kSingle:
            return LongOfFloat(FloatOf(v));
        default:
            return static_cast<std::int32_t>(v);
    }
}

void RecordStream::Cell(int cell, std::int32_t& value) {
    if (long_cells_ != nullptr && (kind_ == RecordKind::kCurrency || kind_ == RecordKind::kSingle))
        long_cells_->push_back({record_, cell, kind_});
    WholeCell(cell, value);
}

void RecordStream::WholeCell(int cell, std::int32_t& value) {
    if (reading()) {
        value = LongAt(cell);
        return;
    }
    switch (kind_) {
        case RecordKind::kCurrency:
            PutInt(cell, std::int64_t{value} * Money::kScale);
            break;
        case RecordKind::kSingle:
            PutInt(cell, BitsOf(static_cast<float>(value)));
            break;
        case RecordKind::kInteger:
            PutInt(cell, std::min<std::int64_t>(32767, std::max<std::int64_t>(-32768, value)));
            break;
        default:
            PutInt(cell, value);
            break;
    }
}

void RecordStream::Cell(int cell, bool& value) {
    std::int32_t v = value ? -1 : 0;
    WholeCell(cell, v);
    if (reading()) value = v != 0;
}

void RecordStream::Cell(int cell, Money& value) {
    if (kind_ == RecordKind::kCurrency) {
        if (reading())
            value = Money::FromRaw(GetInt(cell));
        else
            PutInt(cell, value.Raw());
        return;
    }
    assert(kind_ == RecordKind::kLong);
    if (reading()) {
        value = Money::Units(GetInt(cell));
    } else {
        PutInt(cell, ClampToLong(RoundRawToWhole(value.Raw())));
    }
}

void RecordStream::Cell(int cell, double& value) {
    if (kind_ == RecordKind::kSingle) {
        float f = static_cast<float>(value);
        Cell(cell, f);
        if (reading()) value = static_cast<double>(f);
        return;
    }
    assert(kind_ == RecordKind::kCurrency);
    if (reading()) {
        value = static_cast<double>(GetInt(cell)) / Money::kScale;
    } else {
        const std::optional<Money> m = Money::FromDouble(value);
        PutInt(cell, m ? m->Raw() : 0);
    }
}

void RecordStream::Cell(int cell, float& value) {
    assert(kind_ == RecordKind::kSingle);
    if (reading())
        value = FloatOf(GetInt(cell));
    else
        PutInt(cell, BitsOf(value));
}

void RecordStream::Keep(int cell, KeptRecord& kept) {
    const std::size_t at = CellOffset(cell);
    const std::size_t width = CellWidth(kind_);
    if (reading())
        std::memcpy(kept.data() + at, buffer_.data() + at, width);
    else
        std::memcpy(buffer_.data() + at, kept.data() + at, width);
}

void RecordStream::KeepAll(KeptRecord& kept) {
    if (reading())
        kept = buffer_;
    else
        buffer_ = kept;
}

void RecordStream::TextField(std::size_t offset, std::size_t width, std::string& value,
                             TextTrim trim) {
    if (reading()) {
        std::string raw(reinterpret_cast<const char*>(buffer_.data() + offset), width);
        if (trim != TextTrim::kNone) {
            std::size_t end = raw.find_last_not_of(' ');
            raw.erase(end == std::string::npos ? 0 : end + 1);
            if (trim == TextTrim::kBoth) raw.erase(0, raw.find_first_not_of(' '));
        }
        value = Cp1252ToUtf8(raw);
        return;
    }
    std::string bytes = Utf8ToCp1252(value);
    if (bytes.size() > width) bytes.resize(width);
    std::memcpy(buffer_.data() + offset, bytes.data(), bytes.size());
    std::memset(buffer_.data() + offset + bytes.size(), ' ', width - bytes.size());
}

void RecordStream::Text(std::string& value, TextTrim trim) {
    assert(kind_ == RecordKind::kPath || kind_ == RecordKind::kText);
    TextField(0, kind_ == RecordKind::kPath ? kPathTextBytes : kRecordBytes, value, trim);
}

void RecordStream::Stamp(std::string& value) {
    assert(kind_ == RecordKind::kPath);
    TextField(kPathTextBytes, kStampBytes, value, TextTrim::kBoth);
}

}  // namespace marlowen
