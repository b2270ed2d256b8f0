/*
 * Gives each test a ScriptEditorModel without a window and helpers to fill, select and type text.
 * The text and the selection are globals that the model shares with the tests, so the helpers
 * write them directly, and only Type goes through the model. SetUp puts one empty line in place
 * before it saves the first undo entry, which is why a fresh history counts 1. TearDown fails a
 * test that scripted a box the code never showed.
 */
#pragma once
// An editor test's table: Ann in seat 1 with her script in the editor's working copy,
// a clipboard of the process, every message box scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/editor/editor_model.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "game/state.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {

class EditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Boxes().Clear();
        PlayerName[1] = "Ann";
        EditorSeat = 1;
        m.clipboard = &clip;
        m.VPage = 10;
        SetLines({""});
        m.SaveUndo(-1);
    }
    void TearDown() override {
        EXPECT_EQ(Boxes().Remaining(), 0u) << "a scripted box was not shown";
    }

    // Keeps the placeholder at index 0 and gives the kinds and bands the same length as the lines,
    // since all three are indexed by line number. The selection and the undo history are left as
    // they were.
    void SetLines(const std::vector<std::string>& lines) {
        EditLines.assign(1, std::string());
        EditLines.insert(EditLines.end(), lines.begin(), lines.end());
        EditLineKinds.assign(EditLines.size(), 0);
        EditLineBands.assign(EditLines.size(), 0);
        m.VMax = EditLineCount();
    }
    std::vector<std::string> Lines() const {
        return std::vector<std::string>(EditLines.begin() + 1, EditLines.end());
    }
    static void Caret(std::int32_t y, std::int32_t x) {
        SelStartY = SelEndY = y;
        SelStartX = SelEndX = x;
    }
    static void Select(std::int32_t y1, std::int32_t x1, std::int32_t y2, std::int32_t x2) {
        SelStartY = y1;
        SelStartX = x1;
        SelEndY = y2;
        SelEndX = x2;
    }
    void Type(const std::string& text) {
        // The cast through unsigned char keeps a byte such as 0xE9 at that value; a signed char
        // would turn it into 0xFFFFFFE9.
        for (char c : text) m.KeyPress(static_cast<char32_t>(static_cast<unsigned char>(c)));
    }

    ScriptEditorModel m;
    MemoryClipboard clip;
};

}  // namespace marlowen::testing
