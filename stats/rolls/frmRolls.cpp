/*
 * Draws the recorded dice rolls as a strip of cells, either in a frameless window of its own or as
 * a child of the table window's client area. Menu commands change shared settings and then lead to
 * Form_Resize, which derives the cell size, minimum size and grid, has Form_Paint build the
 * picture and ends with CheckLocation. paintEvent merely copies that finished picture. Places are
 * stored in twips by Form_Deactivate and read back by Configure. While the table window is still
 * settling, wanted_ holds the screen position the strip should get, and two timers and an event
 * filter apply it.
 */
#include "stats/rolls/frmRolls.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "dice/roll_file_commands.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "platform/qt/surface_qt.h"
#include "rollfiles/state.h"
#include "stats/rolls/state.h"
#include "table/geometry/colours.h"
#include "table/sprites/pictures.h"
#include "table/window/table_window_qt.h"
#include "ui/file_request.h"
#include "ui/frmColorPal.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 19.5 gives 20.
int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// One entry of the direction menu. Corner codes are 0 upper-right, 1 upper-left, 2 lower-right, 3
// lower-left; directions are 1 left, 2 right, 3 up, 4 down. The table below must keep the two
// entries of a corner together, since the constructor opens a new submenu at even indexes.
struct Pair {
    std::int32_t corner, direction;
    const char *corner_caption, *caption;
};
// In the menu's order: upper-left, upper-right, lower-left, lower-right.
constexpr Pair kPairs[8] = {
    {1, 2, "Start &upper-left", "Scroll older rolls &right"},
    {1, 4, "Start &upper-left", "Scroll older rolls &down"},
    {0, 1, "Start &upper-right", "Scroll older rolls &left"},
    {0, 4, "Start &upper-right", "Scroll older rolls &down"},
    {3, 2, "Start &lower-left", "Scroll older rolls &right"},
    {3, 3, "Start &lower-left", "Scroll older rolls &up"},
    {2, 1, "Start &lower-right", "Scroll older rolls &left"},
    {2, 3, "Start &lower-right", "Scroll older rolls &up"},
};

// The index is the value kept in RollsLocation, so the order cannot change without changing the
// meaning of stored settings.
constexpr const char* kLocations[7] = {"Free floating anywhere on screen",
                                       "Free floating within &game window",
                                       "Docked at &left-side of game window",
                                       "Docked at &right-side of game window",
                                       "Docked at &top of game window",
                                       "Docked at &bottom of game window",
                                       "Hi&de"};

}  // namespace

