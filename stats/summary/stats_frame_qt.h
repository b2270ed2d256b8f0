#pragma once
// The frame every multi-instance statistics window shares (Summary, Hands, Bet Results,
// Bet Trends, and the roll, bankroll, checkstack and bet possibilities windows): the
// instance number, the cascade of new windows, owned or free, the menus New, Print and
// Help, the player list with its label, the period selector, the scroll bars, and a
// Form_Load that runs again on an open window. A window subclasses StatsWindowFrame with
// the module variables of its kind and overrides Repaint (its painter, which
// RefreshStatisticsWindows runs after every change of the figures), LayOut and the
// hooks it needs.
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/window_state.h"
#include "ui/forms_qt.h"

class QAction;
class QPainter;
class QLabel;
class QListWidget;
class QRegion;
class QScrollBar;

namespace marlowen {

namespace platform {
class Printer;
}

// A kind of window: its name and what it keeps of the window of the kind that lost the
// focus last (its StatsWindowState, and its players and period where it has them).
struct StatsWindowKind {
    const char* form = "";        // the window's name, "frmSummary"
    std::int32_t help_topic = 0;  // the help page of the Help menu and the print question
    StatsWindowState* state = nullptr;
    std::int32_t* seats = nullptr;   // a bit set (2^seat), or one seat (single_seat); nullptr: none
    std::int32_t* period = nullptr;  // a statistics period; nullptr: no period selector
    bool single_seat = false;        // one seat in place of a bit set
    bool player_list = true;         // lblPlayer and lstPlayer
    // hsb and vsb, with the layout size and the scroll positions kept in the state; a kind
    // without them keeps no layout size (and scrolls, if at all, with a bar of its own)
    bool scroll_bars = true;
    bool owned_when_shown = false;  // the owned flag is stored only when not minimised
};

// The period selector: blue with white text, white with black text while its list is
// open.
class PeriodComboBox final : public QComboBox {
  public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;
};

// What a painter draws into a figure picture at a paint: fills, lines and texts in the
// order given, kept until the picture is shown (FigurePicture::Present), which draws
// them. The names follow QPainter's, so a painter reads as one drawing on a QPainter.
class FigureCanvas {
  public:
    QSize size() const { return size_; }
    const QFont& font() const { return font_; }
    // The painter the texts are measured with (the picture's font).
    const QPainter& Measure() const { return *measure_; }
    void setPen(const QColor& colour) { pen_ = colour.rgb(); }
    void fillRect(const QRect& area, const QColor& colour);
    void fillRect(const QRectF& area, const QColor& colour);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawLine(const QPointF& from, const QPointF& to);
    // `text` in the pen's colour with the left end of its baseline at `baseline`, as
    // platform::DrawLaidOutText draws it.
    void DrawText(const QPointF& baseline, const QString& text);

