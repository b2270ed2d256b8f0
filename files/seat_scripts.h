#pragma once
// What the game file asks of the script store for a seat's script file (OpenAutoBets).
#include "autobet/store/store.h"
