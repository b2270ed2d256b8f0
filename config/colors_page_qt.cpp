// The Colors page: the element choice with its swatches, the RGB bars (Ctrl moves all
// three), the palette and the texture preview (both made in code), the spotlight and the
// nine schemes of its Options menu.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include "config/color_schemes.h"
#include "config/page_controls_qt.h"
#include "config/pages/state.h"
#include "config/settings_pages_qt.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/draw.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/open_windows.h"

namespace marlowen {

namespace {

// Side in pixels of one texture tile in the preview. The strip is one tile wide and sixteen high,
// so tile n starts at row n * 56.
constexpr int kTile = 56;

// Packs a colour the way TableColor holds it, red in the lowest byte: red 110, green 255, blue 30
// gives 110 + 65280 + 1966080 = 2031470. Alpha is dropped.
std::int32_t ValueOf(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// The palette: hues from red through yellow, green, cyan, blue and magenta, then a grey
// column; light at the top, dark at the bottom.
QImage MakePalette() {
    // 156 columns of hue and 13 of grey. Follow stretches the finished picture to the widget, so
    // these sizes only set how finely the colours are stepped.
    QImage img(169, 190, QImage::Format_RGB32);
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            // Runs from exactly 1.0 in row 0 to exactly 0.0 in row 189, so pure white and pure
            // black can both be picked.
            const double light = 1.0 - static_cast<double>(y) / (img.height() - 1);
            QColor c;
            if (x >= 156) {
                const int g = static_cast<int>(255 * light);
                c = QColor(g, g, g);
            } else {
                // Column 0 gives hue 0, column 78 gives 150 and column 155 gives 298. Stopping
                // short of 300 keeps the scale from running back to red.
                const int hue = x * 300 / 156;
                // The upper half fades from white to the pure hue, the lower half to black.
                c = light > 0.5 ? QColor::fromHsv(hue, static_cast<int>(255 * (1 - light) * 2), 255)
                                : QColor::fromHsv(hue, 255, static_cast<int>(255 * light * 2));
            }
            img.setPixelColor(x, y, c);
        }
    }
    return img;
}

// The sixteen texture tiles, stacked: the table's own strip, so that the preview shows
// what the table will; a plain white strip (no texture) while the table has none.
QImage TextureStrip() {
    // The cast gives null when there is no picture or it is another kind of surface; both cases
    // end at the white strip below.
    if (auto* strip = dynamic_cast<platform::QtSurface*>(picTexture)) {
        const QImage& tiles = strip->Image();
        // On a scaled screen the table's tiles are drawn at its pixels: this preview's
        // are of the page's own size.
        if (tiles.width() != kTile && !tiles.isNull())
            return tiles.scaled(kTile, 16 * kTile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        // PaintTextured reads rows up to 16 * 56 - 1 = 895 without a check of its own, so a strip
        // too short for sixteen tiles must not be returned.
        if (tiles.width() >= kTile && tiles.height() >= 16 * kTile)
            return tiles.convertToFormat(QImage::Format_RGB32);
    }
    // White has all bits set, so the AND in PaintTextured leaves the colour unchanged.
    QImage plain(kTile, 16 * kTile, QImage::Format_RGB32);
    plain.fill(Qt::white);
    return plain;
}

// A colour AND-combined with a texture tile over a rectangle.
void PaintTextured(QPainter& p, const QRect& r, std::int32_t colour, int tile) {
    // An empty rectangle would make a null image, which has no pixels to set.
    if (r.width() <= 0 || r.height() <= 0) return;
    QImage piece(r.size(), QImage::Format_RGB32);
    // Fetched once per rectangle, outside the loops, because every call converts the whole strip
    // and may scale it too.
    const QImage strip = TextureStrip();
    const QRgb base = platform::ColorFromRgbValue(colour).rgb();
    // The AND works bit by bit on each channel: 0xF0 with a texture value of 0xCC gives 0xC0. The
    // tile repeats across the area, and "tile & 15" keeps the index inside the strip: tile 3 at y
    // = 60 reads row 3 * 56 + 4 = 172.
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            piece.setPixel(x, y, base & strip.pixel(x % kTile, (tile & 15) * kTile + y % kTile));
    p.drawImage(r.topLeft(), piece);
}

}  // namespace

// Declared ahead because Swatches keeps a pointer to it; Swatches::paintEvent calls its methods
// and so is defined after the full class.
class ColourPicker;

// Draws what the page picture shows under its controls: swatches and dice previews.
class Swatches final : public QWidget {
  public:
    Swatches(QWidget* page, ColourPicker* owner) : QWidget(page), owner_(owner) {
        setObjectName("picColorsSwatches");
        // The widget covers the whole page. Letting presses through sends them to the page, where
        // the event filter of ColourPicker hands them to SwatchClick.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        lower();
    }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    ColourPicker* owner_;
};

// A picture kept between paints, clicked through a callback.
class ClickPicture final : public QWidget {
  public:
    ClickPicture(QWidget* box, std::function<void(QPoint, QColor)> press)
        : QWidget(box), press_(std::move(press)) {
        setObjectName(box->objectName() + "ClickPicture");
    }
    // Filled by ColourPicker, which also sees to its size: it is drawn at the top left corner
    // without scaling.
    QImage image;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image);
    }
    // Reports the spot and the colour under it. A press outside the image passes an invalid
    // QColor, which the callback has to expect; the palette's ignores it, the texture's uses no
    // colour at all.
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        press_(at, image.valid(at) ? image.pixelColor(at) : QColor());
    }

  private:
    std::function<void(QPoint, QColor)> press_;
};

