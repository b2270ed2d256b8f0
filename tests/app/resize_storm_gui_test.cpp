// A window resized again and again through the same sizes, as a user dragging its border
// does, paints its controls with what the desktop style already drew for those sizes: the
// style keeps its pictures of a control under the palette's key and the size, so a palette
// made anew at each paint would leave a new picture and key behind at every paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/every_window.h"
#include "game/bet_kinds.h"
#include "game/model.h"
#include "platform/qt/glyph_style_qt.h"

namespace marlowen {
namespace {

// The desktop style, noting each control it is asked to paint with the key of the palette
// it is given.
class PaletteKeys : public QProxyStyle {
  public:
    PaletteKeys(const QString& desktop, std::set<std::pair<int, qint64>>& keys)
        : QProxyStyle(QStyleFactory::create(desktop)), keys_(keys) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        keys_.insert({control, option->palette.cacheKey()});
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

  private:
    std::set<std::pair<int, qint64>>& keys_;
};

// Twenty sizes and places, the same each time, each painted.
void ResizeThroughSizes(QWidget* w) {
    for (int i = 0; i < 20; ++i) {
        w->setGeometry(20 + (i * 13) % 100, 20 + (i * 7) % 80, 250 + (i * 37) % 650,
                       175 + (i * 53) % 330);
        QApplication::processEvents();
        w->repaint();
        QApplication::processEvents();
    }
}

// The windows with scroll bars, spin boxes or arrow buttons, of each make.
const std::set<std::string> kWindows = {"paths",    "colour palette", "script editor",
                                        "Bankroll", "Events Log",     "online host"};

TEST(ResizeStorm, TheSameSizesAgainPaintWithTheSamePalettes) {
    for (const testing::WindowRow& row : testing::EveryWindow()) {
        if (!kWindows.contains(row.name)) continue;
        SCOPED_TRACE(row.name);
        ResetGameModel();
        FillBetNames();
        testing::ProgramTable table;
        auto* style = dynamic_cast<platform::ReadableGlyphStyle*>(QApplication::style());
        ASSERT_NE(style, nullptr) << "the program's style is not in place";
        const QString desktop = style->baseStyle()->name();
        std::set<std::pair<int, qint64>> keys;
        style->setBaseStyle(new PaletteKeys(desktop, keys));
        QPointer<QWidget> w = row.open();
        ASSERT_TRUE(w);
        QWidget* window = w->window();
        ResizeThroughSizes(window);
        const std::size_t first = keys.size();
        EXPECT_GT(first, 0U) << "nothing painted through the style";
        for (int again = 0; again < 2; ++again) ResizeThroughSizes(window);
        EXPECT_EQ(keys.size(), first) << "palettes made anew for sizes painted before";
        style->setBaseStyle(QStyleFactory::create(desktop));
    }
}

}  // namespace
}  // namespace marlowen