  private:
    friend class FigurePicture;
    enum class Kind : std::uint8_t { kFill, kFillF, kLine, kLineF, kText };
    struct Op {
        Kind kind = Kind::kFill;
        QRgb colour = 0;
        QPointF a, b;  // a fill's corners, a line's ends, a text's baseline
        QString text;
        QRect bounds;  // every pixel the op may touch
        bool operator==(const Op& o) const {
            return kind == o.kind && colour == o.colour && a == o.a && b == o.b && text == o.text;
        }
    };
    void Add(Kind kind, QRgb colour, const QPointF& a, const QPointF& b, const QRect& bounds);
    QSize size_;
    QFont font_;
    QRgb pen_ = 0;
    QPainter* measure_ = nullptr;
    int text_pad_ = 0, ascent_ = 0, descent_ = 0;
    std::vector<Op> ops_;
};

// A figure picture: a back buffer the painter draws into through a FigureCanvas, then
// shown at once. The buffer keeps its drawing until the next paint, so uncovering the
// window redraws nothing. A paint with the size, background and font of the one before
// and the same kinds of drawing in the same order draws again only where a fill, line or
// text differs (each such area filled first, then every drawing that reaches into it,
// in order, clipped to it: the pixels a whole drawing gives), and repaints only there;
// any other paint draws the whole picture and repaints the rows whose pixels changed.
class FigurePicture : public QWidget {
  public:
    explicit FigurePicture(QWidget* parent);
    ~FigurePicture() override;
    // The canvas at the widget's size on `background` (RGB value), texts in `font`.
    FigureCanvas& Begin(std::int32_t background, const QFont& font);
    // Draws what the canvas holds and shows it, but where `keep_out` (a sibling over the
    // picture that repaints itself) covers it.
    void Present(const QRect& keep_out = QRect());
    const QImage& Image() const { return image_; }
    // A text the picture shows and the room it takes: its advance across and its line
    // from ascent to descent, in the picture's coordinates.
    struct ShownText {
        QString text;
        QRectF rect;
    };
    // The texts of the drawing the picture shows, in the order drawn.
    std::vector<ShownText> Texts() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Draws what the canvas holds; with `area`, the drawings that reach into it, clipped
    // to it.
    void Replay(QPainter& p, const QRegion* area, double ratio) const;
    // The picture drawn last, at the screen's pixels: what the widget shows after Present
    // (marked with the ratio it was drawn at).
    QImage image_;
    QImage shown_;  // the one before it, drawn over by a whole drawing
    FigureCanvas canvas_;
    std::vector<FigureCanvas::Op> drawn_;  // what image_ holds, for the next paint
    QRgb background_ = 0, drawn_background_ = 0;
    double ratio_ = 1, drawn_ratio_ = 1;  // the screen's pixels per unit of the widget
    QSize drawn_size_;                    // image_'s size in the widget's units
    QFont drawn_font_;
    bool measured_ = false;  // the canvas's font measured
    QImage measure_image_{1, 1, QImage::Format_RGB32};
    std::unique_ptr<QPainter> measure_;
};

// Prints `text` centred in the cell from `left`, `width` pixels wide, on row `row` of
// `cell_height` pixels, in `rgb`: each free space rounded to a whole pixel and halved
// with the remainder dropped.
void DrawCellText(FigureCanvas& canvas, const std::string& text, std::int32_t rgb, double left,
                  double width, int row, int cell_height);

// The statistics period a row of a period selector stands for: FillHandSessionSelector
// lists the periods in their order, so a row is its period (-1, no row, is none).
inline std::int32_t PeriodOfRow(int row) {
    return row;
}
inline int RowOfPeriod(std::int32_t period) {
    return period;
}

// Fills a period selector with the five period names in the interface language (none for
// a language without them); the selection is left to the window.
void FillHandSessionSelector(QComboBox* cmbHand);

class StatsWindowFrame : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    StatsWindowFrame(const StatsWindowKind& kind, QWidget* owner);
    ~StatsWindowFrame() override;