// Starts as a floating tool window with a 1 by 1 picture. The menu must be built before the
// loading steps at the end, because they tick its actions.
frmRolls::frmRolls(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      pic_(std::make_unique<platform::QtSurface>(1, 1)) {
    setObjectName("frmRolls");
    // Closing destroys the object, so code that calls close() must not use the strip afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not clear the background first, so the picture has to cover the whole strip.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button pressed are needed to change the cursor near the right and bottom
    // edges.
    setMouseTracking(true);
    // Docked to the table window, the strip never takes the keyboard when it is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Registered first: what the set-up below reaches finds the window by its class.
    RegisterForm();

    mnuDisplay = new QMenu("&Display", this);
    QMenu* loc = mnuDisplay->addMenu("&Location");
    for (int i = 0; i < 7; ++i) {
        mnuLocation[static_cast<std::size_t>(i)] = loc->addAction(kLocations[i]);
        // Hide is a command rather than a state, so it takes no tick. The four docked places, 2 to
        // 5, are left out of the visible menu, but mnuLocation_Click still handles those values.
        mnuLocation[static_cast<std::size_t>(i)]->setCheckable(i < 6);
        mnuLocation[static_cast<std::size_t>(i)]->setVisible(i < 2 || i == 6);
        connect(mnuLocation[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuLocation_Click(i); });
    }
    // Makes a menu entry that flips one bit of RollsDisplayFlags. The tick is set from the bit,
    // and the strip is laid out again because the cell width depends on the flags.
    auto flag = [this](const char* text, std::int32_t bit) {
        QAction* a = mnuDisplay->addAction(text);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, bit, a] {
            RollsDisplayFlags ^= bit;
            a->setChecked((RollsDisplayFlags & bit) != 0);
            CheckMinMaxWindowSize();
        });
        return a;
    };
    mnuDisplayIndividualDice = flag("&Individual dice", kRollsDice);
    mnuDisplayDiceTotals = flag("Dice &totals", kRollsTotals);
    mnuShowDiceAsNumbers = flag("Show dice as &numbers", kRollsNumbers);
    QMenu* scroll = mnuDisplay->addMenu("Scr&oll type");
    mnuScrollEachRoll = scroll->addAction("&Every roll");
    mnuScrollWholeLines = scroll->addAction("&Whole lines");
    for (QAction* a : {mnuScrollEachRoll, mnuScrollWholeLines}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] {
            // The two entries act as a pair. Qt has already toggled the clicked one, so both ticks
            // are set from the flag; otherwise clicking the active entry would leave neither
            // ticked.
            RollsScrollWholeLines = a == mnuScrollWholeLines;
            mnuScrollWholeLines->setChecked(RollsScrollWholeLines);
            mnuScrollEachRoll->setChecked(!RollsScrollWholeLines);
            Form_Resize();
        });
    }
    QMenu* direction = mnuDisplay->addMenu("Scroll &direction");
    QMenu* corner = nullptr;
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0) corner = direction->addMenu(kPairs[i].corner_caption);
        mnuDirection[static_cast<std::size_t>(i)] = corner->addAction(kPairs[i].caption);
        mnuDirection[static_cast<std::size_t>(i)]->setCheckable(true);
        const Pair p = kPairs[i];
        connect(mnuDirection[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, p] { Direction(p.corner, p.direction); });
    }
    QMenu* font = mnuDisplay->addMenu("&Font");
    mnuFontBold = font->addAction("&Bold");
    mnuFontBold->setCheckable(true);
    connect(mnuFontBold, &QAction::triggered, this, [this] {
        RollsDisplayFlags ^= kRollsBold;
        mnuFontBold->setChecked((RollsDisplayFlags & kRollsBold) != 0);
        Form_Resize();
    });
    font->addSeparator();
    const char* sizes[3] = {"&Smaller\tCtrl -", "&Normal\tCtrl 0", "&Larger\tCtrl +"};
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[static_cast<std::size_t>(i)] = font->addAction(sizes[i]);
        mnuFontSize[static_cast<std::size_t>(i)]->setCheckable(true);
        connect(mnuFontSize[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuFontSize_Click(i); });
    }
    QMenu* colours = mnuDisplay->addMenu("&Colors");
    mnuColorsBG = colours->addAction("&Background ...");
    connect(mnuColorsBG, &QAction::triggered, this, [this] { frmColorPal::Open(9, this, this); });
    mnuColorsDice = colours->addAction("&Dice ...");
    connect(mnuColorsDice, &QAction::triggered, this,
            [this] { frmColorPal::Open(10, this, this); });
    mnuSaveAs = mnuDisplay->addAction("Save &as roll file ...");
    connect(mnuSaveAs, &QAction::triggered, this, [this] { SaveAs(); });
    mnuHelp = mnuDisplay->addAction("&Help");
    connect(mnuHelp, &QAction::triggered, this,
            [this] { platform::ShowHelpTopic(this, help::kRollHistory); });

    // Each resize of the table window restarts this timer, so the strip is checked once, 200 ms
    // after the last of them, and not at every step of a drag.
    check_timer_.setSingleShot(true);
    check_timer_.setInterval(200);
    connect(&check_timer_, &QTimer::timeout, this, [this] {
        if (QMainWindow* t = TableWindow(); t && !t->isMinimized()) CheckLocation();
    });
    if (QMainWindow* t = TableWindow()) t->installEventFilter(this);
    // Once the table window has stood still for a moment, its client area is where the
    // window system leaves it: the strip keeps its place in it from then on.
    settle_timer_.setSingleShot(true);
    settle_timer_.setInterval(300);
    connect(&settle_timer_, &QTimer::timeout, this, [this] {
        // This may start the timer again. Once wanted_ is cleared below, the next firing finds
        // nothing to place and the chain ends.
        TakeWantedPlace();
        if (!StandsSettled(TableWindow())) return;
        wanted_.reset();
        CheckLocation();
    });

    // Loading: the font size, the options and place, then the location.
    mnuFontSize_Click(3);
    // The size step before this passes 3, which is no menu entry: it checks the stored size and
    // sets the tick without a layout. Configure then does the first layout.
    Configure();
    // Configure has brought RollsLocation into 0 to 5, so this call cannot reach the Hide branch
    // and close the strip during construction.
    mnuLocation_Click(RollsLocation);
    RollsWindowOpen = true;
    GameChanged = true;
}

// closeEvent unregisters too; this covers a strip destroyed along with its parent without being
// closed.
frmRolls::~frmRolls() {
    UnregisterForm();
}

frmRolls* frmRolls::Instance() {
    return OpenWindowOf<frmRolls>();
}

const QImage& frmRolls::Picture() const {
    return pic_->Image();
}

