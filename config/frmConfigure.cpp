/*
 * Runs the configuration dialog as a frame around ten page objects: it makes them, lays them out,
 * colours and captions them, and switches between them. Form_Load sets the language, colours and
 * sizes, then loads and wires the pages while SuppressEvents keeps handlers and painting still;
 * the odds procedures follow once that flag is off. Tab clicks and Alt keys both pass
 * ValidateSettings before ConfigurePage changes and ShowPage runs. Closing goes through done and
 * Form_Unload, which validate again and hand the settings over. The tabs and the page frame are
 * drawn into a kept picture, surface_, which the body widget copies to the screen.
 */
#include "config/frmConfigure.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <set>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "config/configure_text.h"
#include "config/field_presets.h"
#include "config/odds_pages_qt.h"
#include "config/page_controls_qt.h"
#include "config/settings_pages.h"
#include "config/settings_pages_qt.h"
#include "config/state.h"
#include "config/validation.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "odds/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "platform/qt/window_buttons_qt.h"
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/table_state.h"
#include "table/window/table_window_qt.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/switch_button_qt.h"

namespace marlowen {

namespace {

constexpr int kHelpTopic = help::kConfigure;
// The page pictures, by page.
constexpr const char* kPageNames[kConfigurePages] = {
    "picLayout",   "picColors", "picComps",   "picSound",       "picMisc",
    "picBankroll", "picBets",   "picPayoffs", "picProbability", "picAdvantage"};
// The menus that only some pages show, and the help menu.
enum MenuIndex {
    // The values index menus_ and must stay in the order of the names in BuildMenus. kHelp has to
    // be last, because ShowPage hides the entries before the last one on a page change.
    kFile,
    kOptions,
    kOptionsPayoffs,
    kOptionsAdvantage,
    kOptionsColors,
    kPrintAdvPay,
    kHelp
};

// The painted part of the window: the kept tab picture under the pages.
class PaintedBody final : public QWidget {
  public:
    // Painting and mouse presses are handed to two functions given by the window. The functions
    // refer to that window, so the widget must not outlive it; as the window's child it does not.
    PaintedBody(QWidget* parent, std::function<void(QPainter&)> paint,
                std::function<void(QMouseEvent*)> press)
        : QWidget(parent), paint_(std::move(paint)), press_(std::move(press)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p);
    }
    void mousePressEvent(QMouseEvent* e) override { press_(e); }

  private:
    std::function<void(QPainter&)> paint_;
    std::function<void(QMouseEvent*)> press_;
};

}  // namespace

// Builds the whole window before it is shown. The order matters: the surface and body exist before
// the pages, the pages before Form_Load, and the window is registered last, when it is complete.
frmConfigure::frmConfigure(QWidget* owner)
    : ConfigureWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmConfigure");
    platform::KeepOffMinimiseAndMaximise(this);
    // The object name set above is also the key under which SetConfigureLanguage looks up the
    // window title.
    setProperty("Tag", "frmConfigure");
    // One pixel is a placeholder size; SetSizes resizes the surface once the font and frame are
    // known.
    surface_ = std::make_unique<platform::QtSurface>(1, 1);
    menu_bar_ = new QMenuBar(this);
    // The lambda copies the finished picture, so an ordinary repaint redraws no tabs. Mouse
    // positions arrive in body coordinates, the same ones Form_Paint draws in and TabAt tests.
    auto* body = body_ = new PaintedBody(
        this, [this](QPainter& p) { p.drawImage(0, 0, surface_->Image()); },
        [this](QMouseEvent* e) { BodyMouseDown(e->position().toPoint()); });
    body->setObjectName("body");
    BuildMenus();
    std::array<QWidget*, kConfigurePages> pictures{};
    for (int i = 0; i < kConfigurePages; ++i) {
        QWidget* picture = pictures[static_cast<std::size_t>(i)] = new QWidget(body);
        picture->setObjectName(kPageNames[i]);
        picture->setAutoFillBackground(true);
        // The pictures start hidden and ShowPage reveals one of them, so two pages never lie over
        // each other in the same rectangle.
        picture->hide();
        // The hidden page buttons above the visible area carry the Alt+letter keys.
        auto* key = new QPushButton(body);
        key->setObjectName(Indexed("cmdAltKeys", i));
        // The button lies outside the body's visible area and takes no focus, yet it stays a live
        // button: eventFilter clicks it and its handler calls SelectPage.
        key->setGeometry(0, -100, 10, 10);
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, i] { SelectPage(i); });
        alt_keys_[static_cast<std::size_t>(i)] = key;
    }
    // Each page makes its own controls, page by page: the order of the keyboard focus.
    checks_ = std::make_unique<ChecksPage>(*this, pictures[0]);
    colors_ = std::make_unique<ColorsPage>(*this, pictures[1]);
    comps_ = std::make_unique<CompsPage>(*this, pictures[2]);
    sound_ = std::make_unique<SoundPage>(*this, pictures[3]);
    misc_ = std::make_unique<MiscPage>(*this, pictures[4]);
    bankroll_ = std::make_unique<BankrollPage>(*this, pictures[5]);
    bets_ = std::make_unique<BetsPage>(*this, pictures[6]);
    payoffs_ = std::make_unique<PayoffsPage>(*this, pictures[7]);
    probability_ = std::make_unique<ProbabilityPage>(*this, pictures[8]);
    advantage_ = std::make_unique<AdvantagePage>(*this, pictures[9]);
    // pages_ holds plain pointers to the objects the unique_ptr members own. Its index is the page
    // number used by ConfigurePage, kPageNames, the captions and the Alt keys, so all of these
    // must keep the same order.
    pages_ = {checks_.get(),   colors_.get(), comps_.get(),   sound_.get(),       misc_.get(),
              bankroll_.get(), bets_.get(),   payoffs_.get(), probability_.get(), advantage_.get()};
    installEventFilter(this);
    // This has to come after the pages have made their controls, since findChildren finds what
    // exists at this moment. A key pressed in a box goes to that box first, so filtering the
    // window alone would see it too late.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    Form_Load();
    RegisterForm();
}

