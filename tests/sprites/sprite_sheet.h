#pragma once
// One sheet of every sprite: checks of every set, lammers and rings at three table
// widths, dice of every look, the centre and bar dice upright and turned, the small pip
// dice, the pucks, the spotlight, the recorder cells and the dice stock. The tests
// render it; with MARLOWEN_SPRITE_SHEET set to a path they also save it there as PNG.
#include <QCoreApplication>
#include <QImage>
#include <memory>

#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/pictures.h"
#include "table/sprites/state.h"

namespace marlowen::testing_sprites {

inline constexpr platform::Colour kFelt = platform::RGB(0, 110, 60);

// The table font and a palette with coloured dice, as the program has them after start-up.
inline void UseProgramLook() {
    platform::MapWindowsFonts();
    static const QString family = platform::AddPrivateFont(QCoreApplication::applicationDirPath() +
                                                           "/CPF Serif Pro-Bold.otf");
    TableFontName = family.isEmpty() ? "Arial" : family.toStdString();
    TableColor[0] = static_cast<std::int32_t>(kFelt);
    TableColor[5] = TableColor[7] = TableColor[9] = TableColor[11] = platform::RGB(200, 16, 32);
    TableColor[6] = TableColor[8] = TableColor[10] = TableColor[12] = platform::RGB(255, 255, 255);
    const std::int64_t values[5] = {1, 5, 25, 100, 500};
    for (int i = 1; i <= 5; ++i) CheckValue[i] = Money::Units(values[i - 1]);
}

// A table view of `width` pixels at `angle`, origin at (ox, oy).
inline void SetView(std::int32_t width, std::int32_t angle, std::int32_t ox, std::int32_t oy) {
    TableWidth = width;
    TableAngle = angle;
    TableOriginX = ox;
    TableOriginY = oy;
    SetTableAngleTrig();
    SetTableScaleAndProducts();
    SetTableRadii();
}

inline std::unique_ptr<platform::QtSurface> RenderSheet() {
    UseProgramLook();
    auto sheet = std::make_unique<platform::QtSurface>(2000, 4200);
    sheet->SetBackColor(kFelt);
    int y = 8;
    // Checks, lammers and rings at three widths, every set.
    for (std::int32_t width : {500, 1248, 5000}) {
        SetView(width, 0, 0, 0);
        const std::int32_t r = CheckRadius, l = LammerRadius;
        int x = 8;
        for (std::int32_t style = 1; style <= 7; ++style) {
            CheckStyle = style;
            DrawChecksNDice();
            const int row = y + (style - 1) % 7 / 7;
            for (std::int32_t face = 1; face <= 7; ++face)
                DrawCheck(*sheet, x + r + (face - 1) * (2 * r + 3), row + r, face);
            y += 2 * r + 4;
        }
        // Lammers and the ring phases of both strips, and a check with its ring.
        for (std::int32_t k = 1; k <= 4; ++k) {
            sheet->BitBlt(x + (k - 1) * (2 * l + 3), y, 2 * l, 2 * l, picLammers, 1, 1,
                          platform::RasterOp::kSrcAnd);
            sheet->BitBlt(x + (k - 1) * (2 * l + 3), y, 2 * l, 2 * l, picLammers, StripCellX(l, k),
                          1, platform::RasterOp::kSrcInvert);
        }
        const int rings = x + 4 * (2 * l + 3) + 10;
        for (std::int32_t k = 1; k <= 4; ++k) {
            const int rx = rings + (k - 1) * (2 * r + 8);
            DrawCheck(*sheet, rx + r + 2, y + r + 2, k);
            sheet->BitBlt(rx, y, 2 * r + 4, 2 * r + 4, picChecks, 1, 2 * r + 1,
                          platform::RasterOp::kSrcAnd);
            sheet->BitBlt(rx, y, 2 * r + 4, 2 * r + 4, picChecks, RingCellX(r, k), 2 * r + 1,
                          platform::RasterOp::kSrcInvert);
        }
        y += 2 * std::max(r, l) + 12;
    }
    // Dice of every look at three sizes, faces 1..6.
    int x = 8;
    for (std::int32_t size : {18, 24, 40, 72}) {
        for (std::int32_t style = 1; style <= 5; ++style) {
            for (std::int32_t face = 1; face <= 6; ++face)
                BuildDieImage(*sheet, style, face, x + (face - 1) * (size + 4), y, size, size,
                              static_cast<platform::Colour>(TableColor[5]),
                              static_cast<platform::Colour>(TableColor[6]));
            y += size + 4;
        }
        y += 6;
    }
    // An oblong die of each look.
    for (std::int32_t style = 1; style <= 5; ++style)
        BuildDieImage(*sheet, style, 6, 8 + (style - 1) * 130, y, 120, 60,
                      platform::RGB(240, 240, 240), platform::RGB(20, 20, 20));
    y += 70;
    // The dice of the centre groups, upright and turned, at three widths: each group's
    // box (560, 131) placed at a point of the sheet.
    int gx = 8;
    for (std::int32_t width : {500, 1248, 2500}) {
        const double scale = width / 1248.0;
        for (std::int32_t angle : {0, 30}) {
            for (std::int32_t group = 1; group <= 3; ++group) {
                SetView(width, angle, 0, 0);
                const int bx = gx + RoundEven((angle == 0 ? 0 : 60) * scale), by = y;
                TableOriginX = RoundEven(bx - (560 * ScaleXCos + 131 * ScaleYSin));
                TableOriginY = RoundEven(by - (131 * ScaleYCos - 560 * ScaleXSin));
                SetTableScaleAndProducts();
                DrawDieFaces(*sheet, group, 0);
                gx += RoundEven((angle == 0 ? 135 : 330) * scale);
            }
        }
        y += RoundEven(350 * scale) + 10;
        gx = 8;
    }
    // The bar dice of the whole table (no centre dice), 2 and 12, upright and turned.
    LayoutVariant = 4;
    for (std::int32_t angle : {0, 10}) {
        for (std::int32_t bar : {12, 2}) {
            SetView(1248, angle, 0, 0);
            TableOriginX = bar == 12 ? -140 : 560;
            TableOriginY = y - 110 - (angle ? 60 : 0);
            SetTableScaleAndProducts();
            BarNumber = bar;
            CornerBetOption = 1;
            DrawBarDice(*sheet);
        }
        y += 290;
    }
    LayoutVariant = 1;
    // Small pip dice, pucks, recorder cells and the dice stock.
    x = 8;
    for (std::int32_t size : {5, 7, 10, 16, 24, 40}) {
        for (std::int32_t face = 1; face <= 6; ++face) {
            std::int32_t s = size;
            DrawSmallDie(*sheet, face, x, y, s, platform::RGB(255, 255, 255),
                         platform::RGB(0, 0, 0));
            x += s + 4;
        }
        x += 8;
    }
    SetView(1248, 0, 700, y - 100);
    PointNumber = 0;
    DrawPuck(*sheet);
    SetView(1248, 0, 700, y - 40);
    PointNumber = 6;
    DrawPuck(*sheet);
    y += 60;
    platform::QtSurface indicator(kRecorderCellWidth, kRecorderCellHeight);
    for (int state = 0; state < 3; ++state) {
        PopUpRollActive = state == 0;
        RecorderState = state == 0 ? 1 : state;
        DrawRecorderIndicator(indicator);
        sheet->BitBlt(8 + state * 60, y, kRecorderCellWidth, kRecorderCellHeight, &indicator, 0, 0,
                      platform::RasterOp::kSrcCopy);
    }
    PopUpRollActive = false;
    RecorderState = 0;
    sheet->BitBlt(200, y, picDiceStock->Width(), picDiceStock->Height(), picDiceStock, 0, 0,
                  platform::RasterOp::kSrcCopy);
    // The spotlight on a plain felt.
    platform::QtSurface felt(640, 260);
    felt.SetBackColor(kFelt);
    picTableHotspots = &felt;
    SetView(624, 0, 8, -10);
    SpotlightLevel = 2;
    DrawTableSpotlight();
    picTableHotspots = nullptr;
    sheet->BitBlt(1200, y, 640, 260, &felt, 0, 0, platform::RasterOp::kSrcCopy);
    SpotlightLevel = 1;
    PointNumber = 0;
    CheckStyle = 2;
    BarNumber = 12;
    return sheet;
}

}  // namespace marlowen::testing_sprites
