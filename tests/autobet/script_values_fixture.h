/*
 * Runs the reader of script values on a statement built by hand. Short builders make the token
 * records, Load copies them into the global statement buffer from slot 1 on, and the reader,
 * called for slot 1, writes its result over the record there. Buffer, string table and error code
 * are globals, so they are reset before each test and the first and last again as needed.
 */
#pragma once
// A statement buffer that a test fills with records, and the reader's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/instruction_builders.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "game/bet_kinds.h"

namespace marlowen::testing {

namespace Tk = AutoBetTokenKind;
namespace F = AutoBetFunction;
namespace V = AutoBetVariable;
namespace E = AutoBetError;
using I = AutoBetInstruction;

constexpr I Var(double code) {
    return {Tk::Variable, code};
}
constexpr I Fn(double code) {
    return {Tk::Function, code};
}
constexpr I P(double v) {
    return {Tk::Player, v};
}
constexpr I H(double v) {
    return {Tk::HandScope, v};
}
constexpr I X(double v) {
    return {Tk::QualifierX, v};
}
constexpr I Y(double v) {
    return {Tk::QualifierY, v};
}
constexpr I Comma() {
    return {Tk::Comma, 0};
}
constexpr I ListEnd() {
    return {Tk::ListEnd, 0};
}

// count is what the reader returned, which the tests compare with the modifiers it used; record is
// slot 1 after the call, so on a fault it can still be the variable itself.
struct Answer {
    std::int32_t count;
    I record;
    std::int32_t error;
};

class ScriptValues : public ::testing::Test {
  protected:
    void SetUp() override {
        ProgramStrings.assign(1, {});
        StatementBuffer.assign(1, {});
        StatementLength = 0;
        AutoBetErrorCode = 0;
        AutoBetRunning = true;
        RunningScriptSeat = 1;
        LastError.clear();
        BeginRunTimeStrings();
    }
    void TearDown() override { AutoBetRunning = false; }

    // A text of the program's string table, as a String value.
    I Str(const std::string& text) {
        // The text is appended first, so size() - 1 is its own index.
        ProgramStrings.push_back({text, 0});
        return {Tk::String, static_cast<double>(ProgramStrings.size() - 1)};
    }
    // Slot 0 stays blank and isn't counted: three records give a buffer of four and a
    // StatementLength of 3.
    void Load(const std::vector<I>& records) {
        StatementBuffer.assign(1, {});
        StatementBuffer.insert(StatementBuffer.end(), records.begin(), records.end());
        StatementLength = static_cast<std::int32_t>(records.size());
        AutoBetErrorCode = 0;
    }
    Answer Variable(const std::vector<I>& records) {
        Load(records);
        const std::int32_t n = AssignVariable(1);
        return {n, StatementBuffer[1], AutoBetErrorCode};
    }
    Answer Function(const std::vector<I>& records) {
        Load(records);
        const std::int32_t n = AssignFunction(1);
        return {n, StatementBuffer[1], AutoBetErrorCode};
    }
    // The value of a variable record with its modifiers (no error expected).
    double Value(const std::vector<I>& records) {
        const Answer a = Variable(records);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void.
        EXPECT_EQ(a.error, 0) << LastError;
        return a.record.value;
    }
    std::string TextOf(const I& record) {
        if (record.kind != Tk::String) return "<not a text>";
        const auto i = static_cast<std::size_t>(record.value);
        return i < ProgramStrings.size() ? ProgramStrings[i].text : "<no entry>";
    }
};

}  // namespace marlowen::testing
