/*
 * Shows one seat's bankroll over the latest 525 rolls as a graph, with figures, two movable
 * reference lines, a moving average and printing. The settings of a window live in its member g:
 * FirstLoad fills it from the stored options, menu commands and mouse or key handlers change it,
 * and StoreState writes it back. New rolls enter through ShowBankrollGraph, which draws one
 * segment, the whole graph, or a batch of rolls held back since the last paint. Range changes go
 * through ResetBankrollGraph, which adjusts the range, then loads labels and figures, then draws.
 * Drawing waits until LayOut has placed the controls, because PlaceControls sets the pixel factors
 * in g.
 */
#include "stats/bankroll/frmBankroll.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/numbers.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "online/state.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "stats/bankroll/average.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/graph_canvas_qt.h"
#include "stats/bankroll/state.h"
#include "stats/bankroll/throttle_bar_qt.h"
#include "table/draw/state.h"
#include "table/geometry/colours.h"
#include "table/sprites/state.h"
#include "ui/frmColorPal.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::Colour;
using form_helpers::Q;
using form_helpers::SetBackFore;

// Describes this window to the frame it is built on. The form name given here must match the one
// OpenWindows asks for, and the state pointer leads to one global that the bankroll windows share.
StatsWindowKind BankrollKind() {
    StatsWindowKind k;
    k.form = "frmBankroll";
    k.help_topic = help::kBankroll;
    k.state = &BankrollWindows;
    // The seat is the graph's own (g.ShownSeat), chosen in cmbPlayer.
    k.player_list = false;
    return k;
}

// The window's font, Arial bold, at `points`.
QFont BankrollFont(double points) {
    QFont font("Arial");
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

// Changes the text colour alone and leaves the rest of the palette as it was, where SetBackFore
// sets background and text together.
void SetFore(QWidget* w, std::int32_t fore) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Colour(fore));
    w->setPalette(pal);
}

// Rounds to the nearest whole pixel, halves away from zero: 15.5 gives 16, where a plain cast
// would give 15 and could clip a line of text.
int Whole(double v) {
    return static_cast<int>(std::lround(v));
}

// The captions of the languages: English and Spanish set everything, the others part.
struct BankrollTexts {
    // The table's rows are filled by position, so a field added or moved here has to be added or
    // moved in each row too. The underscore in new_ is there because new is a keyword.
    const char *caption, *new_, *print, *auto_print, *print_now, *options, *help;
};
// Indexed by UiLanguage, 0 to 5: English, Spanish, German, French, Turkish, Italian. Accented
// letters are UTF-8 bytes written as hex escapes. An escape takes in each hex digit that follows
// it, so a literal is cut in two where the next letter is one of a to f, as in "Se\xC3\xA7"
// "enekleri"; joining the halves would change the character.
constexpr BankrollTexts kBankrollTexts[6] = {
    {"Bankroll", "&New", "&Print", "&Auto-print", "&Print now", "&Options", "&Help"},
    {"Financiar", "&Nuevo", "&Imprimir", "&Impresi\xC3\xB3n autom\xC3\xA1tica", "I&mprimir ahora",
     "&Opciones", "&Ayuda"},
    {"Bankroll", "&Neu", "&Drucken", "&Auto-Druck", "&Jetzt drucken", "&Optionen", "&Hilfe"},
    {"Bankroll", "&Nouveau", "&Imprimer", "&Impression automatique", "I&mprimez maintenant",
     "&Options", "&Aide"},
    {"Eller", "&Yeni", "&Baski", "&Otomatik baski", "&Simdi yazdir",
     "&Se\xC3\xA7"
     "enekleri",
     "&Yardim"},
    {"Bankroll", "&Nuovo", "&Stampare", "&Auto-print", "&Print now", "&Opzioni", "&Help"},
};

}  // namespace

// --- RollBox

RollBox::RollBox(QWidget* parent) : QWidget(parent) {
    // Focus comes by Tab and by click. Without it keyPressEvent would get no arrow keys and the
    // box could not step its reference line.
    setFocusPolicy(Qt::StrongFocus);
    back_ = Qt::white;
    fore_ = Qt::black;
}

void RollBox::SetText(const QString& text) {
    text_ = text;
    update();
}

// Takes the program's integer colours and keeps them converted for paintEvent. update() only asks
// for a repaint, so setting colours and text together costs one paint.
void RollBox::SetColours(std::int32_t back, std::int32_t fore) {
    back_ = Colour(back);
    fore_ = Colour(fore);
    update();
}

