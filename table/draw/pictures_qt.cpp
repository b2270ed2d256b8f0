#include <algorithm>
#include <vector>

#include "table/draw/pictures.h"

namespace marlowen {

platform::Surface* picTableBuild = nullptr;
platform::Surface* picTableHotspots = nullptr;
platform::Surface* picTable = nullptr;
platform::Surface* picChecks = nullptr;
platform::Surface* picLammers = nullptr;

namespace {
std::vector<const platform::Surface*>& BuildPictures() {
    static std::vector<const platform::Surface*> pictures;
    return pictures;
}
}  // namespace

bool IsBuildPicture(const platform::Surface* picture) {
    if (picture == nullptr) return false;
    if (picture == picTableBuild) return true;
    const auto& list = BuildPictures();
    return std::find(list.begin(), list.end(), picture) != list.end();
}

void RegisterBuildPicture(const platform::Surface* picture) {
    if (!IsBuildPicture(picture)) BuildPictures().push_back(picture);
}

}  // namespace marlowen