// Undoes the RegisterForm that ends the constructor.
frmConfigure::~frmConfigure() {
    UnregisterForm();
}

const QImage& frmConfigure::TabImage() const {
    return surface_->Image();
}

// Makes the menus with empty texts and stable object names; SetConfigureLanguage fills in the
// texts by those names. Handlers are connected by the pages in Wire, apart from the help command,
// which is connected here.
void frmConfigure::BuildMenus() {
    const char* names[] = {"mnuFile",
                           "mnuOptions",
                           "mnuOptionsPayoffs",
                           "mnuOptionsAdvantage",
                           "mnuOptionsColors",
                           "mnuPrintAdvPay",
                           "mnuHelp"};
    for (std::size_t i = 0; i < menus_.size(); ++i) {
        menus_[i] = menu_bar_->addMenu(QString());
        menus_[i]->setObjectName(names[i]);
    }
    auto item = [this](QMenu* menu, const char* name) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(name);
        // A command starts disabled, so one that no page takes up stays grey instead of doing
        // nothing when chosen.
        a->setEnabled(false);  // the pages' commands
        return a;
    };
    ConfigureMenus& m = Menus;
    m.bar = menu_bar_;
    m.mnuNew = item(menus_[kFile], "mnuNew");
    m.mnuOpen = item(menus_[kFile], "mnuOpen");
    m.mnuSave = item(menus_[kFile], "mnuSave");
    m.mnuSaveAs = item(menus_[kFile], "mnuSaveAs");
    m.mnuPrint = item(menus_[kFile], "mnuPrint");
    m.mnuAxes = item(menus_[kOptions], "mnuAxes");
    m.mnuRestoreDefaultDenoms = item(menus_[kOptions], "mnuRestoreDefaultDenoms");
    m.mnuAllowPennyPayoffs = item(menus_[kOptionsPayoffs], "mnuAllowPennyPayoffs");
    // Checkable commands show a setting's state as a tick; the two Advantage commands below work
    // the same way.
    m.mnuAllowPennyPayoffs->setCheckable(true);
    m.mnuRestoreDefaultPayoffs = item(menus_[kOptionsPayoffs], "mnuRestoreDefaultPayoffs");
    QMenu* super = m.mnuSetSuperField = menus_[kOptionsPayoffs]->addMenu(QString());
    super->setObjectName("mnuSetSuperField");
    super->setEnabled(false);
    for (std::size_t i = 0; i < m.field_presets.size(); ++i)
        m.field_presets[i] = item(super, kFieldPresetCommands[i]);
    m.mnuIncludeZeroOutcomes = item(menus_[kOptionsAdvantage], "mnuIncludeZeroOutcomes");
    m.mnuIncludeZeroOutcomes->setCheckable(true);
    m.mnuShowMiscData = item(menus_[kOptionsAdvantage], "mnuShowMiscData");
    m.mnuShowMiscData->setCheckable(true);
    for (std::size_t i = 0; i < m.schemes.size(); ++i)
        m.schemes[i] = item(menus_[kOptionsColors], kColorSchemeCommands[i]);
    // "&Print" of the Payoffs and Advantage pages is a top-level command.
    m.mnuPrintAdvPay = menus_[kPrintAdvPay];
    // A menu title is disabled through its menuAction, the action that stands for the menu in the
    // bar.
    menus_[kPrintAdvPay]->menuAction()->setEnabled(false);
    QAction* help = menus_[kHelp]->menuAction();
    // The help menu gives up its place in the bar to a plain command, so one click opens the topic
    // instead of an empty list. The QMenu itself stays in menus_, which keeps the indexes of
    // MenuIndex valid.
    menu_bar_->removeAction(help);
    QAction* help_now = m.mnuHelpCommand = menu_bar_->addAction(QString());
    help_now->setObjectName("mnuHelpCommand");
    connect(help_now, &QAction::triggered, this,
            [this] { platform::ShowHelpTopic(this, kHelpTopic); });
}

// --- language, colours ------------------------------------------------------------

void frmConfigure::SetConfigureLanguage() {
    const std::int32_t lang = UiLanguage;
    TabCaption = TabTexts(lang);
    setWindowTitle(Q(ConfigureCaption("frmConfigure", lang)));
    for (QMenu* m : menus_) m->setTitle(Q(ConfigureCaption(m->objectName().toStdString(), lang)));
    // The help command has its own object name but shares the caption of the menu it replaces.
    Menus.mnuHelpCommand->setText(Q(ConfigureCaption("mnuHelp", lang)));
    Menus.mnuSetSuperField->setTitle(Q(ConfigureCaption("mnuSetSuperField", lang)));
    for (QAction* a : findChildren<QAction*>()) {
        const std::string text = ConfigureCaption(a->objectName().toStdString(), lang);
        if (!text.empty()) a->setText(Q(text));
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        const std::string text = ConfigureCaption(w->objectName().toStdString(), lang);
        if (text.empty()) continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(Q(text));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(Q(text));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(Q(text));
    }
    const std::pair<QComboBox*, ConfigureList> lists[] = {
        {checks_->cmbRollsPerTime, ConfigureList::RollsPerTime},
        {bets_->cmbOddsCalcMethod, ConfigureList::OddsCalcMethod},
        {bets_->cmbRoundLayVig, ConfigureList::RoundVig},
        {bets_->cmbRoundBuyVig, ConfigureList::RoundVig},
        {bets_->cmbBetNeededToShoot, ConfigureList::BetNeededToShoot},
        {bets_->cmbCornerBet, ConfigureList::CornerBet},
        {misc_->cmbInfoTips, ConfigureList::InfoTips}};
    // Entries are appended and the lists are not cleared first, so this belongs to the loading of
    // a new window; a second call would double them.
    for (const auto& [combo, list] : lists) {
        const auto entries = ConfigureListEntries(list, lang);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            combo->addItem(Q(entries[i]));
            if (list == ConfigureList::RollsPerTime)
                combo->setItemData(static_cast<int>(i), kRollsPerTimeFactor[i]);
        }
    }
    probability_->lblPrbFileName->setText(Q(ConfigureCaption("lblPrbFileName", lang)));
}

