/*
 * Keeps one shared set of hooks, handed out by reference.
 */
#include "game/window_hooks.h"

namespace marlowen {

GameWindowHooks& GameWindows() {
    // Built at the first call, so even static initialisers may use it.
    static GameWindowHooks hooks;
    return hooks;
}

}  // namespace marlowen
