// The table drawing's answers to the engine's table calls.
#include "game/window_calls.h"
#include "table/draw/redraw.h"
#include "table/draw/table_window_calls.h"

namespace marlowen {

// Points the engine's table-drawing calls at the functions of the drawing namespace, so the engine
// can ask for redraws without including the drawing code. The lambdas capture nothing and pass
// their arguments straight on, except that DrawCheckAt drops its fourth one. Installing again
// simply overwrites the same slots, and a slot not assigned here keeps what it held.
void InstallTableDrawing(WindowCalls& c) {
    c.RedrawTable = [] { drawing::RedrawTable(); };
    c.DrawTable = [] { drawing::DrawTable(); };
    c.DrawCheckAt = [](std::int32_t x, std::int32_t y, std::int32_t chip, std::int32_t) {
        drawing::DrawCheckOnTable(x, y, chip);
    };
    c.DrawBetMarkers = [] { drawing::DrawBetMarkers(); };
    c.DrawLammer = [](std::int32_t seat, std::int32_t k) { drawing::DrawLammerOnTable(seat, k); };
    c.DrawPlayerStatus = [] { drawing::DrawPlayerStatus(); };
    c.PositionBetEntryBox = [] { drawing::PositionBetEntryBox(); };
    c.EnableCheckRingTimer = [](bool on) { drawing::EnableCheckRingTimer(on); };
    c.ShowBareTable = [] { drawing::ShowBareTable(); };
    c.ShowTableBanner = [](const std::string& text) { drawing::ShowTableBanner(text); };
    c.BringStatusBoxToFront = [](std::int32_t seat) { drawing::BringStatusBoxToFront(seat); };
}

}  // namespace marlowen
