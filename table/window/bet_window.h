#pragma once
// What the click, drop and key routines need of a window that shows bets: the table
// window, and the centre-bets window with the same members. Tests stand in a window of
// their own with a painted hit-test map.
#include <cstdint>

#include "platform/surface.h"
#include "table/window/table_state.h"

namespace marlowen {

class BetWindow {
  public:
    virtual ~BetWindow() = default;
    // "frmCrapTable" or "frmProp".
    virtual const char* Name() const = 0;
    bool IsTableWindow() const;
    // txtEnterBet as the bet operations see it: Tag, Text, the table point handed on to
    // the chip log, and whether it is shown.
    virtual BetEntryBox& EntryBox() = 0;
    virtual bool EntryBoxEnabled() const { return true; }
    // Gives the key-in box the focus with its whole text selected (txtEnterBet_GotFocus).
    virtual void FocusEntryBox() = 0;
    // Puts the key-in box over its bet with the bettor's amount (PositionBetEntryBox).
    virtual void PositionEntryBox() = 0;
    // picTable starts dragging: with picTableBuild's drag picture (a pan) or
    // picTableHotspots' (a bet in the hand). The drop ends either.
    virtual void BeginPan() = 0;
    virtual void BeginBetDrag() = 0;
    // picTableHotspots; nullptr before the window has a size.
    virtual const platform::Surface* HitMap() const = 0;
    // The help topic F1 opens.
    virtual void SetHelpContext(std::int32_t topic) = 0;
    virtual std::int32_t HelpContext() const = 0;
    // picTip.
    virtual void HideTip() {}
    // The window as owner for ShowMessage.
    virtual void* Owner() { return nullptr; }
};

// Where a drop came from.
enum class DropSource { kTable, kStatusBox, kHotButton, kOnlineStatus, kOther };

// The hit test on a pointer move at window pixel (x, y) (picTable_MouseMove).
void TableMouseMove(BetWindow& w, std::int32_t button, std::int32_t shift, double x, double y);
// A press (LayoutMouseDown): button 1 left, 2 right; shift 1 Shift, 2 Ctrl, 4 Alt.
void LayoutMouseDown(BetWindow& w, std::int32_t button, std::int32_t shift, double x, double y);
// The end of a drag on the table picture at pixel (x, y) (picTable_DragDrop). `index`
// names the status box or hot button that was dragged.
void TableDragDrop(BetWindow& w, DropSource source, std::int32_t index, double x, double y);

// The click action pending: the banner RedrawTable shows while TableClickMode is set.
std::string ClickModePrompt();

}  // namespace marlowen
