#pragma once
// The table window's three full-size pictures as the drawing code reaches them: the
// built image, the hit-test map (also the scratch picture of a build) and the visible
// table. The table window owns them and sets these when it creates or resizes them.
#include "platform/surface.h"

namespace marlowen {

extern platform::Surface* picTableBuild;
extern platform::Surface* picTableHotspots;
extern platform::Surface* picTable;
extern platform::Surface* picChecks;   // the check strip (801 x 210)
extern platform::Surface* picLammers;  // the lammer strip (400 x 170)

// Whether a picture is a build picture (the table window's or the centre-bets
// window's), on which the centre box gets its arrow.
bool IsBuildPicture(const platform::Surface* picture);
void RegisterBuildPicture(const platform::Surface* picture);

}  // namespace marlowen
