/*
 * Shows a window with dice-roll totals as a bar graph beside a table of figures, with its menus,
 * mouse handling and print page. Work runs down a chain: LayOut computes the sizes, DrawRollGraph
 * paints the fixed frame and records the rectangles of its parts, and ShowRollTotals works out the
 * figures and brings the buffer that the canvas shows up to date. Each step ends by calling the
 * next, so a change has to enter at the earliest step it affects. The figures go through a
 * recorded list of drawings, which is compared with the list of the last paint so that small
 * changes redraw small areas. Settings are copied from globals when a window loads and written
 * back by StoreState, with column 0 of the bar colours as the saved set.
 */
#include "stats/rolls/frmRollTotals.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "base/errors.h"
#include "base/helpers.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "odds/state.h"
#include "platform/help_topics.h"
#include "platform/qt/laid_out_text_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "platform/qt/surface_qt.h"
#include "stats/rolls/roll_totals_print.h"
#include "stats/rolls/state.h"
#include "stats/summary/periods.h"
#include "table/draw/state.h"
#include "table/geometry/colours.h"
#include "table/sprites/pictures.h"
#include "table/sprites/state.h"
#include "ui/frmColorPal.h"
#include "ui/language.h"

namespace marlowen {

namespace {

// The gap between the panel, the graph and the table, as well as the outer margin.
// RollTotalsDrawing::setFont has a local `m` of its own that hides this one.
constexpr int m = kRollTotalsMargin;

// The frame gets the addresses of the globals, not copies of them. The form name is the same
// string that OpenWindows searches by, so the two have to change together.
StatsWindowKind RollTotalsKind() {
    StatsWindowKind k;
    k.form = "frmRollTotals";
    k.help_topic = help::kRollTotals;
    k.state = &RollTotalsWindows;
    k.seats = &RollTotalsSeats;
    k.period = &RollTotalsPeriod;
    return k;
}

struct Captions {
    const char *caption, *new_, *display, *print, *help;
};
// Indexed by UiLanguage, 0 to 5, so the order of the rows is fixed. The texts hold accented
// letters and are read with fromUtf8; the ampersand marks the menu's shortcut letter.
constexpr Captions kCaptions[6] = {
    {"Roll Totals", "&New", "&Display", "&Print", "&Help"},
    {"Total de rollos", "&Nuevo", "&Visualización", "&Imprimir", "&Ayuda"},
    {"Rollen Gesamt", "&Neu", "&Anzeige", "&Drucken", "&Hilfe"},
    {"Totaux des Rouleaux", "&Nouveau", "&Etalage", "&Imprimer", "&Aide"},
    {"Zar Toplamlari", "&Yeni", "&Görüntüle", "&Baski", "&Yardim"},
    {"Rotolo Totali", "&Nuovo", "&Display", "&Stampare", "&Aiuto"},
};

// Heights of the captions as the window was designed, in pixels.
int Px(int twips) {
    // With 15 twips to the pixel, 1020 gives 68 and 252 gives 16.8, rounded to 17. A
    // TwipsPerPixelY of 0 or less counts as 15, which also keeps the division valid.
    return static_cast<int>(
        std::lround(twips / static_cast<double>(TwipsPerPixelY > 0 ? TwipsPerPixelY : 15)));
}

// The first size from 13 down by halves to 4 that `fits`, else 4.
double FitSize(const std::function<bool(const QFontMetrics&)>& fits, bool bold = false) {
    // Going down from the largest size makes the first hit the best one. Steps of a half are exact
    // in binary, so the loop does reach 4; at worst it measures 19 fonts.
    for (double size = 13; size >= 4; size -= 0.5)
        if (fits(QFontMetrics(ArialFont(size, bold)))) return size;
    return 4;
}

// FitSize for a test that depends only on `inputs` (sizes and texts): the sizes found are
// kept, for the paints of Hyper-Drive ask the same questions every 50 ms. The font's key
// is part of the question, so a change of font asks it anew.
double KeptFitSize(const QString& inputs, const std::function<bool(const QFontMetrics&)>& fits,
                   bool bold = false) {
    // One store for all windows of this kind, kept until the program ends. `inputs` must name
    // every value that `fits` reads: one left out would bring back a size found for other
    // measurements.
    static std::map<QString, double> kept;
    QString key = ArialFont(13, bold).key() + QLatin1Char('|') + inputs;
    const auto it = kept.find(key);
    if (it != kept.end()) return it->second;
    // The texts in the keys change as rolls are added, so the store would grow without end.
    // Emptying it costs no more than measuring again.
    if (kept.size() >= 256) kept.clear();
    const double size = FitSize(fits, bold);
    kept.emplace(std::move(key), size);
    return size;
}

// Grey above and to the left, white below and to the right, makes `r` look sunken. The lines step
// outward from r: for a rectangle covering 10 to 19, the first round draws at 9 and 19, the second
// at 8 and 20.
void Bevel(QPainter& p, const QRect& r, int lines) {
    for (int i = 1; i <= lines; ++i) {
        const QRect o = r.adjusted(-i, -i, i - 1, i - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(o.bottomLeft(), o.bottomRight());
        p.drawLine(o.topRight(), o.bottomRight());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(o.topLeft(), o.topRight());
        p.drawLine(o.topLeft(), o.bottomLeft());
    }
}

// The reverse of Bevel, drawn just inside the area: white at the left and top, grey at the right
// and bottom, so the window looks raised. The grey lines come second and take the corners they
// share with the white ones.
void Border3D(QPainter& p, const QSize& s) {
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, s.height() - 2, 0, 0);
    p.drawLine(0, 0, s.width() - 1, 0);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(s.width() - 1, 0, s.width() - 1, s.height() - 1);
    p.drawLine(s.width() - 1, s.height() - 1, 0, s.height() - 1);
}

// The picture under the panel's controls: shows the buffer, passes the mouse on.
class RollTotalsCanvas final : public QWidget {
  public:
    explicit RollTotalsCanvas(frmRollTotals* w, QWidget* parent) : QWidget(parent), w_(w) {
        // Without tracking, moves arrive only while a button is down, and the cursor could not
        // change when the mouse merely passes over the gap between graph and table.
        setMouseTracking(true);
        // Qt does not erase the background first, which avoids flicker but leaves paintEvent to
        // cover the exposed area by itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // Moved to a screen of another pixel ratio: the window is drawn again at its
        // pixels, once the paint is done (the drawing places the controls over it).
        const QImage& buffer = w_->Buffer();
        // The ratio the buffer was drawn at, which can differ from that of the screen the canvas
        // is on now.
        const double drawn = platform::PictureRatio(buffer);
        if (!buffer.isNull() && drawn != platform::ScreenPixelRatio(this) && !redraw_asked_) {
            // One redraw is asked for at a time, however many paints come before the timer fires.
            // With `this` as its context the call is dropped if the canvas is destroyed first.
            redraw_asked_ = true;
            QTimer::singleShot(0, this, [this] {
                redraw_asked_ = false;
                w_->DrawRollGraph();
            });
        }
        QPainter p(this);
        const QRect area = event->rect();
        // At ratio 1 window units and buffer pixels are the same, so the exposed rectangle can be
        // copied directly. At other ratios the whole buffer is handed over to be placed at the
        // screen's pixels.
        if (drawn == 1)
            p.drawImage(area.topLeft(), buffer, area);
        else
            platform::DrawScreenPixelImage(p, buffer);
    }

