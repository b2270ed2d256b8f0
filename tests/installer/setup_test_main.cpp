// The installer's tests: every test starts from the installer's values at program start.
#include <gtest/gtest.h>

#include "installer/setup_state.h"

#ifdef MARLOWEN_SETUP_GUI_TESTS
#include <QApplication>
#endif

namespace {

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { marlowen::setup::ResetSetupState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef MARLOWEN_SETUP_GUI_TESTS
    Q_INIT_RESOURCE(setup_pictures);
    QApplication app(argc, argv);
#endif
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}