    QString FormName() const override { return QString::fromLatin1(kind_.form); }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }
    void RefreshMember() override { Repaint(); }

    // The window's public variables: its players (a bit set, or one seat for a
    // single-seat kind), its instance number (0 until the first load ran), and the grid
    // cell size its layout sets for its painter.
    std::int32_t Player = 0;
    std::int32_t FormNum = 0;
    std::int32_t CellWidth = 0;
    std::int32_t CellHeight = 0;

    // Runs the window's set-up; at the first load also its place, players, period,
    // layout size and scroll positions from the module variables.
    void Form_Load();
    // Stores the window's place, players, period, layout size and scroll positions in
    // the module variables of its kind.
    void Form_Deactivate();
    void mnuNew_Click();
    void mnuHelp_Click();
    void mnuPrint_Click();
    void lstPlayer_MouseUp();
    void lblPlayer_DblClick();
    void SetSelectedPlayersLabel();
    // A player moved from seat a to seat b (or back): the window follows the player.
    void ExchangeSeats(std::int32_t a, std::int32_t b);
    // The period the window shows.
    std::int32_t Period() const { return PeriodIndex; }
    // The period chosen in the period selector (-1 with none chosen).
    std::int32_t SelectedPeriod() const { return PeriodOfRow(cmbHand->currentIndex()); }
    const StatsWindowKind& Kind() const { return kind_; }
    // The seats the window shows: the rows of its list that are selected, in list order.
    std::vector<std::int32_t> SelectedSeats() const;

    // The frame's controls (nullptr where the kind has none).
    QWidget* client = nullptr;
    QLabel* lblPlayer = nullptr;
    QListWidget* lstPlayer = nullptr;
    PeriodComboBox* cmbHand = nullptr;
    QScrollBar* hsb = nullptr;
    QScrollBar* vsb = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuHelp = nullptr;

  protected:
    // --- what each window adds
    // Sets every caption in the interface language, the window's own caption first (the
    // frame appends the instance number); the period names are already in cmbHand.
    virtual void SetLanguageCaptions() = 0;
    // The window's colours; the frame's default: the background TableColor(46).
    virtual void SetColours();
    // Further steps of the first load, after the module variables were taken.
    virtual void FirstLoad() {}
    // Further steps of every load, after the player list and the period were selected.
    virtual void LoadSteps() {}
    // Further values Form_Deactivate stores.
    virtual void StoreState() {}
    // The painter.
    virtual void Repaint() = 0;
    // Lays the window out at its present size; `keep_size` keeps LayoutWidth and
    // LayoutHeight (a load or a restore from minimised) instead of measuring.
    virtual void LayOut(bool keep_size) { (void)keep_size; }
    // The site under which a failed layout records its error ("Summary Form_Resize").
    virtual const char* ResizeSite() const { return "Form_Resize"; }
    // The printout's body after the shared head; the frame asks, begins, ends and
    // handles a failure.
    virtual void PrintBody(platform::Printer& printer) { (void)printer; }
    virtual std::string PrintTitle() const { return "Marlowen"; }
    // The label texts: the catalogue's in the interface language, or fixed English.
    virtual bool EnglishPlayerLabel() const { return false; }
    // Told how many rows are selected after the label changed (the players' heading).
    virtual void PlayersSelected(int selected) { (void)selected; }
    // cmbHand_Click after the recolouring: the default repaints unless suspended.
    virtual void PeriodClicked();
    // A scroll bar moved (by the user or by code).
    virtual void ScrollChanged(bool vertical) { (void)vertical; }

    void Form_Resize();
    void cmbHand_Click();
    void SetPeriodColours(bool open);
    // Sets a scroll bar's value without running its change handler.
    static void SetScrollValue(QScrollBar* bar, int value);
    // The area a layout fills: a plain resize takes the visible client area; `keep_size`
    // (a load, a restore) and a resize the user makes with Ctrl held keep
    // LayoutWidth/Height.
    void TakeLayoutArea(bool keep_size);
    // Whether the layout under way follows a resize the user is making with Ctrl held:
    // one the window system reports of the shown window. The program's own resizes (the
    // showing, the placing, a relayout) lay the window out alike with Ctrl held or not.
    bool UserResizeWithCtrl() const;
    // The scroll positions kept within the part of the layout the client area leaves out:
    // a window grown to hold the whole layout shows it unscrolled, with no bar.
    void LimitScrollToLayout();
    // The largest size from 17 points down, in half points, at which `font_of`'s line is
    // at most `height` high and `caption` at most `width` wide (1 point at the least).
    static double LargestFittingPoints(QFont (*font_of)(double), double height, double width,
                                       const char* caption);
    // "Arial" at `points`, measured at 96 DPI (1 pixel at the least), plain or bold.
    static QFont FrameFont(double points);
    static QFont FrameBoldFont(double points);
    // Rounds halves to the even neighbour, as the layout's measures do.
    static int EvenPixels(double v);
    // The number a caption begins with: blanks, a sign, digits and one decimal point; 0
    // when it begins with none.
    static double CaptionLeadingNumber(const std::string& text);
    // Draws on the client area, over its background and under its controls (the client
    // fills its own background, so anything the form paints there is hidden); the
    // default draws nothing.
    virtual void PaintClient(QPainter& p) const { (void)p; }
    // The groove that joins the player label to the period selector (none when they
    // touch), drawn on the client area.
    void PaintPlayerGroove(QPainter& p) const;
    // A groove at the height of the player label's middle from client x `x1` to `x2`
    // (none when x2 < x1), drawn on the client area.
    void PaintGroove(QPainter& p, int x1, int x2) const;

    bool LayoutSuspended = true;
    std::int32_t PeriodIndex = 2;
    std::int32_t LayoutWidth = 0;
    std::int32_t LayoutHeight = 0;
    QString base_caption_;

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildFrame();
    void FirstLoadFromKind();
    void FillPlayerList();
    void Form_Unload();
    // The windows of this kind loaded now, this one left out.
    std::vector<StatsWindowFrame*> Siblings() const;

    StatsWindowKind kind_;
    bool unloaded_ = false;
    bool user_resize_ = false;  // the window system's resize of the window is under way
};

// Every open statistics window (and every window that repaints with them) repainted
// now, then the seat status boxes unless Hyper-Drive runs.
void PaintStatisticsWindows();
// Whether PaintStatisticsWindows is under way: the seat boxes it redraws last need not
// repaint what it has just painted.
bool StatisticsPaintUnderway();
// RefreshStatisticsWindows as the program answers it: during Hyper-Drive at most every
// 50 ms, and after a paint of c ms not again before 8c ms have passed (the paints take at
// most a ninth of the run), the last change painted once the run stops or pauses;
// otherwise at once.
void RefreshStatisticsWindowsThrottled();
// Paints now what the throttle held back, if anything: the windows, and the seat status
// boxes once Hyper-Drive has stopped unless they were drawn since it changed them.
void FlushStatisticsPaint();
// The seat status boxes were drawn with the figures as they stand (their drawing tells).
void NoteStatusBoxesDrawn();
// The open frame windows named `form`, in load order.
std::vector<StatsWindowFrame*> OpenStatsWindows(const QString& form);
// Whether the window named `form` is a statistics window the game file reopens by count.
bool IsStatisticsForm(const std::string& form);

}  // namespace marlowen