  private:
    frmRollTotals* w_;
    bool redraw_asked_ = false;
};

}  // namespace

// What the figures draw over the frame: fills, lines and texts in their order, each with
// its pen, font and clip. Kept from one paint to the next, so that a paint with the same
// fonts and the same number of drawings draws again only where a drawing differs from the
// one in its place before: each such area copied from the frame, then every drawing that
// reaches into it drawn again in order, clipped to it (the pixels a whole drawing gives).
class RollTotalsDrawing {
  public:
    RollTotalsDrawing() : measure_(&measure_image_) {}
    // Returns the list to its starting state, so that two lists recorded by the same calls compare
    // equal. With font_ at -1, setFont has to be called before any text is added or font() is
    // read.
    void Clear() {
        ops_.clear();
        fonts_.clear();
        font_ = -1;
        pen_ = 0;
        clipped_ = false;
    }
    void setPen(const QColor& colour) { pen_ = colour.rgb(); }
    void setFont(const QFont& font) {
        // Fonts are kept once each, in order of first use, and a drawing stores just the index.
        // Such indexes may be compared between two lists only after SameLook has found their fonts
        // equal.
        if (font_ >= 0 && fonts_[static_cast<std::size_t>(font_)].font == font) return;
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i].font == font) {
                font_ = static_cast<int>(i);
                measure_.setFont(font);
                return;
            }
        const QFontMetrics m(font);
        // Room for a glyph's overhang and its smoothed edge beyond its advance and line.
        fonts_.push_back({font, m.ascent(), m.descent(), m.height() / 3 + 2});
        font_ = static_cast<int>(fonts_.size()) - 1;
        measure_.setFont(font);
    }
    // Needs a setFont since the last Clear, for font_ is used as an index without a test.
    const QFont& font() const { return fonts_[static_cast<std::size_t>(font_)].font; }
    // The painter texts are measured with (the present font).
    const QPainter& Measure() const { return measure_; }
    // Applies to the drawings added from here on, not to earlier ones; each drawing takes its own
    // copy of the clip in Add.
    void setClipRect(const QRect& area) {
        clip_ = area;
        clipped_ = true;
    }
    void setClipping(bool on) { clipped_ = on; }
    // The bounds go one pixel beyond the fill on each side, so a changed bar's area also takes in
    // its edges.
    void fillRect(const QRect& area, const QColor& colour) {
        Add(Kind::kFill, colour.rgb(), area, area.normalized().adjusted(-1, -1, 1, 1));
    }
    void fillRect(int x, int y, int w, int h, const QColor& colour) {
        fillRect(QRect(x, y, w, h), colour);
    }
    // The ends are kept as the corners of a QRect, which returns both points unchanged even when
    // the second lies left of or above the first. The bounds do need ordered corners, hence min
    // and max.
    void drawLine(int x1, int y1, int x2, int y2) {
        Add(Kind::kLine, pen_, QRect(QPoint(x1, y1), QPoint(x2, y2)),
            QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                  QPoint(std::max(x1, x2), std::max(y1, y2)))
                .adjusted(-2, -2, 2, 2));
    }
    // `text` with the left end of its baseline at `baseline`, as platform::DrawLaidOutText
    // draws it.
    void DrawText(const QPointF& baseline, const QString& text) {
        // The baseline may fall between pixels, so the left and top are rounded down and the right
        // and bottom up. An estimate too small would leave bits of an old text standing after a
        // partial paint.
        const Font& f = fonts_[static_cast<std::size_t>(font_)];
        const double advance = platform::LaidOutAdvanceF(measure_, text);
        const QRect bounds(QPoint(static_cast<int>(std::floor(baseline.x())) - f.pad,
                                  static_cast<int>(std::floor(baseline.y())) - f.ascent - f.pad),
                           QPoint(static_cast<int>(std::ceil(baseline.x() + advance)) + f.pad,
                                  static_cast<int>(std::ceil(baseline.y())) + f.descent + f.pad));
        Op& op = Add(Kind::kText, pen_, QRect(), bounds);
        op.at = baseline;
        op.text = text;
    }
    // `text` placed in `box` by `flags`, as QPainter::drawText draws it.
    void drawText(const QRect& box, int flags, const QString& text) {
        // QPainter cuts a text to its box unless the flags hold Qt::TextDontClip, so the padded
        // box is wide enough as bounds. A caller passing that flag would need larger ones.
        const int pad = fonts_[static_cast<std::size_t>(font_)].pad;
        Op& op = Add(Kind::kBoxText, pen_, box, box.adjusted(-pad, -pad, pad, pad));
        op.flags = flags;
        op.text = text;
    }

    // The same fonts and as many drawings as `before`: only the changed areas need drawing.
    bool SameLook(const RollTotalsDrawing& before) const {
        // Equal counts let Changed walk both lists in step. The count also changes when a row gets
        // its first roll, because PaintFigures adds no bar for zero; that paint is then done in
        // full.
        if (ops_.size() != before.ops_.size() || fonts_.size() != before.fonts_.size())
            return false;
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i].font != before.fonts_[i].font) return false;
        return true;
    }
    // Where a drawing differs from the one in its place in `before` (of the same look).
    QRegion Changed(const RollTotalsDrawing& before) const {
        // Both bounds are needed: when a bar shrinks from 120 to 100 pixels, the old bounds cover
        // the 20 pixels to be cleared, and the new ones cover what is to be drawn. Call this only
        // when SameLook is true, as `before` is indexed without a check.
        QRegion changed;
        for (std::size_t i = 0; i < ops_.size(); ++i) {
            if (ops_[i] == before.ops_[i]) continue;
            changed += ops_[i].bounds;
            changed += before.ops_[i].bounds;
        }
        return changed;
    }
    // Draws every drawing, or with `area` those that reach into it, clipped to it: every
    // pixel of `area` takes the drawings a whole drawing gives it, in order. A text is
    // drawn once, clipped to the whole area; a fill or a line (cheap to draw, dear to clip
    // to an area of many rectangles) once for each rectangle of the area it reaches.
    void Replay(QPainter& p, const QRegion* area) const {
        // No font has this index, so the first text sets its font on the painter whatever font
        // that had before.
        int font = -1;
        p.setClipping(false);
        if (!area) {
            bool clipped = false;
            QRect clip;
            for (const Op& op : ops_) {
                // Setting a clip has a cost, so it is done only where a drawing's clip differs
                // from that of the drawing before it. PaintFigures adds long runs under one clip,
                // so this happens a few times in a paint.
                if (op.clipped != clipped || (op.clipped && op.clip != clip)) {
                    if (op.clipped)
                        p.setClipRect(op.clip);
                    else
                        p.setClipping(false);
                    clipped = op.clipped;
                    clip = op.clip;
                }
                Draw(p, op, font);
            }
            p.setClipping(false);
            return;
        }
        // Copied once, because the loop over fills and lines below walks these rectangles again
        // for each drawing.
        const std::vector<QRect> rects(area->begin(), area->end());
        // The clip a text was last drawn under: none yet, the area, or the area within
        // the op's clip rectangle.
        enum class TextClip { kNone, kArea, kWithin } text_clip = TextClip::kNone;
        QRect within;
        for (const Op& op : ops_) {
            if (!area->intersects(op.bounds)) continue;
            if (op.kind == Kind::kFill || op.kind == Kind::kLine) {
                for (const QRect& r : rects) {
                    // Where the rectangle and the drawing's own clip do not meet, the result is
                    // empty, intersects nothing and is skipped.
                    const QRect c = op.clipped ? (r & op.clip) : r;
                    if (!c.intersects(op.bounds)) continue;
                    p.setClipRect(c);
                    Draw(p, op, font);
                }
                // The fill or line has put its own clip on the painter, so the next text must set
                // the clip again even if it is the same kind as the last text's.
                text_clip = TextClip::kNone;
                continue;
            }
            // The costly region clip is set only on a change. A row of table texts, for example,
            // shares one clip rectangle: the first sets kWithin and the others find `within` equal
            // and go straight to Draw.
            if (!op.clipped && text_clip != TextClip::kArea) {
                p.setClipRegion(*area);
                text_clip = TextClip::kArea;
            } else if (op.clipped && (text_clip != TextClip::kWithin || within != op.clip)) {
                p.setClipRegion(*area & op.clip);
                text_clip = TextClip::kWithin;
                within = op.clip;
            }
            Draw(p, op, font);
        }
        p.setClipping(false);
    }

  private:
    // kText is placed by the start of its baseline, kBoxText by a box and alignment flags. The
    // kinds use different fields of Op, and the unused ones keep their defaults, so comparing all
    // fields is still right.
    enum class Kind : std::uint8_t { kFill, kLine, kText, kBoxText };
    struct Op {
        Kind kind = Kind::kFill;
        bool clipped = false;
        QRgb colour = 0;
        int font = -1;
        int flags = 0;
        QRect rect;  // a fill's area, a line's ends (top left to bottom right), a text's box
        QPointF at;  // a text's baseline
        QString text;
        QRect clip;
        QRect bounds;  // every pixel the drawing may touch
        // The clip counts only when it is in force. The bounds are left out because they follow
        // from the other fields, provided the font index means the same font in both lists.
        bool operator==(const Op& o) const {
            return kind == o.kind && clipped == o.clipped && colour == o.colour && font == o.font &&
                   flags == o.flags && rect == o.rect && at == o.at &&
                   (!clipped || clip == o.clip) && text == o.text;
        }
    };
    struct Font {
        QFont font;
        // A line height of 15 gives a pad of 15 / 3 + 2 = 7 pixels on each side.
        int ascent = 0, descent = 0, pad = 0;
    };
    // One drawing, under the painter's clip; `font` is the font the painter has.
    void Draw(QPainter& p, const Op& op, int& font) const {
        // A fill returns before the pen is touched, since fillRect takes its colour directly.
        // Lines and texts both draw with the pen.
        const QColor colour = QColor::fromRgb(op.colour);
        if (op.kind == Kind::kFill) {
            p.fillRect(op.rect, colour);
            return;
        }
        p.setPen(colour);
        if (op.kind == Kind::kLine) {
            p.drawLine(op.rect.topLeft(), op.rect.bottomRight());
            return;
        }
        // The caller's `font` follows what the painter holds, so a run of texts in one font sets
        // it once.
        if (op.font != font) {
            font = op.font;
            p.setFont(fonts_[static_cast<std::size_t>(font)].font);
        }
        if (op.kind == Kind::kText)
            platform::DrawLaidOutText(p, op.at, op.text);
        else
            p.drawText(op.rect, op.flags, op.text);
    }
    // The reference is good only until the next Add, since the vector may move its elements as it
    // grows. Callers fill in the remaining fields at once.
    Op& Add(Kind kind, QRgb colour, const QRect& rect, const QRect& bounds) {
        Op& op = ops_.emplace_back();
        op.kind = kind;
        op.colour = colour;
        op.rect = rect;
        op.font = font_;
        op.clipped = clipped_;
        op.clip = clipped_ ? clip_ : QRect();
        // Cut to the clip, so a drawing wholly outside it has empty bounds, adds nothing to the
        // changed area and is passed over in a partial replay.
        op.bounds = clipped_ ? (bounds & clip_) : bounds;
        return op;
    }
    std::vector<Op> ops_;
    std::vector<Font> fonts_;
    int font_ = -1;
    QRgb pen_ = 0;
    QRect clip_;
    bool clipped_ = false;
    // Exists only to give measure_ something to paint on. It has to be declared before measure_:
    // members are built in order and destroyed in reverse, and a painter must not outlive its
    // device.
    QImage measure_image_{1, 1, QImage::Format_RGB32};
    QPainter measure_;
};