// Joins the page's controls to the table's settings. ColorElement (0..48) names the selected
// element, and nearly every method reads it; changes go straight into TableColor and TableTexture,
// after which the page, the table and, for some elements, the windows are redrawn. The window is
// its QObject parent and deletes it.
class ColourPicker final : public QObject {
  public:
    ColourPicker(ConfigureWindow& w, ColorsPage& page, Wired& wired) : QObject(&w), w_(w) {
        setObjectName("ColourPicker");
        page_ = page.page;
        swatches_ = new Swatches(page_, this);
        page_->installEventFilter(this);
        for (int i = 0; i < 3; ++i) {
            bars_[static_cast<std::size_t>(i)] = page.hsbColor[i];
            QScrollBar* bar = bars_[static_cast<std::size_t>(i)];
            bar->setPageStep(10);
            // Fires for changes made in code as well as by the user; BarMoved tells them apart by
            // moving_.
            connect(bar, &QScrollBar::valueChanged, this, [this, i] { BarMoved(i); });
            // BarMoved holds back the full redraw while a slider is dragged, so the release has to
            // bring it.
            connect(bar, &QScrollBar::sliderReleased, this, [this] { Committed(); });
            wired.insert(bar);
        }
        for (int i = 0; i <= 48; ++i) {
            auto* o = page.optTableColors[i];
            // Choosing another option toggles two buttons, the old one off and the new one on;
            // only the one going on selects.
            connect(o, &QAbstractButton::toggled, this, [this, i](bool on) {
                if (on && !w_.SuppressEvents) SelectElement(i);
            });
            wired.insert(o);
        }
        for (int i = 0; i < 4; ++i) {
            auto* o = page.optSpotlight[i];
            connect(o, &QAbstractButton::toggled, this, [this](bool on) {
                if (on && !w_.SuppressEvents) DrawTable();
            });
        }
        QWidget* pal = page.picColorpal;
        palette_ = new ClickPicture(pal, [this](QPoint, QColor c) {
            if (!c.isValid()) return;
            // Replaces the selected element's colour. Elements above 42 also recolour the windows,
            // the same limit as in Committed.
            SetElementColour(ValueOf(c), ColorElement > 42);
        });
        pal->installEventFilter(this);
        QWidget* tex = page.picTextures;
        // Scrolling the bar only changes the preview; a click on the picture is what stores the
        // tile.
        textures_ = new ClickPicture(tex, [this](QPoint, QColor) { CommitTexture(); });
        tex->installEventFilter(this);
        texture_bar_ = page.hsbTextures;
        texture_bar_->setRange(0, 15);
        // The picture was added to the same box after the bar and would otherwise cover it.
        texture_bar_->raise();
        connect(texture_bar_, &QScrollBar::valueChanged, this, [this] { PaintTextures(); });
        platform::ScrollWithBars(tex, nullptr, texture_bar_);
        wired.insert(page.hsbTextures);
        // The position in the menu is cast straight to ColorScheme, so the actions must stand in
        // the order of the enum.
        for (int s = 0; s < kColorSchemes; ++s) {
            auto* a = w.Menus.schemes[static_cast<std::size_t>(s)];
            a->setEnabled(true);
            connect(a, &QAction::triggered, this,
                    [this, s] { ApplyScheme(static_cast<ColorScheme>(s)); });
        }
        Follow();
        if (ColorElement < 0 || ColorElement > 48) ColorElement = 0;
        // The button is ticked quietly and SelectElement called directly. Relying on the signal
        // would fail when the button is already ticked, since Qt then sends none.
        w_.Quietly([&] { page.optTableColors[ColorElement]->setChecked(true); });
        SelectElement(ColorElement);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Resizes of the page, the palette box and the texture box all arrive here. Returning
        // false lets the widget go on handling its own event.
        if (e->type() == QEvent::Resize) {
            Follow();
            return false;
        }
        // Only presses that reach the page itself count, not those on its option buttons.
        // Returning true ends the event here.
        if (watched == page_ && e->type() == QEvent::MouseButtonPress) {
            SwatchClick(static_cast<QMouseEvent*>(e)->position().toPoint());
            return true;
        }
        return false;
    }

