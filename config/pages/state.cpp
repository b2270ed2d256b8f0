#include "config/pages/state.h"

namespace marlowen {

std::int32_t PayoffEditRow;
std::int32_t PayoffEditColumn;
std::int32_t ColorElement;

// Window state, not settings: the editor's column starts on no cell (the window's load
// turns it into the amount), the colour page on the outer felt.
void ResetConfigPagesState() {
    PayoffEditColumn = 0;
    ColorElement = 0;
}

}  // namespace marlowen