// Measuring in Form_Resize and drawing in Form_Paint both take the font from here, so the text
// fits the cells computed for it.
QFont frmRolls::StripFont() const {
    if ((RollsDisplayFlags & kRollsBold) != 0) {
        QFont f(QString::fromStdString(TableFontName));
        f.setPointSizeF(font_size_);
        f.setBold(true);
        return f;
    }
    return ArialFont(font_size_);
}

// Null when there is no table window or it has no central widget; callers test for that.
QWidget* frmRolls::TableClient() const {
    QMainWindow* t = TableWindow();
    return t ? t->centralWidget() : nullptr;
}

// Brings the menu ticks, place, size and location in line with the stored settings. The
// constructor calls it while the strip is still a window of its own.
void frmRolls::Configure() {
    RollsColor[0] &= 0xFFFFFF;
    mnuDisplayIndividualDice->setChecked((RollsDisplayFlags & kRollsDice) != 0);
    mnuDisplayDiceTotals->setChecked((RollsDisplayFlags & kRollsTotals) != 0);
    mnuShowDiceAsNumbers->setChecked((RollsDisplayFlags & kRollsNumbers) != 0);
    mnuFontBold->setChecked((RollsDisplayFlags & kRollsBold) != 0);
    mnuScrollWholeLines->setChecked(RollsScrollWholeLines);
    mnuScrollEachRoll->setChecked(!RollsScrollWholeLines);
    // The strip has no frame: its stored rectangle is its window's, kept on the screen
    // with at least 400 twips of it showing.
    const int tx = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15,
              ty = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    // Twips to pixels: a stored left of 3000 at 15 twips per pixel becomes 200.
    QRect r(Round(static_cast<double>(RollsWindowPlace.left) / tx),
            Round(static_cast<double>(RollsWindowPlace.top) / ty),
            Round(static_cast<double>(RollsWindowPlace.width) / tx),
            Round(static_cast<double>(RollsWindowPlace.height) / ty));
    // A stored width under 960 twips (64 pixels at 15 twips each) or a height that rounds below
    // one pixel counts as no usable size, and the current size is kept.
    if (RollsWindowPlace.width < 960 || r.height() < 1) r.setSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        const int keep = 400 / tx;
        // At 15 twips per pixel, keep is 26. For a strip 200 wide on a work area from 0 to 1919,
        // left may run from -174 to 1893.
        r.moveLeft(std::clamp(r.left(), work.left() - r.width() + keep, work.right() - keep));
        // The inner maximum keeps the upper bound from falling below the lower one when the strip
        // is taller than the work area, which std::clamp does not allow.
        r.moveTop(
            std::clamp(r.top(), work.top(), std::max(work.top(), work.bottom() - r.height())));
    }
    resize(r.size());
    if (isWindow())
        move(r.topLeft());
    else
        PlaceInTable(r.topLeft());
    // Called directly because Qt holds back the resize event of a hidden widget, and the docked
    // places below need the minimum sizes computed here.
    Form_Resize();
    // Hide leaves 6 in RollsLocation, so a strip opened again after that floats freely.
    if (RollsLocation < 0 || RollsLocation > 5) RollsLocation = 0;
    if (RollsWindowOpen) mnuLocation_Click(RollsLocation);
    // Its first place over the table's top, or one kept from a desktop of another scale,
    // may reach into the table's menu bar or lie over its title-bar buttons: the strip
    // moves clear of them. A kept place clear of them stays.
    if (RollsLocation == 0 && isWindow()) KeepClearOfTableBarItems(this);
}

// Index 0 is smaller, 1 normal, 2 larger; another value just applies the stored size. The tick
// compares with the table's FontSize, not with the last click: with FontSize 12, going from 10 to
// 11 still ticks Smaller.
void frmRolls::mnuFontSize_Click(int index) {
    const double old = font_size_;
    for (QAction* a : mnuFontSize) a->setChecked(false);
    if (RollsFontSize < 4 || RollsFontSize > 50) RollsFontSize = FontSize;
    if (index == 1) RollsFontSize = FontSize;
    if (index == 0 && RollsFontSize > 4) --RollsFontSize;
    if (index == 2 && RollsFontSize < 50) ++RollsFontSize;
    font_size_ = RollsFontSize;
    mnuFontSize[RollsFontSize < FontSize    ? 0U
                : RollsFontSize == FontSize ? 1U
                                            : 2U]
        ->setChecked(true);
    // The loading call skips the layout, as does a step that changes nothing, such as Smaller at
    // size 4.
    if (font_size_ != old && index <= 2) CheckMinMaxWindowSize();
}

void frmRolls::Direction(std::int32_t corner, std::int32_t direction) {
    RollsStartCorner = corner;
    RollsDirection = direction;
    CheckMinMaxWindowSize();
}