// Paints background, then centred text, then a dotted frame while the box has the focus. A one
// pixel outline is drawn on its right and bottom coordinates, so the frame is shrunk by one: in a
// box 100 wide it runs from 0 to 99 and not to 100, which lies outside the widget.
void RollBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    p.setPen(fore_);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text_);
    if (hasFocus()) {
        p.setPen(QPen(fore_, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Left and right go to on_key as 37 and 39 and stop here. Other keys, or arrows when no on_key is
// set, go to the base class so that Tab and shortcuts still work.
void RollBox::keyPressEvent(QKeyEvent* event) {
    if (on_key && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        on_key(event->key() == Qt::Key_Left ? 37 : 39);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The focus is taken first, so that the arrow keys can go on from the place just clicked.
void RollBox::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (on_press) on_press(static_cast<int>(event->position().x()));
}

// --- the window

frmBankroll::frmBankroll(QWidget* owner) : StatsWindowFrame(BankrollKind(), owner) {
    // Menus and controls come before Form_Load, because FirstLoad, LoadSteps and the layout use
    // these widgets by pointer.
    BuildMenus();
    BuildControls();
    // The design size, for a place never stored.
    resize(786, 590);
    Form_Load();
    RegisterForm();
}

// The cast holds as long as the windows listed under this form name are frmBankroll objects. Do
// not reuse the name for another window class.
std::vector<frmBankroll*> frmBankroll::OpenWindows() {
    std::vector<frmBankroll*> out;
    for (StatsWindowFrame* w : OpenStatsWindows("frmBankroll"))
        out.push_back(static_cast<frmBankroll*>(w));
    return out;
}

// Builds the menus with English texts, which SetLanguageCaptions replaces later. Print and Options
// are both inserted before Help, which gives the order Print, Options, Help.
void frmBankroll::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The graph's printing is a menu of its own (auto-print and the pages of graphs) in
    // place of the frame's single printout.
    StatsWindowFrame::mnuPrint->setVisible(false);
    // This member hides the frame's member of the same name, which is why the line above reaches
    // the other one through StatsWindowFrame.
    mnuPrint = new QMenu("&Print", this);
    bar->insertMenu(mnuHelp, mnuPrint);
    connect(mnuPrint, &QMenu::aboutToShow, this, [] { RunGuard(true); });
    mnuAutoPrint = mnuPrint->addAction("&Auto-print", this, [this] { mnuAutoPrint_Click(); });
    mnuAutoPrint->setCheckable(true);
    mnuPrintNow = mnuPrint->addAction("Print &now", this, [this] { mnuPrintNow_Click(); });
    mnuOptions = new QMenu("&Options", this);
    bar->insertMenu(mnuHelp, mnuOptions);
    mnuGraphPlots = mnuOptions->addMenu("Graph &plot");
    const char* plots[2] = {"Page", "Scroll"};
    for (int i = 0; i < 2; ++i) {
        // An item's index is the value its click handler puts into g. Ticks are not grouped by Qt:
        // TickMenus sets them after a choice, so that one item of the set is ticked.
        mnuGraphPlotType[i] =
            mnuGraphPlots->addAction(plots[i], this, [this, i] { mnuGraphPlotType_Click(i); });
        mnuGraphPlotType[i]->setCheckable(true);
    }
    mnuGraphPlots->addSeparator();
    // The index is the thickness itself, which is why 0 and 4 are blank. mnuPlotThickness[0] and
    // [4] get no action here, so loops over this array must go through 1, 2, 3 and 5.
    const char* widths[6] = {"", "&Fine", "&Medium", "&Wide", "", "&Extra wide"};
    for (int i : {1, 2, 3, 5}) {
        mnuPlotThickness[i] =
            mnuGraphPlots->addAction(widths[i], this, [this, i] { mnuPlotThickness_Click(i); });
        mnuPlotThickness[i]->setCheckable(true);
    }
    mnuGraphAdjustments = mnuOptions->addMenu("Graph &adjustments");
    const char* adjust[4] = {"&Manual", "Auto-&shift ", "Auto-shift with &expanding scale",
                             "Auto-shift with s&nap-back scale"};
    for (int i = 0; i < 4; ++i) {
        mnuGraphAdjustType[i] = mnuGraphAdjustments->addAction(
            adjust[i], this, [this, i] { mnuGraphAdjustType_Click(i); });
        mnuGraphAdjustType[i]->setCheckable(true);
    }
    mnuSetGraphStyle = mnuOptions->addMenu("Graph &style");
    const char* styles[3] = {"&Plain", "&Striped", "S&olid"};
    for (int i = 0; i < 3; ++i) {
        mnuGraphStyle[i] =
            mnuSetGraphStyle->addAction(styles[i], this, [this, i] { mnuGraphStyle_Click(i); });
        mnuGraphStyle[i]->setCheckable(true);
    }
    mnuSetGraphColor = mnuOptions->addMenu("Graph &color");
    // Entries 0 to 9 pick a scheme from kGraphColourSchemes by the same index, so the order here
    // must follow that table. Entry 10 opens the colour editor and stands apart behind a
    // separator.
    const char* colours[11] = {"&Black",
                               "&Cyan",
                               "&White",
                               "&Red",
                               "&Green",
                               "&Yellow",
                               "Bl&ue",
                               "Gr&ay",
                               "&Tan",
                               "Br&own",
                               "C&ustom colors ..."};
    for (int i = 0; i < 11; ++i) {
        if (i == 10) mnuSetGraphColor->addSeparator();
        mnuSetColor[i] =
            mnuSetGraphColor->addAction(colours[i], this, [this, i] { mnuSetColor_Click(i); });
    }
    mnuOptions->addSeparator();
    mnuDisplayGridLines =
        mnuOptions->addAction("Display &grid lines", this, [this] { mnuDisplayGridLines_Click(); });
    mnuDisplayRefLines = mnuOptions->addAction("Display &reference lines", this,
                                               [this] { mnuDisplayRefLines_Click(); });
    mnuDisplayAverage = mnuOptions->addAction("Display &moving average", this,
                                              [this] { mnuDisplayAverage_Click(); });
    for (QAction* a : {mnuDisplayGridLines, mnuDisplayRefLines, mnuDisplayAverage})
        a->setCheckable(true);
    mnuSetAverage =
        mnuOptions->addAction("Set m&oving average ...", this, [this] { mnuSetAverage_Click(); });
    mnuOptions->addSeparator();
    mnuSetTimeDelay =
        mnuOptions->addAction("Set auto-roll time delay ...", this, [] { AskAutoRollDelay(); });
    mnuSetAutoStop = mnuOptions->addAction("Set auto-stop ...", this, [] { AskAutoStop(); });
    mnuShowLoggedMessages = mnuOptions->addAction("Show a&uto-bet messages", this,
                                                  [this] { mnuShowLoggedMessages_Click(); });
    mnuShowLoggedMessages->setCheckable(true);
}

// Creates the widgets without giving them a place; PlaceControls does that. Most are children of
// the surface, but the captions and figures of the two panels belong to picRolls and picBankroll,
// so their positions count from the panel's corner.
void frmBankroll::BuildControls() {
    surface = new QWidget(client);
    // The surface is a plain widget, so its painting is caught in eventFilter, which draws the
    // connecting lines there.
    surface->installEventFilter(this);
    auto label = [this](const char* text, Qt::Alignment align) {
        auto* l = new QLabel(text, surface);
        l->setAlignment(align);
        return l;
    };
    cmdScale = new QPushButton("- Scale +", surface);
    // The scale button has no clicked handler: a click would not tell which half was pressed.
    // eventFilter reads the position of the mouse release instead.
    cmdScale->installEventFilter(this);
    lblAutoPrint = label("Auto-Print", Qt::AlignCenter);
    SetBackFore(lblAutoPrint, 0x00FF00, 0);
    lblMovingAverage = label("525 roll avg", Qt::AlignCenter);
    picRolls = new QWidget(surface);
    picBankroll = new QWidget(surface);
    const char* rows[3] = {"Total rolls:", "Rolls / hr:", "Sim hrs:"};
    for (int i = 0; i < 3; ++i) {
        Label[i] = new QLabel(rows[i], picRolls);
        Label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto value = [](QWidget* panel) {
        auto* l = new QLabel(panel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    lblNumRolls = value(picRolls);
    lblRollsPerHr = value(picRolls);
    lblSimHrs = value(picRolls);
    lblHigh = new QLabel("High:", picBankroll);
    lblCurrent = new QLabel("Current:", picBankroll);
    lblLow = new QLabel("Low:", picBankroll);
    for (QLabel* l : {lblHigh, lblCurrent, lblLow})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHighBankroll = value(picBankroll);
    lblCurrentBankroll = value(picBankroll);
    lblLowBankroll = value(picBankroll);
    cmbPlayer = new QComboBox(surface);
    // activated comes from a choice by the user, not from setCurrentIndex, so filling the list in
    // LoadSteps does not run cmbPlayer_Click.
    connect(cmbPlayer, &QComboBox::activated, this, [this](int) { cmbPlayer_Click(); });
    cmdHyperDriveActive = new QPushButton(" Start Hyper-&Drive", surface);
    connect(cmdHyperDriveActive, &QPushButton::clicked, this,
            [this] { cmdHyperDriveActive_Click(); });
    // Tab reaches the throttle: moved off its slow end, it starts Hyper-Drive.
    hsbThrottle = new ThrottleBar(surface, 2, Qt::StrongFocus);
    hsbThrottle->setObjectName("hsbThrottle");
    // A change of the throttle goes on to BankrollThrottleChange. Values come back the other way
    // through MirrorThrottle.
    hsbThrottle->on_change = [this](std::int32_t throttle) { hsbThrottle_Change(throttle); };
    lblSlow = label("slow", Qt::AlignLeft | Qt::AlignTop);
    lblFast = label("fast", Qt::AlignRight | Qt::AlignTop);
    // Label 0 stands at the top of the graph and label 6 at its bottom; PlaceControls and
    // LoadGraphLabels rely on that order.
    for (int k = 0; k < 7; ++k) lblScale[k] = label("", Qt::AlignRight | Qt::AlignVCenter);
    lblVertAxis = label("B\nA\nN\nK\nR\nO\nL\nL", Qt::AlignCenter);
    picUpScaleUp = new QToolButton(surface);
    picUpScaleUp->setArrowType(Qt::UpArrow);
    picDownScaleUp = new QToolButton(surface);
    picDownScaleUp->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {picUpScaleUp, picDownScaleUp}) {
        b->setAutoRaise(false);
        b->installEventFilter(this);
    }
    // A mouse click shifts the graph without letting the automatic adjustment act on it. The
    // keyboard takes another way: eventFilter catches the keys before they can become a click and
    // calls Shift with the adjustment.
    connect(picUpScaleUp, &QToolButton::clicked, this, [this] { Shift(true, false); });
    connect(picDownScaleUp, &QToolButton::clicked, this, [this] { Shift(false, false); });
    picBankrollGraph = new GraphPicture(surface);
    // Moved to a screen of another pixel ratio: the graph is drawn again at its pixels, as
    // it stands, once the paint is done.
    picBankrollGraph->on_paint_needed = [this] {
        // Several paint requests may come before the timer runs; the flag folds them into one
        // redraw.
        if (graph_redraw_asked_) return;
        graph_redraw_asked_ = true;
        // A zero timer runs once control is back in the event loop, so the picture is not replaced
        // in the middle of its own paint. Passing this as context cancels the call if the window
        // is destroyed first.
        QTimer::singleShot(0, this, [this] {
            graph_redraw_asked_ = false;
            // Dropping the request is harmless here, since LayOut draws the whole graph when it is
            // done.
            if (LayoutSuspended || LayoutPending) return;
            picBankrollGraph->SizeTo(g.Width, g.Height, g.Colours[0]);
            DrawBRGraph();
        });
    };
    picBankrollGraph->on_press = [this](QMouseEvent* e) { GraphMouse(e, true); };
    picBankrollGraph->on_move = [this](QMouseEvent* e) { GraphMouse(e, false); };
    picBankrollGraph->on_release = [this](QMouseEvent* e) {
        if (!g.ShowRefLines) return;
        if (e->button() == Qt::LeftButton) hsbRefRolls[1]->setFocus();
        if (e->button() == Qt::RightButton) hsbRefRolls[2]->setFocus();
    };
    lblRollsLeft = label("1", Qt::AlignLeft | Qt::AlignVCenter);
    lblRollsRight = label("525", Qt::AlignRight | Qt::AlignVCenter);
    lblHAxis = label("ROLLS", Qt::AlignCenter);
    for (int i = 1; i <= 2; ++i) {
        hsbRefRolls[i] = new QScrollBar(Qt::Horizontal, surface);
        // The graph is 525 rolls wide, so a reference line stands at 0 to 524 counted from its
        // left edge. The range is set before the signal is connected, so it causes no draw.
        hsbRefRolls[i]->setRange(0, 524);
        hsbRefRolls[i]->setPageStep(25);
        // valueChanged also follows a setValue made by code. FirstLoad blocks it for that reason,
        // and hsbRefRolls_Change guards against its own nested call.
        connect(hsbRefRolls[i], &QScrollBar::valueChanged, this,
                [this, i](int) { hsbRefRolls_Change(i); });
        picRollsBox[i] = new RollBox(surface);
        // Steps the line by one roll and stops at both ends. The bar holds the position; setting
        // it leads through hsbRefRolls_Change to the redraw.
        picRollsBox[i]->on_key = [this, i](int key) {
            QScrollBar* bar = hsbRefRolls[i];
            if (key == 37 && bar->value() > 0) bar->setValue(bar->value() - 1);
            if (key == 39 && bar->value() < 524) bar->setValue(bar->value() + 1);
        };
        picRollsBox[i]->on_press = [this, i](int x) {
            const double inner = std::max(1, picRollsBox[i]->width());
            const double at = (x + 1) * 525.0 / inner;
            const int roll = i == 1 ? static_cast<int>(at) : static_cast<int>(std::nearbyint(at));
            hsbRefRolls[i]->setValue(std::min(524, roll));
        };
        lblRefBR[i] = label("", Qt::AlignCenter);
        lblRefBR[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    lblRollsDif = label("Rolls diff", Qt::AlignCenter);
    lblBankrollDif = label("Bankroll dif", Qt::AlignCenter);
    for (QLabel* l : {lblRollsDif, lblBankrollDif}) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The surface fills the client area and would cover the layout's scroll bars, so they are
    // lifted above it.
    hsb->raise();
    vsb->raise();
}

// Scrolling does not move the surface. The controls are placed again, shifted by the values of the
// scroll bars that PlaceControls reads.
void frmBankroll::ScrollChanged(bool) {
    PlaceControls();
}

void frmBankroll::SetLanguageCaptions() {
    const std::int32_t lang = UiLanguage;
    // Keeps the table index in range. With an unknown language the captions stay as they are.
    if (lang < 0 || lang > 5) return;
    const BankrollTexts& t = kBankrollTexts[lang];
    setWindowTitle(t.caption);
    mnuNew->setText(t.new_);
    mnuPrint->setTitle(t.print);
    mnuAutoPrint->setText(t.auto_print);
    mnuPrintNow->setText(t.print_now);
    mnuOptions->setTitle(t.options);
    mnuHelp->setText(t.help);
    // German has the plot menu translated besides the main captions; its other menus keep the
    // texts from BuildMenus.
    if (lang == 2) {
        mnuGraphPlots->setTitle("Graph&darstellung");
        mnuGraphPlotType[0]->setText("&Seite");
        mnuGraphPlotType[1]->setText("&Rollen");
        mnuPlotThickness[1]->setText("&Fein");
        mnuPlotThickness[2]->setText("&Mittel");
        mnuPlotThickness[3]->setText("&Breit");
        mnuPlotThickness[5]->setText("&Extra breit");
    }
    // German, French and Turkish end here. Italian goes on with English and Spanish, and since es
    // is false for it, the texts below come out in English.
    if (lang != 0 && lang != 1 && lang != 5) return;
    const bool es = lang == 1;
    mnuGraphPlots->setTitle(es ? "&Gr\xC3\xA1"
                                 "fico"
                               : "&Graph plot");
    mnuGraphPlotType[0]->setText(es ? "&P\xC3\xA1gina" : "&Page");
    mnuGraphPlotType[1]->setText(es ? "&Desplazar" : "&Scroll");
    mnuPlotThickness[1]->setText(es ? "&Fino" : "&Fine");
    mnuPlotThickness[2]->setText(es ? "&Medio" : "&Medium");
    mnuPlotThickness[3]->setText(es ? "&Ancho" : "&Wide");
    mnuPlotThickness[5]->setText(es ? "&Extra ancho" : "&Extra wide");
    mnuGraphAdjustments->setTitle(es ? "&Ajustes del gr\xC3\xA1"
                                       "fico"
                                     : "G&raph adjustments");
    const char* adjust_en[4] = {"&Manual", "Auto-&shift", "Auto-shift with &expanding scale",
                                "Auto-shift with s&nap-back scale"};
    const char* adjust_es[4] = {"&Manual", "&Desplazamiento autom\xC3\xA1tico",
                                "Desplazamiento con escala &expansible",
                                "Desplazamiento con escala de &retorno"};
    for (int i = 0; i < 4; ++i) mnuGraphAdjustType[i]->setText(es ? adjust_es[i] : adjust_en[i]);
    mnuSetGraphStyle->setTitle(es ? "&Estilo del gr\xC3\xA1"
                                    "fico"
                                  : "Graph &style");
    const char* style_en[3] = {"&Plain", "&Striped", "S&olid"};
    const char* style_es[3] = {"&Simple", "&Rayado", "S&\xC3\xB3lido"};
    for (int i = 0; i < 3; ++i) mnuGraphStyle[i]->setText(es ? style_es[i] : style_en[i]);
    mnuSetGraphColor->setTitle(es ? "&Color del gr\xC3\xA1"
                                    "fico"
                                  : "Graph &color");
    const char* colour_en[10] = {"&Black",  "&Cyan", "&White", "&Red", "&Green",
                                 "&Yellow", "Bl&ue", "Gr&ay",  "&Tan", "Br&own"};
    const char* colour_es[10] = {"&Negro",    "&Cian", "&Blanco", "&Rojo",    "&Verde",
                                 "&Amarillo", "A&zul", "&Gris",   "&Tostado", "&Marr\xC3\xB3n"};
    // Ten entries, not eleven: the custom colours entry keeps the caption BuildMenus gave it.
    for (int i = 0; i < 10; ++i) mnuSetColor[i]->setText(es ? colour_es[i] : colour_en[i]);
    mnuDisplayGridLines->setText(es ? "Mostrar l\xC3\xAD"
                                      "neas de &cuadr\xC3\xAD"
                                      "cula"
                                    : "Display gr&id lines");
    mnuDisplayRefLines->setText(es ? "Mostrar l\xC3\xAD"
                                     "neas de &referencia"
                                   : "Display &reference lines");
    mnuDisplayAverage->setText(es ? "Mostrar &promedio m\xC3\xB3vil" : "Display &moving average");
    mnuSetAverage->setText(es ? "Fijar pr&omedio m\xC3\xB3vil ..." : "Set m&oving average ...");
    mnuSetTimeDelay->setText(es ? "Fijar &tiempo de auto-roll ..."
                                : "Set auto-roll &time delay ...");
    mnuSetAutoStop->setText(es ? "Fijar &auto-parada ..." : "Set &auto-stop ...");
    mnuShowLoggedMessages->setText(es ? "Mostrar mensajes de a&uto-apuesta"
                                      : "Show a&uto-bet messages");
    cmdScale->setText(es ? "- Escala +" : "- Scale +");
    lblAutoPrint->setText(es ? "Impresi\xC3\xB3n autom\xC3\xA1tica" : "Auto-print");
    lblVertAxis->setText(es ? "F\ni\nn\na\nn\nc\ni\na\nr" : "B\nA\nN\nK\nR\nO\nL\nL");
    lblHAxis->setText(es ? "Rollos" : "Rolls");
    Label[0]->setText(es ? "Rollos totales" : "Total rolls");
    Label[1]->setText(es ? "Rollos / hr" : "Rolls / hr");
    Label[2]->setText("Sim hrs");
    lblHigh->setText(es ? "Alto" : "High");
    lblCurrent->setText(es ? "Corriente" : "Current");
    lblLow->setText(es ? "Bajo" : "Low");
    lblSlow->setText(es ? "lento" : "slow");
    lblFast->setText(es ? "r\xC3\xA1pido" : "fast");
}

void frmBankroll::FirstLoad() {
    // The options of the window deactivated last.
    g.ShownSeat = BankrollSeat;
    // These globals are the ones StoreState writes, so an option added to one of the two methods
    // needs its line in the other.
    g.PlotType = BankrollGraphPlotType;
    g.GraphStyle = BankrollGraphStyle;
    g.AdjustType = BankrollGraphAdjust;
    // The menu has no thickness 4 and no 0, so a stored value outside 1, 2, 3 and 5 falls back to
    // 1. Otherwise no item would be ticked.
    if (BankrollGraphThickness != 1 && BankrollGraphThickness != 2 && BankrollGraphThickness != 3 &&
        BankrollGraphThickness != 5)
        BankrollGraphThickness = 1;
    g.PlotThickness = BankrollGraphThickness;
    g.ShowGridLines = BankrollGraphGridLines;
    g.ShowRefLines = BankrollGraphRefLines;
    g.ShowAverage = BankrollGraphShowAverage;
    // An average can span at most the 525 rolls of the graph, and 0 stands for an average over the
    // whole session.
    g.AverageRolls = std::clamp(BankrollGraphAverageRolls, 0, 525);
    g.GraphScale = BankrollGraphScale;
    g.BaseScale = BankrollGraphBaseScale;
    g.GraphOrigin = BankrollGraphOrigin;
    BRGraphAutoPrint = BankrollGraphAutoPrint;
    g.Colours = {BankrollGraphBackColor, BankrollGraphPlotColor, BankrollGraphRefColor1,
                 BankrollGraphRefColor2, BankrollGraphRefColor3, BankrollGraphRefColor4};
    if (BankrollGraphRefRolls1 < 0 || BankrollGraphRefRolls1 > 524) BankrollGraphRefRolls1 = 174;
    if (BankrollGraphRefRolls2 < 0 || BankrollGraphRefRolls2 > 524) BankrollGraphRefRolls2 = 349;
    g.RefRolls1 = BankrollGraphRefRolls1;
    g.RefRolls2 = BankrollGraphRefRolls2;
    {
        // Without the blockers, setting the bars would run hsbRefRolls_Change, which could set the
        // RefOnAverage flags from whatever keys are held and draw too early.
        const QSignalBlocker b1(hsbRefRolls[1]), b2(hsbRefRolls[2]);
        hsbRefRolls[1]->setValue(g.RefRolls1);
        hsbRefRolls[2]->setValue(g.RefRolls2);
    }
    ApplyGraphColors();
}

void frmBankroll::LoadSteps() {
    // The seated players.
    {
        const QSignalBlocker block(cmbPlayer);
        cmbPlayer->clear();
        // Finds the list row of the seat shown before. With seats 2, 5 and 7 taken and seat 5
        // remembered, the row is 1. If that seat is now empty the row stays 0 and the first seated
        // player, seat 2, is shown.
        int remembered = 0;
        for (int seat = 1; seat <= 8; ++seat) {
            if (PlayerName[seat].empty()) continue;
            if (seat == g.ShownSeat) remembered = cmbPlayer->count();
            // The seat travels with the item as its data, because empty seats are left out and the
            // row does not equal the seat.
            cmbPlayer->addItem(Q(PlayerName[seat]), seat);
        }
        if (cmbPlayer->count() == 0) {
            // Seat 0 means that nobody is seated; cmbPlayer_Click and the ring lookups below have
            // to cope with it.
            g.ShownSeat = 0;
        } else {
            cmbPlayer->setCurrentIndex(remembered);
            g.ShownSeat = cmbPlayer->currentData().toInt();
        }
    }
    TickMenus();
    // Both ways leave the highest and lowest values figured, since LoadAverages ends with the same
    // call.
    if (g.ShowAverage)
        LoadAverages();
    else
        FigureNewGraphHiLow();
    lblMovingAverage->setVisible(g.ShowAverage);
    ShowRefControls();
    // Online, the throttle (and for a client the button) belongs to the host.
    if (OnlineRole == 1) hsbThrottle->setEnabled(false);
    if (OnlineRole == 3) {
        hsbThrottle->setEnabled(false);
        if (ClientHosting != -1) cmdHyperDriveActive->setEnabled(false);
    }
    // At throttle 12 the button takes text 115 or 116, at other settings 112 or 113. The higher
    // number of a pair is the caption while AutoRoll is running.
    const int caption = HyperDriveThrottle == 12 ? (AutoRoll ? 116 : 115) : (AutoRoll ? 113 : 112);
    SetHyperDriveCaption(Q(LanguageText(caption)));
    // A value outside 0 to 12 is set back to 0 and the bar is left as it was built.
    if (HyperDriveThrottle >= 0 && HyperDriveThrottle <= 12)
        MirrorThrottle(HyperDriveThrottle);
    else
        HyperDriveThrottle = 0;
}

// Colours the window around the graph. The graph's own colours, and those of the boxes tied to it,
// come from g through ApplyGraphColors.
void frmBankroll::SetColours() {
    SetBackFore(surface, TableColor[46], FormBack1TextColor);
    SetBackFore(client, TableColor[46], FormBack1TextColor);
    for (QWidget* w : {static_cast<QWidget*>(lblSlow), static_cast<QWidget*>(lblFast),
                       static_cast<QWidget*>(lblVertAxis), static_cast<QWidget*>(lblRollsLeft),
                       static_cast<QWidget*>(lblHAxis), static_cast<QWidget*>(lblRollsRight)})
        SetFore(w, FormBack1TextColor);
    for (QLabel* l : lblScale) SetFore(l, FormBack1TextColor);
    SetFore(lblMovingAverage, FormBack1LinkColor);
    SetBackFore(picRolls, TableColor[47], FormBack2TextColor);
    SetBackFore(picBankroll, TableColor[47], FormBack2TextColor);
    for (QLabel* l : {Label[0], Label[1], Label[2], lblHigh, lblCurrent, lblLow})
        SetFore(l, FormBack2TextColor);
}

// Writes the ticks from the settings rather than trusting the menu. Qt flips a checkable item on
// each click, so choosing the item already ticked would clear it; this puts the tick back.
// Handlers must change g before they call it.
void frmBankroll::TickMenus() {
    mnuShowLoggedMessages->setChecked((NotifyFlags & NotifyClass::AutoBetHyperDrive) != 0);
    mnuAutoPrint->setChecked(BRGraphAutoPrint);
    lblAutoPrint->setVisible(BRGraphAutoPrint);
    for (int i = 0; i < 2; ++i) mnuGraphPlotType[i]->setChecked(i == g.PlotType);
    for (int i = 0; i < 4; ++i) mnuGraphAdjustType[i]->setChecked(i == g.AdjustType);
    for (int i = 0; i < 3; ++i) mnuGraphStyle[i]->setChecked(i == g.GraphStyle);
    for (int i : {1, 2, 3, 5}) mnuPlotThickness[i]->setChecked(i == g.PlotThickness);
    mnuDisplayGridLines->setChecked(g.ShowGridLines);
    mnuDisplayAverage->setChecked(g.ShowAverage);
    mnuDisplayRefLines->setChecked(g.ShowRefLines);
}

// The boxes with the reference values lie in the column of the vertical caption, so the caption
// shows just while the lines are off. Rows below the graph change too, so a switch of ShowRefLines
// needs a new layout after this.
void frmBankroll::ShowRefControls() {
    for (int i = 1; i <= 2; ++i) {
        hsbRefRolls[i]->setVisible(g.ShowRefLines);
        picRollsBox[i]->setVisible(g.ShowRefLines);
        lblRefBR[i]->setVisible(g.ShowRefLines);
    }
    lblRollsDif->setVisible(g.ShowRefLines);
    lblBankrollDif->setVisible(g.ShowRefLines);
    lblVertAxis->setVisible(!g.ShowRefLines);
}

// --- the graph

void frmBankroll::ShowBankrollGraph() {
    // During Hyper-Drive the windows are painted at most every 50 ms, so several rolls may
    // have come since the last paint: they are taken up at once.
    const std::int32_t rolls = SessionRolls();
    // One roll more than shown takes the normal path below; 100 shown and 104 played takes the
    // catch-up. A negative shown_rolls_ or a pending layout also takes the normal path.
    if (shown_rolls_ >= 0 && rolls - shown_rolls_ > 1 && !LayoutPending) {
        PaintHeldRolls();
        return;
    }
    // The three counters hold the last roll painted, the last whose effect on the range is in g,
    // and the last whose moving average was dealt with. They move together here; in the catch-up
    // they can part.
    shown_rolls_ = taken_rolls_ = averaged_rolls_ = rolls;
    // The qualified name is needed: the member of the same name hides the free function, which
    // updates g for the new roll and tells how much has to be drawn.
    const GraphUpdate update = marlowen::ShowBankrollGraph(g);
    // g is already up to date at this point; only the drawing is left out, and LayOut makes up for
    // it.
    if (LayoutPending) return;
    switch (update) {
        case GraphUpdate::kResetCentred:
            ResetBankrollGraph(true);
            break;
        case GraphUpdate::kReset:
            ResetBankrollGraph(false);
            break;
        case GraphUpdate::kRedraw:
            ShowBankrollData();
            DrawBRGraph();
            break;
        case GraphUpdate::kSegment: {
            ShowBankrollData();
            // The cheap case: one piece of line added to the picture on screen, without the build
            // picture. It depends on the visible picture still holding the rolls before this one.
            ImageCanvas canvas(picBankrollGraph->visible, picBankrollGraph->Ratio());
            DrawNewSegment(g, canvas);
            picBankrollGraph->update();
            break;
        }
    }
}

// Fills in the moving averages of the rolls played since the last call. first_read is the earliest
// roll the coming paint will read, and 0 or less asks for them all. owed_averages_ remembers the
// earliest roll that was skipped, or -1 when nothing is owed.
void frmBankroll::TakeUpAverages(std::int32_t first_read) {
    const std::int32_t rolls = SessionRolls();
    const std::int32_t since = averaged_rolls_;
    // Moved on before the early return, so rolls played with the average hidden are never filled
    // in here. Switching the average on therefore has to go through LoadAverages, which loads the
    // ring anew.
    averaged_rolls_ = rolls;
    if (!g.ShowAverage || since < 0 || BankrollRingPos <= 0) return;
    // The rolls shown are the last 525 at most; an average further back would read ring
    // entries the latest rolls have written over.
    const std::int32_t kept = rolls - 524;
    // At roll 1000 kept is 476, so 476 to 1000 make up the 525 rolls. With averages done up to
    // 990, the work starts at 991.
    std::int32_t from = std::max(since + 1, kept);
    // A full taking up also settles the debt: with 700 owed, it starts at 700 instead of 991,
    // though not before kept.
    if (first_read <= 0 && owed_averages_ >= 0) {
        from = std::max(std::min(from, owed_averages_), kept);
        owed_averages_ = -1;
    }
    if (from > rolls) return;
    // Keeps the index inside the rings whatever seat is stored in g.
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, 8);
    // Zero rolls means an average over the session, which has no fixed window to sum, so the
    // seat's ring is loaded as a whole.
    if (g.AverageRolls <= 0) {
        LoadAverageRing(seat, 0);
        owed_averages_ = -1;
        return;
    }
    // A paint that reads only the latest rolls leaves the others owed to the next taking
    // up of them all.
    if (first_read > from) {
        // Starting at 991 with a paint that reads from 995, roll 991 becomes the debt and the work
        // starts at 995. An older debt, say 980, stays, since the smaller number covers both.
        owed_averages_ = owed_averages_ < 0 ? from : std::min(owed_averages_, from);
        from = first_read;
    }
    for (std::int32_t r = from; r <= rolls; ++r) {
        // Rolls are turned into ring positions one at a time, because the ring wraps round and a
        // run of rolls need not be a run of positions. Where no average can be formed, zero is
        // stored.
        const std::int32_t p = MomentOfRoll(r).pos;
        BankrollAverageRing[seat][p] =
            AverageAmount(SumLastRolls(seat, p, g.AverageRolls)).value_or(Money());
    }
}

// Brings g up to the current roll without drawing. The averages go first so that they are in the
// ring when the range is worked out.
void frmBankroll::TakeUpRolls(bool averages, std::int32_t first_read) {
    if (averages) TakeUpAverages(first_read);
    const std::int32_t rolls = SessionRolls();
    // When the roll count has dropped below taken_rolls_, nothing is taken up and the counter just
    // follows it down. A positive result names a roll after which the graph has to be drawn whole,
    // and PaintHeldRolls starts from it.
    if (taken_rolls_ >= 0 && rolls > taken_rolls_) {
        const std::int32_t redraw = marlowen::TakeUpRolls(g, taken_rolls_);
        if (redraw > 0) redraw_rolls_ = redraw;
    }
    taken_rolls_ = rolls;
}

// Paints a batch of rolls at once with the result that painting them one by one would have had. It
// notes the last roll painted before moving the counter, since the segments below start there.
void frmBankroll::PaintHeldRolls() {
    const std::int32_t rolls = SessionRolls();
    const std::int32_t before = shown_rolls_;
    shown_rolls_ = rolls;
    // The Page plot shows the latest page alone: its first roll's moving average is the
    // first this paint reads.
    const std::int32_t pos = BankrollRingPos;
    // Positions up to 525 are one page and those above it the next. At roll 300 and position 300
    // the page starts at 300 - 299 = 1; at roll 600 and position 600 it starts at 600 - 74 = 526.
    const std::int32_t page_first = rolls - (pos <= 525 ? pos - 1 : pos - 526);
    // The Scroll plot can reach back over the page boundary, so it asks for all averages by
    // passing 0, as does an empty ring.
    TakeUpRolls(true, g.PlotType == kScrollPlot || pos <= 0 ? 0 : page_first);
    LoadGraphLabels();
    ShowBankrollData();
    // A whole graph drawn here goes straight into the visible picture: the build picture
    // would only be copied onto it.
    if (g.PlotType == kScrollPlot || redraw_rolls_ > rolls) {
        DrawBRGraph(LatestMoment(), picBankrollGraph->visible);
        picBankrollGraph->update();
        return;
    }
    // The Page plot: the whole graph as the last redraw left it, then the segments of the
    // rolls after it, as painting each roll draws them.
    std::int32_t from = before;
    // With 100 painted, 110 played and a redraw at 104, the graph is drawn as it stood at 104 and
    // segments 105 to 110 follow. With the last redraw at 90, the picture on screen is still good
    // and 101 to 110 are added to it.
    if (redraw_rolls_ > before) {
        DrawBRGraph(MomentOfRoll(redraw_rolls_), picBankrollGraph->visible);
        from = redraw_rolls_;
    }
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, 8);
    ImageCanvas canvas(picBankrollGraph->visible, picBankrollGraph->Ratio());
    for (std::int32_t r = from + 1; r <= rolls; ++r) {
        const GraphMoment at = MomentOfRoll(r);
        // The amount comes from the ring at that roll's own position. The current bankroll would
        // put each held roll at the height of the last one.
        DrawNewSegment(g, canvas, at, BankrollRing[seat][at.pos]);
    }
    picBankrollGraph->update();
}

void frmBankroll::ResetBankrollGraph(bool center_graph) {
    // The rolls held back since the last paint come first, as painting each would have
    // taken them.
    if (!LayoutPending) {
        TakeUpRolls(true);
        // The whole graph drawn below covers the rolls up to now, so the next catch-up starts from
        // here and not from an older redraw.
        shown_rolls_ = redraw_rolls_ = SessionRolls();
    }
    // The order matters: the labels and the drawing both read the range that this call settles in
    // g. While a layout is pending the range is still adjusted, and the draw at the end returns at
    // once.
    AdjustGraphRange(g, center_graph);
    LoadGraphLabels();
    ShowBankrollData();
    DrawBRGraph();
}

void frmBankroll::DrawBRGraph() {
    DrawBRGraph(LatestMoment());
}

// Draws into the build picture and shows it when finished, so a half-drawn graph does not reach
// the screen.
void frmBankroll::DrawBRGraph(GraphMoment at) {
    if (LayoutPending) return;
    DrawBRGraph(at, picBankrollGraph->build);
    picBankrollGraph->ShowBuild();
}

// Draws the graph as it stood at the given moment into the given picture. The scroll bars hold the
// places of the reference lines, and g gets its copy here on each draw.
void frmBankroll::DrawBRGraph(GraphMoment at, QImage& into) {
    g.RefRolls1 = hsbRefRolls[1]->value();
    g.RefRolls2 = hsbRefRolls[2]->value();
    RefLabels labels;
    {
        // The braces end the canvas before the labels are set and before a caller copies or shows
        // the picture, since an image should not be passed on while it is still being painted.
        ImageCanvas canvas(into, picBankrollGraph->Ratio());
        labels = marlowen::DrawBRGraph(g, canvas, at);
    }
    // The texts come from the drawing itself, so the boxes agree with the lines just drawn. With
    // the lines off the boxes are hidden and keep their old text.
    if (g.ShowRefLines) {
        picRollsBox[1]->SetText(Q(labels.roll1));
        picRollsBox[2]->SetText(Q(labels.roll2));
        lblRefBR[1]->setText(Q(labels.value1));
        lblRefBR[2]->setText(Q(labels.value2));
        lblRollsDif->setText(Q(labels.rolls_difference));
        lblBankrollDif->setText(Q(labels.bankroll_difference));
    }
}

// Loads the ring for the shown seat and average length. Needed whenever either changes, or when
// the average is switched on, because TakeUpAverages adds only later rolls and would leave the old
// values in place.
void frmBankroll::LoadAverages() {
    LoadAverageRing(g.ShownSeat, g.AverageRolls);
    // With the ring loaded afresh, nothing is left to take up and nothing is owed. The high and
    // low are figured last, when the new averages can be read.
    averaged_rolls_ = SessionRolls();
    owed_averages_ = -1;
    lblMovingAverage->setText(Q(MovingAverageCaption(g.AverageRolls)));
    FigureNewGraphHiLow();
}

void frmBankroll::FigureNewGraphHiLow() {
    marlowen::FigureNewGraphHiLow(g);
}

// Call it after a change of scale or origin and before the draw, or the axis will show figures
// that no longer fit the plot.
void frmBankroll::LoadGraphLabels() {
    const GraphLabels labels = marlowen::LoadGraphLabels(g);
    for (int k = 0; k < 7; ++k) lblScale[k]->setText(Q(labels.scale[static_cast<std::size_t>(k)]));
    lblRollsLeft->setText(Q(labels.rolls_left));
    lblRollsRight->setText(Q(labels.rolls_right));
}

void frmBankroll::ShowBankrollData() {
    const BankrollPanel panel = marlowen::ShowBankrollData(
        g.ShownSeat, {FormBack2Luminance, FormBack2TextColor, NegativeAmountColor});
    // The three lists run in parallel: label i takes text i and colour i of the panel, so an entry
    // moved in one must be moved in the others.
    QLabel* labels[6] = {lblNumRolls,     lblRollsPerHr,      lblSimHrs,
                         lblHighBankroll, lblCurrentBankroll, lblLowBankroll};
    const std::string* texts[6] = {&panel.rolls, &panel.rate,    &panel.hours,
                                   &panel.high,  &panel.current, &panel.low};
    for (int i = 0; i < 6; ++i) {
        labels[i]->setText(Q(*texts[i]));
        SetFore(labels[i], panel.colours[static_cast<std::size_t>(i)]);
    }
    QFont f = lblSimHrs->font();
    // When the panel asks for the small font, the hours are set one point below FontSize, but at
    // least at 1, as Qt takes no size of zero. Otherwise the size is copied from the label above,
    // which brings it back to normal afterwards.
    f.setPointSizeF(panel.small_hours_font ? std::max(1, FontSize - 1)
                                           : lblNumRolls->font().pointSizeF());
    lblSimHrs->setFont(f);
}

// Each reference line's box takes that line's colour on the graph's background. The two difference
// boxes belong to neither line and get a text colour that contrasts with the background.
void frmBankroll::ApplyGraphColors() {
    const std::int32_t back = g.Colours[0];
    picRollsBox[1]->SetColours(back, g.Colours[2]);
    picRollsBox[2]->SetColours(back, g.Colours[3]);
    SetBackFore(lblRefBR[1], back, g.Colours[2]);
    SetBackFore(lblRefBR[2], back, g.Colours[3]);
    SetBackFore(lblRollsDif, back, ContrastTextColor(back));
    SetBackFore(lblBankrollDif, back, ContrastTextColor(back));
    // FirstLoad calls this before the graph has a size, so the draw is left out while a layout is
    // pending.
    if (!LayoutPending) DrawBRGraph();
}

void frmBankroll::SetHyperDriveCaption(const QString& caption) {
    cmdHyperDriveActive->setText(caption);
}

void frmBankroll::MirrorThrottle(std::int32_t value) {
    hsbThrottle->ShowThrottle(value);
}

// --- the layout

void frmBankroll::LayOut(bool keep_size) {
    TakeLayoutArea(keep_size);
    // Below 355 by 250 the layout stops shrinking and the scroll bars take over, which
    // PlaceControls shows when the client area is smaller than the layout.
    LayoutWidth = std::max(LayoutWidth, 355);
    LayoutHeight = std::max(LayoutHeight, 250);
    // The largest font whose line and "W" fit the layout.
    const double size =
        LargestFittingPoints(BankrollFont, 0.04 * LayoutHeight, 0.018 * LayoutWidth, "W");
    const QFont font = BankrollFont(size);
    surface->setFont(font);
    // Set on each widget, at all depths, because a widget that once got a font of its own, as
    // lblSimHrs does in ShowBankrollData, no longer follows its parent.
    for (QWidget* w : surface->findChildren<QWidget*>()) w->setFont(font);
    const QFont axis = BankrollFont(size + 1);
    lblVertAxis->setFont(axis);
    lblHAxis->setFont(axis);
    const QFont small = BankrollFont(std::min(size, 8.0));
    lblSlow->setFont(small);
    lblFast->setFont(small);
    // At least as large as the client area, so no strip of bare background is left when the window
    // is bigger than the layout.
    surface->setGeometry(0, 0, std::max(client->width(), LayoutWidth),
                         std::max(client->height(), LayoutHeight));
    hsb->setMaximum(LayoutWidth);
    vsb->setMaximum(LayoutHeight);
    LimitScrollToLayout();
    // The fonts must be set before this, since the controls are measured by them, and the graph
    // drawn after it, since the pixel factors are set here.
    PlaceControls();
    // Laid out: the graph may draw from here on.
    LayoutSuspended = false;
    ResetBankrollGraph(true);
    surface->update();
}

// Works out sizes from the font and the layout area, places the controls from top to bottom,
// stores the graph's size and pixel factors in g, and settles the scroll bars last. It draws no
// graph, so it can also serve each scroll step.
void frmBankroll::PlaceControls() {
    const int M = 20;
    // How far the layout is scrolled; a hidden bar counts as 0. Left edges take H off and tops
    // take V off, so a new control has to start from left and top, or it will stand still while
    // the others scroll.
    const int H = hsb->isVisible() ? hsb->value() : 0, V = vsb->isVisible() ? vsb->value() : 0;
    const QFontMetricsF fm(surface->font());
    const int T = Whole(fm.height());
    auto width_of = [&](const QString& s) { return Whole(fm.horizontalAdvance(s)); };
    const int row = T;
    // The scale column is as wide as the longest figure it is meant for, at the current font.
    const int scale_w = width_of("-99,999,999");
    const int cmd_w = scale_w + 10;
    const int combo_h = std::max(cmbPlayer->sizeHint().height(), T + 6);
    // Four rows, and at least the player list, the Auto-Roll button and the throttle
    // stacked in the middle column without touching.
    const int middle_h =
        combo_h + 2 + (T + 10) + std::max(12, Whole(2 * surface->font().pointSizeF()));
    const int panel_h = std::max(4 * row, middle_h);
    const int axis_h = Whole(QFontMetricsF(lblHAxis->font()).height());
    const int ref_h = row;
    const int dif_h = row + 4;
    // What is left of the width after the scale column and three margins. At a layout width of 786
    // with scale_w at 80 that is 786 - 90 - 60 = 636.
    int graph_w = std::max(108, LayoutWidth - cmd_w - 3 * M);
    // With reference lines the graph gives up height for a row of pickers and a row of
    // differences. At height 590 with a panel of 80, rows of 16 and 20 leave 590 - 80 - 16 - 20 -
    // 80 = 394.
    int graph_h = g.ShowRefLines ? LayoutHeight - panel_h - ref_h - dif_h - 4 * M
                                 : static_cast<int>(LayoutHeight - panel_h - axis_h - 3.5 * M);
    graph_h = std::max(graph_h, 60);
    // Three columns with two margins between them: a graph 636 wide gives (636 - 40) / 3 = 198 for
    // each.
    const int third = (graph_w - 2 * M) / 3;
    // Left edges and tops, in dependency order.
    const int left = M - H, top = M - V;
    cmdScale->setGeometry(left, top, cmd_w, combo_h);
    const int graph_left = left + M + scale_w + 10;
    picRolls->setGeometry(graph_left, top, third, panel_h);
    picBankroll->setGeometry(graph_left + graph_w - third, top, third, panel_h);
    const int gap_left = graph_left + third, gap_right = graph_left + graph_w - third;
    // Centres the middle column between the panels: 636 - 2 * 198 leaves a gap of 240, so it
    // starts 21 pixels into the gap.
    const int mid_left = gap_left + (gap_right - gap_left - third) / 2;
    cmbPlayer->setGeometry(mid_left, top, third, combo_h);
    const int throttle_h = std::max(12, Whole(2 * surface->font().pointSizeF()));
    // The middle column is stacked from below: the throttle ends level with the panels and the
    // button sits on it, overlapping by one pixel so that their borders join.
    const int throttle_top = top + panel_h - throttle_h;
    hsbThrottle->setGeometry(mid_left, throttle_top, third, throttle_h);
    const int button_h = T + 10;
    cmdHyperDriveActive->setGeometry(mid_left, throttle_top - button_h + 1, third, button_h);
    const QFontMetricsF sm(lblSlow->font());
    lblSlow->setGeometry(mid_left, top + panel_h, third / 2, Whole(sm.height()));
    lblFast->setGeometry(mid_left + third - third / 2, top + panel_h, third / 2,
                         Whole(sm.height()));
    // The panels' rows.
    const int R = panel_h;
    // Tops of three evenly spread rows: a panel 80 high with rows of 20 gives 5, 30 and 55. The
    // products are formed before the divisions to lose less in whole numbers.
    const int tops[3] = {R / 4 - (3 * row) / 4, (R - row) / 2, (3 * R) / 4 - row / 4};
    const int cap_w = width_of("X" + Label[0]->text());
    const int num_w = width_of("99,999,999,999");
    QLabel* values[3] = {lblNumRolls, lblRollsPerHr, lblSimHrs};
    QLabel* money[3] = {lblHighBankroll, lblCurrentBankroll, lblLowBankroll};
    QLabel* caps[3] = {lblHigh, lblCurrent, lblLow};
    const int hcap_w = width_of("X" + lblCurrent->text());
    const int money_w = width_of("-99,999,999.99");
    for (int i = 0; i < 3; ++i) {
        // In a narrow panel the caption is cut off at the middle of the figure's field. Figures
        // are set to the right, so a short one stays readable.
        Label[i]->setGeometry(0, tops[i], std::min(cap_w, third - num_w / 2), row);
        values[i]->setGeometry(third - num_w - 10, tops[i], num_w, row);
        caps[i]->setGeometry(0, tops[i], std::min(hcap_w, third - money_w / 2), row);
        money[i]->setGeometry(third - money_w - 10, tops[i], money_w, row);
    }
    lblMovingAverage->setGeometry(left, top + panel_h - T, cmd_w, T);
    lblAutoPrint->setGeometry(left, top + combo_h + (panel_h - combo_h - T) / 2 - T / 2, cmd_w, T);
    // The graph and its labels.
    const int graph_top = top + panel_h + M;
    picBankrollGraph->setGeometry(graph_left, graph_top, graph_w, graph_h);
    // The picture is made anew only when its size changes. While scrolling it is kept, which
    // matters because nothing here would draw it again.
    if (!picBankrollGraph->Holds(graph_w, graph_h))
        picBankrollGraph->SizeTo(graph_w, graph_h, g.Colours[0]);
    g.Width = graph_w;
    g.Height = graph_h;
    // The width is always 525 rolls and the height 300 steps, and GraphScale is the money in one
    // step. A graph 630 by 420 gives 1.2 pixels a roll and 1.4 a step; at 5 dollars a step that is
    // 0.28 pixels a dollar. The 1 avoids dividing by a scale of zero.
    g.PixelsPerRoll = graph_w / 525.0;
    g.PixelsPerStep = graph_h / 300.0;
    g.PixelsPerMoney = g.GraphScale > Money() ? g.PixelsPerStep / g.GraphScale.ToDouble() : 1;
    int label_top[7];
    // Seven labels divide the height into six parts, each centred on its line: at a height of 420
    // they stand 70 pixels apart.
    for (int k = 0; k < 7; ++k) {
        label_top[k] = graph_top - row / 2 + 1 + graph_h * k / 6;
        lblScale[k]->setGeometry(left + M, label_top[k], scale_w, row);
    }
    const int shift = T + 8;
    const int shift_left = (scale_w + 2 * M + 10 - shift) / 2 - H;
    // The up arrow sits between the two top labels and the down arrow between the two bottom ones.
    picUpScaleUp->setGeometry(shift_left, label_top[0] + (label_top[1] - label_top[0]) / 2 - 4,
                              shift, shift);
    picDownScaleUp->setGeometry(shift_left, label_top[5] + (label_top[6] - label_top[5]) / 2 - 4,
                                shift, shift);
    // One letter a line, every line whole (the Spanish caption has nine).
    const int vert_h = std::max(8 * axis_h, lblVertAxis->sizeHint().height());
    lblVertAxis->setGeometry(left, graph_top + (graph_h - vert_h) / 2, cmd_w, vert_h);
    // One row below the graph holds the first and last roll, the axis caption and the two pickers.
    // The caption splits the row, and each picker is centred in the space between it and a roll
    // number.
    const int pick_top = graph_top + graph_h + M / 2 + 2;
    const int axis_w = width_of(lblHAxis->text()) + 10;
    lblHAxis->setGeometry(graph_left + (graph_w - axis_w) / 2, pick_top + (ref_h - axis_h) / 2,
                          axis_w, axis_h);
    lblRollsLeft->setGeometry(graph_left, pick_top - 4, num_w, row);
    lblRollsRight->setGeometry(graph_left + graph_w - num_w, pick_top - 4, num_w, row);
    const int box_w = num_w, bar_w = num_w + 40;
    const int a1 = graph_left + num_w, b1 = lblHAxis->x();
    const int a2 = lblHAxis->x() + axis_w, b2 = graph_left + graph_w - num_w;
    hsbRefRolls[1]->setGeometry(a1 + (b1 - a1 - bar_w) / 2, pick_top, bar_w, ref_h);
    hsbRefRolls[2]->setGeometry(a2 + (b2 - a2 - bar_w) / 2, pick_top, bar_w, ref_h);
    // The box lies over the middle of its scroll bar. The bar is 40 pixels wider, so 20 show at
    // either end, where its arrows are.
    for (int i = 1; i <= 2; ++i)
        picRollsBox[i]->setGeometry(hsbRefRolls[i]->x() + (bar_w - box_w) / 2, pick_top, box_w,
                                    ref_h);
    const int ref_w = scale_w + 4;
    lblRefBR[1]->setGeometry(left + M - 2, label_top[1] + (label_top[2] - label_top[1]) / 2 - 2,
                             ref_w, dif_h);
    lblRefBR[2]->setGeometry(left + M - 2, label_top[4] + (label_top[5] - label_top[4]) / 2 - 2,
                             ref_w, dif_h);
    const int dif_top = pick_top + ref_h + M / 2;
    lblBankrollDif->setGeometry(left + M - 2, dif_top, ref_w, dif_h);
    lblRollsDif->setGeometry(graph_left + (graph_w - ref_w) / 2, dif_top, ref_w, dif_h);
    // The layout's scroll bars.
    const int cw = client->width(), ch = client->height();
    // A bar also stays visible while it is scrolled, even if the window has grown large enough;
    // hidden, it would count as 0 and there would be no way to scroll back by hand.
    const bool show_h = cw < LayoutWidth || hsb->value() >= 1;
    const bool show_v = ch < LayoutHeight || vsb->value() >= 1;
    hsb->setVisible(show_h);
    vsb->setVisible(show_v);
    const int sh = hsb->sizeHint().height(), sw = vsb->sizeHint().width();
    // Each bar is shortened by the other's thickness when both show, so that they do not overlap
    // in the corner.
    vsb->setGeometry(cw - sw, 0, sw, show_h ? std::max(0, ch - sh) : ch);
    hsb->setGeometry(0, ch - sh, show_v ? std::max(0, cw - sw) : cw, sh);
    hsb->raise();
    vsb->raise();
    surface->update();
}

// Draws the lines that tie the pickers to the difference of rolls and the two values to the
// difference of bankrolls. Places are read from the widgets, so they are right after
// PlaceControls, which ends by asking for this paint.
void frmBankroll::PaintConnectors(QPainter& p) {
    if (!g.ShowRefLines) return;
    p.setPen(QPen(Colour(FormBack1TextColor), 3));
    auto cx = [](QWidget* w) { return w->x() + w->width() / 2; };
    auto my = [](QWidget* w) { return w->y() + w->height() / 2; };
    const QWidget *b1 = hsbRefRolls[1], *b2 = hsbRefRolls[2];
    const int dif_mid = my(lblRollsDif);
    // Down from picker 1, across and up to picker 2. The line runs through the middle of the
    // difference box, but child widgets are painted over the surface, so the box hides that part.
    p.drawPolyline(
        QPolygon({QPoint(cx(hsbRefRolls[1]), b1->y() + b1->height() + 2),
                  QPoint(cx(hsbRefRolls[1]), dif_mid), QPoint(cx(hsbRefRolls[2]), dif_mid),
                  QPoint(cx(hsbRefRolls[2]), b2->y() + b2->height())}));
    const int left = cmdScale->x();
    p.drawPolyline(QPolygon({QPoint(lblRefBR[1]->x(), my(lblRefBR[1])),
                             QPoint(left, my(lblRefBR[1])), QPoint(left, my(lblBankrollDif)),
                             QPoint(lblBankrollDif->x(), my(lblBankrollDif))}));
    p.drawLine(lblRefBR[2]->x(), my(lblRefBR[2]), left, my(lblRefBR[2]));
    const int depth = LayoutHeight > 360 ? 2 : 1;
    for (int i = 1; i <= 2; ++i) {
        // A sunken edge around each picker, grey above and left, white below and right; it is two
        // pixels deep in layouts higher than 360 and one pixel otherwise.
        const QRect r = hsbRefRolls[i]->geometry().adjusted(-depth, -depth, depth - 1, depth - 1);
        for (int d = 0; d < depth; ++d) {
            const QRect e = r.adjusted(d, d, -d, -d);
            p.setPen(QPen(QColor(128, 128, 128), 1));
            p.drawLine(e.topLeft(), e.topRight());
            p.drawLine(e.topLeft(), e.bottomLeft());
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(e.bottomLeft(), e.bottomRight());
            p.drawLine(e.topRight(), e.bottomRight());
        }
    }
}

bool frmBankroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface && event->type() == QEvent::Paint) {
        QPainter p(surface);
        PaintConnectors(p);
        return true;
    }
    // The release is used up here and the button does not see it, so its pressed look has to be
    // taken back by hand. Letting go outside the button does nothing, as with an ordinary one.
    if (watched == cmdScale && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (cmdScale->rect().contains(e->position().toPoint()))
            cmdScale_MouseUp(static_cast<int>(e->position().x()));
        cmdScale->setDown(false);
        return true;
    }
    // A key has no position to tell smaller from larger, so the keys that would press the button
    // are swallowed.
    if (watched == cmdScale &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    if ((watched == picUpScaleUp || watched == picDownScaleUp) &&
        event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<QToolButton*>(watched)->setDown(false);
            // The key acts on release, as a button does, and unlike the mouse it lets the
            // automatic adjustment follow the shift.
            Shift(watched == picUpScaleUp, true);
            return true;
        }
    }
    // Only gives the pressed look. Returning true keeps Qt from making a click of the key as well,
    // which would shift the graph twice.
    if ((watched == picUpScaleUp || watched == picDownScaleUp) &&
        event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<QToolButton*>(watched)->setDown(true);
            return true;
        }
    }
    return StatsWindowFrame::eventFilter(watched, event);
}

void frmBankroll::changeEvent(QEvent* event) {
    StatsWindowFrame::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses activation;
    // isActiveWindow picks out the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
}

void frmBankroll::Activated() {
    if (!SnapMouse) return;
    // With a button held, the user has probably just clicked into the window to activate it, and
    // moving the pointer would take it away from what was clicked.
    if (QApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) return;
    QCursor::setPos(cmdHyperDriveActive->mapToGlobal(cmdHyperDriveActive->rect().center()));
}

// The reverse of FirstLoad: a bankroll window opened later starts with these values. The reference
// places are read from the bars, as the copies in g are renewed only by a draw.
void frmBankroll::StoreState() {
    BankrollSeat = g.ShownSeat;
    BankrollGraphPlotType = g.PlotType;
    BankrollGraphStyle = g.GraphStyle;
    BankrollGraphAdjust = g.AdjustType;
    BankrollGraphThickness = g.PlotThickness;
    BankrollGraphGridLines = g.ShowGridLines;
    BankrollGraphRefLines = g.ShowRefLines;
    BankrollGraphShowAverage = g.ShowAverage;
    BankrollGraphAverageRolls = g.AverageRolls;
    BankrollGraphScale = g.GraphScale;
    BankrollGraphBaseScale = g.BaseScale;
    BankrollGraphOrigin = g.GraphOrigin;
    BankrollGraphAutoPrint = BRGraphAutoPrint;
    BankrollGraphBackColor = g.Colours[0];
    BankrollGraphPlotColor = g.Colours[1];
    BankrollGraphRefColor1 = g.Colours[2];
    BankrollGraphRefColor2 = g.Colours[3];
    BankrollGraphRefColor3 = g.Colours[4];
    BankrollGraphRefColor4 = g.Colours[5];
    BankrollGraphRefRolls1 = hsbRefRolls[1]->value();
    BankrollGraphRefRolls2 = hsbRefRolls[2]->value();
}

// --- the commands

void frmBankroll::cmbPlayer_Click() {
    // With no players the list is empty and has no seat to give.
    if (LayoutPending || PlayerCount == 0) return;
    g.ShownSeat = cmbPlayer->currentData().toInt();
    // Called whether or not the average is shown, because it also figures the high and low for the
    // new seat.
    LoadAverages();
    ResetBankrollGraph(true);
}

// Page and Scroll cover different stretches of rolls, so the high and low are figured again and
// the graph is centred on them.
void frmBankroll::mnuGraphPlotType_Click(int index) {
    g.PlotType = index;
    TickMenus();
    FigureNewGraphHiLow();
    ResetBankrollGraph(true);
}

void frmBankroll::mnuPlotThickness_Click(int index) {
    g.PlotThickness = index;
    TickMenus();
    DrawBRGraph();
}

// Type 0 is manual and leaves the range where the user put it. The automatic types take over at
// once.
void frmBankroll::mnuGraphAdjustType_Click(int index) {
    g.AdjustType = index;
    TickMenus();
    if (g.AdjustType > 0) ResetBankrollGraph(true);
}

void frmBankroll::mnuGraphStyle_Click(int index) {
    g.GraphStyle = index;
    TickMenus();
    DrawBRGraph();
}

void frmBankroll::mnuSetColor_Click(int index) {
    if (index >= 0 && index < 10) {
        g.Colours = kGraphColourSchemes[static_cast<std::size_t>(index)];
        ApplyGraphColors();
        return;
    }
    // Entry 10. The colour editor gets this window to work on, through ReadColor, WriteColor and
    // Run.
    frmColorPal::Open(5, this, this);
}

void frmBankroll::mnuDisplayGridLines_Click() {
    g.ShowGridLines = !g.ShowGridLines;
    TickMenus();
    DrawBRGraph();
}

void frmBankroll::mnuDisplayRefLines_Click() {
    g.ShowRefLines = !g.ShowRefLines;
    TickMenus();
    ShowRefControls();
    // A draw would not be enough: PlaceControls gives the graph a different height with and
    // without the lines.
    Form_Resize();
}

void frmBankroll::mnuDisplayAverage_Click() {
    g.ShowAverage = !g.ShowAverage;
    TickMenus();
    lblMovingAverage->setVisible(g.ShowAverage);
    // While the average was hidden, new rolls were not added to the ring, so it has to be loaded
    // before it is drawn.
    if (g.ShowAverage)
        LoadAverages();
    else
        FigureNewGraphHiLow();
    ResetBankrollGraph(false);
}

void frmBankroll::mnuSetAverage_Click() {
    // The message window is driven by globals: the present value goes in through MsgInput, the
    // answer comes back in MsgResult and the number typed in PendingAmount.
    MsgInput = std::to_string(g.AverageRolls);
    MsgText =
        "Enter the number of rolls (max 525) that you'd like to include in the bankroll moving "
        "average (a value of 0 will display an average of all rolls since the beginning of the "
        "session):";
    MsgTitle = "Set Bankroll Moving Average";
    MsgHelpId = help::kBankroll;
    MsgStyleFlags = 73;
    ShowMessage(1, this);
    if (MsgResult == 2) return;
    g.AverageRolls = AverageRollsFromInput(PendingAmount.ToDouble());
    // The new length is kept in any case. If the average is hidden, it takes effect when
    // mnuDisplayAverage_Click loads the ring.
    if (!g.ShowAverage) return;
    LoadAverages();
    ResetBankrollGraph(false);
}

void frmBankroll::mnuShowLoggedMessages_Click() {
    const bool on = !((NotifyFlags & NotifyClass::AutoBetHyperDrive) != 0);
    if (on)
        NotifyFlags |= NotifyClass::AutoBetHyperDrive;
    else
        NotifyFlags &= 0x0F;
    // The flag is shared, so the tick has to change in each open bankroll window, not just the one
    // clicked.
    for (frmBankroll* w : OpenWindows()) w->mnuShowLoggedMessages->setChecked(on);
}

void frmBankroll::mnuAutoPrint_Click() {
    // Confirmation is asked just for switching on; switching off happens at once.
    if (!BRGraphAutoPrint) {
        MsgText = "Confirm ready to activate auto-print?";
        MsgTitle = "Print Bankroll Graph";
        MsgHelpId = help::kBankroll;
        MsgStyleFlags = 0x6001406;
        ShowMessage(1, this);
        if (MsgResult == 7) {
            // Qt has already ticked the item on the click, so a refusal has to clear it again.
            mnuAutoPrint->setChecked(false);
            return;
        }
    }
    BRGraphAutoPrint = !BRGraphAutoPrint;
    mnuAutoPrint->setChecked(BRGraphAutoPrint);
    lblAutoPrint->setVisible(BRGraphAutoPrint);
}

void frmBankroll::mnuPrintNow_Click() {
    MsgHelpId = help::kBankroll;
    if (!ConfirmPrint()) return;
    PrintGraph(true);
    // With no graphs waiting on the page there is nothing to finish, so the question is left out.
    if (GraphsOnPage == 0) return;
    MsgText = std::to_string(GraphsPerPage) + " graphs will fit on a page.\rSo far you've sent " +
              std::to_string(GraphsOnPage) +
              " to the current page.\r\rWould you like to finish printing now?";
    MsgTitle = "Bankroll Graph";
    MsgHelpId = help::kBankroll;
    MsgStyleFlags = 9222;
    ShowMessage(1, this);
    // Any other answer leaves the page open, and later graphs go on filling it.
    if (MsgResult == 6) FinishGraphPage(false);
}

// A catch-up paint of the Page plot may have skipped averages of rolls before the page shown, and
// the printing may read them, so the debt is settled first.
void frmBankroll::PrintGraph(bool as_displayed) {
    TakeUpAverages();  // those a paint left owed
    PrintBankrollGraphPage(g, as_displayed);
}

void frmBankroll::cmdHyperDriveActive_Click() {
    ToggleAutoRoll();
}

void frmBankroll::hsbThrottle_Change(int throttle) {
    BankrollThrottleChange(throttle);
}

void frmBankroll::hsbRefRolls_Change(int line) {
    // Setting the other bar below raises this same signal. The flag stops the inner call, which
    // would otherwise read the same keys and overwrite both choices.
    if (LayoutPending || SyncingRefRolls) return;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    bool& mine = line == 1 ? g.RefOnAverage1 : g.RefOnAverage2;
    bool& other = line == 1 ? g.RefOnAverage2 : g.RefOnAverage1;
    // Ctrl puts the moved line on the moving average; without it the line goes to the bankroll
    // itself. With Shift the other line is brought to the same roll on the other curve, so the
    // difference shows how far the two lie apart.
    mine = (mods & Qt::ControlModifier) != 0;
    if (mods & Qt::ShiftModifier) {
        SyncingRefRolls = true;
        other = !mine;
        // 3 - line gives the other line: 2 for 1 and 1 for 2.
        hsbRefRolls[3 - line]->setValue(hsbRefRolls[line]->value());
        SyncingRefRolls = false;
    }
    DrawBRGraph();
}

void frmBankroll::GraphMouse(QMouseEvent* event, bool press) {
    // Moving the mouse over the graph starts the auto-roll wait again from now, even when the
    // reference lines are off.
    if (!press && AutoRoll) AutoRollWaitStart = timeGetTime();
    if (!g.ShowRefLines) return;
    // A press counts the button that caused it, a move those still held. Dragging with both held
    // matches neither test below and moves no line.
    const Qt::MouseButtons buttons = press ? Qt::MouseButtons(event->button()) : event->buttons();
    int line = 0;
    if (buttons == Qt::LeftButton) line = 1;
    if (buttons == Qt::RightButton) line = 2;
    if (line == 0) return;
    const double x = event->position().x();
    // Rounds to the nearest roll: at 1.2 pixels a roll, x = 300 gives 250.5 and so 250. The clamp
    // holds the line at the edge when a drag leaves the graph.
    const int roll = std::clamp(static_cast<int>(x / g.PixelsPerRoll + 0.5), 0, 524);
    // Setting a bar to the value it has raises no signal, yet Ctrl or Shift may have changed the
    // meaning of the click, so the handler is called directly.
    if (roll == hsbRefRolls[line]->value())
        hsbRefRolls_Change(line);
    else
        hsbRefRolls[line]->setValue(roll);
}

// The halves follow the caption, minus on the left and plus on the right. No adjustment comes
// after, so an automatic range does not undo the step at once.
void frmBankroll::cmdScale_MouseUp(int x) {
    if (x > cmdScale->width() / 2)
        StepScaleUp(g);
    else
        StepScaleDown(g);
    LoadGraphLabels();
    DrawBRGraph();
}

// With then_adjust the move goes through ResetBankrollGraph, where the chosen adjustment may
// change the range again. Without it the graph stays where the shift put it until the next
// adjustment.
void frmBankroll::Shift(bool up, bool then_adjust) {
    ShiftGraph(g, up);
    if (then_adjust) {
        ResetBankrollGraph(false);
        return;
    }
    // The same ratio PlaceControls works out; the draw below reads it from g.
    g.PixelsPerMoney = g.PixelsPerStep / g.GraphScale.ToDouble();
    LoadGraphLabels();
    DrawBRGraph();
}

// --- the colour editor's members

bool frmBankroll::ReadColor(const std::string& member, std::int32_t& colour) const {
    // Listed in the order of g.Colours. The plot colour answers to two names here, but WriteColor
    // knows it as BRGplotColor alone. For an unknown name the caller's colour is left untouched
    // and the result is false.
    static const char* names[kGraphColours] = {"BRGbackColor", "picBankrollGraph.ForeColor",
                                               "RefColor1",    "RefColor2",
                                               "RefColor3",    "RefColor4"};
    for (int i = 0; i < kGraphColours; ++i)
        if (member == names[i] || (i == 1 && member == "BRGplotColor")) {
            colour = g.Colours[static_cast<std::size_t>(i)];
            return true;
        }
    return false;
}

// Stores the colour without drawing. The change shows once ApplyGraphColors or DrawBRGraph is run,
// which the editor can ask for through Run.
bool frmBankroll::WriteColor(const std::string& member, std::int32_t colour) {
    static const char* names[kGraphColours] = {"BRGbackColor", "BRGplotColor", "RefColor1",
                                               "RefColor2",    "RefColor3",    "RefColor4"};
    for (int i = 0; i < kGraphColours; ++i)
        if (member == names[i]) {
            g.Colours[static_cast<std::size_t>(i)] = colour;
            return true;
        }
    return false;
}

// Maps an operation's name to a method. ApplyGraphColors recolours the boxes and draws as well,
// while DrawBRGraph renews only the graph and its reference texts. An unknown name does nothing
// and gives false.
bool frmBankroll::Run(const std::string& operation) {
    if (operation == "ApplyGraphColors") {
        ApplyGraphColors();
        return true;
    }
    if (operation == "DrawBRGraph") {
        DrawBRGraph();
        return true;
    }
    return false;
}

}  // namespace marlowen
