#pragma once
// The colours the table drawing and the windows share (table/state.h holds them).
#include "table/state.h"
