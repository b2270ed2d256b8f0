// The open window of each class as the registry of open windows keeps it: the first of
// the class still open, followed as windows of it come and go.
#include <gtest/gtest.h>

#include <memory>

#include "ui/forms_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

// A window of kind K, registered in its constructor as the program's windows are; one
// that replaces `older` lets it go before it registers (as a new table window does) or
// after (as a window that closes while the new one sets itself up).
template <int K>
class StandInWindow final : public FormEntry {
  public:
    StandInWindow() { RegisterForm(); }
    StandInWindow(FormEntry* older, bool older_leaves_first) {
        if (older_leaves_first) older->UnregisterForm();
        RegisterForm();
        if (!older_leaves_first) older->UnregisterForm();
    }
    QString FormName() const override { return QStringLiteral("standIn%1").arg(K); }
    QWidget* Widget() override { return nullptr; }
};

// Each kind below is looked up in one test only: when its first look-up comes (before or
// after its windows open) is the test's own.
using Kind = StandInWindow<1>;
using OtherKind = StandInWindow<2>;
using LateKind = StandInWindow<3>;
using ReplacedKind = StandInWindow<4>;

TEST(OpenWindows, EachKindsOpenWindowIsTheFirstOfItStillOpen) {
    EXPECT_EQ(OpenWindowOf<Kind>(), nullptr);
    EXPECT_EQ(OpenWindowOf<OtherKind>(), nullptr);
    auto first = std::make_unique<Kind>();
    EXPECT_EQ(OpenWindowOf<Kind>(), first.get());
    EXPECT_EQ(OpenWindowOf<OtherKind>(), nullptr);
    auto other = std::make_unique<OtherKind>();
    auto second = std::make_unique<Kind>();
    EXPECT_EQ(OpenWindowOf<Kind>(), first.get()) << "loaded first, still the open one";
    EXPECT_EQ(OpenWindowOf<OtherKind>(), other.get());

    first->UnregisterForm();  // unloaded, not yet taken down
    EXPECT_EQ(OpenWindowOf<Kind>(), second.get());
    first.reset();
    auto third = std::make_unique<Kind>();
    second.reset();
    EXPECT_EQ(OpenWindowOf<Kind>(), third.get());
    third.reset();
    EXPECT_EQ(OpenWindowOf<Kind>(), nullptr);
    EXPECT_EQ(OpenWindowOf<OtherKind>(), other.get());
    other->UnregisterForm();
    EXPECT_EQ(OpenWindowOf<OtherKind>(), nullptr);
    other->RegisterForm();  // loaded again
    EXPECT_EQ(OpenWindowOf<OtherKind>(), other.get());
}

TEST(OpenWindows, AKindLookedUpFirstAfterItsWindowsOpenedFindsThem) {
    auto first = std::make_unique<LateKind>();
    auto second = std::make_unique<LateKind>();
    EXPECT_EQ(OpenWindowOf<LateKind>(), first.get());
    first.reset();
    EXPECT_EQ(OpenWindowOf<LateKind>(), second.get());
    second.reset();
    EXPECT_EQ(OpenWindowOf<LateKind>(), nullptr);
}

// A window that closes while another of its kind opens, before the new one registers or
// after: the new one is the open one, and once it goes there is none.
TEST(OpenWindows, AWindowClosedWhileAnotherOfItsKindOpensLeavesTheNewOne) {
    for (const bool older_leaves_first : {true, false}) {
        SCOPED_TRACE(older_leaves_first ? "older leaves first" : "newer registers first");
        auto older = std::make_unique<ReplacedKind>();
        EXPECT_EQ(OpenWindowOf<ReplacedKind>(), older.get());
        auto newer = std::make_unique<ReplacedKind>(older.get(), older_leaves_first);
        EXPECT_EQ(OpenWindowOf<ReplacedKind>(), newer.get());
        newer.reset();
        EXPECT_EQ(OpenWindowOf<ReplacedKind>(), nullptr) << "not the older one";
        older.reset();
        EXPECT_EQ(OpenWindowOf<ReplacedKind>(), nullptr);
    }
}

}  // namespace
}  // namespace marlowen
