// Stage 7: matches IF/THEN/ELSE/ELSEIF/ENDIF and DO/EXIT DO/LOOP, writes the positions
// the interpreter jumps to, resolves GOTO and GOSUB targets, and, for the script the
// editor shows, records each line's nesting level (and re-indents with auto-indent).
#include <optional>
#include <string_view>
#include <vector>

#include "autobet/compiler/edit_text.h"
#include "autobet/compiler/stages.h"
#include "autobet/compiler/text.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::Code;
using autobet::CodeOf;
using autobet::kCR;
using autobet::TextPlace;

struct RangedRefusal {
    std::string message;
    std::int32_t found_at;       // the range ends at the boundary at or after this
    std::int32_t statement = 0;  // a keyword whose statement starts the range; 0: current
};

// Gives 0 for an empty list. Records are counted from 1, so 0 lies before any real keyword, and
// callers can compare two results with > to learn which block was opened later.
std::int32_t Innermost(const std::vector<std::int32_t>& list) {
    return list.empty() ? 0 : list.back();
}

// Walks the records once and keeps the open blocks as lists of positions. Positions only grow
// during the walk, so a keyword with a larger position than the innermost IF or DO lies inside it;
// the nesting tests rest on that comparison.
class Matcher {
  public:
    explicit Matcher(bool editor) : editor_(editor) {}

    std::optional<RangedRefusal> Run() {
        // Label positions are stored before the walk, so that a GOTO can name a label further
        // down, and they are read from the list as it stands now.
        for (std::int32_t k = 1; k <= autobet::LastCode(); ++k)
            if (Code(k).kind == Tk::Label) autobet::Strings(CodeOf(Code(k))).value = k;
        if (editor_)
            for (std::size_t l = 1; l < EditLineKinds.size(); ++l) EditLineKinds[l] = -1;
        for (std::int32_t k = 1; k <= autobet::LastCode(); ++k)
            if (auto refusal = Visit(k)) return refusal;
        const std::int32_t last = autobet::LastCode();
        if (in_condition_)
            return RangedRefusal{"Missing THEN statement.", last, Innermost(open_ifs_)};
        // Both tests are needed. After IF, THEN, ELSE the ELSE has already lowered depth_ to 0,
        // and only its entry in pending_else_ shows that the ENDIF is still due.
        if (!pending_else_.empty() || depth_ > 0)
            return RangedRefusal{"Missing ENDIF statement.", last, Innermost(open_ifs_)};
        if (!open_dos_.empty())
            return RangedRefusal{"Missing LOOP statement.", last, Innermost(open_dos_)};
        return std::nullopt;
    }

    TextPlace start() const { return start_; }

  private:
    std::int32_t& ThenAt() {
        // One slot for each depth, grown on demand. Slot 0 is never written, since THEN raises
        // depth_ first, so outside an open THEN this gives 0. The reference is lost when the
        // vector grows, so do not keep it.
        if (then_at_.size() <= static_cast<std::size_t>(depth_))
            then_at_.resize(static_cast<std::size_t>(depth_) + 1, 0);
        return then_at_[static_cast<std::size_t>(depth_)];
    }

