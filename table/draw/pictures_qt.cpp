#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/qt/surface_qt.h"
#include "table/draw/pictures.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {

platform::Surface* picTableBuild = nullptr;
platform::Surface* picTableHotspots = nullptr;
platform::Surface* picTable = nullptr;
platform::Surface* picChecks = nullptr;
platform::Surface* picLammers = nullptr;
platform::Surface* picDiceBackground[3] = {};
platform::Surface* picTexture = nullptr;

namespace {

std::vector<const platform::Surface*>& BuildPictures() {
    static std::vector<const platform::Surface*> pictures;
    return pictures;
}

struct TablePictures {
    std::unique_ptr<platform::QtSurface> table, build, hotspots, checks, lammers, texture;
    std::unique_ptr<platform::QtSurface> dice[3];
};

TablePictures& Pictures() {
    static TablePictures p;
    return p;
}

// A small hash of a tile's pixel, for the grain of the textures.
double Noise(int tile, int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(tile) * 73856093u ^
                      static_cast<std::uint32_t>(x) * 19349663u ^
                      static_cast<std::uint32_t>(y) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFF) / 65535.0;
}

// The side of a texture tile: 56 window pixels, at the pictures' pixels.
std::int32_t TileSide() {
    return std::max(1, RoundEven(56 * TableDrawScale));
}

// The 15 texture tiles, drawn for each drawing scale: light tiles that darken what they
// are ANDed onto by a grain of their own. Tile 6 is the wood of the rails; the others are
// felts, cloths, marble and stone. Each tile repeats seamlessly (its grain is periodic in
// the tile's side).
void DrawTextures(platform::Surface& s, std::int32_t side) {
    constexpr double kTwoPi = 6.283185307179586;
    const double n = side;
    for (int t = 1; t <= 15; ++t) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const double u = x / n, v = y / n;
                double level;
                if (t == 6 || t == 7 || t == 8) {
                    // Wood: rings along the tile, wavering across it.
                    // Wood: grain running along the tile, wavering gently.
                    const double grain =
                        0.5 + 0.5 * std::sin(kTwoPi * ((t - 3) * v + 0.06 * std::sin(kTwoPi * u)));
                    const double fine =
                        0.5 + 0.5 * std::sin(kTwoPi * (7 * v + 0.1 * std::sin(2 * kTwoPi * u)));
                    level = 0.86 + 0.07 * grain + 0.04 * fine + 0.03 * Noise(t, x, y);
                } else if (t % 3 == 0) {
                    // Woven cloth.
                    const int wx = x * 56 / side, wy = y * 56 / side;
                    const double weave = ((wx / 2 + wy / 2) % 2 == 0) ? 0.08 : 0.0;
                    level = 0.86 + weave + 0.06 * Noise(t, x, y);
                } else {
                    // Felt and stone: fine grain of different strength.
                    const double strength = 0.06 + 0.02 * (t % 5);
                    level = 1.0 - strength * Noise(t, x, y) -
                            0.04 * (0.5 + 0.5 * std::sin(kTwoPi * (u + v) * (1 + t % 4)));
                }
                const int c = std::clamp(static_cast<int>(std::lround(level * 255)), 0, 255);
                // A warm tint for the woods, neutral for the rest.
                const int r = c, g = t >= 6 && t <= 8 ? c - 8 : c,
                          b = t >= 6 && t <= 8 ? c - 24 : c;
                s.SetPixelV(x, side * t + y, platform::RGB(r, std::max(g, 0), std::max(b, 0)));
            }
        }
    }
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

void CreateTablePictures(std::int32_t width, std::int32_t height) {
    TablePictures& p = Pictures();
    if (!p.table) {
        p.table = std::make_unique<platform::QtSurface>(width, height);
        p.build = std::make_unique<platform::QtSurface>(width, height);
        p.hotspots = std::make_unique<platform::QtSurface>(width, height);
        // The pictures the user looks at are smoothed; the hit-test map never is.
        p.table->SetSmoothing(true);
        p.table->SetFillTransparent(true);
        p.build->SetFillTransparent(true);
        p.checks = std::make_unique<platform::QtSurface>(801, 210);
        p.checks->SetBackColor(platform::kWhite);
        p.lammers = std::make_unique<platform::QtSurface>(400, 170);
        p.lammers->SetBackColor(platform::kWhite);
        for (int i = 1; i <= 2; ++i) p.dice[i] = std::make_unique<platform::QtSurface>(160, 160);
        p.texture = std::make_unique<platform::QtSurface>(1, 1);
    }
    // Textures, lines and sprites at the pictures' pixels.
    if (const std::int32_t side = TileSide(); p.texture->Width() != side) {
        p.texture->Resize(side, side * 16);
        p.texture->SetBackColor(platform::kWhite);
        DrawTextures(*p.texture, side);
    }
    for (platform::QtSurface* s :
         {p.table.get(), p.build.get(), p.hotspots.get(), p.checks.get(), p.lammers.get()})
        s->SetPenScale(TableDrawScale);
    // Published on every call, so whoever borrowed a pointer for a while (a test's own
    // map) gets the table's pictures back.
    picTable = p.table.get();
    picTableBuild = p.build.get();
    picTableHotspots = p.hotspots.get();
    picChecks = p.checks.get();
    picLammers = p.lammers.get();
    picDiceBackground[1] = p.dice[1].get();
    picDiceBackground[2] = p.dice[2].get();
    picTexture = p.texture.get();
    if (p.table->Width() != width || p.table->Height() != height) {
        p.table->Resize(width, height);
        p.build->Resize(width, height);
        p.hotspots->Resize(width, height);
    }
}

}  // namespace marlowen