// Builds the controls and menus on top of the frame's own, then loads the settings. The menu ticks
// are not set here but in LoadSteps, from the values FirstLoad copies in.
frmRollTotals::frmRollTotals(QWidget* owner) : StatsWindowFrame(RollTotalsKind(), owner) {
    setFont(ArialFont(9, true));
    canvas = new RollTotalsCanvas(this, client);
    canvas->setObjectName("canvas");
    // Presses, moves and releases on the canvas are handled in eventFilter, not in the canvas
    // class.
    canvas->installEventFilter(this);
    canvas->lower();
    lblExplain = new QLabel(client);
    lblExplain->setObjectName("lblExplain");
    lblExplain->setWordWrap(true);
    lblExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    menuDisplay = new QMenu("&Display", this);
    menuDisplay->setObjectName("mnuDisplay");
    menuBar()->insertMenu(mnuPrint, menuDisplay);
    const char* modes[4] = {"&11 dice totals", "&21 distinguishable combinations",
                            "&36 combinations", "&Dice faces"};
    // The index is the display mode itself: 0 totals, 1 the 21 combinations, 2 the 36
    // combinations, 3 dice faces. LoadSteps and mnuDisplayTotals_Click rely on the same order.
    for (int i = 0; i < 4; ++i) {
        QAction* a = menuDisplay->addAction(modes[i]);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { mnuDisplayTotals_Click(i); });
        mnuDisplayTotals[static_cast<std::size_t>(i)] = a;
    }
    menuDisplay->addSeparator();
    // Makes a ticked entry bound to one bit of DisplayItems. The bit decides what is shown;
    // ToggleItem sets the tick from it afterwards.
    auto item = [this](const char* text, std::int32_t bit) {
        QAction* a = menuDisplay->addAction(text);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, bit] { ToggleItem(bit); });
        return a;
    };
    mnuProbBars = item("Probability &bars", kItemProbBars);
    mnuProbPct = item("% &prob", kItemProbPct);
    mnuProbRolls = item("# pr&ob", kItemProbRolls);
    mnuActualPct = item("% &rolled", kItemActualPct);
    mnuNumRollsSinceLast = item("# rolls since &last", kItemRollsSince);
    mnuChiSquare = item("&Chi square", kItemChiSquare);
    menuDisplay->addSeparator();
    mnuShowDiceAsNumbers = item("&Show dice as numbers", kItemDiceAsNumbers);
    mnuGraphBGColor = menuDisplay->addAction("Graph &background color ...");
    connect(mnuGraphBGColor, &QAction::triggered, this,
            [this] { frmColorPal::Open(4, this, this); });
    mnuGraphColor = menuDisplay->addAction("&Graph bars color ...");
    connect(mnuGraphColor, &QAction::triggered, this, [this] { frmColorPal::Open(3, this, this); });

    // The window as designed; a stored size replaces it.
    resize(Px(11784), Px(9156) - 40);
    // A stored width or height below 1 means that no size was kept. The flag is set before
    // Form_Load, and the first LayOut uses it up.
    measure_at_show_ = RollTotalsWindows.layout_width < 1 || RollTotalsWindows.layout_height < 1;
    Form_Load();
    RegisterForm();
}

// Defaulted here, after the full definition of RollTotalsDrawing, because destroying drawing_ and
// drawn_ needs the complete type.
frmRollTotals::~frmRollTotals() = default;

std::vector<frmRollTotals*> frmRollTotals::OpenWindows() {
    std::vector<frmRollTotals*> out;
    for (StatsWindowFrame* f : OpenStatsWindows("frmRollTotals"))
        if (auto* w = dynamic_cast<frmRollTotals*>(f)) out.push_back(w);
    return out;
}

// RTBGColor is the one name known here; for another name the result is false and `colour` is left
// alone. WriteColor just stores the value, and the new colour shows once Run is called with
// "DrawRollGraph".
bool frmRollTotals::ReadColor(const std::string& member, std::int32_t& colour) const {
    if (member != "RTBGColor") return false;
    colour = RTBGColor;
    return true;
}

bool frmRollTotals::WriteColor(const std::string& member, std::int32_t colour) {
    if (member != "RTBGColor") return false;
    RTBGColor = colour;
    return true;
}

bool frmRollTotals::Run(const std::string& operation) {
    if (operation != "DrawRollGraph") return false;
    DrawRollGraph();
    return true;
}