    std::optional<RangedRefusal> Visit(std::int32_t k) {
        AutoBetInstruction& r = Code(k);
        auto refuse = [k](std::string message) { return RangedRefusal{std::move(message), k}; };
        switch (r.kind) {
            case Tk::If:
                ++level_;
                if (in_condition_) return refuse("IF out of position." + std::string(1, kCR));
                in_condition_ = true;
                open_ifs_.push_back(k);
                return std::nullopt;
            case Tk::Then:
                if (!in_condition_) return refuse("THEN out of position.");
                in_condition_ = false;
                ++depth_;
                ThenAt() = k;
                return std::nullopt;
            case Tk::Else:
                if (in_condition_ || depth_ < 1) return refuse("Expected THEN before ELSE.");
                Code(ThenAt()).value = k;
                --depth_;
                pending_else_.push_back(k);
                return std::nullopt;
            case Tk::ElseIf:
                if (in_condition_ || depth_ < 1) return refuse("ELSEIF out of position.");
                // If the innermost IF already had its ELSE, the THEN at this depth belongs to an
                // outer IF and lies before it. With IF 2, THEN 5, IF 8, THEN 11, ELSE 14, an
                // ELSEIF at 17 finds THEN 5 < IF 8 and is refused.
                if (ThenAt() < Innermost(open_ifs_))
                    return refuse(std::string("ELSEIF out of position.") + kCR +
                                  "Cannot be placed after ELSE within the same IF/THEN statement.");
                Code(ThenAt()).value = k;
                --depth_;
                // An ELSEIF opens a new condition but no new IF, so one ENDIF closes the whole
                // chain.
                in_condition_ = true;
                pending_else_.push_back(k);
                return std::nullopt;
            case Tk::EndIf:
                return CloseIf(k);
            case Tk::GoTo:
            case Tk::GoSub:
                return ResolveJump(k);
            case Tk::Do:
                ++level_;
                if (in_condition_) return refuse("DO statement out of position.");
                open_dos_.push_back(k);
                return std::nullopt;
            case Tk::Loop:
                return CloseDo(k);
            case Tk::ExitDo:
                if (open_dos_.empty()) return refuse("EXIT DO statement outside of DO/LOOP.");
                if (in_condition_) return refuse("EXIT DO statement out of position.");
                pending_exit_.push_back(k);
                return std::nullopt;
            default:
                break;
        }
        if (IsBoundary(r.kind)) {
            // This must come before start_ moves on: it works on the statement that began at
            // start_ and ends here.
            if (editor_) UpdateEditor(autobet::LineOf(r));
            start_ = autobet::PlaceOf(r);
        }
        return std::nullopt;
    }

    std::optional<RangedRefusal> CloseIf(std::int32_t k) {
        // level_ itself drops later, in UpdateEditor, so the ENDIF line still gets the level of
        // the block it closes.
        pending_decrement_ = 1;
        if (in_condition_) return RangedRefusal{"Missing THEN between IF and ENDIF.", k};
        const std::int32_t open_if = Innermost(open_ifs_);
        if (Innermost(open_dos_) > open_if)
            return RangedRefusal{"Missing or out of position LOOP statement.", k,
                                 Innermost(open_dos_)};
        const bool then_open = ThenAt() > open_if;
        if (!then_open && !(Innermost(pending_else_) > open_if))
            return RangedRefusal{"Unassociated ENDIF.", k};
        if (then_open) {
            Code(ThenAt()).value = k;
            --depth_;
        }
        // Hands this position to the ELSE and ELSEIF records of this IF and stops at those of an
        // outer one. For IF 2, THEN 5, ELSEIF 9, THEN 12, ENDIF 16: THEN 5 holds 9, while THEN 12
        // and ELSEIF 9 hold 16.
        while (!pending_else_.empty() && pending_else_.back() > open_if) {
            Code(pending_else_.back()).value = k;
            pending_else_.pop_back();
        }
        if (!open_ifs_.empty()) open_ifs_.pop_back();
        return std::nullopt;
    }

    std::optional<RangedRefusal> CloseDo(std::int32_t k) {
        pending_decrement_ = 1;
        if (open_dos_.empty() || in_condition_)
            return RangedRefusal{"Missing DO statement or LOOP statement out of position.", k};
        const std::int32_t open_do = open_dos_.back();
        Code(k).value = open_do;
        Code(open_do).value = k;
        // An EXIT DO that lies before this DO belongs to an outer loop and stays pending until
        // that loop closes.
        while (!pending_exit_.empty() && pending_exit_.back() > open_do) {
            Code(pending_exit_.back()).value = k;
            pending_exit_.pop_back();
        }
        if (Innermost(open_ifs_) > open_do)
            return RangedRefusal{std::string("ENDIF missing or out of position, or ") + kCR +
                                     "LOOP statement out of position.",
                                 k};
        open_dos_.pop_back();
        return std::nullopt;
    }