// The steps depend on one another: font height gives cell height, that goes into cell width, both
// give the minimum size, and the final strip size gives the grid that Form_Paint fills.
void frmRolls::Form_Resize() {
    const QFontMetrics fm(StripFont());
    // A font 16 high gives cells of 23; text drawn 3 below the top then leaves 4 beneath it.
    RollsCellHeight = fm.height() + 7;
    const std::int32_t ch = RollsCellHeight;
    RollsCellWidth = StripCellWidth(RollsDisplayFlags, ch, [&](const std::string& t) {
        return static_cast<std::int32_t>(fm.horizontalAdvance(QString::fromStdString(t)));
    });
    const auto [corner, dir] = StripOrientation(RollsStartCorner, RollsDirection);
    (void)corner;
    std::tie(RollsMinWidth, RollsMinHeight) = StripMinSize(dir, RollsCellWidth, ch, 0, 0);
    // Qt enlarges a smaller widget at once, which can re-enter this method through resizeEvent.
    // Width and height are therefore read after this line.
    setMinimumSize(RollsMinWidth, RollsMinHeight);
    // The picture at the screen's pixels; the strip's cells are laid out in its units.
    ratio_ = platform::ScreenPixelRatio(this);
    const QSize pixels = platform::ScreenPixelSize(size(), ratio_);
    pic_->Resize(pixels.width(), pixels.height());
    std::tie(RollsRows, RollsColumns) = StripGrid(dir, width(), height(), RollsCellWidth, ch);
    Form_Paint();
    CheckLocation();
}

// The layout goes first because it works out the minimum for the changed font, flags or direction;
// the strip is then enlarged if it falls short.
void frmRolls::CheckMinMaxWindowSize() {
    Form_Resize();
    if (width() < RollsMinWidth)
        resize(RollsMinWidth, std::max(height(), RollsMinHeight));
    else if (height() < RollsMinHeight)
        resize(width(), RollsMinHeight);
}

// Looks among the cells of the last painting; a record that was not drawn there gives an empty
// rectangle.
QRect frmRolls::CellOf(std::int64_t record) const {
    for (const StripCell& c : shown_)
        if (c.record == record) return QRect(c.x, c.y, RollsCellWidth, RollsCellHeight);
    return {};
}