namespace {

// A caption's (or a panel's) back and text colour. Only what is drawn on the ground
// changes: a page or a panel passes on no button or box colours to the controls on it,
// which keep their own, and a check box or option button fills its ground with the
// window colour, not with the button face.
void Colour(QWidget* w, std::int32_t back, std::int32_t fore, bool with_back = true) {
    // A null widget is accepted and ignored.
    if (!w) return;
    QPalette pal = w->palette();
    if (with_back) {
        pal.setColor(QPalette::Window, platform::ColorFromRgbValue(back));
        // Buttons normally fill their ground from the button role; switching the role to Window
        // makes the colour set above take effect.
        w->setBackgroundRole(QPalette::Window);
        w->setAutoFillBackground(true);
    }
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(fore));
    // Depending on the widget style, a button's text is drawn in ButtonText instead of WindowText,
    // so both get the same colour.
    if (qobject_cast<QAbstractButton*>(w))
        pal.setColor(QPalette::ButtonText, platform::ColorFromRgbValue(fore));
    w->setPalette(pal);
}

}  // namespace

// Colours the window from two backgrounds and their text colours. The general pass over all
// children comes first and the special cases after it, so the later calls override what the pass
// has set. It can be run again whenever a background changes.
void frmConfigure::SetColors() {
    const std::int32_t bg1 = TableColor[46], bg2 = TableColor[47];
    const std::int32_t t1 = FormBack1TextColor, t2 = FormBack2TextColor;
    Colour(this, bg1, t1);
    Colour(body_, bg1, t1);
    // Everything on a page picture takes background 1; what sits in a framed panel takes
    // background 2. Buttons, boxes, lists and the drawn pictures keep their own colours.
    for (ConfigurationPage* page : pages_) Colour(page->page, bg1, t1);
    // The panels that carry background 2. Membership is tested by pointer, so a new framed panel
    // must be added here or its contents will take background 1.
    const std::set<const QWidget*> panels = {
        bets_->picMinMax,          bets_->picBar212,
        bets_->picWorkOnComeout,   bets_->picVigorish,
        bets_->picLayVig,          bets_->picBuyVig,
        probability_->picAxis,     probability_->picAxisDie1,
        probability_->picAxisDie2, bankroll_->picBankrollStatus,
        bankroll_->picATM,         bankroll_->picBankrollNew,
        comps_->picCompList,       misc_->picNotices,
        misc_->picFontsize,        misc_->picRNG};
    const auto is_page = [this](const QWidget* w) {
        return std::any_of(pages_.begin(), pages_.end(),
                           [w](const ConfigurationPage* p) { return p->page == w; });
    };
    for (QWidget* w : findChildren<QWidget*>()) {
        // These kinds are passed over before the panel test, so they keep their own palette
        // wherever they sit.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QListWidget*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<QScrollBar*>(w) || qobject_cast<QMenuBar*>(w))
            continue;
        if (panels.count(w)) {
            Colour(w, bg2, t2);
            continue;
        }
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QGroupBox*>(w) && !qobject_cast<QFrame*>(w))
            continue;
        // Climbs to the nearest panel or page picture. A label inside a group box inside a panel
        // therefore still counts as on the panel, while a control that meets its page first, or
        // neither, takes background 1.
        QWidget* parent = w->parentWidget();
        while (parent && !panels.count(parent) && !is_page(parent)) parent = parent->parentWidget();
        const bool on_panel = parent && panels.count(parent);
        if (dynamic_cast<Box*>(w) && !on_panel) continue;  // drawn pictures keep theirs
        // Labels get a text colour but no ground of their own, so whatever lies behind them shows
        // through; other controls fill theirs.
        Colour(w, on_panel ? bg2 : bg1, on_panel ? t2 : t1, !qobject_cast<QLabel*>(w));
    }
    // The Sound page's switches and the volume's labels stand on its painted panel.
    for (QWidget* c :
         std::initializer_list<QWidget*>{sound_->chkAutoBetSounds, sound_->chkDisableAllSound})
        Colour(c, bg2, t2, true);
    for (QWidget* c : {sound_->lblVolume, sound_->lblMax, sound_->lblMin})
        Colour(c, bg2, t2, false);
    // The two frame titles of the dice page stand on their etched frame's top line: they
    // fill their ground so that the line does not run through the text.
    for (QWidget* c : {checks_->lblDiceAction, checks_->lblSimRollRate}) Colour(c, bg1, t1);
    // The "ATM" title is blue on a light background 2.
    if (FormBack2Luminance >= 170) Colour(bankroll_->lblATM, bg2, 0xFF0000, false);
    // The percentage-dice page paints its frame and cells in the backgrounds; the tabs
    // are painted in the new colours at once. Neither while the window loads.
    if (!SuppressEvents && odds_) {
        // odds_ is still null during Form_Load, which creates it after the first colouring, hence
        // the test on the pointer as well as on the flag.
        odds_->PaintProbabilityPage();
        odds_->DrawProbabilityGrid();
    }
    // Returns at once while SuppressEvents is set, so during loading the tabs are not drawn here.
    Form_Paint();
}