    std::optional<RangedRefusal> ResolveJump(std::int32_t k) {
        const std::string name = Code(k).kind == Tk::GoTo ? "GOTO" : "GOSUB";
        if (in_condition_) return RangedRefusal{name + " out of position.", k};
        AutoBetInstruction& target = Code(k + 1);
        if (IsBoundary(target.kind)) return RangedRefusal{name + " missing reference.", k};
        if (target.kind != Tk::Number && target.kind != Tk::String)
            return RangedRefusal{"Improper reference after " + name, k};
        // A numeric reference is compared as text, in the same form MakeLabels gives to a numeric
        // label.
        const std::string wanted = target.kind == Tk::Number
                                       ? autobet::GeneralNumberText(target.value)
                                       : autobet::Strings(CodeOf(target)).text;
        const std::string key = autobet::LowerText(wanted);
        for (std::int32_t e = 1; e <= autobet::LastString(); ++e) {
            const AutoBetStringEntry& entry = autobet::Strings(e);
            if (entry.value > 0 && autobet::LowerText(entry.text) == key) {
                // The kind stays Number or String, but the value is now the label's record
                // position, no longer the number or the string index.
                target.value = entry.value;
                return std::nullopt;
            }
        }
        return RangedRefusal{"Label \"" + wanted + "\" not found.", k};
    }

    // The editor lines of the statement that ends here get their nesting level.
    void UpdateEditor(std::int32_t boundary_line) {
        const auto count = static_cast<std::int32_t>(EditLines.size()) - 1;
        // The script-start statement has no line of its own (line 0).
        if (start_.line < 1 || start_.line > count) return;
        for (std::int32_t l = start_.line; l == start_.line || l < boundary_line; ++l) {
            if (l > count) break;
            const auto i = static_cast<std::size_t>(l);
            if (i >= EditLineKinds.size()) EditLineKinds.resize(i + 1, -1);
            // A line shared by several statements keeps the lowest level among them.
            if (EditLineKinds[i] < 0 || EditLineKinds[i] > level_) {
                if (AutoIndent) Indent(EditLines[i]);
                EditLineKinds[i] = level_;
            }
            level_ -= pending_decrement_;
            pending_decrement_ = 0;
        }
    }

    void Indent(std::string& line) const {
        const std::string trimmed = autobet::TrimBlanks(line);
        if (level_ <= 0) {
            line = trimmed;
            return;
        }
        // The added blank lets a bare "else" match and keeps a word such as "dozen" from matching
        // "do ".
        const std::string probe = autobet::LowerText(trimmed) + " ";
        bool keyword = false;
        for (std::string_view w : {"then ", "if ", "endif ", "else ", "elseif ", "do ", "loop "})
            keyword = keyword || probe.starts_with(w);
        line = std::string(static_cast<std::size_t>(3 * (keyword ? level_ - 1 : level_)), ' ') +
               trimmed;
    }

    bool editor_;
    std::vector<std::int32_t> open_ifs_, then_at_{0}, pending_else_, open_dos_, pending_exit_;
    std::int32_t depth_ = 0;
    bool in_condition_ = false;
    TextPlace start_;
    std::int32_t level_ = 0, pending_decrement_ = 0;
};

}  // namespace

void CompileLogic(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                  std::int32_t& firstColumn, std::int32_t& lastColumn) {
    autobet::Guarded("CompileLogic", firstLine, [&] {
        Matcher matcher(seat == EditorSeat && AutoBetWindowOpen);
        const auto refusal = matcher.Run();
        if (!refusal) return;
        MsgText = refusal->message;
        MsgHelpId = 0;
        TextPlace from = matcher.start();
        if (refusal->statement > 1) from = autobet::PlaceOf(Code(refusal->statement - 1));
        // A block still open at the end of the list marks just its opening statement: an IF at 40
        // with the last record at 90 ends at the first boundary from 41 on, not at the end of the
        // script.
        const TextPlace to = refusal->statement > 0 && refusal->found_at == autobet::LastCode()
                                 ? autobet::BoundaryAtOrAfter(refusal->statement + 1)
                                 : autobet::BoundaryAtOrAfter(refusal->found_at);
        firstLine = std::max(from.line, 1);
        firstColumn = from.column;
        lastLine = to.line;
        lastColumn = to.column;
    });
}

}  // namespace marlowen