// Rebuilds the picture from the end of the roll history and asks Qt for a repaint. Text and marks
// are drawn in strip units under a scaling transform, the dice afterwards in picture pixels.
void frmRolls::Form_Paint() {
    // Nothing is redrawn while HyperDrive is set, and a call arriving during a painting returns at
    // once, leaving shown_ and the picture to the one in progress.
    if (HyperDrive || drawing_) return;
    drawing_ = true;
    // Clears the flag on each way out, an exception included; a flag left set would stop further
    // paintings.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{drawing_};
    ++paints_;
    const std::int32_t ch = RollsCellHeight, cw = RollsCellWidth;
    const auto [corner, direction] = StripOrientation(RollsStartCorner, RollsDirection);
    std::vector<std::uint8_t> tail;
    // Reads no more rolls than the grid has cells, while n serves as the number of the newest
    // record.
    const std::int64_t n = ReadRollHistoryTail(
        RollHistoryPath, static_cast<std::int64_t>(RollsRows) * RollsColumns, tail);
    StripQuery q;
    q.corner = corner;
    q.direction = direction;
    q.rows = RollsRows;
    q.columns = RollsColumns;
    q.rolls = n;
    q.whole_lines = RollsScrollWholeLines;
    q.width = std::max(1, width());
    q.height = std::max(1, height());
    q.cw = cw;
    q.ch = ch;
    const StripPlan plan = PlanStrip(q);
    shown_.clear();

    QImage& img = pic_->Image();
    const std::int32_t back = RollsColor[0] & 0xFFFFFF;
    img.fill(VbColor(back));
    const std::int32_t c = ContrastTextColor(back);
    // About two thirds of the cell height, but at least 4 less than it: a height of 23 gives 15, a
    // height of 10 gives 6.
    std::int32_t s = std::min(Round(0.65 * ch), ch - 4);
    struct Dice {
        int x, y, a, b;
        std::int32_t body, pips;
    };
    // The dice are collected and drawn after the text painter has ended, since an image can have
    // one active painter at a time and the dice must not pass through its transform.
    std::vector<Dice> dice;
    const double k = ratio_;
    {
        QPainter p(&img);
        // Drawn in the strip's units, at the screen's pixels.
        p.setWorldTransform(QTransform::fromScale(k, k));
        QPolygon tri;
        for (const auto& [x, y] : plan.triangle) tri << QPoint(x, y);
        p.setPen(VbColor(c));
        p.setBrush(VbColor(c));
        p.drawPolygon(tri);
        const QFont font = StripFont();
        p.setFont(font);
        const QFontMetrics fm(font);
        const std::int32_t flags = RollsDisplayFlags;
        const bool show_dice = (flags & kRollsDice) != 0, totals = (flags & kRollsTotals) != 0;
        const bool numbers = (flags & kRollsNumbers) != 0;
        // The rounded die size DrawSmallDie will use.
        const int g = s >= 40 ? 2 : s >= 7 ? 1 : 0;
        // Rounds so that the later offsets match the drawn dice: 15 has g = 1 and becomes 4 + 3 *
        // 3 = 13; 40 has g = 2 and becomes 8 + 3 * 10 = 38.
        s = 4 * g + 3 * ((s - 4 * g) / 3);
        QFont underlined = font;
        underlined.setUnderline(true);
        bool under = false;
        auto text_at = [&](int left, int top, const QString& t, bool underline) {
            if (underline != under) {
                p.setFont(underline ? underlined : font);
                under = underline;
            }
            // Qt places text by its baseline, so the ascent is added to let callers give the top
            // of the line.
            p.drawText(left, top + fm.ascent(), t);
        };
        for (const StripCell& cell : plan.cells) {
            // Cells without a record stay blank and out of shown_, so CellOf does not find them.
            if (cell.record < 1) continue;
            shown_.push_back(cell);
            // The tail runs from the newest roll backwards: with 500 rolls, record 500 is at index
            // 0 and record 498 at index 2.
            const StripRoll r = ReadStripRoll(tail[static_cast<std::size_t>(n - cell.record)]);
            const int x = cell.x, y = cell.y;
            QColor text = VbColor(c);
            if (numbers && r.valid) text = VbColor(RollFileColors[0][r.combination()]);
            const std::int32_t role = StripMarkRole(r);
            if (role > 0) {
                const std::int32_t mark = RollsColor[role] & 0xFFFFFF;
                // Both corners are inside the filled area. A cell of 30 by 23 gets a mark of 28 by
                // 19, leaving one unit free at the sides and two at top and bottom.
                p.fillRect(QRect(QPoint(x + 1, y + 2), QPoint(x + cw - 2, y + ch - 3)),
                           VbColor(mark));
                // A mark of another colour than the background overrides the combination's colour
                // so the text stays readable; a mark in the background colour leaves it.
                if (mark != back) text = VbColor(ContrastTextColor(mark));
            }
            p.setPen(text);
            const bool u = StripUnderlined(r, flags);
            const bool star = r.valid && r.flag == 2;
            // Cells shown as text alone end here: "?" for an unreadable roll, the figures in
            // number mode, or "-" when neither dice nor totals are chosen. Past this branch the
            // roll is valid and at least one of the two is on.
            if (!r.valid || numbers || (!show_dice && !totals)) {
                const QString t = QString::fromStdString(!r.valid  ? "?"
                                                         : numbers ? StripCellText(r, flags)
                                                                   : "-");
                const int w = fm.horizontalAdvance(star && (show_dice || totals) ? t + "*" : t);
                const int left = Round(x + (cw - w) / 2.0);
                text_at(left, y + 3, t, u);
                if (star && (numbers || show_dice || totals))
                    text_at(left + fm.horizontalAdvance(t), y + 3, "*", false);
                continue;
            }
            int xd = 0;
            if (show_dice) {
                // Beside a total the dice start a tenth of the way into the cell; alone, the pair
                // is centred. With a cell width of 40 and dice of 13, it starts 7 in.
                xd = totals ? Round(x + 0.1 * cw) : Round(x + (cw - 2 * s) / 2.0);
                dice.push_back({xd, Round((ch - s) / 2.0 + y + 1), r.die1, r.die2,
                                RollFileColors[0][r.combination()],
                                RollFileColors[1][r.combination()]});
            }
            if (totals) {
                const QString t = QString::number(r.total);
                // Beside dice, the total is centred three spaces past them, so one-digit and
                // two-digit totals share a centre line.
                const double centre =
                    show_dice ? xd + 2 * s + fm.horizontalAdvance("   ") : x + cw / 2.0;
                const int left = Round(centre - fm.horizontalAdvance(t) / 2.0);
                text_at(left, y + 4, t, u);
                if (star) text_at(left + fm.horizontalAdvance(t), y + 4, "*", false);
            } else if (star) {
                // Without totals this point is reached with dice on, so xd holds their left edge.
                text_at(xd + 2 * s + 3, y + 4, "*", false);
            }
        }
    }
    // The dice are drawn pixel by pixel: on a scaled screen at its pixels, the size and
    // place of each scaled to them (each die's frame a pixel of the screen).
    const auto px = [k](int v) { return k == 1 ? v : Round(v * k); };
    // At a ratio of 1.5 a die of 13 becomes 20. The second die is placed from this scaled size
    // rather than from its own scaled position, so the gap does not vary with rounding.
    const std::int32_t sp = k == 1 ? s : std::max<std::int32_t>(1, px(s));
    if (sp < kKeptDieSizes) {
        QPainter p(&img);
        for (const Dice& d : dice) {
            // The images start one pixel before the die for its frame. That puts the second die at
            // sp + 1 from the first, just as in the branch for large dice.
            p.drawImage(px(d.x) - 1, px(d.y) - 1, SmallDieImage(d.a, sp, d.body, d.pips));
            p.drawImage(px(d.x) + sp, px(d.y) - 1, SmallDieImage(d.b, sp, d.body, d.pips));
        }
    } else {
        // Large dice draw a wider frame than their block: drawn in place.
        for (const Dice& d : dice) {
            std::int32_t size = sp;
            DrawSmallDie(*pic_, d.a, px(d.x), px(d.y), size, static_cast<platform::Colour>(d.body),
                         static_cast<platform::Colour>(d.pips));
            // Set again so that the second die starts from the same size even if the first call
            // changed the variable.
            size = sp;
            DrawSmallDie(*pic_, d.b, px(d.x) + sp + 1, px(d.y), size,
                         static_cast<platform::Colour>(d.body),
                         static_cast<platform::Colour>(d.pips));
        }
    }
    update();
}