void frmRollTotals::SetLanguageCaptions() {
    // Guards the index into kCaptions; with another value the texts stay as they are.
    if (UiLanguage < 0 || UiLanguage > 5) return;
    const Captions& c = kCaptions[UiLanguage];
    setWindowTitle(QString::fromUtf8(c.caption));
    mnuNew->setText(QString::fromUtf8(c.new_));
    menuDisplay->setTitle(QString::fromUtf8(c.display));
    mnuPrint->setText(QString::fromUtf8(c.print));
    mnuHelp->setText(QString::fromUtf8(c.help));
}

void frmRollTotals::SetColours() {
    StatsWindowFrame::SetColours();
    QPalette p = lblExplain->palette();
    p.setColor(QPalette::WindowText, VbColor(FormBack1TextColor));
    lblExplain->setPalette(p);
}

void frmRollTotals::FirstLoad() {
    // The window's own column of bar colours starts as the saved set.
    const auto column = static_cast<std::size_t>(StatsWindowFrame::FormNum);
    // Column 0 must exist before it can be copied from. With FormNum 2 and one saved column, the
    // list grows to three and column 2 takes a copy of column 0; the growth comes first because it
    // may move the columns.
    if (RollTotalsBarColor.empty()) RollTotalsBarColor.resize(1);
    if (RollTotalsBarColor.size() <= column) RollTotalsBarColor.resize(column + 1);
    RollTotalsBarColor[column] = RollTotalsBarColor[0];
    RollTotalsDisplay = ::marlowen::RollTotalsDisplay;
    // The value is later used to choose rows and rectangles, so a stored mode outside 0 to 3
    // becomes 0.
    if (RollTotalsDisplay < 0 || RollTotalsDisplay > 3) RollTotalsDisplay = 0;
    DisplayItems = RollTotalsItems;
    GraphSplit = RollTotalsSplit;
    BarHighest = RollTotalsBarHighest;
    RTBGColor = RollTotalsBackColor;
}

// Only sets ticks. setChecked does not send the triggered signal the menu handlers listen to, so
// nothing is toggled or drawn from here.
void frmRollTotals::LoadSteps() {
    for (int i = 0; i < 4; ++i)
        mnuDisplayTotals[static_cast<std::size_t>(i)]->setChecked(i == RollTotalsDisplay);
    mnuProbBars->setChecked((DisplayItems & kItemProbBars) != 0);
    mnuProbPct->setChecked((DisplayItems & kItemProbPct) != 0);
    mnuProbRolls->setChecked((DisplayItems & kItemProbRolls) != 0);
    mnuActualPct->setChecked((DisplayItems & kItemActualPct) != 0);
    mnuNumRollsSinceLast->setChecked((DisplayItems & kItemRollsSince) != 0);
    mnuChiSquare->setChecked((DisplayItems & kItemChiSquare) != 0);
    mnuShowDiceAsNumbers->setChecked((DisplayItems & kItemDiceAsNumbers) != 0);
}

void frmRollTotals::StoreState() {
    ::marlowen::RollTotalsDisplay = RollTotalsDisplay;
    RollTotalsItems = DisplayItems;
    RollTotalsSplit = GraphSplit;
    RollTotalsBarHighest = BarHighest;
    RollTotalsBackColor = RTBGColor;
    const auto column = static_cast<std::size_t>(StatsWindowFrame::FormNum);
    // The colours of this window become the saved set, so the window that stores last decides it.
    // The test leaves out column 0, which would copy onto itself, and a column the list no longer
    // has.
    if (column > 0 && RollTotalsBarColor.size() > column)
        RollTotalsBarColor[0] = RollTotalsBarColor[column];
}

// The one place that decides which columns are visible; layout, drawing and printing all ask it.
// The number of rolls has no bit and is always shown, and a column not named in a case is treated
// as chi-square.
bool frmRollTotals::Shown(int column) const {
    switch (column) {
        case kColProbPct:
            return (DisplayItems & kItemProbPct) != 0;
        case kColProbRolls:
            return (DisplayItems & kItemProbRolls) != 0;
        case kColActualPct:
            return (DisplayItems & kItemActualPct) != 0;
        case kColRolls:
            return true;
        case kColRollsSince:
            return (DisplayItems & kItemRollsSince) != 0;
        default:
            return (DisplayItems & kItemChiSquare) != 0;
    }
}

// A sample text in the panel's font gives the width, so the panel grows with FontSize. LayOut and
// DrawRollGraph both call this and have to get the same value, or the graph would not line up with
// its layout.
int frmRollTotals::PanelWidth() const {
    return QFontMetrics(ArialFont(FontSize, true)).horizontalAdvance("XXNo players selectedXX");
}

void frmRollTotals::LayOut(bool keep_size) {
    // A first layout with no stored size measures the window even if asked to keep the size; after
    // that the flag is cleared and keep_size decides alone.
    TakeLayoutArea(keep_size && !measure_at_show_);
    measure_at_show_ = false;
    canvas->setGeometry(client->rect());
    const QFont panel_font = ArialFont(FontSize, true);
    // The fonts must be set before DrawRollGraph, which takes the panel's heights from the box's
    // size hint and the list's font.
    for (QWidget* w : {static_cast<QWidget*>(cmbHand), static_cast<QWidget*>(lblPlayer),
                       static_cast<QWidget*>(lstPlayer), static_cast<QWidget*>(lblExplain)})
        w->setFont(panel_font);
    RollTotalsLayoutQuery q;
    q.layout_width = LayoutWidth;
    q.layout_height = LayoutHeight;
    q.panel_width = PanelWidth();
    q.mode = RollTotalsDisplay;
    q.split = GraphSplit;
    for (int c = 0; c < kColumns; ++c) q.shown[static_cast<std::size_t>(c)] = Shown(c);
    // In the dice faces mode each die has its own table, so the first die needs room for its own
    // chi-square result between the two.
    q.chi_die1 = Shown(kColChiSquare) && RollTotalsDisplay == 3;
    q.chi_die1_height = Px(1020);
    layout_ = LayOutRollTotals(q);
    // The layout may settle on other sizes and another split than those asked for. Writing them
    // back makes the scroll range, the drag and StoreState work with what is really shown.
    LayoutWidth = layout_.layout_width;
    LayoutHeight = layout_.layout_height;
    GraphSplit = layout_.split;
    BarWidth = layout_.bar_width;
    hsb->setMaximum(LayoutWidth);
    vsb->setMaximum(LayoutHeight);
    // Comes after the new maxima and before the drawing, which reads the scroll values to place
    // everything.
    LimitScrollToLayout();
    DrawRollGraph();
}

void frmRollTotals::LayOutKept() {
    // While this is set, ScrollChanged draws nothing, so a scroll bar moved by the layout does not
    // start a drawing of a half-finished state.
    LayoutSuspended = true;
    Form_Resize();
}

void frmRollTotals::ScrollChanged(bool) {
    // Scrolling moves the frame's own labels and rectangles, so the whole frame is drawn again and
    // not just the figures.
    if (isVisible() && !LayoutSuspended) DrawRollGraph();
}

// Index 0 is the main graph, which is the second die's in the dice faces mode. Index 1 is the
// first die's and is an empty rectangle in the other modes.
QRect frmRollTotals::GraphRect(bool die1) const {
    return graph_[die1 ? 1 : 0];
}
QRect frmRollTotals::TableRect(bool die1) const {
    return table_[die1 ? 1 : 0];
}

