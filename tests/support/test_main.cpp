#include <gtest/gtest.h>

#include "game/model.h"
#include "game/shutdown.h"
#include "test_support.h"

namespace marlowen::testing {
namespace {

// Between tests: every test starts from the game model as at start-up (whatever order
// the suite runs in), every scripted box must have been shown, and the script starts empty.
class BoxScriptListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ResetGameModel();
        Closing = false;  // the program's own life, outside the model
        Boxes().Clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (Boxes().Remaining() != 0)
            ADD_FAILURE() << Boxes().Remaining() << " scripted message box(es) never shown";
        Boxes().Clear();
    }
};

}  // namespace

platform::ScriptedPresenter& Boxes() {
    static platform::ScriptedPresenter presenter(
        [](const std::string& what) { ADD_FAILURE() << what; });
    return presenter;
}

}  // namespace marlowen::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    marlowen::platform::SetMessagePresenter(&marlowen::testing::Boxes());
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new marlowen::testing::BoxScriptListener);
    return RUN_ALL_TESTS();
}