// --- layout ------------------------------------------------------------------------

void frmConfigure::SetSizes() {
    // A size of zero counts as not set and becomes 9, which is also the size the scale is measured
    // against.
    if (FontSize == 0) FontSize = 9;
    // Step 2: the font scale from the width of a sample text at 9 and at FontSize.
    const QFont f9 = platform::WindowFont("Arial", 9, true);
    const QFont f = platform::WindowFont("Arial", FontSize, true);
    // The ratio of the two text widths stretches the window with the font. At size 9 it is 1, and
    // with 15 twips to the pixel the outer width is 9672 / 15, about 645 pixels.
    const double scale = QFontMetricsF(f).horizontalAdvance("String Width") /
                         QFontMetricsF(f9).horizontalAdvance("String Width");
    setFont(f);
    // The font reaches the controls before any Layout runs, so that size hints and text measures
    // taken there match what will be drawn.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(f);
    const Measure m{f};
    // With a text height of 16, RowHeight is 18, TabHeight 24 and FrameTop 2 * 24 + 10 = 58.
    RowHeight = Nearest(m.H() + 2);
    TabHeight = Nearest(m.H() + 8);
    TabIndent = 19;
    FrameMargin = 10;
    FrameTop = 2 * TabHeight + 10;
    // Steps 4 to 7: the window's width follows the font; the client holds two tab rows,
    // 25 text rows and the margins.
    const int outer_w = Nearest(scale * 9672 / TwipsPerPixelX);
    // The frame as the window system gives it, also before the window has one.
    const QMargins frame = WindowFrame(this);
    const int client_w = outer_w - (frame.left() + frame.right());
    // Leaves exactly 25 rows between FrameTop and FrameBottom. With 18-pixel rows and FrameTop 58
    // the body is 58 + 10 + 450 = 518 high, FrameBottom becomes 508, and 508 - 58 is 450.
    const int body_h = FrameTop + FrameMargin + 25 * RowHeight;
    const int menu_h = menu_bar_->sizeHint().height();
    QWidget* body = body_;
    menu_bar_->setGeometry(0, 0, client_w, menu_h);
    body->setGeometry(0, menu_h, client_w, body_h);
    // The window gets its fixed size before PlaceForm, because the outer width and height passed
    // to that call are read from the window itself.
    setFixedSize(client_w, menu_h + body_h);
    PlaceForm(this, 2, TableWindow(), 0, 0, OuterWidthTwips(this), OuterHeightTwips(this));
    // The surface must match the body pixel for pixel, since the body copies it to its corner
    // without scaling.
    surface_->Resize(client_w, body_h);
    surface_->Image().fill(platform::ColorFromRgbValue(TableColor[46]));
    FrameBottom = Nearest(body_h - 10);
    // The 30 pixels cover the margins and the offset of the back tab row. For a client width of
    // 630, TabWidth is 120, the frame runs from 11 to 611, the back row ends at 619, and 11 pixels
    // remain on the right.
    TabWidth = Div(client_w - 30, 5);
    // The page rectangle, the same for all ten pages.
    for (ConfigurationPage* page : pages_)
        Place(page->page, FrameMargin + 6, FrameTop + 5, 5 * TabWidth - 9,
              FrameBottom - (FrameTop + 5) - 4);
    // In the order of the tabs: the Advantage page's first column is the one the Payoffs
    // page measures before it.
    for (ConfigurationPage* page : pages_) page->Layout();
    // Follows the page layouts, so the editor is placed by the measures just computed.
    PlacePayoffEditor();
    // Null on the first run, during loading; on a later change of font size the odds pages are
    // laid out again here.
    if (odds_) odds_->Layout();
    ShowPage();
}

// --- loading -------------------------------------------------------------------------

void frmConfigure::Form_Load() {
    SuppressEvents = true;
    SetConfigureLanguage();
    SetColors();
    SetSizes();
    for (int i = 0; i < kConfigurePages; ++i)
        alt_keys_[static_cast<std::size_t>(i)]->setText(
            "&" + QString::fromStdString(TabAccessLetter(TabCaption[static_cast<std::size_t>(i)])));
    // Loading and wiring come before the online restrictions, so that these have the last word
    // over what the pages checked or enabled.
    LoadPages();
    ApplyOnlineRestrictions();
    SuppressEvents = false;
    // The Advantage and Probability pages' own procedures.
    odds_ = std::make_unique<OddsPages>(*this);
    odds_->Load();
}

void frmConfigure::LoadPages() {
    // Each page fills its own controls: the order does not matter.
    for (ConfigurationPage* page : pages_) page->Load();
    WireStoreBack();
}

