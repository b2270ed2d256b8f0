// Stand-ins until the table window exists.
#include "table/window/table_state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t ChipSelection = 1;
__attribute__((weak)) std::int32_t TableClickMode = 0;
__attribute__((weak)) Money DraggedBetAmount;
__attribute__((weak)) bool DisplayBetAmounts = false;
__attribute__((weak)) BetEntryBox TableEntryBox;

__attribute__((weak)) void ShowAllBetResults() {}
__attribute__((weak)) void ShowAllCheckStacks() {}

__attribute__((weak)) std::int32_t InfoTipLevel = 1;
__attribute__((weak)) std::int32_t MoveWindowLeft = 90;
__attribute__((weak)) std::int32_t MoveWindowTop = 810;
__attribute__((weak))
std::int32_t CenterBetOrder[2][7] = {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}};

__attribute__((weak)) void InitCenterBetRotation() {}

__attribute__((weak)) std::int32_t LastHotButton = 0;
__attribute__((weak)) std::int32_t HotButtonBackColor(std::int32_t) {
    return -1;
}
__attribute__((weak)) void SetHotButtonColors(std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) std::int32_t HotButtonRecord(std::int32_t) {
    return 0;
}
__attribute__((weak)) void ShowHotButtons() {}

}  // namespace marlowen

namespace marlowen {

__attribute__((weak)) bool TableWindowMinimised() {
    return false;
}
__attribute__((weak)) void SetTableWindowCaption(const std::string&) {}
__attribute__((weak)) void EnableCheckRingTimer(bool) {}
__attribute__((weak)) void PositionBetEntryBox() {}
__attribute__((weak)) void BringStatusBoxToFront(std::int32_t) {}
__attribute__((weak)) void ShowBareTable() {}
__attribute__((weak)) void ShowTableBanner(const std::string&) {}

}  // namespace marlowen