  private:
    void Follow() {
        // Covering the page exactly makes swatch coordinates equal page coordinates, which
        // SwatchRect and SwatchClick both rely on.
        swatches_->setGeometry(page_->rect());
        swatches_->lower();
        QWidget* pal = palette_->parentWidget();
        // The lower limit of 1 keeps the size valid while the box is still tiny; an empty size
        // would make a null image.
        palette_->setGeometry(1, 1, std::max(1, pal->width() - 2), std::max(1, pal->height() - 2));
        // Built once and kept. Each resize scales from this original, so repeated resizing does
        // not wear the picture down.
        static const QImage source = MakePalette();
        palette_->image =
            source.scaled(palette_->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QWidget* tex = textures_->parentWidget();
        textures_->setGeometry(1, 1, std::max(1, tex->width() - 2), kTile);
        PaintTextures();
    }

    int& Element() { return ColorElement; }

    // Brings the bars and the label in line with the stored colour, and makes that colour the
    // starting point of the next Ctrl move.
    void ShowRgbValues() {
        const auto rgb = BarsOfColor(TableColor[ColorElement]);
        // Without the flag the first setValue would enter BarMoved while the other two bars still
        // show the old colour, and the mixture would be stored in TableColor.
        moving_ = true;
        for (int i = 0; i < 3; ++i)
            bars_[static_cast<std::size_t>(i)]->setValue(rgb[static_cast<std::size_t>(i)]);
        moving_ = false;
        remembered_ = rgb;
        w_.Colors().lblRGB->setText(QString::fromStdString(RgbLabelText(rgb)));
    }

    void SelectElement(int i) {
        // Set first, because everything called below reads ColorElement.
        ColorElement = i;
        ShowRgbValues();
        // Only elements 0 to 4 and 48 have a texture, and 48 shares slot 0 with element 0. For the
        // others the bar keeps its last value.
        if (i < 5 || i == 48) texture_bar_->setValue(TableTexture[i == 48 ? 0 : i]);
        Refresh();
    }

    // Handles a user's change of one bar. With Ctrl and remembered values 100, 200, 250, moving
    // red to 110 gives 110, 210, 255: blue would reach 260 and is held at 255.
    void BarMoved(int moved) {
        if (moving_) return;
        std::array<int, 3> v{};
        for (int i = 0; i < 3; ++i)
            v[static_cast<std::size_t>(i)] = bars_[static_cast<std::size_t>(i)]->value();
        const bool ctrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
        v = LinkedRgbBars(v, remembered_, moved, ctrl);
        // The linked values go back into the bars under the flag, or each setValue would start
        // another move.
        moving_ = true;
        for (int i = 0; i < 3; ++i)
            bars_[static_cast<std::size_t>(i)]->setValue(v[static_cast<std::size_t>(i)]);
        moving_ = false;
        TableColor[ColorElement] = ColorOfBars(v);
        // The held values are what is remembered, so a limit changes the distance between bars for
        // good: from 110, 210, 255 a step back to 100 gives 100, 200, 245, not the earlier 250.
        remembered_ = v;
        w_.Colors().lblRGB->setText(QString::fromStdString(RgbLabelText(v)));
        // A dragged slider sends many changes, so only the dice are redrawn on the way, and only
        // for their elements 5 to 8. Arrow keys, wheel and page steps never hold the slider down
        // and commit at once.
        const bool dragging = bars_[static_cast<std::size_t>(moved)]->isSliderDown();
        if (dragging) {
            if (ColorElement >= 5 && ColorElement <= 8) DrawChecksNDice();
        } else {
            Committed();
        }
        Refresh();
    }

    void Committed() {
        DrawTable();
        if (ColorElement > 42) RecolourWindows();
    }

    // Sets the whole colour at once, from the palette or a swatch. ShowRgbValues moves the bars
    // under moving_, so BarMoved stays out and the table is drawn once.
    void SetElementColour(std::int32_t colour, bool recolour) {
        TableColor[ColorElement] = colour;
        ShowRgbValues();
        DrawTable();
        if (recolour) RecolourWindows();
        Refresh();
    }

    void RecolourWindows() {
        ReloadOpenForms();
        w_.SetColors();
        w_.Bankroll().ShowSeat();  // the bankroll figures take the colours of the new background
        w_.update();
    }

    // Both corners belong to a QRect built from two points. For a button at 100, 50 and 17 high, a
    // surface swatch spans x 39..94 and y 47..69 (56 by 23), a plain one x 75..94 and y 52..64 (20
    // by 13).
    QRect SwatchRect(int i) const {
        const QWidget* o = w_.Colors().optTableColors[i];
        if (i <= 4 || i == 48) {
            const int h = o->height() + 5;
            return QRect(QPoint(o->x() - 61, o->y() - 3), QPoint(o->x() - 6, o->y() - 3 + h));
        }
        const int h2 = o->height() - 3;
        return QRect(QPoint(o->x() - 25, o->y() + 2), QPoint(o->x() - 6, o->y() + h2));
    }
    // The die previews' square: die 1 (element 5) or die 2 (7).
    QRect DieRect(int i) const {
        const QWidget* a = w_.Colors().optTableColors[i];
        const QWidget* b = w_.Colors().optTableColors[i + 1];
        // The side is 1.4 times the distance between the pair's two rows, rounded: 21 pixels give
        // 29. Layout reserves room with the same factor and the same 5 pixel gap, so the two must
        // change together.
        const int s = static_cast<int>(1.4 * (b->y() - a->y()) + 0.5);
        return QRect(a->x() - s - 5, (a->y() + b->y() + b->height() - s) / 2, s, s);
    }
    QRect SmallDieRect(int i) const {
        const QWidget* a = w_.Colors().optTableColors[i];
        const QWidget* b = w_.Colors().optTableColors[i + 1];
        // The middle between the top of the first button and the bottom of the second, so that the
        // die sits beside both.
        const int yc = (a->y() + b->y() + b->height()) / 2;
        return QRect(a->x() - 35, yc - 16, 32, 32);
    }

    // Copies the colour of the clicked swatch to the selected element; the selection itself does
    // not move. A press that hits no swatch does nothing.
    void SwatchClick(QPoint at) {
        const QWidget* five = w_.Colors().optTableColors[5];
        for (int i = 0; i <= 48; ++i) {
            // Each die stands for two elements, body and pips. The odd index tests the shared
            // picture, so 6, 8, 10 and 12 have none of their own.
            if ((i >= 6 && i <= 12 && i % 2 == 0)) continue;
            if (i >= 5 && i <= 11) {
                const QWidget* a = w_.Colors().optTableColors[i];
                const QWidget* b = w_.Colors().optTableColors[i + 1];
                const int c = a->y() + b->y() + b->height();
                // One 32 pixel square serves all four dice, measured from button 5 because Layout
                // puts buttons 5 to 12 at the same left edge.
                if (at.x() >= five->x() - 35 && at.x() <= five->x() - 4 && at.y() >= c / 2 - 16 &&
                    at.y() <= c / 2 + 15) {
                    // A die shows more than one colour, so the pixel under the pointer decides,
                    // read from a fresh rendering of the swatches.
                    const QColor pixel = swatches_->grab().toImage().pixelColor(at);
                    SetElementColour(ValueOf(pixel), ColorElement == 46 || ColorElement == 47);
                    return;
                }
                continue;
            }
            const QWidget* o = w_.Colors().optTableColors[i];
            const bool big = i <= 4 || i == 48;
            const bool hit = big ? at.x() >= o->x() - 61 && at.x() <= o->x() - 6 &&
                                       at.y() >= o->y() - 5 && at.y() <= o->y() + o->height() + 3
                                 : at.x() >= o->x() - 25 && at.x() <= o->x() - 6 &&
                                       at.y() >= o->y() + 2 && at.y() <= o->y() + o->height() - 4;
            if (hit) {
                // The stored colour is taken rather than the pixel, which the texture may have
                // darkened.
                SetElementColour(TableColor[i], ColorElement == 46 || ColorElement == 47);
                return;
            }
        }
    }

    void PaintTextures() {
        QWidget* tex = textures_->parentWidget();
        // Element 1 has a texture and a swatch like its neighbours, but no preview.
        const bool shown = (ColorElement <= 4 || ColorElement == 48) && ColorElement != 1;
        tex->setVisible(shown);
        QImage& img = textures_->image;
        img = QImage(textures_->size(), QImage::Format_RGB32);
        QPainter p(&img);
        // Fills the new image completely, as Follow made it one tile high. The last piece is
        // trimmed: a width of 200 gives 56, 56, 56 and 32.
        for (int x = 0; x < img.width(); x += kTile)
            PaintTextured(p, QRect(x, 0, std::min(kTile, img.width() - x), kTile),
                          TableColor[ColorElement], texture_bar_->value());
        textures_->update();
    }

    void CommitTexture() {
        const int v = texture_bar_->value();
        if (ColorElement == 48)
            TableTexture[0] = v;
        else if (ColorElement >= 0 && ColorElement <= 4)
            TableTexture[ColorElement] = v;
        // Elements 2 and 3 always share one texture, so a choice for either is copied to the
        // other.
        if (ColorElement == 2) TableTexture[3] = TableTexture[2];
        if (ColorElement == 3) TableTexture[2] = TableTexture[3];
        Refresh();
        DrawTable();
    }

    void ApplyScheme(ColorScheme s) {
        // Asked before anything is written, so a refusal leaves colours, textures and spotlight as
        // they were.
        if (!OK2setColor()) return;
        SetColorScheme(s);
        if (ColorElement < 5) texture_bar_->setValue(TableTexture[ColorElement]);
        if (ColorElement == 48) texture_bar_->setValue(TableTexture[0]);
        ShowRgbValues();
        // Ticked quietly, so that the button's own handler does not draw the table before the
        // single DrawTable below.
        w_.Quietly([&] {
            if (SpotlightLevel >= 0 && SpotlightLevel <= 3)
                w_.Colors().optSpotlight[SpotlightLevel]->setChecked(true);
        });
        DrawTable();
        Refresh();
    }

    void Refresh() {
        PaintTextures();
        swatches_->update();
    }

    // Swatches needs the private rectangle methods, so that painting and geometry stay in one set
    // of rules.
    friend class Swatches;
    ConfigureWindow& w_;
    QWidget* page_;
    Swatches* swatches_;
    ClickPicture *palette_, *textures_;
    QScrollBar* texture_bar_;
    std::array<QScrollBar*, 3> bars_{};
    // The bar values after the last change, from which LinkedRgbBars measures a Ctrl step.
    std::array<int, 3> remembered_{};
    // True while code sets the bars; BarMoved then returns at once.
    bool moving_ = false;
};

void Swatches::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor outline = platform::ColorFromRgbValue(FormBack1TextColor);
    for (int i : {0, 1, 2, 3, 4, 48}) {
        const QRect r = owner_->SwatchRect(i);
        // Uses the stored texture, while the preview uses the bar's position, so the two can
        // differ until the preview is clicked.
        PaintTextured(p, r, TableColor[i], TableTexture[i == 48 ? 0 : i]);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    for (int i = 13; i <= 47; ++i) {
        const QRect r = owner_->SwatchRect(i);
        p.fillRect(r, platform::ColorFromRgbValue(TableColor[i]));
        p.setPen(outline);
        p.drawRect(r);
    }
    for (int d : {5, 7}) {
        const QRect r = owner_->DieRect(d);
        // The side comes from the distance between two buttons, so it is zero as long as they lie
        // at the same height.
        if (r.width() <= 0) continue;
        platform::QtSurface die(r.width(), r.height());
        // Whatever BuildDieImage leaves unpainted shows the colour of element 46.
        die.Image().fill(platform::ColorFromRgbValue(TableColor[46]));
        BuildDieImage(die, DiceStyle, d == 5 ? 3 : 4, 0, 0, r.width(), r.height(),
                      static_cast<platform::Colour>(TableColor[d]),
                      static_cast<platform::Colour>(TableColor[d + 1]));
        p.drawImage(r.topLeft(), die.Image());
    }
    // The hardway dice show a five, the prop dice a six.
    const auto small_die = [&](int i, std::initializer_list<QPoint> pips) {
        const QRect r = owner_->SmallDieRect(i);
        p.setPen(Qt::black);
        p.setBrush(platform::ColorFromRgbValue(TableColor[i]));
        // drawRect with a one pixel pen reaches one pixel past the rectangle's width and height;
        // shrinking it keeps the outline within the 32 pixels.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(platform::ColorFromRgbValue(TableColor[i + 1]));
        p.setBrush(platform::ColorFromRgbValue(TableColor[i + 1]));
        // Pips are 8 pixels wide at offsets 3, 12 and 21, which leaves 3 pixels at either edge and
        // puts the middle one at the centre, 12 + 4 = 16.
        for (const QPoint& at : pips) p.drawEllipse(QRect(r.topLeft() + at, QSize(8, 8)));
    };
    small_die(9, {{3, 3}, {3, 21}, {12, 12}, {21, 3}, {21, 21}});
    small_die(11, {{3, 3}, {3, 12}, {3, 21}, {21, 3}, {21, 12}, {21, 21}});
}

ColorsPage::ColorsPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    for (int i = 0; i <= 48; ++i)
        optTableColors[i] = Make<QRadioButton>(p, Indexed("optTableColors", i));
    auto* spot = frameSpotlight = Make<QGroupBox>(p, "frameSpotlight");
    // Radio buttons exclude each other within one parent, so the frame keeps the spotlight choice
    // apart from the element choice.
    for (int i = 0; i < 4; ++i)
        optSpotlight[i] = Make<QRadioButton>(spot, Indexed("optSpotlight", i));
    picColorpal = Picture(p, "picColorpal");
    lblRGB = Label(p, "lblRGB", Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        hsbColor[i] = Make<QScrollBar>(p, Indexed("hsbColor", i), Qt::Horizontal);
        hsbColor[i]->setRange(0, 255);
    }
    QWidget* textures = picTextures = Picture(p, "picTextures");
    hsbTextures = Make<QScrollBar>(textures, "hsbTextures", Qt::Horizontal);
}