void frmRollTotals::DrawRowLabels(QPainter& p, int gl, int gt, int rh) {
    const auto rows = RollTotalsRows(RollTotalsDisplay);
    double label_size = 4;
    // Takes the largest size that leaves more than 4 pixels of the row free; if none does, the
    // size stays 4.
    for (double s = 13; s >= 4; s -= 0.5)
        if (QFontMetrics(ArialFont(s, true)).height() < layout_.label_row - 4) {
            label_size = s;
            break;
        }
    const QFont font = ArialFont(label_size, true);
    const QFontMetrics fm(font);
    p.setFont(font);
    const int th = fm.height();
    // The eleven totals cannot be shown as a pair of dice, so mode 0 uses text whatever the option
    // says.
    const bool text = RollTotalsDisplay == 0 || (DisplayItems & kItemDiceAsNumbers) != 0;
    const auto& colours = RollTotalsBarColor[static_cast<std::size_t>(StatsWindowFrame::FormNum)];
    // The dice are drawn pixel by pixel: at the screen's pixels, their sizes scaled to them.
    const double ratio = platform::PictureRatio(frame_);
    // At a ratio of 1.5 a size of 20 becomes 30 real pixels; at 1 the value is used as it is.
    const auto px = [ratio](int v) {
        return ratio == 1 ? v : static_cast<int>(std::lround(v * ratio));
    };
    // One surface serves all the rows, with room for two dice side by side. For a text height of
    // 20 it is 48 by 24 before scaling.
    platform::QtSurface dice(px(2 * th + 8), px(th + 4));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Rows 6 to 11 belong to the second die, which has its own graph. Row 7 is the second one
        // there, so its centre lies 1.5 row heights below the top of graph_[0].
        const bool die2 = RollTotalsDisplay == 3 && k >= 6;
        const double centre =
            die2 ? graph_[0].top() + (static_cast<double>(k) - 6 + 0.5) * rh : gt + (k + 0.5) * rh;
        const QString label = QString::fromLatin1(rows[k].label);
        if (text) {
            p.setPen(VbColor(FormBack1TextColor));
            const int y = static_cast<int>(std::lround(centre - th / 2.0));
            platform::DrawLaidOutText(
                p, QPoint(gl - 8 - platform::LaidOutAdvance(p, label), y + fm.ascent()), label);
            // Once the view is scrolled sideways the labels on the left move out of sight, so they
            // are repeated to the right of the table. The vertical headings use the same limit of
            // 21.
            if (hsb->value() > 21)
                platform::DrawLaidOutText(p, QPoint(table_[0].right() + 1 + 8, y + fm.ascent()),
                                          label);
            continue;
        }
        // Small dice in the row's colour with its contrast for pips and frame.
        const std::int32_t body =
            colours[static_cast<std::size_t>(RollTotalsColorCell(rows[k].event))];
        // Chosen from the body colour so that the pips stay readable on whatever bar colour is
        // set.
        const std::int32_t pips = ContrastTextColor(body);
        const int x0 = gl - 2 * th - 16;
        std::int32_t s = px(th);
        const int y = static_cast<int>(std::lround(centre - th / 2.0));
        // The same colour the frame is filled with, so the edges of the small picture do not show
        // around the dice.
        dice.SetBackColor(static_cast<platform::Colour>(TableColor[46]));
        std::int32_t size = s;
        // A face row has a single die, placed in the right half next to the graph. Otherwise
        // characters 0 and 2 of the label are the two digits, so the labels of modes 1 and 2 must
        // be at least three characters long.
        if (RollTotalsDisplay == 3) {
            DrawSmallDie(dice, label[0].digitValue(), s + 2, 1, size,
                         static_cast<platform::Colour>(body), static_cast<platform::Colour>(pips));
        } else {
            DrawSmallDie(dice, label[0].digitValue(), 1, 1, size,
                         static_cast<platform::Colour>(body), static_cast<platform::Colour>(pips));
            // Set again so that the second die starts from the same size as the first and matches
            // the place computed from `s`.
            size = s;
            DrawSmallDie(dice, label[2].digitValue(), s + 2, 1, size,
                         static_cast<platform::Colour>(body), static_cast<platform::Colour>(pips));
        }
        // The ratio is put on the image just for this copy, so that its real pixels land at the
        // right size in window units. It goes back to 1 because the dice are drawn in plain
        // pixels.
        dice.Image().setDevicePixelRatio(ratio);
        p.drawImage(x0 - 1, y - 1, dice.Image());
        dice.Image().setDevicePixelRatio(1);
    }
}

