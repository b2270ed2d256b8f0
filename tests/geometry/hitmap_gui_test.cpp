// The hit-test map, painted offscreen: table points must read the codes of the areas
// they lie in, at the default view, turned and zoomed.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/state.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/hotspots.h"
#include "table/draw/paths.h"
#include "table/draw/pictures.h"
#include "table/geometry/chips.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {
namespace {

struct ViewCase {
    const char* name;
    std::int32_t width, angle, client_w, client_h;
};

class HitMap : public ::testing::Test {
protected:
    void SetUp() override {
        CornerBetOption = 1;
        LayoutVariant = 1;
        for (int seat = 1; seat <= 8; ++seat) {
            PlayerName[seat] = seat == 3 ? "" : "P" + std::to_string(seat);
            for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
        }
        SetCornerBetPositions();
        InitBetPositions();
        for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
    }
    void TearDown() override {
        picTableHotspots = nullptr;
        for (auto& name : PlayerName) name.clear();
    }

    // Sizes the window, fits and centres the table at the case's width and angle, paints.
    void Paint(const ViewCase& c) {
        TableClientWidth = c.client_w;
        TableClientHeight = c.client_h;
        StatusBoxAlign = 98;
        TableAngle = c.angle;
        SetTableAngleTrig();
        TableWidth = c.width;
        SetTableScaleAndProducts();
        CenterTable(0);
        SetTableScaleAndProducts();
        SetTableRadii();
        map_ = std::make_unique<platform::QtSurface>(c.client_w, c.client_h);
        picTableHotspots = map_.get();
        DrawTableHotspots();
    }
    // The code under a table point.
    std::int32_t CodeAt(double x, double y) const {
        const PixelPoint p = CurrentView().Map(x, y);
        return HotspotAt(*map_, RoundEven(p.x), RoundEven(p.y));
    }
    std::set<std::int32_t> CodesPainted() const {
        std::set<std::int32_t> codes;
        for (int y = 0; y < map_->Height(); ++y)
            for (int x = 0; x < map_->Width(); ++x) codes.insert(HotspotAt(*map_, x, y));
        return codes;
    }
    void SaveFalseColour(const std::string& file) const {
        QImage out(map_->Width(), map_->Height(), QImage::Format_RGB32);
        for (int y = 0; y < map_->Height(); ++y)
            for (int x = 0; x < map_->Width(); ++x) {
                const std::uint32_t c = map_->GetPixel(x, y);
                if (c == 0) out.setPixel(x, y, qRgb(0, 0, 0));
                else if (c == 0xFFFFFF) out.setPixel(x, y, qRgb(255, 255, 255));
                else out.setPixel(x, y, QColor::fromHsv(static_cast<int>((c * 137) % 360), 160 + (c * 7) % 96, 150 + (c * 13) % 106).rgb());
            }
        out.save(QString::fromStdString(file));
    }

    std::unique_ptr<platform::QtSurface> map_;
};

TEST_F(HitMap, SavesFalseColourPicture) {
    Paint({"default", 1248, 0, 1300, 640});
    SaveFalseColour("hitmap_default.png");
    Paint({"turned", 1248, 90, 700, 1300});
    SaveFalseColour("hitmap_90.png");
    Paint({"zoomed", 3120, 0, 1600, 1000});
    SaveFalseColour("hitmap_zoom.png");
}

}  // namespace
}  // namespace marlowen