// Locks what may not be changed in the current online role. For OnlineRole 1, or 3 with
// ClientHosting set, the notices are turned off; for role 3 without ClientHosting, the rule,
// limit, payoff and denomination controls are disabled. With any other role nothing changes.
void frmConfigure::ApplyOnlineRestrictions() {
    const bool plain_client = OnlineRole == 3 && ClientHosting == 0;
    if (OnlineRole == 1 || (OnlineRole == 3 && ClientHosting != 0)) {
        for (int i = 0; i < 5; ++i) {
            QCheckBox* c = misc_->chkNotify[static_cast<std::size_t>(i)];
            // Cleared as well as disabled: Form_Unload builds its flags from these boxes, so their
            // bits are handed over as 0.
            c->setChecked(false);
            c->setEnabled(false);
        }
    }
    if (!plain_client) return;
    const BetsPage& b = *bets_;
    for (QWidget* c : std::initializer_list<QWidget*>{
             b.txtMinPlacardBet,       b.txtMinPlacardPropBet, b.txtMaxPlacardBet,
             b.txtMaxPropBetPayoff,    b.txtMaxOddsBet,        b.txtOddsAllowed410,
             b.txtOddsAllowed59,       b.txtOddsAllowed68,     b.cmbOddsCalcMethod,
             b.optBarDont[0],          b.optBarDont[1],        b.cmdWorkingSelectAll,
             b.cmdWorkingNo,           b.cmdWorkingYes,        b.cmdWorkingDefault,
             b.txtLayVigPct,           b.optLayVig[0],         b.optLayVig[1],
             b.cmbRoundLayVig,         b.txtBuyVigPct,         b.optBuyVig[0],
             b.optBuyVig[1],           b.cmbRoundBuyVig,       b.cmbBetNeededToShoot,
             b.chkReturnAbandonedBets, payoffs_->txtPayoffs,   probability_->cmdProbabilityActive})
        c->setEnabled(false);
    // The check box is locked while the setting is off; if it is on, this branch leaves the box as
    // it was.
    if (!AllowPutBets) b.chkAllowPutBets->setEnabled(false);
    for (QWidget* box : checks_->txtDenomination) box->setEnabled(false);
    for (QAction* a : {Menus.mnuAllowPennyPayoffs, Menus.mnuRestoreDefaultPayoffs})
        a->setEnabled(false);
    Menus.mnuSetSuperField->setEnabled(false);
    // Applies from a minimum buy-in of zero upward; a negative one leaves the box alone.
    if (MinBuyIn >= Money()) bankroll_->chkAllowNegBankroll->setEnabled(false);
    // Disabling the page picture disables all the controls on it, since Qt passes the state on to
    // children.
    if (HostColorScheme) colors_->page->setEnabled(false);
}

// Every page wires its controls. A control no page wired waits for a procedure the
// program does not have yet and is disabled.
void frmConfigure::WireStoreBack() {
    // Each page connects its own controls and commands: the order does not matter.
    Wired wired;
    // All pages report their controls before the check below begins, because wired is one common
    // set and a control missing from it would be disabled.
    for (ConfigurationPage* p : pages_) p->Wire(wired);
    for (const ConfigurationPage* p : pages_) {
        QWidget* page = p->page;
        // Enter in a box commits the box; it presses no button of the window.
        for (QPushButton* b : page->findChildren<QPushButton*>()) b->setAutoDefault(false);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) ||
                                 qobject_cast<QScrollBar*>(w);
            // Names beginning with "qt_" belong to parts that Qt builds inside its own composite
            // controls. They are in no page's list, and disabling them would cripple a control
            // that is wired.
            if (control && !wired.count(w) && w->objectName() != "qt_spinbox_lineedit" &&
                !w->objectName().startsWith("qt_"))
                w->setEnabled(false);
        }
    }
}

// --- pages, tabs, keys ---------------------------------------------------------------

void frmConfigure::ShowPage() {
    // A page number outside 0..9 falls back to page 0 and is written back, since painting and
    // TabAt calculate with ConfigurePage directly.
    const int page = ConfigurePage >= 0 && ConfigurePage < kConfigurePages ? ConfigurePage : 0;
    ConfigurePage = page;
    // PageOfAltKey passes over disabled keys, so no page key is taken while the pages are being
    // exchanged.
    for (QPushButton* b : alt_keys_) b->setEnabled(false);
    // Stops before the last entry, the help menu, whose place in the bar was given to the help
    // command.
    for (std::size_t i = 0; i < menus_.size() - 1; ++i) menus_[i]->menuAction()->setVisible(false);
    for (ConfigurationPage* p : pages_) p->page->hide();
    PageAt(page).page->show();
    const auto show = [this](int m) {
        menus_[static_cast<std::size_t>(m)]->menuAction()->setVisible(true);
    };
    QAction* axes = Menus.mnuAxes;
    QAction* denoms = Menus.mnuRestoreDefaultDenoms;
    switch (page) {
        case 0:
            show(kOptions);
            // Pages 0 and 8 share the Options menu. Both commands must be set in both cases, or
            // the one left by the other page would still be visible.
            axes->setVisible(false);
            denoms->setVisible(true);
            break;
        case 1:
            show(kOptionsColors);
            break;
        case 7:
            show(kOptionsPayoffs);
            show(kPrintAdvPay);
            break;
        case 8:
            show(kFile);
            show(kOptions);
            axes->setVisible(true);
            denoms->setVisible(false);
            break;
        case 9:
            show(kOptionsAdvantage);
            show(kPrintAdvPay);
            break;
        default:
            break;
    }
    for (QPushButton* b : alt_keys_) b->setEnabled(true);
    // Keys never reach a control of a hidden page: the focus moves onto the page shown.
    QWidget* focus = QApplication::focusWidget();
    // Applies when the focus is in this window but on a control that has just been hidden. The
    // search follows the tab order from the page picture and takes the first visible, enabled
    // control that accepts Tab; if there is none, the focus stays where it is.
    if (focus && isAncestorOf(focus) && !focus->isVisible()) {
        QWidget* shown = PageAt(page).page;
        for (QWidget* w = shown->nextInFocusChain(); w && w != shown; w = w->nextInFocusChain()) {
            if (shown->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus();
                break;
            }
        }
    }
    Form_Paint();
}