// Draws everything that does not depend on the rolls, places the controls and fills in the
// rectangles used by PaintFigures and eventFilter. LayOut must have run first, as the sizes come
// from layout_.
void frmRollTotals::DrawRollGraph() {
    const QSize size = client->size();
    if (size.isEmpty()) return;
    // At the screen's pixels, drawn in the window's units.
    frame_ = platform::ScreenPixelImage(size, platform::ScreenPixelRatio(canvas));
    // Tells ShowRollTotals that the old buffer lies over another frame, so it has to draw in full.
    frame_new_ = true;
    frame_.fill(VbColor(TableColor[46]));
    QPainter p(&frame_);
    const int hs = hsb->value(), vs = vsb->value();
    const int panel = PanelWidth();
    // The panel scrolls sideways only.
    cmbHand->setGeometry(m - hs, m, panel, cmbHand->sizeHint().height());
    const int lbl_h = cmbHand->height() - 4;
    lblPlayer->setGeometry(m - hs, cmbHand->height() + 2 * m, panel, lbl_h);
    // Tall enough for all the names in the list, so the list needs no scrolling of its own.
    const int lst_h = QFontMetrics(lstPlayer->font()).height() * lstPlayer->count() + 4;
    lstPlayer->setGeometry(m - hs, lblPlayer->y() + lbl_h + m + 2, panel, lst_h);
    // With the list hidden the explanation moves up into its place.
    const int explain_top = lstPlayer->y() + (lstPlayer->isVisible() ? lst_h : 0) + m;
    lblExplain->setGeometry(m - hs, explain_top, panel,
                            std::max(0, size.height() - explain_top - 1));

    const int mode = RollTotalsDisplay;
    // The left edge of the graph, already shifted by the scroll. Nearly every x below is derived
    // from it, so the shift must not be applied again.
    const int gl = panel + 2 * m + RollTotalsHeadingRoom(mode) - hs;
    const int gt = m + 2 - vs;
    const int ph = layout_.picture_height;
    const bool chi = Shown(kColChiSquare);
    const int chi_h = Px(1020);
    // Emptied first, because an empty rectangle is how PaintFigures and the mouse code know that
    // there is no second graph.
    graph_[1] = table_[1] = QRect();
    int main_top = gt;
    if (mode == 3) {
        graph_[1] = QRect(gl, gt, layout_.graph_width, ph);
        table_[1] = QRect(gl + layout_.graph_width + m, gt, layout_.table_width, ph);
        // Between the two dice lies the chi-square text, 68 + 12 = 80 pixels at 15 twips to the
        // pixel, or 30 pixels without it.
        main_top = gt + ph + (chi ? chi_h + 12 : 30);
    }
    graph_[0] = QRect(gl, main_top, layout_.graph_width, ph);
    table_[0] = QRect(gl + layout_.graph_width + m, main_top, layout_.table_width, ph);

    // The vertical heading, one character a line.
    const int rh =
        mode == 3 ? ph / 6 : layout_.rows_height / static_cast<int>(RollTotalsRows(mode).size());
    {
        const QFont hf = ArialFont(mode == 3 ? 12 : 13, true);
        const QFontMetrics fm(hf);
        p.setFont(hf);
        p.setPen(VbColor(FormBack1TextColor));
        const int left_col = mode == 1 ? 90 : mode == 0 ? 60 : 70;
        const int right_col = mode == 1 ? 70 : mode == 0 ? 60 : 70;
        // Writes the word downwards, each letter centred on its column; `top` is the upper edge of
        // the first letter.
        auto word = [&](const QString& w, int top) {
            for (int i = 0; i < w.size(); ++i) {
                const QString ch = w.mid(i, 1);
                const int y = top + i * fm.height() + fm.ascent();
                const int half = platform::LaidOutAdvance(p, ch) / 2;
                platform::DrawLaidOutText(p, QPoint(gl - left_col - half, y), ch);
                if (hs > 21)
                    platform::DrawLaidOutText(
                        p, QPoint(table_[0].right() + 1 + right_col - half, y), ch);
            }
        };
        if (mode == 3) {
            const int wh = 4 * fm.height();
            // Three row heights down is the middle of six rows, and half the word's height is
            // taken off to centre its four letters there.
            word("DIE1", graph_[1].top() + 3 * rh - wh / 2);
            word("DIE2", graph_[0].top() + 3 * rh - wh / 2);
        } else {
            const QString w = mode == 0 ? "DICE TOTALS" : "COMBINATIONS";
            word(w, gt + (ph - static_cast<int>(w.size()) * fm.height()) / 2);
        }
    }
    DrawRowLabels(
        p, gl, gt,
        mode == 3 ? rh : layout_.rows_height / static_cast<int>(RollTotalsRows(mode).size()));

    // The column captions under the table, the axis caption and the legend.
    ProbBarColor = Luminance(static_cast<std::uint32_t>(RTBGColor)) > 130 ? RgbValue(88, 88, 88)
                                                                          : RgbValue(210, 210, 210);
    // With no altered probability in force there is no choice between skewed and true, so the
    // captions and the legend drop that word.
    const bool skew = ProbabilityActive;
    const QString kind = RollTotalsShowSkew ? "skewed" : "true";
    const QString texts[kColumns] = {skew ? "% prob\n" + kind : "% prob",
                                     skew ? "# prob\n" + kind : "# prob",
                                     "% rolled",
                                     "# of rolls",
                                     "# of rolls\nsince last",
                                     ""};
    const int heights[kColumns] = {Px(612), Px(612), Px(492), Px(492), Px(612), chi_h};
    int x = table_[0].left() + 1;
    const int y = table_[0].bottom() + 1 + 6;
    p.setFont(ArialFont(9));
    p.setPen(VbColor(FormBack1TextColor));
    for (int c = 0; c < kColumns; ++c) {
        // Cleared before the test, so a hidden column leaves an empty rectangle that no click can
        // hit.
        caption_[static_cast<std::size_t>(c)] = QRect();
        if (!Shown(c)) continue;
        const QRect r(x, y, layout_.column_width[static_cast<std::size_t>(c)], heights[c]);
        caption_[static_cast<std::size_t>(c)] = r;
        // The chi-square column gets its rectangle here, but its text comes with the figures. As x
        // is not moved past it, the first die's result below starts at the same x.
        if (c != kColChiSquare) {
            p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, texts[c]);
            x += r.width() + 1;
        }
    }
    chi_[0] = chi_[1] = QRect();
    if (chi) {
        chi_[0] = caption_[kColChiSquare];
        if (mode == 3)
            chi_[1] = QRect(x, table_[1].bottom() + 1 + 6, caption_[kColChiSquare].width(), chi_h);
    }
    const QFont axis_font = ArialFont(12, true);
    p.setFont(axis_font);
    // Centred under the graph, and 10 pixels plus Px(252) below the top of the column captions,
    // which leaves a line free for the percent numbers.
    axis_caption_ = QRect(graph_[0].left() + graph_[0].width() / 2 - Px(1332) / 2, y + Px(252) + 10,
                          Px(1332), Px(252));
    p.drawText(axis_caption_, Qt::AlignCenter, "PERCENT");
    const int legend_w = Px(864), legend_h = Px(216);
    // The two legend boxes meet at the middle of the graph: this one ends there, and the other is
    // the same box moved right by its own width.
    legend_prob_ = QRect(graph_[0].left() + graph_[0].width() / 2 - legend_w,
                         axis_caption_.bottom() + 1 + 2, legend_w, legend_h);
    legend_actual_ = legend_prob_.translated(legend_w, 0);
    if ((DisplayItems & kItemProbBars) != 0) {
        p.setFont(ArialFont(8.4));
        p.fillRect(legend_prob_, VbColor(ProbBarColor));
        p.setPen(VbColor(ContrastTextColor(ProbBarColor)));
        p.drawText(legend_prob_, Qt::AlignCenter,
                   skew ? (RollTotalsShowSkew ? "prob skew" : "prob true") : "probable");
        p.fillRect(legend_actual_, QColor(0, 0, 255));
        p.setPen(Qt::white);
        p.drawText(legend_actual_, Qt::AlignCenter, "actual");
    }
    const QRect rolls_caption = caption_[kColRolls];
    // Lies below the "# of rolls" caption and has the same width. PaintFigures fits the size of
    // the total to this box.
    total_box_ =
        QRect(rolls_caption.left(), axis_caption_.top() + 3, rolls_caption.width(), Px(360));

    // The sunken frames, the window's border.
    Bevel(p, lblPlayer->geometry(), 2);
    if (lstPlayer->isVisible()) Bevel(p, lstPlayer->geometry(), 2);
    for (int i = 0; i < 2; ++i) {
        if (graph_[i].isNull()) continue;
        Bevel(p, graph_[i], 2);
        Bevel(p, table_[i], 2);
    }
    Border3D(p, size);
    // Painting must end before ShowRollTotals copies the frame into the buffer.
    p.end();

    // The scroll bars show while the content does not fit or they are away from 0.
    const bool h_on = hs > 0 || size.width() < LayoutWidth;
    const bool v_on = vs > 0 || size.height() < LayoutHeight;
    hsb->setVisible(h_on);
    vsb->setVisible(v_on);
    const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // When both bars show, each gives up the corner where they would overlap.
    vsb->setGeometry(size.width() - sb, 0, sb,
                     h_on ? std::max(0, size.height() - sb) : size.height());
    hsb->setGeometry(0, size.height() - sb, v_on ? size.width() - sb : size.width(), sb);
    ShowRollTotals();
}
// Records the drawings that depend on the rolls or lie over them; nothing reaches the screen here.
// The order matters, since later drawings cover earlier ones, and a steady order lets the next
// paint compare them one by one.
void frmRollTotals::PaintFigures(RollTotalsDrawing& p) {
    const RollTotalsFigures& f = figures_;
    // The height of a row with its dividing line. For a BarWidth of 10 it is 29: two bars of 10
    // and 9 pixels for the spaces and the line.
    const int e = 2 * BarWidth + 9;
    const QColor back = VbColor(RTBGColor), grey = VbColor(ProbBarColor);
    const bool bars = (DisplayItems & kItemProbBars) != 0;
    const auto& colours = RollTotalsBarColor[static_cast<std::size_t>(StatsWindowFrame::FormNum)];
    // The table's font: rows, captions and the total must fit.
    const QString total = QString::fromStdString(f.total_text);
    // The key lists the bar width, both column widths and the total, which are the values the test
    // reads.
    const double table_size =
        KeptFitSize(QStringLiteral("table %1 %2 %3 ")
                            .arg(BarWidth)
                            .arg(layout_.column_width[kColActualPct])
                            .arg(layout_.column_width[kColRolls]) +
                        total,
                    [&](const QFontMetrics& fm) {
                        return fm.height() <= 2 * BarWidth + 8 &&
                               fm.horizontalAdvance("% rolled") <
                                   std::max(1, layout_.column_width[kColActualPct]) &&
                               fm.horizontalAdvance(total) <= layout_.column_width[kColRolls] - 6;
                    });
    const QFont table_font = ArialFont(table_size);
    const QFontMetrics tfm(table_font);
    for (int side = 0; side < 2; ++side) {
        const QRect g = graph_[side], t = table_[side];
        if (g.isNull()) continue;
        p.fillRect(g, back);
        p.fillRect(t, back);
        p.setPen(grey);
        for (int i = 1; i < 4; ++i)
            p.drawLine(g.left() + g.width() * i / 4, g.top(), g.left() + g.width() * i / 4,
                       g.bottom());
        // The line lies on the last pixel of each row: at 28, 57 and so on for a row of 29.
        for (int yy = e - 1; yy < g.height(); yy += e) {
            p.drawLine(g.left(), g.top() + yy, g.right(), g.top() + yy);
            p.drawLine(t.left(), t.top() + yy, t.right(), t.top() + yy);
        }
        for (int c = kColProbRolls; c < kColumns; ++c)
            if (Shown(c)) {
                const int x =
                    caption_[static_cast<std::size_t>(c)].left() - t.left() - 2 + t.left();
                p.drawLine(x, t.top(), x, t.bottom());
            }
        // In the dice faces mode rows 0 to 5 go to side 1, the first die, and rows 6 to 11 to side
        // 0. In the other modes only side 0 exists and takes them all.
        const int first = RollTotalsDisplay == 3 ? (side == 1 ? 0 : 6) : 0;
        const int last = RollTotalsDisplay == 3 ? (side == 1 ? 6 : 12) : f.rows;
        // Keeps a bar inside the graph even when its percent is above the highest value of the
        // scale.
        p.setClipRect(g);
        for (int k = first; k < last; ++k) {
            const RollTotalsRowFigures& r = f.row[static_cast<std::size_t>(k)];
            const int y0 = g.top() + (k - first) * e;
            const QColor colour = VbColor(colours[static_cast<std::size_t>(r.cell)]);
            auto len = [&](double v) {
                // A value of 10 on a scale up to 20, in a graph 400 pixels wide, gives a bar of
                // 200 pixels.
                return static_cast<int>(std::lround(v * g.width() / f.bar_highest));
            };
            if (r.actual_pct > 0) {
                // With a BarWidth of 10 the probable bar covers pixels 4 to 13 of the row and the
                // actual one 14 to 23. Without probable bars the actual one fills 4 to 23.
                const int top = bars ? y0 + BarWidth + 4 : y0 + 4;
                p.fillRect(g.left(), top, len(r.actual_pct), y0 + 2 * BarWidth + 4 - top, colour);
            }
            if (bars && r.prob_pct > 0)
                p.fillRect(g.left(), y0 + 4, len(r.prob_pct), BarWidth, grey);
        }
        p.setClipRect(t);
        p.setFont(table_font);
        for (int k = first; k < last; ++k) {
            const RollTotalsRowFigures& r = f.row[static_cast<std::size_t>(k)];
            // Centres the text line in the row, then goes down by the ascent, because DrawText
            // expects the baseline.
            const int y = t.top() + (k - first) * e + e / 2 - tfm.height() / 2 + tfm.ascent();
            const QColor colour = VbColor(colours[static_cast<std::size_t>(r.cell)]);
            for (int c = 0; c < kColumns; ++c) {
                if (!Shown(c)) continue;
                if (c == kColChiSquare && !r.has_chi) continue;
                const QRect cap = caption_[static_cast<std::size_t>(c)];
                const QString v = QString::fromStdString(r.text[static_cast<std::size_t>(c)]);
                // The two probable columns take the grey of the probable bars and the others the
                // colour of the row. This depends on the probable columns coming first in the
                // column order.
                p.setPen(c <= kColProbRolls ? grey : colour);
                p.DrawText(QPointF(cap.left() + cap.width() / 2 -
                                       platform::LaidOutAdvance(p.Measure(), v) / 2,
                                   y),
                           v);
            }
        }
        p.setClipping(false);
    }
    // The percent axis under the graph.
    const QRect g = graph_[0];
    p.setFont(ArialFont(std::min(
        9.0, KeptFitSize(QStringLiteral("axis %1").arg(g.width()), [&](const QFontMetrics& fm) {
            // Each number gets a quarter of the graph's width, and the sample keeps neighbouring
            // ones apart. Even when there is room for more, the size stops at 9.
            return fm.horizontalAdvance("99.99") < std::max(1, g.width() / 4);
        }))));
    p.setPen(VbColor(FormBack1TextColor));
    const QFontMetrics afm(p.font());
    for (int i = 0; i <= 4; ++i) {
        // A highest value of 20 gives 0, 5, 10, 15 and 20.
        const QString v = QString::number(f.bar_highest * i / 4, 'g', 6);
        p.DrawText(
            QPointF(g.left() + g.width() * i / 4 - platform::LaidOutAdvance(p.Measure(), v) / 2,
                    g.bottom() + 1 + 6 + afm.ascent()),
            v);
    }
    // The total number of rolls, as large as its box allows.
    const double total_size = KeptFitSize(
        QStringLiteral("total %1 %2 %3")
            .arg(total_box_.width())
            .arg(total_box_.height())
            .arg(total.size()),
        [&](const QFontMetrics& fm) {
            // Measuring nines instead of the real digits makes the answer depend on the length
            // alone. That is why the key holds just the length, and a new roll seldom needs a new
            // measurement.
            return fm.height() < total_box_.height() - 2 &&
                   fm.horizontalAdvance(QString(total.size(), '9')) < total_box_.width() - 4;
        });
    p.fillRect(total_box_, back);
    p.setPen(VbColor(ContrastTextColor(RTBGColor)));
    p.setFont(ArialFont(total_size));
    p.drawText(total_box_, Qt::AlignCenter, total);
    // The chi-square results.
    p.setFont(ArialFont(9));
    p.setPen(VbColor(FormBack1TextColor));
    // The indexes cross over: chi_[0] lies under the main table, the second die's in the dice
    // faces mode, whose caption is number 1. The first die's caption is number 0.
    if (!chi_[0].isNull())
        p.drawText(chi_[0], Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(f.chi_caption[1]));
    if (!chi_[1].isNull())
        p.drawText(chi_[1], Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(f.chi_caption[0]));
}

