#pragma once
// Running the joined program of all active scripts once, after a roll is settled.

namespace marlowen {

void RunAllAutoBets();

}  // namespace marlowen
