#include "stats/rolls/roll_windows_qt.h"

#include <map>
#include <tuple>

#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/state.h"
#include "table/sprites/pictures.h"

namespace marlowen {

QFont ArialFont(double points, bool bold) {
    QFont f("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

const QImage& SmallDieImage(std::int32_t face, std::int32_t size, std::int32_t body,
                            std::int32_t pips) {
    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    static std::map<Key, QImage> kept;
    const Key key{face, size, body, pips};
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    // A strip shows a few faces, sizes and colours at a time; a change of font or colours
    // brings new ones, so the old are let go now and then.
    if (kept.size() > 512) kept.clear();
    // DrawSmallDie may round the size down (to nothing for the smallest): the block is
    // as large as the die it drew, and empty when it drew none.
    auto draw = [&](std::int32_t side, std::int32_t& drawn) {
        platform::QtSurface die(side + 2, side + 2);
        drawn = side;
        DrawSmallDie(die, face, 1, 1, drawn, static_cast<platform::Colour>(body),
                     static_cast<platform::Colour>(pips));
        return die.Image().convertToFormat(QImage::Format_RGB32);
    };
    std::int32_t drawn = 0;
    QImage image = size > 0 ? draw(size, drawn) : QImage();
    if (drawn <= 0)
        image = QImage();
    else if (drawn != size)
        image = draw(drawn, drawn);
    return kept.emplace(key, std::move(image)).first->second;
}

void InstallRollWindows(WindowCalls& calls) {
    auto paint_strip = [] {
        if (frmRolls* strip = frmRolls::Instance()) strip->Form_Paint();
    };
    calls.PaintRollsStrip = paint_strip;
    calls.PaintRollsWindow = paint_strip;
}

}  // namespace marlowen