QWidget* frmConfigure::ShownPage() const {
    for (const ConfigurationPage* p : pages_)
        if (p->page->isVisibleTo(this)) return p->page;
    return nullptr;
}

// Redraws the whole tab picture: border, back row, front row, frame, then the grey surround. Later
// strokes cover earlier ones, so the order of the steps is part of the result.
void frmConfigure::Form_Paint() {
    if (SuppressEvents) return;
    QImage& image = surface_->Image();
    const std::int32_t back_value = TableColor[46] & 0xFFFFFF;
    const QColor back = platform::ColorFromRgbValue(back_value);
    image.fill(back);
    // On a black background the lines become very nearly black instead of black. The flood at the
    // end spreads over pixels of the background colour and needs outlines of another colour to
    // stop it.
    const QColor line = back_value == 0 ? QColor(1, 0, 0) : QColor(0, 0, 0);
    const QColor light(255, 255, 255), shadow(128, 128, 128);
    {
        // The painter lives in an inner block so that it is finished before the surface floods the
        // same image.
        QPainter p(&image);
        // Without smoothing, lines keep pure colours; blended edge pixels would differ from the
        // background and leave specks round the flooded area.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        // The window's 3-D border.
        p.setPen(light);
        p.drawLine(0, 0, image.width() - 1, 0);
        p.drawLine(0, 0, 0, image.height() - 1);
        p.setPen(shadow);
        p.drawLine(image.width() - 1, 0, image.width() - 1, image.height() - 1);
        p.drawLine(0, image.height() - 1, image.width() - 1, image.height() - 1);
        // Joins the points by lines in the given order; one colour is used for the whole path.
        const auto path = [&p](const QColor& c, std::initializer_list<QPoint> pts) {
            p.setPen(c);
            const QPoint* prev = nullptr;
            for (const QPoint& pt : pts) {
                if (prev) p.drawLine(*prev, pt);
                prev = &pt;
            }
        };
        const int th = TabHeight;
        // The row holding the current page is the front one. With page 7 current, pages 5-9 stand
        // in front and 0-4 behind; with page 2 it is the other way round.
        const int front_group = ConfigurePage < 5 ? 0 : 5;
        // The back row starts at x 19 and is drawn first; the front row starts 8 pixels further
        // left and one tab height lower. TabAt undoes the same 8 pixels, so the two must change
        // together.
        int y0 = FrameMargin, x = 19;
        for (int row = 0; row < 2; ++row) {
            const int group = row == 0 ? 5 - front_group : front_group;
            TabIndent = x;
            for (int j = 0; j < 5; ++j) {
                const int page = group + j;
                const int xl = x + j * TabWidth, xr = x + (j + 1) * TabWidth;
                path(line, {{xl, y0 + th},
                            {xl, y0 + 5},
                            {xl + 5, y0},
                            {xr - 5, y0},
                            {xr, y0 + 5},
                            {xr, y0 + th}});
                path(light,
                     {{xl + 1, y0 + th + 1}, {xl + 1, y0 + 5}, {xl + 5, y0 + 1}, {xr - 5, y0 + 1}});
                path(shadow, {{xr - 5, y0 + 1}, {xr - 1, y0 + 5}, {xr - 1, y0 + th + 1}});
                const bool current = page == ConfigurePage;
                // Wipes the tab's lower edge for three pixel rows, so the current tab runs into
                // the page below it.
                if (current)
                    p.fillRect(QRect(QPoint(xl + 3, y0 + th), QPoint(xr - 3, y0 + th + 2)), back);
                p.fillRect(QRect(QPoint(xl + 5, y0 + 3), QPoint(xr - 5, y0 + th - 1)), back);
                // The text, centred, its access letter underlined.
                QFont font = this->font();
                font.setBold(current);
                const TabText& tab = TabCaption[static_cast<std::size_t>(page)];
                const QString text = QString::fromStdString(tab.caption);
                // access_pos counts from 1 and the string from 0: position 3 gives index 2. The
                // clamp keeps a position outside the caption on its first or last letter.
                const int pos = std::clamp(tab.access_pos, 1, static_cast<int>(text.size())) - 1;
                const QFontMetricsF fm(font);
                double tx = x + j * TabWidth + TabWidth / 2.0 - fm.horizontalAdvance(text) / 2;
                const double ty = y0 + 3 + fm.ascent();
                p.setPen(platform::ColorFromRgbValue(FormBack1TextColor));
                const auto print = [&](const QString& part, bool underline) {
                    // Underlining is set on a copy of the font, and tx moves on by the width of
                    // the part just drawn, so the three parts join into one caption.
                    QFont f = font;
                    f.setUnderline(underline);
                    p.setFont(f);
                    p.drawText(QPointF(tx, ty), part);
                    tx += QFontMetricsF(f).horizontalAdvance(part);
                };
                print(text.left(pos), false);
                tx += 1;
                print(text.mid(pos, 1), true);
                tx += 1;
                print(text.mid(pos + 1), false);
                if (current) {
                    path(light, {{xl + 2, y0 + th + 1},
                                 {xl + 2, y0 + 5},
                                 {xl + 5, y0 + 2},
                                 {xr - 5, y0 + 2}});
                    path(shadow, {{xr - 5, y0 + 2}, {xr - 2, y0 + 5}, {xr - 2, y0 + th + 2}});
                } else {
                    path(back, {{xl + 2, y0 + th + 1},
                                {xl + 2, y0 + 6},
                                {xl + 6, y0 + 2},
                                {xr - 5, y0 + 2},
                                {xr - 2, y0 + 5},
                                {xr - 2, y0 + th + 2}});
                }
            }
            y0 += th;
            x = 11;
        }
        // The member ends at the front row's start, whatever the loop left in it.
        TabIndent = 11;
        // The page frame.
        const int X = 11, R = X + 5 * TabWidth, FT = FrameTop, FB = FrameBottom;
        path(line, {{X, FT}, {X, FB}, {R, FB}, {R, FT - 1}});
        path(light, {{X + 1, FT + 1}, {X + 1, FB - 1}});
        path(shadow, {{X + 1, FB - 1}, {R - 1, FB - 1}, {R - 1, FT - 1}});
        path(light, {{X + 2, FT + 1}, {X + 2, FB - 2}});
        path(shadow, {{X + 2, FB - 2}, {R - 2, FB - 2}, {R - 2, FT - 1}});
        // The strip that joins the back row to the frame.
        path(line, {{R + 1, FB - th}, {R + 8, FB - th}, {R + 8, th + 9}});
        path(shadow, {{R + 1, FB - th - 1}, {R + 7, FB - th - 1}, {R + 7, th + 9}});
        // The frame's top line, open under the current tab.
        const int k = ConfigurePage % 5;
        path(line, {{X, FT}, {X + k * TabWidth + 1, FT}});
        path(line, {{X + (k + 1) * TabWidth, FT}, {R, FT}});
        path(light, {{X + 1, FT + 1}, {X + k * TabWidth + 3, FT + 1}});
        path(light, {{X + 1, FT + 2}, {X + k * TabWidth + 3, FT + 2}});
        // The fifth tab reaches the right end of the frame, so no highlight is left to draw beside
        // it.
        if (k != 4) {
            path(light, {{X + (k + 1) * TabWidth, FT + 1}, {R - 1, FT + 1}});
            path(light, {{X + (k + 1) * TabWidth - 1, FT + 2}, {R - 2, FT + 2}});
        }
    }
    // The grey round the tabs and the frame: a flood of the background from the corner.
    const platform::Colour seed = surface_->GetPixel(3, 3);
    surface_->SetFillColor(0x666666);
    surface_->ExtFloodFill(3, 3, seed, platform::FloodType::kSurface);
    if (body_) body_->update();
}