void frmRolls::paintEvent(QPaintEvent*) {
    // On a screen of another pixel ratio (the strip moved there) the picture is made
    // again at its pixels, once the paint is done (the strip may move as it is laid out).
    if (platform::ScreenPixelRatio(this) != ratio_ && !relayout_asked_) {
        // Several paints may come before the queued call runs; the flag keeps it to one. With the
        // strip as its context, the call is dropped if the strip is destroyed first.
        relayout_asked_ = true;
        QTimer::singleShot(0, this, [this] {
            relayout_asked_ = false;
            Form_Resize();
        });
    }
    QPainter p(this);
    platform::DrawScreenPixelImage(p, pic_->Image(), ratio_);
}

void frmRolls::resizeEvent(QResizeEvent*) {
    Form_Resize();
}

// A wanted place goes before the actual one, so a position the strip holds only while the table
// window settles is not stored as its own.
QRect frmRolls::ScreenRect() const {
    return QRect(wanted_ ? *wanted_ : mapToGlobal(QPoint(0, 0)), size());
}

// Moves the strip at once if the table window stands settled. Otherwise the screen position is
// remembered and applied again as the table window moves, until settle_timer_ clears it.
void frmRolls::PlaceInTable(QPoint global) {
    QWidget* client = TableClient();
    if (client && StandsSettled(TableWindow())) {
        wanted_.reset();
        move(client->mapFromGlobal(global));
        return;
    }
    wanted_ = global;
    TakeWantedPlace();
}

void frmRolls::TakeWantedPlace() {
    QWidget* client = TableClient();
    // A wanted place has meaning only for a child of the client area; a strip that floats or has
    // another parent drops it.
    if (!wanted_ || isWindow() || !client || parentWidget() != client) {
        wanted_.reset();
        return;
    }
    // The wanted place is kept after the move, because the client area may shift again and the
    // same screen point then maps to other client coordinates.
    move(client->mapFromGlobal(*wanted_));
    if (StandsSettled(TableWindow())) settle_timer_.start();
}

// Switches between floating (0), free inside the table window (1), docked (2 to 5) and closed (6).
// Without a table window the choice is stored but the strip stays where it is.
void frmRolls::mnuLocation_Click(int index) {
    QMainWindow* table = TableWindow();
    QWidget* client = TableClient();
    RollsLocation = index;
    if (index >= 0 && index < 6) mnuLocation[static_cast<std::size_t>(index)]->setChecked(true);
    if (index == 6) {
        close();
        return;
    }
    if (!table || !client) return;
    // Taken before wanted_ is cleared and before setParent, which changes what the strip's
    // coordinates refer to. Visibility is noted as well, because setParent hides the widget.
    const QRect screen = ScreenRect();
    const bool shown = isVisible();
    if (index != 1) wanted_.reset();
    if (index == 0) {
        if (!isWindow()) {
            setParent(table, Qt::Tool | Qt::FramelessWindowHint);
            move(screen.topLeft());
            if (shown) show();
        }
        return;
    }
    if (isWindow()) {
        setParent(client);
        // The client area's own moves are needed by TakeWantedPlace. Installing the filter again
        // on a later switch does not make it run twice.
        client->installEventFilter(this);
        if (index == 1) PlaceInTable(screen.topLeft());
        if (shown) show();
    }
    // Docked strips span the client area along one side and take the minimum size across it: in a
    // client 1000 wide, a minimum width of 60 puts the right-hand strip at x = 940.
    const int w = client->width(), h = client->height();
    switch (index) {
        case 1:
            CheckLocation();
            Form_Deactivate();
            break;
        case 2:
            setGeometry(0, 0, RollsMinWidth, h);
            break;
        case 3:
            setGeometry(w - RollsMinWidth, 0, RollsMinWidth, h);
            break;
        case 4:
            setGeometry(0, 0, w, RollsMinHeight);
            break;
        default:
            setGeometry(0, h - RollsMinHeight, w, RollsMinHeight);
            break;
    }
}

