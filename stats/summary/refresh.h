#pragma once
// Repainting the open statistics windows after a change of their figures.

namespace marlowen {

void RefreshStatisticsWindows();

}  // namespace marlowen