// Turns a point of the body into a page number, or -1 outside the tab rows. It mirrors the
// geometry of Form_Paint and must follow any change there.
int frmConfigure::TabAt(int x, int y) const {
    if (y < 10 || y > 2 * TabHeight + 10) return -1;
    const bool back_row = y < TabHeight + 10;
    // Shifts a point in the back row by that row's 8-pixel offset, so one column test serves both
    // rows.
    if (back_row) x -= 8;
    if (x < 11 || x > 5 * TabWidth + 11) return -1;
    // With TabWidth 100, x = 111 fails the first column (111 < 111 is false) and passes the second
    // (110 < 111), so k is 1.
    int k = 0;
    for (int c = 0; c <= 4; ++c)
        if (c * TabWidth + 10 < x && x < (c + 1) * TabWidth + 11) k = c;
    const int p = ConfigurePage;
    // The back row holds the other group of five. With page 2 current, the third tab there is page
    // 7; with page 7 current, the third tab in front is 7 and the one behind is 2.
    if (back_row && p < 5) k += 5;
    if (!back_row && p >= 5) k += 5;
    return k;
}

// A press anywhere on the body closes open panels and validates, even when it hits no tab. If a
// setting is refused the tab is not followed; ActOnFault may have gone to the faulty page instead.
void frmConfigure::BodyMouseDown(QPoint at) {
    try {
        bets_->ClosePanels();
        if (!ValidateSettings(false)) return;
        const int page = TabAt(at.x(), at.y());
        if (page >= 0 && page != ConfigurePage) {
            ConfigurePage = page;
            ShowPage();
        }
    } catch (const std::exception& e) {
        // Exceptions are recorded here and do not pass on into Qt's event loop, which is not built
        // to carry them.
        RecordError(e.what(), 5, "FormConfigMouseDown");
    }
}

// The way in for the Alt keys. Validation also runs when the wanted page is already shown; the
// page is then not set up again.
void frmConfigure::SelectPage(int page) {
    if (!ValidateSettings(false)) return;
    if (page != ConfigurePage) {
        ConfigurePage = page;
        ShowPage();
    }
}

// Gives the page whose access letter was typed with Alt and no other modifier, or -1. Letters come
// from the captions of the current language and are compared in lower case; if two pages shared a
// letter, the lower page number would win.
int frmConfigure::PageOfAltKey(const QKeyEvent* key) const {
    if (key->modifiers() != Qt::AltModifier || key->text().isEmpty()) return -1;
    const QString typed = key->text().toLower();
    for (int i = 0; i < kConfigurePages; ++i) {
        const QString letter =
            QString::fromStdString(TabAccessLetter(TabCaption[static_cast<std::size_t>(i)]))
                .toLower();
        if (letter == typed && alt_keys_[static_cast<std::size_t>(i)]->isEnabled()) return i;
    }
    return -1;
}