// Refreshes the figures over the frame already drawn. It can be called alone when only the rolls,
// the period or the players changed; anything that moves or recolours the frame must go through
// DrawRollGraph.
void frmRollTotals::ShowRollTotals() {
    // Nothing has been laid out and drawn yet, so there is no frame to put figures on.
    if (frame_.isNull()) return;
    RollTotalsQuery q;
    q.mode = RollTotalsDisplay;
    q.period = PeriodIndex;
    q.seats = SelectedSeats();
    q.prob_bars = (DisplayItems & kItemProbBars) != 0;
    q.skewed = ProbabilityActive && RollTotalsShowSkew;
    figures_ = FigureRollTotals(q);
    // Kept so that the printed page and the stored setting have the same scale as the screen.
    BarHighest = figures_.bar_highest;
    if (IsHandPeriod(q.period))
        lblExplain->setText(QString::fromStdString(HandCreditText(q.period)));
    // Two lists take turns: drawing_ is recorded now, and drawn_ describes what the buffer holds.
    if (!drawing_) {
        drawing_ = std::make_unique<RollTotalsDrawing>();
        drawn_ = std::make_unique<RollTotalsDrawing>();
    }
    drawing_->Clear();
    PaintFigures(*drawing_);
    // The buffer is at the screen's pixels. A part of it is drawn again only where each
    // unit is whole pixels (the copied frame and the clip meet the drawings' pixels there).
    const double ratio = platform::PictureRatio(frame_);
    // True for ratios such as 1 or 2. At 1.5 a unit's edge can fall inside a pixel, and a part
    // drawn alone would not join up with its surroundings.
    const bool whole_pixels = ratio == std::floor(ratio);
    if (!frame_new_ && whole_pixels && buffer_.size() == frame_.size() &&
        platform::PictureRatio(buffer_) == ratio && drawing_->SameLook(*drawn_)) {
        // Only where a figure, bar or caption differs from the last paint: the frame
        // under it copied back, then every drawing reaching into it.
        const QRegion changed = drawing_->Changed(*drawn_) &
                                QRect(QPoint(0, 0), (QSizeF(buffer_.size()) / ratio).toSize());
        // With no difference the buffer is already right, and neither the buffer nor the screen is
        // touched.
        if (!changed.isEmpty()) {
            QPainter p(&buffer_);
            // The frame's pixels must replace the old figures and not be blended with them. Normal
            // blending is restored before the replay, as smoothed text needs it.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& area : changed) {
                p.setClipping(false);
                if (ratio == 1)
                    p.drawImage(area.topLeft(), frame_, area);
                else
                    p.drawImage(QRectF(area), frame_,
                                QRectF(platform::ScreenPixelRect(area, ratio)));
            }
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            drawing_->Replay(p, &changed);
            p.end();
            canvas->update(changed);
        }
        // Done even if nothing changed, so that drawn_ still matches the buffer and the older list
        // can be filled next time.
        std::swap(drawing_, drawn_);
        return;
    }
    // Keeps the picture now on screen in shown_ for the comparison below.
    std::swap(buffer_, shown_);
    // QImage shares its data until one copy is changed. The painter below makes the buffer
    // separate, so frame_ stays free of figures and can be copied back later.
    buffer_ = frame_;
    QPainter p(&buffer_);
    drawing_->Replay(p, nullptr);
    p.end();
    frame_new_ = false;
    std::swap(drawing_, drawn_);
    // Only the rows that changed since the picture shown before are repainted (and the
    // controls over them).
    const QRegion changed = platform::LogicalRegion(platform::ChangedRows(buffer_, shown_), ratio);
    if (!changed.isEmpty()) canvas->update(changed);
}