// Keeps a strip inside the client area, first its size and then its position. Floating strips are
// left alone.
void frmRolls::CheckLocation() {
    if (RollsLocation < 1 || isWindow()) return;
    QWidget* client = parentWidget();
    // A table window not laid out yet has no client area to keep inside: its first
    // resize checks again.
    if (!client || !client->isVisible()) return;
    const QRect before = geometry();
    int w = before.width(), h = before.height();
    if (client->width() < w) w = client->width();
    if (client->height() < h) h = client->height();
    // Applied only on a difference, because resizing leads through Form_Resize back to this
    // method; the repeated call then has nothing left to change.
    if (w != before.width() || h != before.height()) resize(w, h);
    // For example, a strip 200 wide at x = 700 in a client 800 wide reaches to 900 and is moved to
    // 600. The tests for locations 3 and 5 keep those strips on their edge when the client grows.
    int x = before.x(), y = before.y();
    // Past the right or bottom edge lies flush with it; past the left or top comes to 0.
    if (before.right() + 1 > client->width() || RollsLocation == 3)
        x = client->width() - w;
    else if (x < 0)
        x = 0;
    if (before.bottom() + 1 > client->height() || RollsLocation == 5)
        y = client->height() - h;
    else if (y < 0)
        y = 0;
    if (x != before.x() || y != before.y()) move(x, y);
}

void frmRolls::mousePressEvent(QMouseEvent* event) {
    if (RunGuard(false)) return;
    if (event->button() == Qt::RightButton) {
        ShowMenu(event->globalPosition().toPoint());
        return;
    }
    // Docked strips cannot be dragged, though the menu above opens at every location.
    if (event->button() != Qt::LeftButton || RollsLocation > 1) return;
    wanted_.reset();  // the user moves it from where it shows
    const QPoint at = event->position().toPoint();
    // Bit 1 means the right edge and bit 2 the bottom, within 5 pixels; both together mean the
    // corner, and 0 moves the strip. At a width of 200, x = 195 and beyond sets bit 1.
    drag_edges_ = (at.x() >= width() - 5 ? 1 : 0) | (at.y() >= height() - 5 ? 2 : 0);
    // If the window system takes over the move, dragging_ stays false and the handlers below do
    // nothing for it; changeEvent stores the new place when the strip loses activation.
    if (drag_edges_ == 0 && isWindow() && windowHandle() && windowHandle()->startSystemMove())
        return;
    setCursor(drag_edges_ ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
    dragging_ = true;
    // Screen coordinates are used because the strip's own shift as it moves. Each step is computed
    // from the starting geometry, so rounding and limits do not add up.
    drag_from_ = event->globalPosition().toPoint();
    drag_geometry_ = geometry();
}

void frmRolls::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        const QPoint at = event->position().toPoint();
        const bool edge = RollsLocation <= 1 && (at.x() >= width() - 5 || at.y() >= height() - 5);
        setCursor(edge ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
        return;
    }
    const QPoint d = event->globalPosition().toPoint() - drag_from_;
    if (drag_edges_ == 0) {
        move(drag_geometry_.topLeft() + d);
    } else {
        // The top-left corner stays put, and a drag on one edge ignores movement in the other
        // direction.
        resize(std::max(RollsMinWidth, drag_geometry_.width() + ((drag_edges_ & 1) ? d.x() : 0)),
               std::max(RollsMinHeight, drag_geometry_.height() + ((drag_edges_ & 2) ? d.y() : 0)));
    }
}

// During the drag the strip may leave the client area; it is brought back first, so that the
// corrected place is the one stored.
void frmRolls::mouseReleaseEvent(QMouseEvent*) {
    if (!dragging_) return;
    dragging_ = false;
    CheckLocation();
    setCursor(Qt::ArrowCursor);
    // A strip in the game window is never activated: its place is kept as it moves.
    Form_Deactivate();
}