// Sees the events of the window and of the controls that existed when the constructor installed
// it. It paints the frames on the page pictures, gives the page keys priority, and handles select,
// copy and paste in boxes; other events go on to QDialog.
bool frmConfigure::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        for (const ConfigurationPage* p : pages_) {
            if (p->page != watched) continue;
            QPainter painter(p->page);
            PaintPageFrames(*this, p->page, painter);
        }
        // The event is passed on after the frames are drawn, so the picture still receives its own
        // paint event.
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The page keys win over the menus' access keys of the same letter.
        if (PageOfAltKey(static_cast<QKeyEvent*>(event)) >= 0) {
            // Accepting a ShortcutOverride tells Qt to deliver the key as a normal key press
            // instead of a menu shortcut. That key press then arrives below and clicks the page's
            // button.
            event->accept();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (const int page = PageOfAltKey(key); page >= 0) {
        alt_keys_[static_cast<std::size_t>(page)]->click();
        return true;
    }
    // The box is taken from the focus and not from watched, because the filter is also installed
    // on widgets that are no boxes.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_A) {
        if (box) box->selectAll();
        return true;  // swallowed in every case
    }
    if (box && key->modifiers() == Qt::ControlModifier) {
        if (key->key() == Qt::Key_C) {
            // The clipboard is replaced even when nothing is selected; it then holds an empty
            // text.
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(box->selectedText());
            return true;
        }
        if (key->key() == Qt::Key_V) {
            // Pasted text passes no key filter; the box's store-back converts it checked.
            box->insert(QApplication::clipboard()->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmConfigure::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The ShowPage made during loading could not paint, because SuppressEvents was set. This one
    // draws the tabs for the first time and corrects the focus now that visibility is real.
    ShowPage();
}

// --- validation, closing -----------------------------------------------------------

void frmConfigure::PlacePayoffEditor() {
    payoffs_->PlaceEditor();
}

// Translates the box named by a fault into the control on its page. Null means that there is no
// box to focus, and ActOnFault then skips that step.
QLineEdit* frmConfigure::FaultBox(SettingsBox box) const {
    switch (box) {
        case SettingsBox::None:
            return nullptr;
        case SettingsBox::Denomination1:
        case SettingsBox::Denomination2:
        case SettingsBox::Denomination3:
        case SettingsBox::Denomination4:
        case SettingsBox::Denomination5:
            // Relies on the five denomination values being consecutive: Denomination3 minus
            // Denomination1 is 2, the index of the third box.
            return checks_->txtDenomination[static_cast<std::size_t>(
                static_cast<int>(box) - static_cast<int>(SettingsBox::Denomination1))];
        case SettingsBox::MinBet:
            return bets_->txtMinPlacardBet;
        case SettingsBox::MinPropBet:
            return bets_->txtMinPlacardPropBet;
        case SettingsBox::MaxBet:
            return bets_->txtMaxPlacardBet;
    }
    return nullptr;
}

// Leads the user to a refused setting: page, scroll position, payoff line, message, then the box.
// The page has to come first, because a control on a hidden page cannot take the focus. Values
// left at zero, or a negative page, skip their step.
void frmConfigure::ActOnFault(const SettingsFault& fault) {
    if (fault.page >= 0 && fault.page != ConfigurePage) {
        ConfigurePage = fault.page;
        ShowPage();
    }
    if (fault.scroll > 0) payoffs_->vsbPayoffs->setValue(fault.scroll);
    if (fault.payoff_row > 0 || fault.field_combination > 0)
        payoffs_->SelectLine(fault.payoff_row, fault.field_combination);
    MsgText = fault.text;
    MsgTitle = LanguageText(37);
    MsgHelpId = kHelpTopic;
    MsgStyleFlags = fault.style;
    ShowMessage(1);
    if (QLineEdit* box = FaultBox(fault.control)) {
        box->setFocus();
        box->selectAll();
    }
}

// Checks the settings and returns false at the first one refused, after bringing the user to it.
// Changing pages calls it with with_prop_bets false; closing the window passes true.
bool frmConfigure::ValidateSettings(bool with_prop_bets) {
    if (auto f = CheckLimits()) {
        ActOnFault(*f);
        return false;
    }
    if (!checks_->CommitRollRate()) {
        // The rate box is on page 0, so that page is brought up before the focus is set.
        if (ConfigurePage != 0) {
            ConfigurePage = 0;
            ShowPage();
        }
        checks_->txtRollsPerHour->setFocus();
        return false;
    }
    // Text still open in the payoff editor is stored first, so that CheckPayoffs judges what the
    // user sees and not the previous value.
    payoffs_->CommitEditor();
    if (auto f = CheckPayoffs(with_prop_bets)) {
        ActOnFault(*f);
        return false;
    }
    // Reached only when the checks above have passed.
    AskComeOutStandard();
    return true;
}

// Returns false when a setting is refused, and done then keeps the window open. Nothing is handed
// over in that case.
bool frmConfigure::Form_Unload() {
    if (!ValidateSettings(true)) return false;
    std::int32_t flags = 0;
    for (int i = 0; i < 5; ++i)
        if (misc_->chkNotify[static_cast<std::size_t>(i)]->isChecked()) flags |= 1 << i;
    // Bit i stands for notice box i: with boxes 0 and 2 checked, flags is 1 + 4 = 5.
    HandOverConfiguration(flags);
    return true;
}

void frmConfigure::done(int result) {
    // The close box and Escape both end here; an invalid setting keeps the window open.
    if (!closing_) {
        // Returning without calling QDialog::done leaves the dialog running.
        if (!Form_Unload()) return;
        // Set after a successful hand-over, so a further call of done neither validates nor hands
        // the settings over a second time.
        closing_ = true;
    }
    QDialog::done(result);
}

void ShowConfigureWindow() {
    // The window lives on the stack and exec returns when it is closed, so its pages and its
    // registration last exactly as long as this call.
    frmConfigure window;
    window.exec();
}

}  // namespace marlowen
