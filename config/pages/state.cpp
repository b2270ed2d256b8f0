#include "config/pages/state.h"

namespace marlowen {

std::int32_t PayoffEditRow;

void ResetConfigPagesState() {
}

}  // namespace marlowen
