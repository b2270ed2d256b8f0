#include <gtest/gtest.h>

#include <string>

#include "game/model.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "test_support.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

// Between tests: every test starts from the game model as at start-up (whatever order
// the suite runs in) with the scripted boxes answering, every scripted box must have been
// shown, and the script starts empty.
class BoxScriptListener : public ::testing::EmptyTestEventListener {
  public:
    BoxScriptListener() : app_path_(AppPath) {}

  private:
    void OnTestStart(const ::testing::TestInfo&) override {
        // The program's own life, outside the model, first: a test that moved the program's
        // folder (to a temporary one it removes) does not leave the next test writing
        // there, nor the defaults that lead into that folder.
        Closing = false;
        AppPath = app_path_;
        // The model as at start-up, the interface language (a default) included.
        ResetGameModel();
        platform::SetMessagePresenter(&Boxes());
        Boxes().Clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (Boxes().Remaining() != 0)
            ADD_FAILURE() << Boxes().Remaining() << " scripted message box(es) never shown";
        Boxes().Clear();
    }

    std::string app_path_;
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
