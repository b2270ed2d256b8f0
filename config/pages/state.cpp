#include "config/pages/state.h"

namespace marlowen {

std::int32_t PayoffEditRow;

void ResetConfigPagesState() {
    PayoffEditRow = 0;
}

}  // namespace marlowen