void ColorsPage::Layout() {
    const Measure m{w.font()};
    for (int i = 0; i <= 48; ++i) {
        QWidget* o = optTableColors[i];
        // Only the size matters here: the column widths below are taken from it, and the real
        // position follows once they are known.
        Place(o, 0, 0, m.W("XXX" + Caption(o)), w.RowHeight);
    }
    auto* spot = frameSpotlight;
    for (int i = 0; i < 4; ++i) {
        QWidget* o = optSpotlight[i];
        // The left edge of 25 is final; SetTop later changes the height in the frame only.
        Place(o, 25, 0, m.W("XXX" + Caption(o)), w.RowHeight);
    }
    // The spotlight frame: its caption, and each option's caption from its left.
    double sw = Nearest(m.W(spot->title() + "XX"));
    for (int i = 0; i < 4; ++i) {
        QWidget* o = optSpotlight[i];
        sw = std::max(sw, static_cast<double>(Nearest(m.W(Caption(o) + "XXXX") + o->x())));
    }
    QWidget* pal = picColorpal;
    // The fourth column is as wide as the RGB read-out with all three values at 255 and a
    // blank more between them, in the words of the language shown.
    const double pal_w =
        Nearest(m.W(QString::fromStdString(LanguageText(152) + " 255    " + LanguageText(153) +
                                           " 255    " + LanguageText(154) + " 255")));
    // Each of the first three columns is as wide as its widest option with the swatch to
    // its left (61 pixels for the table's surfaces, 25 for the others), the second at least
    // as wide as the spotlight frame; the five gaps share what is left of the page.
    const auto widest = [&](double least, std::initializer_list<std::pair<int, int>> runs) {
        for (const auto& [first, last] : runs)
            for (int i = first; i <= last; ++i)
                least =
                    std::max(least, optTableColors[i]->width() + (i <= 4 || i == 48 ? 61.0 : 25.0));
        return static_cast<double>(Nearest(least));
    };
    // Beside the dice of the third column, whose pictures reach further left than a
    // swatch (the die previews and the hardway and prop dice 35 pixels), the second
    // column's upper rows keep the extra room clear.
    const double p = w.RowHeight + 4;
    // Extra room beyond the 25 pixels of a plain swatch. A row height of 17 gives p = 21 and a die
    // reach of 29 + 5 = 34, so the 35 wins and 10 remain; a height of 20 gives 34 + 5 = 39 and 14
    // remain.
    const double beside_dice =
        std::max(35.0, static_cast<double>(static_cast<int>(1.4 * p + 0.5) + 5)) - 25;
    const double c1 = widest(0, {{0, 4}, {13, 23}, {48, 48}});
    const double c2 =
        std::max(widest(0, {{24, 34}}), widest(sw, {{46, 47}}) + Nearest(beside_dice));
    const double c3 = widest(0, {{5, 12}, {35, 45}});
    // With a page of 900 and four columns of 200, g is 20: the columns start at 20, 240, 460 and
    // 680, and 20 stay free on the right.
    const int g = Div(page->width() - pal_w - c1 - c2 - c3, 5);
    const double x2 = c1 + 2 * g, x3 = c1 + c2 + 3 * g;
    // Centres nineteen rows of RowHeight + 4 pixels; 76 is 19 * 4. Rows 0 to 7 are the upper
    // block, rows 8 to 18 the eleven rows shared by three columns.
    const int r0 = Div(page->height() - (19 * w.RowHeight + 76), 2);
    const auto row_top = [&](int k) { return r0 + k * p; };
    for (int i = 13; i <= 23; ++i) Place(optTableColors[i], g + 25, row_top(8 + i - 13), -1, -1);
    for (int i = 24; i <= 34; ++i) Place(optTableColors[i], x2 + 25, row_top(8 + i - 24), -1, -1);
    for (int i = 35; i <= 45; ++i) Place(optTableColors[i], x3 + 25, row_top(8 + i - 35), -1, -1);
    for (int i = 5; i <= 12; ++i) Place(optTableColors[i], x3 + 25, row_top(i - 5), -1, -1);
    Place(optTableColors[46], x2 + 25, row_top(6), -1, -1);
    Place(optTableColors[47], x2 + 25, row_top(7), -1, -1);
    // Six surfaces, 48 first and then 0 to 4, share the height of eight rows: with rows of 21
    // pixels each gets 168 / 6 = 28, enough for their taller swatches.
    const int q = Div(row_top(8) - r0, 6);
    // The 61 pixels match the reach of SwatchRect to the left of these buttons.
    Place(optTableColors[48], g + 61, r0, -1, -1);
    for (int j = 0; j <= 4; ++j) Place(optTableColors[j], g + 61, r0 + (j + 1) * q, -1, -1);
    // Place() with -1 keeps the measured size.
    for (int i = 0; i <= 48; ++i) {
        QWidget* o = optTableColors[i];
        o->resize(Nearest(m.W("XXX" + Caption(o))), w.RowHeight);
    }
    Place(spot, x2, r0, sw, p * 5.5);
    for (int i = 0; i < 4; ++i) SetTop(optSpotlight[i], std::floor(w.RowHeight * 1.1) + p * i);
    const double x4 = c1 + c2 + c3 + 4 * g;
    Place(pal, x4, 19.2, pal_w, Div(page->height(), 2));
    Place(lblRGB, x4, pal->y() + pal->height() + Div(m.H(), 2), pal_w, w.RowHeight);
    for (int i = 0; i < 3; ++i)
        Place(hsbColor[i], x4, pal->y() + pal->height() + 2 * m.H() + i * 12, pal_w, 12);
    QWidget* last = optTableColors[45];
    QWidget* tex = picTextures;
    // The lower edge lines up with that of the last option in the third column.
    Place(tex, x4, last->y() + last->height() - 64.8, pal_w, 64.8);
    // The bar lies over the lower part of the texture picture, which is why ColourPicker raises
    // it.
    Place(hsbTextures, 1, InnerHeight(tex) - 16, InnerWidth(tex), 16);
}

void ColorsPage::Load() {
    Tick(optTableColors[0], true);
    // A level outside 0..3 ticks nothing instead of reading past the four buttons.
    if (SpotlightLevel >= 0 && SpotlightLevel <= 3) Tick(optSpotlight[SpotlightLevel], true);
}

void ColorsPage::Wire(Wired& wired) {
    // The spotlight buttons are handed to StoreOption together with SpotlightLevel; the picker's
    // own handler for them only redraws the table and does not store the level.
    for (int i = 0; i < 4; ++i) StoreOption(w, wired, optSpotlight[i], &SpotlightLevel, i);
    picker_ = new ColourPicker(w, *this, wired);
}

}  // namespace marlowen