// Ticks are set from the stored values at each opening, because mnuLocation_Click ticks the new
// location without clearing the former one and Qt toggles clicked entries by itself.
void frmRolls::ShowMenu(QPoint global) {
    for (int i = 0; i < 6; ++i)
        mnuLocation[static_cast<std::size_t>(i)]->setChecked(i == RollsLocation);
    for (int i = 0; i < 8; ++i)
        mnuDirection[static_cast<std::size_t>(i)]->setChecked(
            kPairs[i].corner == RollsStartCorner && kPairs[i].direction == RollsDirection);
    mnuDisplay->popup(global);
}

// The key names in the font menu are just text after a tab, so the keys are handled here, and only
// with Ctrl as the sole modifier.
void frmRolls::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::ControlModifier) return;
    switch (event->key()) {
        case Qt::Key_Minus:
            mnuFontSize_Click(0);
            break;
        case Qt::Key_0:
            mnuFontSize_Click(1);
            break;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            mnuFontSize_Click(2);
            break;
        default:
            break;
    }
}

// The dialog answers through shared variables: MsgResult becomes 1 when a file was chosen, with
// its path in FileChosenPath. MsgResult is cleared first so that an earlier answer is not taken
// for this one.
void frmRolls::SaveAs() {
    FileKind = "Roll file";
    MsgResult = 0;
    Windows().FileDialog("Save as dice roll file", "Save as dice roll file",
                         {"Roll files (*.rol)", LanguageText(UiLanguage, 138) + " (*.*)"}, 210);
    if (MsgResult != 1) return;
    std::string error;
    switch (SaveRollHistoryAs(RollHistoryPath, FileChosenPath, error)) {
        case RollHistoryCopy::kSaved:
            // Saved over the dice roll file in use: play-back and recording go on in the
            // new file.
            ReopenReplacedDiceRollFile();
            return;
        case RollHistoryCopy::kSameFile:
            MsgText =
                "The roll history is the file being written, so it cannot be saved over itself. "
                "Please choose another file name.";
            break;
        case RollHistoryCopy::kFailed:
            MsgText = "The roll history could not be saved as " + FileChosenPath + ":\n" + error;
            break;
    }
    MsgTitle = "Save as roll file";
    MsgHelpId = help::kPrinting;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconAlert;
    ShowMessage(1, this);
}

// Stores the strip's place on the screen in twips: 200 pixels at 15 twips each become 3000, which
// Configure turns back into 200. Besides loss of activation, it runs after a drag, on a switch to
// location 1 and on closing.
void frmRolls::Form_Deactivate() {
    const QRect r = ScreenRect();
    const int tx = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15,
              ty = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    const auto top = static_cast<float>(r.top() * ty), left = static_cast<float>(r.left() * tx),
               h = static_cast<float>(r.height() * ty), w = static_cast<float>(r.width() * tx);
    // The game is marked as changed only if the place differs. Exact comparison works because an
    // unmoved strip gives the same products again.
    if (top != RollsWindowPlace.top || left != RollsWindowPlace.left ||
        h != RollsWindowPlace.height || w != RollsWindowPlace.width)
        GameChanged = true;
    RollsWindowPlace.top = top;
    RollsWindowPlace.left = left;
    RollsWindowPlace.height = h;
    RollsWindowPlace.width = w;
    // Docked in the table window, the strip is the table's however it was shown.
    RollsWindowOwned = ShownOwned(this) || !isWindow();
}

void frmRolls::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Form_Deactivate();
}

bool frmRolls::eventFilter(QObject* watched, QEvent* event) {
    // Restarting the timer at each resize puts the check off until the resizing pauses.
    if (watched == TableWindow() && event->type() == QEvent::Resize) check_timer_.start();
    // The table window placed, framed or laid out: the client area moved on the screen.
    const QEvent::Type type = event->type();
    // While a place is wanted, these events move the strip again and, if the table stands settled,
    // restart the 300 ms wait. The event itself is passed on, not consumed.
    if (wanted_ && (watched == TableWindow() || watched == TableClient()) &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
        TakeWantedPlace();
    return QWidget::eventFilter(watched, event);
}

// The place is stored while the strip still has its geometry and parent. Unregistering here keeps
// the strip from being found between closing and its later deletion.
void frmRolls::closeEvent(QCloseEvent* event) {
    Form_Deactivate();
    RollsWindowOpen = false;
    GameChanged = true;
    UnregisterForm();
    event->accept();
}

}  // namespace marlowen
