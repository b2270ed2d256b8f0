/*
 * Holds the paste switch, which starts and resets to off.
 */
#include "autobet/store/store.h"

namespace marlowen {

bool PasteMode = false;

void ResetAutoBetStoreState() {
    PasteMode = false;
}

}  // namespace marlowen