// Choosing the current mode again makes Qt clear its tick, so all four ticks are set here. The
// modes differ in rows and columns, which calls for a new layout.
void frmRollTotals::mnuDisplayTotals_Click(int mode) {
    RollTotalsDisplay = mode;
    for (int i = 0; i < 4; ++i)
        mnuDisplayTotals[static_cast<std::size_t>(i)]->setChecked(i == mode);
    LayOutKept();
}

void frmRollTotals::ToggleItem(std::int32_t bit) {
    // Flips the one bit and leaves the others. With kItemProbPct set, choosing it again clears it
    // and its column disappears.
    DisplayItems ^= bit;
    const bool on = (DisplayItems & bit) != 0;
    switch (bit) {
        case kItemProbBars:
            mnuProbBars->setChecked(on);
            break;
        case kItemProbPct:
            mnuProbPct->setChecked(on);
            break;
        case kItemProbRolls:
            mnuProbRolls->setChecked(on);
            break;
        case kItemActualPct:
            mnuActualPct->setChecked(on);
            break;
        case kItemRollsSince:
            mnuNumRollsSinceLast->setChecked(on);
            break;
        case kItemChiSquare:
            mnuChiSquare->setChecked(on);
            break;
        default:
            mnuShowDiceAsNumbers->setChecked(on);
            break;
    }
    // The bars take no column, so the sizes stay valid and drawing alone is enough.
    if (bit == kItemProbBars) {
        DrawRollGraph();  // the legend follows the bars
        return;
    }
    // Dice or numbers in the labels leave the layout as it is. This branch draws nothing itself;
    // it just sets GameChanged.
    if (bit == kItemDiceAsNumbers)
        GameChanged = true;
    else
        LayOutKept();
}

// Does nothing without an altered probability, when both choices would mean the same. The choice
// is a global and not part of one window's settings.
void frmRollTotals::ToggleSkew() {
    if (!ProbabilityActive) return;
    RollTotalsShowSkew = !RollTotalsShowSkew;
    DrawRollGraph();
}

void frmRollTotals::DragSplit(int x) {
    // Several moves can report the same x, and each new one costs a full layout.
    if (x == drag_last_x_) return;
    drag_last_x_ = x;
    const int both = graph_[0].width() + table_[0].width();
    if (both <= 0) return;
    // The share of the graph in the width of graph and table together. With the graph starting at
    // 200, 600 pixels for both and the mouse at 510, it is (510 - 10 - 200) / 600 = 0.5. LayOut
    // may still adjust it.
    GraphSplit = static_cast<double>(x - 10 - graph_[0].left()) / both;
    LayOutKept();
}

bool frmRollTotals::eventFilter(QObject* watched, QEvent* event) {
    if (watched != canvas) return StatsWindowFrame::eventFilter(watched, event);
    // True in the strip between a graph and its table, where the split can be dragged. In the dice
    // faces mode either of the two strips will do.
    auto in_gap = [this](QPoint at) {
        for (int i = 0; i < 2; ++i) {
            const QRect g = graph_[i];
            if (g.isNull()) continue;
            if (at.y() > g.top() && at.y() < g.bottom() + 1 && at.x() > g.right() + 1 &&
                at.x() < table_[i].left())
                return true;
        }
        return false;
    };
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint at = me->position().toPoint();
        if (me->button() == Qt::LeftButton && in_gap(at)) {
            dragging_ = true;
            // Remembering the start means a press without a movement does not shift the split.
            drag_last_x_ = at.x();
            return true;
        }
        // Any of these areas switches between the skewed and the true probabilities. The
        // rectangles are those of the last drawing, so they follow scrolling and resizing.
        if (legend_prob_.contains(at) || caption_[kColProbPct].contains(at) ||
            caption_[kColProbRolls].contains(at)) {
            ToggleSkew();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint at = me->position().toPoint();
        // The button is checked as well as the flag, so a release that did not arrive here cannot
        // leave the split following the mouse.
        if (dragging_ && (me->buttons() & Qt::LeftButton)) {
            DragSplit(at.x());
            return true;
        }
        canvas->setCursor(in_gap(at) ? Qt::SplitHCursor : Qt::ArrowCursor);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The event is still passed on to the frame, unlike the presses and drags handled above.
        dragging_ = false;
    }
    return StatsWindowFrame::eventFilter(watched, event);
}

void frmRollTotals::closeEvent(QCloseEvent* event) {
    // Runs first, so the test below sees the list of open windows as this close has left it.
    StatsWindowFrame::closeEvent(event);
    // With the last window gone only the saved set of bar colours stays.
    if (OpenWindows().empty()) RollTotalsBarColor.resize(1);
}

// Gathers what the printer needs from the figures last shown and does not compute them again, so
// the page agrees with the screen. ShowRollTotals must have run before.
RollTotalsPage frmRollTotals::PrintPage() const {
    RollTotalsPage page;
    page.mode = RollTotalsDisplay;
    page.prob_bars = (DisplayItems & kItemProbBars) != 0;
    page.bar_highest = BarHighest;
    for (int c = 0; c < kColumns; ++c) page.shown[static_cast<std::size_t>(c)] = Shown(c);
    page.chi_die1 = Shown(kColChiSquare) && RollTotalsDisplay == 3;
    page.player_caption = lblPlayer->text().toStdString();
    page.period = cmbHand->currentText().toStdString();
    // Bit n of Player stands for seat n and bit 0 is not read: a value of 6 means seats 1 and 2.
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        if ((Player >> seat) & 1) page.players.push_back(PlayerName[seat]);
    page.prob_legend =
        ProbabilityActive ? (RollTotalsShowSkew ? "prob skew" : "prob true") : "probable";
    page.skewed = ProbabilityActive && RollTotalsShowSkew;
    page.total = figures_.total;
    page.total_text = figures_.total_text;
    const auto rows = RollTotalsRows(RollTotalsDisplay);
    const auto& colours = RollTotalsBarColor[static_cast<std::size_t>(StatsWindowFrame::FormNum)];
    // Stops at the shorter of the two lists, so each printed row has both figures and a label.
    for (int k = 0; k < figures_.rows && k < static_cast<int>(rows.size()); ++k) {
        const RollTotalsRowFigures& r = figures_.row[static_cast<std::size_t>(k)];
        RollTotalsPrintRow row;
        row.event = r.event;
        row.label = rows[static_cast<std::size_t>(k)].label;
        row.colour = colours[static_cast<std::size_t>(r.cell)];
        row.prob_pct = r.prob_pct;
        row.actual_pct = r.actual_pct;
        row.rolls = r.rolls;
        page.rows.push_back(row);
    }
    page.colour_number = PrintColorPositive;
    return page;
}

void frmRollTotals::PrintBody(platform::Printer& printer) {
    PrintRollTotals(printer, PrintPage());
}

}  // namespace marlowen
