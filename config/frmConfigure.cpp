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
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/frmCrapTable.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr int kHelpTopic = help::kConfigure;
// The page pictures, by page.
constexpr const char* kPageNames[kConfigurePages] = {
    "picLayout",   "picColors", "picComps",   "picSound",       "picMisc",
    "picBankroll", "picBets",   "picPayoffs", "picProbability", "picAdvantage"};
// The menus that only some pages show, and the help menu.
enum MenuIndex {
    kFile,
    kOptions,
    kOptionsPayoffs,
    kOptionsAdvantage,
    kOptionsColors,
    kPrintAdvPay,
    kHelp
};

QString Q(const std::string& s) {
    QString text = QString::fromStdString(s);
    text.replace('\r', '\n');
    return text;
}

QString Indexed(const char* name, int i) {
    return QString("%1(%2)").arg(name).arg(i);
}

// nearest(x): halves to the even neighbour.
int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}
int Div(double x, int d) {
    return Nearest(x) / d;
}

void Place(QWidget* w, double left, double top, double width, double height) {
    if (!w) return;
    w->setGeometry(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                   std::max(0, static_cast<int>(std::lround(width))),
                   std::max(0, static_cast<int>(std::lround(height))));
}
void SetLeft(QWidget* w, double left) {
    Place(w, left, w->y(), w->width(), w->height());
}
void SetTop(QWidget* w, double top) {
    Place(w, w->x(), top, w->width(), w->height());
}
void SetWidth(QWidget* w, double width) {
    Place(w, w->x(), w->y(), width, w->height());
}
void SetHeight(QWidget* w, double height) {
    Place(w, w->x(), w->y(), w->width(), height);
}

// A framed box inside a page: its inner size is its size less its one-pixel edge.
class Box final : public QFrame {
  public:
    explicit Box(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setAutoFillBackground(true);
    }
};
int InnerWidth(const QWidget* w) {
    return dynamic_cast<const Box*>(w) ? w->width() - 2 : w->width();
}
int InnerHeight(const QWidget* w) {
    return dynamic_cast<const Box*>(w) ? w->height() - 2 : w->height();
}

// The painted part of the window: the kept tab picture under the pages.
class Body final : public QWidget {
  public:
    Body(QWidget* parent, std::function<void(QPainter&)> paint,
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

// A numeric box: keys through the numeric filter, the whole text selected on focus.
class NumberBox final : public QLineEdit {
  public:
    NumberBox(QWidget* parent, int decimals, bool minus)
        : QLineEdit(parent), decimals_(static_cast<std::int16_t>(decimals)), minus_(minus) {}

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        if (t.size() == 1 && t[0].unicode() >= 32 && !(e->modifiers() & Qt::ControlModifier)) {
            marlowen::NumericBox box;
            box.text = text().toStdString();
            box.caret = hasSelectedText() ? selectionStart() : cursorPosition();
            box.selection_length = static_cast<std::int32_t>(selectedText().size());
            std::uint16_t key = t[0].unicode();
            NumericKeyFilter(box, key, decimals_, minus_);
            if (key == 0) return;
        }
        QLineEdit::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        selectAll();
    }

  private:
    std::int16_t decimals_;
    bool minus_;
};

}  // namespace

// --- building ----------------------------------------------------------------------

namespace {

template <class T, class... A>
T* Make(QWidget* parent, const QString& name, A&&... args) {
    T* w = new T(std::forward<A>(args)..., parent);
    w->setObjectName(name);
    return w;
}
QLabel* Label(QWidget* parent, const QString& name,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(align);
    return l;
}
NumberBox* Numeric(QWidget* parent, const QString& name, int decimals = 2, bool minus = false) {
    auto* b = new NumberBox(parent, decimals, minus);
    b->setObjectName(name);
    return b;
}
QWidget* Picture(QWidget* parent, const QString& name) {
    auto* b = new Box(parent);
    b->setObjectName(name);
    return b;
}
QLabel* Arrow(QWidget* parent, const QString& name) {
    QLabel* a = Label(parent, name, Qt::AlignCenter);
    a->setText(QString::fromUtf8("\u25BC"));
    return a;
}

}  // namespace

frmConfigure::frmConfigure(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmConfigure");
    setProperty("Tag", "frmConfigure");
    surface_ = std::make_unique<platform::QtSurface>(1, 1);
    menu_bar_ = new QMenuBar(this);
    auto* body = new Body(
        this, [this](QPainter& p) { p.drawImage(0, 0, surface_->Image()); },
        [this](QMouseEvent* e) { BodyMouseDown(e->position().toPoint()); });
    body->setObjectName("body");
    BuildMenus();
    for (int i = 0; i < kConfigurePages; ++i) {
        pages_[static_cast<std::size_t>(i)] = new QWidget(body);
        pages_[static_cast<std::size_t>(i)]->setObjectName(kPageNames[i]);
        pages_[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
        pages_[static_cast<std::size_t>(i)]->hide();
        // The hidden page buttons above the visible area carry the Alt+letter keys.
        auto* key = new QPushButton(body);
        key->setObjectName(Indexed("cmdAltKeys", i));
        key->setGeometry(0, -100, 10, 10);
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, i] { SelectPage(i); });
        alt_keys_[static_cast<std::size_t>(i)] = key;
    }
    BuildControls();
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    Form_Load();
    RegisterForm();
}

frmConfigure::~frmConfigure() {
    UnregisterForm();
}

const QImage& frmConfigure::TabImage() const {
    return surface_->Image();
}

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
        a->setEnabled(false);  // the pages' commands
        return a;
    };
    for (const char* n : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuPrint"})
        item(menus_[kFile], n);
    item(menus_[kOptions], "mnuAxes");
    item(menus_[kOptions], "mnuRestoreDefaultDenoms");
    QAction* penny = item(menus_[kOptionsPayoffs], "mnuAllowPennyPayoffs");
    penny->setCheckable(true);
    item(menus_[kOptionsPayoffs], "mnuRestoreDefaultPayoffs");
    QMenu* super = menus_[kOptionsPayoffs]->addMenu(QString());
    super->setObjectName("mnuSetSuperField");
    super->setEnabled(false);
    for (const char* n : kFieldPresetCommands) item(super, n);
    item(menus_[kOptionsAdvantage], "mnuIncludeZeroOutcomes")->setCheckable(true);
    item(menus_[kOptionsAdvantage], "mnuShowMiscData")->setCheckable(true);
    for (const char* n :
         {"mnuSetTableTraditionalGreen", "mnuSetTableBurgundy", "mnuSetTableHotChocolate",
          "mnuSetTableOak", "mnuSetTableSunrise", "mnuSetTableBlueVelvet", "mnuSetTableBlueJeans",
          "mnuSetTableBlackLight", "mnuSetTableBlackWhite"})
        item(menus_[kOptionsColors], n);
    // "&Print" of the Payoffs and Advantage pages is a top-level command.
    menus_[kPrintAdvPay]->menuAction()->setEnabled(false);
    QAction* help = menus_[kHelp]->menuAction();
    menu_bar_->removeAction(help);
    QAction* help_now = menu_bar_->addAction(QString());
    help_now->setObjectName("mnuHelpCommand");
    connect(help_now, &QAction::triggered, this,
            [this] { platform::ShowHelpTopic(this, kHelpTopic); });
}

void frmConfigure::BuildControls() {
    // Page 0, Checks/Dice.
    QWidget* p = pages_[0];
    Picture(p, "picChecksSelected");
    Arrow(p, "imgChipsDnArw");
    Picture(p, "picChecks")->hide();
    Picture(p, "picDiceSelected");
    Arrow(p, "imgDiceDnArw");
    Picture(p, "picDice")->hide();
    for (int i = 0; i < 5; ++i) Numeric(p, Indexed("txtDenomination", i));
    Label(p, "lblDenominations", Qt::AlignCenter);
    Make<QCheckBox>(p, "chkUseCentsSymbol");
    Make<QCheckBox>(p, "chkAutoArrangeChips");
    Label(p, "lblDiceAction");
    for (int i = 0; i < 4; ++i) Make<QRadioButton>(p, Indexed("optDiceAction", i));
    Label(p, "lblSimRollRate");
    Make<QComboBox>(p, "cmbRollsPerTime");
    Numeric(p, "txtRollsPerHour", 4);

    // Page 1, Colors.
    p = pages_[1];
    for (int i = 0; i <= 48; ++i) Make<QRadioButton>(p, Indexed("optTableColors", i));
    auto* spot = Make<QGroupBox>(p, "frameSpotlight");
    for (int i = 0; i < 4; ++i) Make<QRadioButton>(spot, Indexed("optSpotlight", i));
    Picture(p, "picColorpal");
    Label(p, "lblRGB", Qt::AlignCenter);
    for (int i = 0; i < 3; ++i)
        Make<QScrollBar>(p, Indexed("hsbColor", i), Qt::Horizontal)->setRange(0, 255);
    QWidget* textures = Picture(p, "picTextures");
    Make<QScrollBar>(textures, "hsbTextures", Qt::Horizontal);

    // Page 2, Comps.
    p = pages_[2];
    QWidget* list = Picture(p, "picCompList");
    Label(list, "lblComps", Qt::AlignCenter);
    Make<QListWidget>(list, "lstCompBets");
    for (const char* n : {"cmdYes", "cmdNo", "cmdSelectAll", "cmdDefault"})
        Make<QPushButton>(list, n);
    Label(p, "lblFigureComps");
    for (int i = 0; i < 3; ++i) Make<QRadioButton>(p, Indexed("optBaseComps", i));
    Make<QCheckBox>(p, "chkCompsUseTrueProbs");
    Label(p, "lblCompRate");
    Numeric(p, "txtCompRate", 2)->setMaxLength(5);
    Label(p, "lblPct");

    // Page 3, Sound.
    p = pages_[3];
    for (const char* n : {"cmdTestStickPerson", "cmdTestDice", "cmdTestChecks", "cmdTestWin"})
        Make<QPushButton>(p, n);
    for (const char* n : {"cmbStickPerson", "cmbDiceSound", "cmbCheckSound", "cmbWinSound"})
        Make<QComboBox>(p, n);
    Make<QCheckBox>(p, "chkAutoBetSounds");
    Make<QCheckBox>(p, "chkDisableAllSound");
    Make<QScrollBar>(p, "vsbVolume", Qt::Vertical)->setRange(0, 255);
    Label(p, "lblMax");
    Label(p, "lblMin");
    Label(p, "lblVolume", Qt::AlignCenter);

    // Page 4, Misc.
    p = pages_[4];
    Label(p, "lblNotices", Qt::AlignCenter);
    QWidget* notices = Picture(p, "picNotices");
    for (int i = 0; i < 5; ++i) Make<QCheckBox>(notices, Indexed("chkNotify", i));
    Label(p, "lblInfoTips", Qt::AlignCenter);
    Make<QComboBox>(p, "cmbInfoTips");
    Label(p, "lblBasicFontSize", Qt::AlignCenter);
    QWidget* sizes = Picture(p, "picFontsize");
    for (int i = 0; i < 3; ++i) Make<QRadioButton>(sizes, Indexed("optFontSize", i));
    Label(p, "lblRNG", Qt::AlignCenter);
    QWidget* rng = Picture(p, "picRNG");
    Make<QComboBox>(rng, "cmbRNG");
    for (int i = 0; i < 2; ++i) Make<QRadioButton>(rng, Indexed("optSeedRNG", i));
    Make<QPushButton>(rng, "cmdSeedRNG");
    Make<QCheckBox>(rng, "chkReSeed");
    Label(rng, "lblEnteredSeed", Qt::AlignCenter);
    Label(rng, "lblLastSeed", Qt::AlignCenter);
    Make<QCheckBox>(p, "chkColorPrint");
    Make<QCheckBox>(p, "chkSnapMouse");

    // Page 5, Bankroll.
    p = pages_[5];
    Make<QComboBox>(p, "cmbPlayer");
    QWidget* status = Picture(p, "picBankrollStatus");
    for (const char* n : {"lblAmountInv", "lblWonLost", "lblCurrentBR", "lblInvestedBankroll",
                          "lblNet", "lblCurrentBankroll"})
        Label(status, n, Qt::AlignRight | Qt::AlignVCenter);
    auto* line = Make<QFrame>(status, "Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    QWidget* atm = Picture(p, "picATM");
    Label(atm, "lblATM", Qt::AlignCenter);
    Numeric(atm, "txtAddSub");
    for (int i = 0; i < 2; ++i) Make<QPushButton>(atm, Indexed("cmdAddSub", i));
    Make<QCheckBox>(p, "chkAllowNegBankroll");
    Label(p, "lblForEvery", Qt::AlignCenter);
    QWidget* fresh = Picture(p, "picBankrollNew");
    for (int i = 0; i < 3; ++i) Make<QRadioButton>(fresh, Indexed("optBankrollInitType", i));
    Numeric(fresh, "txtBankrollInitAmount", 2, true);

    // Page 6, Bets.
    p = pages_[6];
    Label(p, "lblLimitsTitle", Qt::AlignCenter);
    QWidget* mm = Picture(p, "picMinMax");
    const char* limits[][2] = {{"lblMinBet", "txtMinPlacardBet"},
                               {"lblMaxBet", "txtMaxPlacardBet"},
                               {"lblMinPropBet", "txtMinPlacardPropBet"},
                               {"lblMaxPropBet", "txtMaxPropBetPayoff"},
                               {"lblMaxOddsBet", "txtMaxOddsBet"}};
    for (auto& row : limits) {
        Label(mm, row[0]);
        Numeric(mm, row[1]);
    }
    Label(mm, "lblOddsAllowed");
    const char* odds[][3] = {{"txtOddsAllowed410", "Label4", "lbl4and10"},
                             {"txtOddsAllowed59", "Label23", "lbl5and9"},
                             {"txtOddsAllowed68", "Label24", "lbl6and8"}};
    for (auto& row : odds) {
        Numeric(mm, row[0]);
        Label(mm, row[1]);
        Label(mm, row[2]);
    }
    Label(mm, "lblOddsCalcMethod");
    Make<QComboBox>(mm, "cmbOddsCalcMethod");
    Label(p, "lblDontBar", Qt::AlignCenter);
    QWidget* bar = Picture(p, "picBar212");
    for (int i = 0; i < 2; ++i) Make<QRadioButton>(bar, Indexed("optBarDont", i));
    QWidget* woco = Picture(p, "picWorkOnComeout");
    Label(woco, "lblWorkingOnComeout", Qt::AlignCenter);
    Arrow(woco, "imgWorkComeoutDnArw");
    auto* woco_line = Make<QFrame>(woco, "LineWOCO");
    woco_line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    Make<QListWidget>(woco, "lstWorkOnComeOut");
    for (const char* n :
         {"cmdWorkingYes", "cmdWorkingNo", "cmdWorkingSelectAll", "cmdWorkingDefault"})
        Make<QPushButton>(woco, n);
    QWidget* vig = Picture(p, "picVigorish");
    Label(vig, "lblVigorish", Qt::AlignCenter);
    Arrow(vig, "imgVigorishDnArw");
    const char* halves[][5] = {
        {"picLayVig", "lblLayBets", "txtLayVigPct", "Label18", "cmbRoundLayVig"},
        {"picBuyVig", "lblBuyBets", "txtBuyVigPct", "Label17", "cmbRoundBuyVig"}};
    for (auto& h : halves) {
        QWidget* half = Picture(vig, h[0]);
        half->hide();  // shown when the panel opens
        Label(half, h[1]);
        Numeric(half, h[2], 2);
        Label(half, h[3]);
        Make<QComboBox>(half, h[4]);
        const char* opt = h[0][3] == 'L' ? "optLayVig" : "optBuyVig";
        for (int i = 0; i < 2; ++i) Make<QRadioButton>(half, Indexed(opt, i));
    }
    Make<QComboBox>(p, "cmbBetNeededToShoot");
    Make<QComboBox>(p, "cmbCornerBet");
    Make<QCheckBox>(p, "chkAllowPutBets");
    Make<QCheckBox>(p, "chkReturnAbandonedBets");

    // Page 7, Payoffs.
    p = pages_[7];
    for (const char* n : {"lblBet", "lblBetPayoff", "lblField", "lblFieldPayoff"})
        Label(p, n, Qt::AlignCenter);
    QWidget* bets = Picture(p, "picBetPayoffs");
    bets->setAutoFillBackground(true);
    Make<QScrollBar>(bets, "vsbPayoffs", Qt::Vertical);
    Picture(p, "picFieldPayoffs");
    Numeric(p, "txtPayoffs", 4, true)->hide();

    // Page 8, Probability.
    p = pages_[8];
    Label(p, "lblPrbFileName");
    Make<QPushButton>(p, "cmdProbabilityActive");
    Label(p, "lblPercentageDice")->setText("Percentage Dice");  // its design caption
    Make<QPushButton>(p, "cmdUnLock");
    Numeric(p, "txtPercent", 3, true)->hide();
    Numeric(p, "txtRollsOutOf", 4);
    for (int i = 0; i < 4; ++i) Make<QRadioButton>(p, Indexed("optProbability", i));
    const char* axes[][6] = {
        {"picAxisDie1", "lblDie1", "lblSE1", "txtDie1SE", "Label42", "optDie1Axis"},
        {"picAxisDie2", "lblDie2", "lblSE2", "txtDie2SE", "Label45", "optDie2Axis"}};
    for (auto& a : axes) {
        QWidget* panel = Picture(p, a[0]);
        panel->hide();  // shown while percentages are figured about an axis
        Label(panel, a[1], Qt::AlignCenter);
        Label(panel, a[2]);
        Numeric(panel, a[3], 2);
        Label(panel, a[4]);
        for (int i = 0; i < 3; ++i) Make<QRadioButton>(panel, Indexed(a[5], i));
    }
    QWidget* axis = Picture(p, "picAxis");
    axis->hide();
    Make<QPushButton>(axis, "cmdAxisCancel");
    Make<QPushButton>(axis, "cmdAxisOK");

    // Page 9, Advantage.
    p = pages_[9];
    for (int i = 0; i <= 6; ++i) Label(p, Indexed("lblAdvTitle", i), Qt::AlignCenter);
    Make<QScrollBar>(p, "vsbAdvantage", Qt::Vertical);
}

// --- language, colours ------------------------------------------------------------

void frmConfigure::SetConfigureLanguage() {
    const std::int32_t lang = UiLanguage;
    TabCaption = TabTexts(lang);
    setWindowTitle(Q(ConfigureCaption("frmConfigure", lang)));
    for (QMenu* m : menus_) m->setTitle(Q(ConfigureCaption(m->objectName().toStdString(), lang)));
    if (QAction* help = menu_bar_->findChild<QAction*>("mnuHelpCommand"))
        help->setText(Q(ConfigureCaption("mnuHelp", lang)));
    if (QMenu* super = findChild<QMenu*>("mnuSetSuperField"))
        super->setTitle(Q(ConfigureCaption("mnuSetSuperField", lang)));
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
    const std::pair<const char*, ConfigureList> lists[] = {
        {"cmbRollsPerTime", ConfigureList::RollsPerTime},
        {"cmbOddsCalcMethod", ConfigureList::OddsCalcMethod},
        {"cmbRoundLayVig", ConfigureList::RoundVig},
        {"cmbRoundBuyVig", ConfigureList::RoundVig},
        {"cmbBetNeededToShoot", ConfigureList::BetNeededToShoot},
        {"cmbCornerBet", ConfigureList::CornerBet},
        {"cmbInfoTips", ConfigureList::InfoTips}};
    for (const auto& [name, list] : lists) {
        auto* combo = Control<QComboBox>(name);
        const auto entries = ConfigureListEntries(list, lang);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            combo->addItem(Q(entries[i]));
            if (list == ConfigureList::RollsPerTime)
                combo->setItemData(static_cast<int>(i), kRollsPerTimeFactor[i]);
        }
    }
    Control<QLabel>("lblPrbFileName")->setText(Q(ConfigureCaption("lblPrbFileName", lang)));
}

namespace {

// A caption's (or a panel's) back and text colour. Only what is drawn on the ground
// changes: a page or a panel passes on no button or box colours to the controls on it,
// which keep their own, and a check box or option button fills its ground with the
// window colour, not with the button face.
void Colour(QWidget* w, std::int32_t back, std::int32_t fore, bool with_back = true) {
    if (!w) return;
    QPalette pal = w->palette();
    if (with_back) {
        pal.setColor(QPalette::Window, platform::ColorFromRgbValue(back));
        w->setBackgroundRole(QPalette::Window);
        w->setAutoFillBackground(true);
    }
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(fore));
    if (qobject_cast<QAbstractButton*>(w))
        pal.setColor(QPalette::ButtonText, platform::ColorFromRgbValue(fore));
    w->setPalette(pal);
}

}  // namespace

void frmConfigure::SetColors() {
    const std::int32_t bg1 = TableColor[46], bg2 = TableColor[47];
    const std::int32_t t1 = FormBack1TextColor, t2 = FormBack2TextColor;
    Colour(this, bg1, t1);
    Colour(findChild<QWidget*>("body"), bg1, t1);
    // Everything on a page picture takes background 1; what sits in a framed panel takes
    // background 2. Buttons, boxes, lists and the drawn pictures keep their own colours.
    for (QWidget* page : pages_) Colour(page, bg1, t1);
    static const std::set<QString> panels = {
        "picMinMax",   "picBar212",         "picWorkOnComeout", "picVigorish",
        "picLayVig",   "picBuyVig",         "picAxis",          "picAxisDie1",
        "picAxisDie2", "picBankrollStatus", "picATM",           "picBankrollNew",
        "picCompList", "picNotices",        "picFontsize",      "picRNG"};
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QListWidget*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<QScrollBar*>(w) || qobject_cast<QMenuBar*>(w))
            continue;
        const QString n = w->objectName();
        if (panels.count(n)) {
            Colour(w, bg2, t2);
            continue;
        }
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QGroupBox*>(w) && !qobject_cast<QFrame*>(w))
            continue;
        QWidget* parent = w->parentWidget();
        while (parent && !panels.count(parent->objectName()) &&
               std::find(pages_.begin(), pages_.end(), parent) == pages_.end())
            parent = parent->parentWidget();
        const bool on_panel = parent && panels.count(parent->objectName());
        if (dynamic_cast<Box*>(w) && !on_panel) continue;  // drawn pictures keep theirs
        Colour(w, on_panel ? bg2 : bg1, on_panel ? t2 : t1, !qobject_cast<QLabel*>(w));
    }
    // The Sound page's switches and the volume's labels stand on its painted panel.
    for (const char* n : {"chkAutoBetSounds", "chkDisableAllSound"})
        Colour(Control(n), bg2, t2, true);
    for (const char* n : {"lblVolume", "lblMax", "lblMin"}) Colour(Control(n), bg2, t2, false);
    // The "ATM" title is blue on a light background 2.
    if (FormBack2Luminance >= 170) Colour(Control("lblATM"), bg2, 0xFF0000, false);
    // The percentage-dice page paints its frame and cells in the backgrounds; the tabs
    // are painted in the new colours at once. Neither while the window loads.
    if (!SuppressEvents && odds_) {
        odds_->PaintProbabilityPage();
        odds_->DrawProbabilityGrid();
    }
    Form_Paint();
}

// --- layout ------------------------------------------------------------------------

namespace {

// The dialog's measures of a text in a font.
struct Measure {
    QFont font;
    double W(const QString& s) const { return QFontMetricsF(font).horizontalAdvance(s); }
    double H(const QString& s = " ") const {
        (void)s;
        return QFontMetricsF(font).height();
    }
};

QString Caption(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove('&');
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

}  // namespace

void frmConfigure::SetSizes() {
    if (FontSize == 0) FontSize = 9;
    // Step 2: the font scale from the width of a sample text at 9 and at FontSize.
    const QFont f9 = platform::WindowFont("Arial", 9, true);
    const QFont f = platform::WindowFont("Arial", FontSize, true);
    const double scale = QFontMetricsF(f).horizontalAdvance("String Width") /
                         QFontMetricsF(f9).horizontalAdvance("String Width");
    setFont(f);
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(f);
    const Measure m{f};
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
    const int body_h = FrameTop + FrameMargin + 25 * RowHeight;
    const int menu_h = menu_bar_->sizeHint().height();
    QWidget* body = findChild<QWidget*>("body");
    menu_bar_->setGeometry(0, 0, client_w, menu_h);
    body->setGeometry(0, menu_h, client_w, body_h);
    setFixedSize(client_w, menu_h + body_h);
    PlaceForm(this, 2, frmCrapTable::Instance(), 0, 0, OuterWidthTwips(this),
              OuterHeightTwips(this));
    surface_->Resize(client_w, body_h);
    surface_->Image().fill(platform::ColorFromRgbValue(TableColor[46]));
    FrameBottom = Nearest(body_h - 10);
    TabWidth = Div(client_w - 30, 5);
    // The page rectangle, the same for all ten pages.
    for (QWidget* page : pages_)
        Place(page, FrameMargin + 6, FrameTop + 5, 5 * TabWidth - 9,
              FrameBottom - (FrameTop + 5) - 4);
    LayoutChecksDice();
    LayoutPayoffs();
    LayoutProbability();
    LayoutColors();
    LayoutBets();
    LayoutBankroll();
    LayoutComps();
    LayoutSound();
    LayoutMisc();
    LayoutAdvantage();
    PlacePayoffEditor();
    if (odds_) odds_->Layout();
    ShowPage();
}

void frmConfigure::LayoutChecksDice() {
    const Measure m{font()};
    QWidget* page = pages_[0];
    QWidget* checks = Control("picChecksSelected");
    QWidget* dice = Control("picDiceSelected");
    QWidget* chips_arrow = Control("imgChipsDnArw");
    QWidget* dice_arrow = Control("imgDiceDnArw");
    const int arrow = 17, sample_h = 46;
    Place(checks, 0, 0, 281, sample_h);
    Place(Control("picChecks"), 0, 0, 281, 5 * sample_h);
    Place(dice, 0, 0, TabWidth - arrow, sample_h);
    Place(chips_arrow, 0, 0, arrow, sample_h);
    Place(dice_arrow, 0, 0, arrow, sample_h);
    const int g = Div(page->width() - checks->width() - dice->width() - 2 * arrow, 3);
    SetLeft(checks, g);
    SetLeft(Control("picChecks"), g);
    SetLeft(chips_arrow, g + checks->width());
    const double dice_left = g + checks->width() + arrow + g;
    SetLeft(dice, dice_left);
    SetLeft(dice_arrow, dice_left + dice->width());
    for (int i = 0; i < 5; ++i)
        Place(Control(Indexed("txtDenomination", i)), g + 5 + 50 * i, 0, 71, TabHeight);
    Place(Control("lblDenominations"), g, 0, checks->width(), RowHeight);
    for (const char* n : {"chkUseCentsSymbol", "chkAutoArrangeChips"}) {
        QWidget* c = Control(n);
        Place(c, g, 0, m.W("XXX" + Caption(c)), RowHeight);
    }
    QWidget* action = Control("lblDiceAction");
    Place(action, dice_left + 10, 0, m.W(Caption(action)), RowHeight);
    for (int i = 0; i < 4; ++i) {
        QWidget* o = Control(Indexed("optDiceAction", i));
        Place(o, action->x() + 10, 0, m.W("XXX" + Caption(o)), RowHeight);
    }
    QWidget* rate = Control("lblSimRollRate");
    Place(rate, dice_left + 10, 0, m.W(Caption(rate)), TabHeight);
    QWidget* units = Control("cmbRollsPerTime");
    QWidget* box = Control("txtRollsPerHour");
    Place(units, rate->x() + 10, 0, arrow + dice->width() - 40, units->sizeHint().height());
    Place(box, rate->x() + 10, 0, units->width(), RowHeight);
    // Vertical: the dice sample and twelve tab heights centred.
    const int top = Div(page->height() - sample_h - 12 * TabHeight, 2);
    SetTop(dice, top);
    SetTop(dice_arrow, top);
    Place(Control("picDice"), dice->x(), top + sample_h - 1, dice->width(), dice->height());
    SetTop(action, top + sample_h + TabHeight);
    double y = action->y() + action->height() + 10;
    for (int i = 0; i < 4; ++i, y += TabHeight) SetTop(Control(Indexed("optDiceAction", i)), y);
    QWidget* last = Control("optDiceAction(3)");
    SetTop(rate, last->y() + last->height() + 14 + TabHeight);
    SetTop(box, rate->y() + rate->height() + 5);
    SetTop(units, box->y() + box->height() + 10);
    SetTop(checks, top);
    SetTop(chips_arrow, top);
    SetTop(Control("picChecks"), top + sample_h - 1);
    for (int i : {0, 2, 4})
        SetTop(Control(Indexed("txtDenomination", i)), top + sample_h + TabHeight);
    QWidget* d0 = Control("txtDenomination(0)");
    for (int i : {1, 3})
        SetTop(Control(Indexed("txtDenomination", i)), d0->y() + d0->height() + RowHeight / 2);
    QWidget* d1 = Control("txtDenomination(1)");
    SetTop(Control("lblDenominations"), d1->y() + d1->height() + RowHeight);
    SetTop(Control("chkUseCentsSymbol"), units->y());
    SetTop(Control("chkAutoArrangeChips"), box->y());
    // The dice list under the sample: five samples and six gaps.
    DiceSampleSize = Nearest(dice->height() - 16.0);
    DiceSampleGap = 13;
    SetHeight(Control("picDice"), 5 * DiceSampleSize + 6 * DiceSampleGap + 2);
}

void frmConfigure::LayoutPayoffs() {
    const Measure m{font()};
    QWidget* page = pages_[7];
    QWidget* bets = Control("picBetPayoffs");
    QWidget* field = Control("picFieldPayoffs");
    QWidget* bar = Control("vsbPayoffs");
    const int bar_w = 17;
    const double h = 21 * RowHeight + 1;
    const double top = Div(page->height() - h, 2);
    PayoffColumnX[1] = Nearest(m.W(" Don't Pass/Come (c.o.) "));
    PayoffColumnX[2] = Nearest(PayoffColumnX[1] + m.W(" -99,999 "));
    // The cells are written in bold, 4 pixels in: the form cell holds a bold "for" with a
    // blank on either side.
    QFont bold = font();
    bold.setBold(true);
    PayoffColumnX[3] = Nearest(PayoffColumnX[2] + Measure{bold}.W(" for "));
    const double bets_w = m.W(" -99,999 ") + PayoffColumnX[3] + bar_w + 1;
    const double field_w = bets_w - bar_w;
    const int g = Nearest((page->width() - bets_w - field_w) / 3);
    Place(bets, g, top, bets_w, h);
    Place(field, bets->x() + bets->width() + g, top, field_w, h);
    for (int c = 1; c <= 3; ++c) {
        const int dx = c == 2 ? 5 : 7;
        PayoffEditorX[c] = Nearest(bets->x() + PayoffColumnX[c] + dx);
        PayoffEditorX[c + 3] = Nearest(field->x() + PayoffColumnX[c] + dx);
    }
    const double title_top = top - RowHeight - 3;
    Place(Control("lblBet"), bets->x(), title_top, PayoffColumnX[1], RowHeight);
    Place(Control("lblBetPayoff"), bets->x() + PayoffColumnX[1], title_top,
          bets->width() - PayoffColumnX[1] - bar_w, RowHeight);
    Place(Control("lblField"), field->x(), title_top, PayoffColumnX[1], RowHeight);
    Place(Control("lblFieldPayoff"), field->x() + PayoffColumnX[1], title_top,
          field->width() - PayoffColumnX[1], RowHeight);
    Place(bar, bets->width() - bar_w - 1, 1, bar_w, bets->height() - 2);
    SetHeight(Control("txtPayoffs"), RowHeight - 1);
}

void frmConfigure::LayoutProbability() {
    QWidget* page = pages_[8];
    const QFont big = platform::WindowFont("Arial", FontSize + 3, true);
    page->setFont(big);
    for (const char* n : {"lblDie1", "lblDie2"}) Control(n)->setFont(big);
    const Measure pm{big};
    const Measure m{font()};
    ProbGridTop = static_cast<int>(std::floor(1.5 * TabHeight));
    ProbCellHeight = Nearest(pm.H());
    ProbLabelWidth = Nearest(pm.W(" 12 "));
    const double grid_left = 8.8;
    ProbCellWidth = Div(page->width() - 2 * grid_left - 12, 7);
    QWidget* file = Control("lblPrbFileName");
    Place(file, grid_left, ProbGridTop - RowHeight - 4, 6 * ProbCellWidth, RowHeight);
    Place(Control("cmdProbabilityActive"), file->x() + 6 * ProbCellWidth + 12, ProbGridTop,
          ProbCellWidth + 1, m.H() + 10);
    Place(Control("txtPercent"), 0, 0, ProbCellWidth - ProbLabelWidth - 4, ProbCellHeight - 3);
    QWidget* unlock = Control("cmdUnLock");
    Place(unlock, grid_left, 12 * ProbCellHeight + ProbGridTop + 20, m.W(Caption(unlock) + "XX"),
          m.H() + 10);
    QWidget* rolls = Control("txtRollsOutOf");
    const double rolls_w = ProbCellWidth - ProbLabelWidth + 1;
    Place(rolls, file->x() + 7 * ProbCellWidth + 12 - rolls_w + 1, 0, rolls_w, RowHeight);
    // The options end at the "out of" box, whose left they reach with their caption's
    // colon, and all of them stay inside the page.
    double option_left = 0, widest = 0;
    for (int i = 0; i < 4; ++i) {
        QWidget* o = Control(Indexed("optProbability", i));
        const double w = m.W("XXX" + Caption(o));
        widest = std::max(widest, w);
        if (i == 2) option_left = rolls->x() - w + m.W("X") / 2;
    }
    option_left = std::min(option_left, page->width() - widest - 4);
    for (int i = 0; i < 4; ++i) {
        QWidget* o = Control(Indexed("optProbability", i));
        double w = m.W("XXX" + Caption(o));
        if (i == 2) w = std::min(w, rolls->x() - option_left);
        Place(o, 0, 0, w, ProbCellHeight);
    }
    QWidget* o3 = Control("optProbability(3)");
    double y = unlock->y() + unlock->height() - o3->height() + 6;
    for (int i = 3; i >= 0; --i) {
        QWidget* o = Control(Indexed("optProbability", i));
        Place(o, option_left, y, o->width(), o->height());
        y -= ProbCellHeight;
    }
    QWidget* o2 = Control("optProbability(2)");
    SetTop(rolls, o2->y() + Div(o2->height() - rolls->height(), 2));
    QLabel* pct = Control<QLabel>("lblPercentageDice");
    pct->adjustSize();
    QWidget* o0 = Control("optProbability(0)");
    Place(pct, (o0->x() - unlock->x() + unlock->width() - pct->width() + 30) * 0.5,
          unlock->y() + (unlock->height() - pct->height()) * 0.5, pct->width(), pct->height());
    ProbFaceRowsTop = Nearest(unlock->y() + unlock->height() + ProbCellHeight);
    const double panel_h = ProbFaceRowsTop - ProbGridTop - ProbCellHeight;
    QWidget* ok = Control("cmdAxisOK");
    QWidget* cancel = Control("cmdAxisCancel");
    Place(ok, 8, 0, m.W(Caption(ok) + "XX"), TabHeight);
    Place(cancel, 8, TabHeight + 8, ok->width(), TabHeight);
    QWidget* axis = Control("picAxis");
    const double axis_w = 2 * ok->x() + ok->width();
    Place(axis, Div(page->width() - axis_w, 2), ProbGridTop, axis_w, panel_h);
    QWidget* d1 = Control("picAxisDie1");
    QWidget* d2 = Control("picAxisDie2");
    Place(d1, grid_left, ProbGridTop, axis->x() - grid_left + 1, panel_h);
    const double d2_left = axis->x() + axis->width() - 1;
    Place(d2, d2_left, ProbGridTop, grid_left + 7 * ProbCellWidth + 12 - d2_left + 1, panel_h);
    SetWidth(Control("lblDie1"), d1->width());
    SetWidth(Control("lblDie2"), d2->width());
    const auto lay_panel = [&](const char* panel_name, const char* se_name, const char* box_name,
                               const char* sign_name, const char* opt_name, double se_left) {
        QWidget* panel = Control(panel_name);
        QLabel* se = Control<QLabel>(se_name);
        se->adjustSize();
        Place(se, se_left, 75.2, se->width(), se->height());
        QWidget* box = Control(box_name);
        Place(box, se->x() + se->width() + 10, 75.2, 49, RowHeight);
        Place(Control(sign_name), box->x() + box->width() + 5, 75.2, 17, RowHeight);
        double top = se->y() + 2 * TabHeight;
        for (int i = 0; i < 3; ++i) {
            QWidget* o = Control(Indexed(opt_name, i));
            const double w = m.W("XXX" + Caption(o));
            Place(o, Div(InnerWidth(panel) - w, 2), top, w, m.H());
            top += std::floor(1.5 * TabHeight);
        }
        Place(Control(panel == d1 ? "lblDie1" : "lblDie2"), 0, 4, panel->width(), m.H() + 4);
    };
    QLabel* se1 = Control<QLabel>("lblSE1");
    se1->adjustSize();
    const double group = Nearest(49 + se1->width() + 17 + 15);
    const double se_left = Div(InnerWidth(d1) - group, 2);
    lay_panel("picAxisDie1", "lblSE1", "txtDie1SE", "Label42", "optDie1Axis", se_left);
    lay_panel("picAxisDie2", "lblSE2", "txtDie2SE", "Label45", "optDie2Axis", se_left);
}

void frmConfigure::LayoutColors() {
    const Measure m{font()};
    QWidget* page = pages_[1];
    for (int i = 0; i <= 48; ++i) {
        QWidget* o = Control(Indexed("optTableColors", i));
        Place(o, 0, 0, m.W("XXX" + Caption(o)), RowHeight);
    }
    auto* spot = Control<QGroupBox>("frameSpotlight");
    for (int i = 0; i < 4; ++i) {
        QWidget* o = Control(Indexed("optSpotlight", i));
        Place(o, 25, 0, m.W("XXX" + Caption(o)), RowHeight);
    }
    QWidget* pal = Control("picColorpal");
    const double pal_w = Nearest(m.W("Red 255    Green 255    Blue 255"));
    const double c = Nearest(Control("optTableColors(41)")->width() + 25);
    const int g = Div(page->width() - pal_w - 3 * c, 5);
    const double p = RowHeight + 4;
    const int r0 = Div(page->height() - (19 * RowHeight + 76), 2);
    const auto row_top = [&](int k) { return r0 + k * p; };
    for (int i = 13; i <= 23; ++i)
        Place(Control(Indexed("optTableColors", i)), g + 25, row_top(8 + i - 13), -1, -1);
    for (int i = 24; i <= 34; ++i)
        Place(Control(Indexed("optTableColors", i)), c + 2 * g + 25, row_top(8 + i - 24), -1, -1);
    for (int i = 35; i <= 45; ++i)
        Place(Control(Indexed("optTableColors", i)), 2 * c + 3 * g + 25, row_top(8 + i - 35), -1,
              -1);
    for (int i = 5; i <= 12; ++i)
        Place(Control(Indexed("optTableColors", i)), 2 * c + 3 * g + 25, row_top(i - 5), -1, -1);
    Place(Control("optTableColors(46)"), c + 2 * g + 25, row_top(6), -1, -1);
    Place(Control("optTableColors(47)"), c + 2 * g + 25, row_top(7), -1, -1);
    const int q = Div(row_top(8) - r0, 6);
    Place(Control("optTableColors(48)"), g + 61, r0, -1, -1);
    for (int j = 0; j <= 4; ++j)
        Place(Control(Indexed("optTableColors", j)), g + 61, r0 + (j + 1) * q, -1, -1);
    // Place() with -1 keeps the measured size.
    for (int i = 0; i <= 48; ++i) {
        QWidget* o = Control(Indexed("optTableColors", i));
        o->resize(Nearest(m.W("XXX" + Caption(o))), RowHeight);
    }
    double sw = Nearest(m.W(spot->title() + "XX"));
    for (int i = 0; i < 4; ++i) {
        QWidget* o = Control(Indexed("optSpotlight", i));
        sw = std::max(sw, static_cast<double>(Nearest(m.W(Caption(o) + "XXXX") + o->x())));
    }
    Place(spot, 2 * g + c, r0, sw, p * 5.5);
    for (int i = 0; i < 4; ++i)
        SetTop(Control(Indexed("optSpotlight", i)), std::floor(RowHeight * 1.1) + p * i);
    const double x4 = 3 * c + 4 * g;
    Place(pal, x4, 19.2, pal_w, Div(page->height(), 2));
    Place(Control("lblRGB"), x4, pal->y() + pal->height() + Div(m.H(), 2), pal_w, RowHeight);
    for (int i = 0; i < 3; ++i)
        Place(Control(Indexed("hsbColor", i)), x4, pal->y() + pal->height() + 2 * m.H() + i * 12,
              pal_w, 12);
    QWidget* last = Control("optTableColors(45)");
    QWidget* tex = Control("picTextures");
    Place(tex, x4, last->y() + last->height() - 64.8, pal_w, 64.8);
    Place(Control("hsbTextures"), 1, InnerHeight(tex) - 16, InnerWidth(tex), 16);
}

void frmConfigure::LayoutBets() {
    const Measure m{font()};
    QWidget* page = pages_[6];
    const int indent = 16;
    QWidget* mm = Control("picMinMax");
    QWidget* bar = Control("picBar212");
    QWidget* woco = Control("picWorkOnComeout");
    QWidget* vig = Control("picVigorish");
    // Wide enough for the odds method list's longest entry.
    double mm_w = m.W("Max prop bet payoff999999999") + 3 * indent;
    if (auto* methods = Control<QComboBox>("cmbOddsCalcMethod"))
        for (int i = 0; i < methods->count(); ++i)
            mm_w = std::max(mm_w, m.W(methods->itemText(i) + "XXXX") + 2 * indent + 2);
    const double right_w = mm_w + 4 * indent;
    const double closed_h = 47.2;
    Place(mm, 0, 0, mm_w, 100);
    Place(bar, 0, 0, mm_w, 36);
    Place(woco, 0, 0, right_w, closed_h);
    Place(vig, 0, 0, right_w, closed_h);
    for (const char* n : {"lblLimitsTitle", "lblDontBar"}) Place(Control(n), 0, 0, mm_w, RowHeight);
    Place(Control("lblWorkingOnComeout"), 0, 14, right_w - 17.6, RowHeight);
    Place(Control("lblVigorish"), 0, 14, right_w - 17.6, RowHeight);
    // Limit rows.
    const char* rows[][2] = {{"lblMinBet", "txtMinPlacardBet"},
                             {"lblMaxBet", "txtMaxPlacardBet"},
                             {"lblMinPropBet", "txtMinPlacardPropBet"},
                             {"lblMaxPropBet", "txtMaxPropBetPayoff"},
                             {"lblMaxOddsBet", "txtMaxOddsBet"}};
    const double box_w = m.W("999999999");
    double top = indent;
    for (auto& r : rows) {
        QWidget* box = Control(r[1]);
        Place(box, InnerWidth(mm) - box_w - indent, top, box_w, RowHeight);
        top = box->y() + box->height() - 1;
    }
    for (auto& r : rows) {
        QWidget* label = Control(r[0]);
        Place(label, indent, Control(r[1])->y(), m.W(Caption(label)) + 5, RowHeight);
    }
    // Odds rows.
    const char* odds[][3] = {{"txtOddsAllowed410", "Label4", "lbl4and10"},
                             {"txtOddsAllowed59", "Label23", "lbl5and9"},
                             {"txtOddsAllowed68", "Label24", "lbl6and8"}};
    QWidget* max_odds = Control("txtMaxOddsBet");
    top = max_odds->y() + max_odds->height() + RowHeight;
    const double odds_w = m.W("99999");
    double label_left = 0;
    for (int i = 0; i < 3; ++i) {
        QLabel* x = Control<QLabel>(odds[i][1]);
        x->adjustSize();
        QWidget* box = Control(odds[i][0]);
        Place(x, InnerWidth(mm) - x->width() - indent, top + Div(RowHeight - x->height(), 2),
              x->width(), x->height());
        Place(box, x->x() - odds_w - 10, top, odds_w, RowHeight);
        QLabel* num = Control<QLabel>(odds[i][2]);
        num->adjustSize();
        if (i == 0) label_left = box->x() - num->width() - 20;
        Place(num, label_left, x->y(), num->width(), num->height());
        top = box->y() + box->height() - 1;
    }
    QLabel* allowed = Control<QLabel>("lblOddsAllowed");
    // A caption on one line that would run into the numbers wraps, as the others are
    // written on two lines.
    allowed->setText(
        WrapCaption(allowed->text(), allowed->font(), Nearest(label_left - indent - 4)));
    allowed->adjustSize();
    QWidget* l23 = Control("Label23");
    Place(allowed, indent, l23->y() + (l23->height() - allowed->height()) * 0.5, allowed->width(),
          allowed->height());
    QWidget* method = Control("cmbOddsCalcMethod");
    QWidget* o68 = Control("txtOddsAllowed68");
    Place(method, indent, o68->y() + o68->height() + 2 * RowHeight, InnerWidth(mm) - 2 * indent,
          method->sizeHint().height());
    Place(Control("lblOddsCalcMethod"), indent, method->y() - m.H() - 5, method->width(),
          RowHeight);
    SetHeight(mm, method->y() + method->height() + indent + 2);
    // Columns, centred vertically.
    const double mm_top =
        Nearest((page->height() - mm->height() - bar->height() - 2 * RowHeight) * 0.5);
    const double bar_top = mm_top + mm->height() + 2 * RowHeight;
    const int gap = Div(page->width() - mm->width() - woco->width(), 3);
    Place(mm, gap, mm_top, mm->width(), mm->height());
    Place(bar, gap, bar_top, bar->width(), bar->height());
    Place(Control("lblLimitsTitle"), gap, mm_top - m.H() - 5, mm_w, RowHeight);
    Place(Control("lblDontBar"), gap, bar_top - m.H() - 5, mm_w, RowHeight);
    for (int i = 0; i < 2; ++i) {
        QWidget* o = Control(Indexed("optBarDont", i));
        Place(o, 16 + (i ? Div(InnerWidth(bar), 2) : 0), 8, m.W("XXX" + Caption(o)),
              std::max(17, RowHeight));
    }
    const double right = gap + mm->width() + gap;
    Place(woco, right, mm_top, right_w, closed_h);
    Place(vig, right, mm_top + closed_h + RowHeight, right_w, closed_h);
    for (const char* n : {"imgWorkComeoutDnArw", "imgVigorishDnArw"}) {
        QWidget* a = Control(n);
        Place(a, InnerWidth(woco) - 17.6 + 1, -0.8, 17.6, closed_h);
    }
    QWidget* list = Control("lstWorkOnComeOut");
    const double list_w = woco->width() - 2 * 8;
    Place(Control("LineWOCO"), 0, 45.6, woco->width(), 1);
    double y = vig->y() + vig->height() + RowHeight;
    for (const char* n : {"cmbBetNeededToShoot", "cmbCornerBet"}) {
        QWidget* c = Control(n);
        Place(c, right, y, right_w, c->sizeHint().height());
        y = c->y() + c->height() + RowHeight;
    }
    for (const char* n : {"chkAllowPutBets", "chkReturnAbandonedBets"}) {
        QWidget* c = Control(n);
        Place(c, right, y, m.W("XXX" + Caption(c)), RowHeight);
        y = c->y() + c->height() + RowHeight;
    }
    // The working panel's inside, for its open height.
    const double open_bottom = bar_top + bar->height() - mm_top;
    const double half = Div(list_w, 2);
    QWidget* sel = Control("cmdWorkingSelectAll");
    Place(sel, 8, open_bottom - TabHeight - 8, half, TabHeight);
    Place(Control("cmdWorkingDefault"), 8 + half, sel->y(), half, TabHeight);
    Place(Control("cmdWorkingYes"), 8, sel->y() - TabHeight, half, TabHeight);
    Place(Control("cmdWorkingNo"), 8 + half, sel->y() - TabHeight, half, TabHeight);
    Place(list, 8, 56, list_w, sel->y() - TabHeight - 56 - 8);
    // The vigorish panel's two halves.
    const double half_h = Div(bar_top + bar->height() - vig->y() - 45.6, 2);
    double combo_w = 0;
    for (int h = 0; h < 2; ++h) {
        const bool lay = h == 0;
        QWidget* panel = Control(lay ? "picLayVig" : "picBuyVig");
        Place(panel, -1, lay ? 45.6 : 45.6 + half_h - 1, vig->width(), half_h);
        QWidget* cap = Control(lay ? "lblLayBets" : "lblBuyBets");
        Place(cap, 8, 8, m.W(Caption(cap)), RowHeight);
        QWidget* pct = Control(lay ? "txtLayVigPct" : "txtBuyVigPct");
        Place(pct, 16, cap->y() + cap->height() + 8, m.W("9999"), RowHeight);
        QLabel* sign = Control<QLabel>(lay ? "Label18" : "Label17");
        sign->adjustSize();
        Place(sign, pct->x() + pct->width() + 5, pct->y() + Div(pct->height() - sign->height(), 2),
              sign->width(), sign->height());
        QWidget* round = Control(lay ? "cmbRoundLayVig" : "cmbRoundBuyVig");
        if (lay) combo_w = panel->width() * 0.7;
        Place(round, InnerWidth(panel) - combo_w - pct->x(), pct->y(), combo_w,
              round->sizeHint().height());
        const char* opt = lay ? "optLayVig" : "optBuyVig";
        QWidget* o0 = Control(Indexed(opt, 0));
        Place(o0, 16, pct->y() + pct->height() + std::floor(RowHeight * 0.7),
              m.W("XXX" + Caption(o0)), std::max(17, RowHeight));
        QWidget* o1 = Control(Indexed(opt, 1));
        Place(o1, 16, o0->y() + TabHeight, m.W("XXX" + Caption(o1)), std::max(17, RowHeight));
    }
}

void frmConfigure::LayoutBankroll() {
    const Measure m{font()};
    QWidget* page = pages_[5];
    Control("lblATM")->setFont(platform::WindowFont("Arial", 12, true));
    const int atm_indent = 8;
    for (int i = 0; i < 3; ++i) {
        QWidget* o = Control(Indexed("optBankrollInitType", i));
        Place(o, 16, 0, m.W("XXX" + Caption(o)), std::max(17, RowHeight));
    }
    int caption_w = 0;
    for (const char* n : {"lblAmountInv", "lblWonLost", "lblCurrentBR"}) {
        QLabel* l = Control<QLabel>(n);
        l->adjustSize();
        caption_w = std::max(caption_w, Nearest(l->width()));
    }
    // The net's caption changes with its sign ("Won:", "Lost:", "Won/Lost:"): room for
    // the longest of them.
    caption_w = std::max(caption_w, Nearest(m.W(Q(WonLostCaption(Money()))) + 2));
    QWidget* status = Control("picBankrollStatus");
    QWidget* atm = Control("picATM");
    QWidget* fresh = Control("picBankrollNew");
    const double status_w = 3 * atm_indent + 2 * caption_w;
    const double atm_w = 2 * atm_indent + m.W("WithdrawXXX");
    const double new_w = atm_w + status_w + 2 * TabHeight;
    const double left = Div(page->width() - new_w, 2);
    QWidget* player = Control("cmbPlayer");
    Place(player, left, TabHeight, m.W("XXNo players selectedXX"), player->sizeHint().height());
    const double box_top = player->y() + player->height() + TabHeight;
    // ATM box inside.
    Place(Control("lblATM"), 0, 2.4, atm_w, Control("lblATM")->fontMetrics().height() + 2);
    QWidget* amount = Control("txtAddSub");
    Place(amount, atm_indent, 24, atm_w - 2 * atm_indent, TabHeight);
    QWidget* w0 = Control("cmdAddSub(0)");
    Place(w0, atm_indent, amount->y() + amount->height() + atm_indent, amount->width(), TabHeight);
    QWidget* w1 = Control("cmdAddSub(1)");
    Place(w1, atm_indent, w0->y() + w0->height(), amount->width(), TabHeight);
    const double box_h = w1->y() + w1->height() + atm_indent + 2;
    Place(status, left, box_top, status_w, box_h);
    Place(atm, left + new_w - atm_w, box_top, atm_w, box_h);
    QWidget* neg = Control("chkAllowNegBankroll");
    Place(neg, 16 + left + 1, box_top + box_h + TabHeight, m.W("XXX" + Caption(neg)),
          std::max(17, RowHeight));
    const double new_top = neg->y() + neg->height() + RowHeight + TabHeight;
    Place(Control("lblForEvery"), left, new_top - m.H() - 6, new_w, RowHeight);
    QWidget* o0 = Control("optBankrollInitType(0)");
    SetTop(o0, RowHeight);
    const double step = std::floor(TabHeight * 1.2);
    SetTop(Control("optBankrollInitType(1)"), o0->y() + step);
    QWidget* o2 = Control("optBankrollInitType(2)");
    SetTop(o2, o0->y() + 2 * step);
    Place(fresh, left, new_top, new_w, o2->y() + o2->height() + RowHeight + 2);
    Place(Control("txtBankrollInitAmount"), o0->x() + o0->width(),
          o0->y() + Div(o0->height() - RowHeight, 2), amount->width(), RowHeight);
    // The status box: captions right-aligned on the centre line, values to the right.
    const int iw = InnerWidth(status), ih = InnerHeight(status);
    const char* rows[][2] = {{"lblAmountInv", "lblInvestedBankroll"},
                             {"lblWonLost", "lblNet"},
                             {"lblCurrentBR", "lblCurrentBankroll"}};
    for (int r = 0; r < 3; ++r) {
        QLabel* cap = Control<QLabel>(rows[r][0]);
        const double t = r == 0   ? RowHeight
                         : r == 1 ? Div(ih - cap->height(), 2)
                                  : ih - cap->height() - RowHeight;
        Place(cap, Div(iw, 2) - caption_w, t, caption_w, RowHeight);
        const double vw = Div(iw, 2) - 3 * atm_indent;
        Place(Control(rows[r][1]), iw - vw - 2 * atm_indent, t, vw, RowHeight);
    }
    QWidget* r2 = Control("lblWonLost");
    QWidget* r3 = Control("lblCurrentBR");
    const double line_y = r3->y() - Div(r3->y() - (r2->y() + r2->height()), 2);
    Place(Control("Line1"), atm_indent + Div(iw, 2), line_y,
          iw - atm_indent - (atm_indent + Div(iw, 2)), 1);
}

void frmConfigure::LayoutComps() {
    const Measure m{font()};
    QWidget* page = pages_[2];
    QWidget* frame = Control("picCompList");
    QWidget* list = Control("lstCompBets");
    const int margin = 8;
    // The list, and two buttons side by side under it that hold their captions.
    double list_w = m.W("Don't Come 10 Odds - YesXXXX");
    for (const char* n : {"cmdYes", "cmdNo", "cmdSelectAll", "cmdDefault"})
        list_w = std::max(list_w, 2 * m.W("X" + Caption(Control(n)) + "X"));
    const double frame_w = 2 * margin + list_w + 2;
    Place(frame, 0, TabHeight, frame_w, page->height() - 2 * TabHeight);
    Place(Control("lblComps"), 0, 8, frame_w, TabHeight);
    const double b = Div(list_w, 2);
    const double lower = frame->height() - TabHeight - margin;
    Place(Control("cmdSelectAll"), margin, lower, b, TabHeight);
    Place(Control("cmdDefault"), margin + b, lower, b, TabHeight);
    Place(Control("cmdYes"), margin, lower - TabHeight, b, TabHeight);
    Place(Control("cmdNo"), margin + b, lower - TabHeight, b, TabHeight);
    const double list_top = 8 + TabHeight;
    Place(list, margin, list_top, list_w, lower - TabHeight - list_top - margin);
    QWidget* truth = Control("chkCompsUseTrueProbs");
    const double truth_w = m.W("XXX" + Caption(truth));
    const int g = Div(page->width() - frame_w - truth_w - 2 * TabHeight, 2);
    SetLeft(frame, g);
    const double r = g + frame_w + 2 * TabHeight;
    QWidget* figure = Control("lblFigureComps");
    Place(figure, r, 88, m.W(Caption(figure) + "XX"), 22.4);
    const double tops[] = {120, 144, 168};
    for (int i = 0; i < 3; ++i) {
        QWidget* o = Control(Indexed("optBaseComps", i));
        Place(o, r + TabHeight, tops[i], m.W("XXXX" + Caption(o)), std::max(17, RowHeight));
    }
    Place(truth, r, 232, truth_w, std::max(17, RowHeight));
    QLabel* rate = Control<QLabel>("lblCompRate");
    rate->adjustSize();
    Place(rate, r, 267.2, rate->width(), rate->height());
    QWidget* box = Control("txtCompRate");
    Place(box, rate->x() + rate->width() + 4, 264, 48, RowHeight);
    Place(Control("lblPct"), box->x() + box->width() + 5, 267, 17, RowHeight);
}

void frmConfigure::LayoutSound() {
    const Measure m{font()};
    QWidget* page = pages_[3];
    QWidget* stick = Control("cmdTestStickPerson");
    const double first_w = m.W(Caption(stick) + "XXXX");
    QWidget* a = Control("chkAutoBetSounds");
    QWidget* d = Control("chkDisableAllSound");
    const double aw = m.W("XXX" + Caption(a)), dw = m.W("XXX" + Caption(d));
    double w = Nearest(2 * first_w);
    if (aw > w) w = Nearest(aw);
    if (dw > w) w = Nearest(dw);
    const int slider_w = 17;
    const double span = Nearest(3 * slider_w + w);
    const double left = (page->width() - span) * 0.5;
    const double h = Control("cmbStickPerson")->sizeHint().height();
    const double top = std::floor(Div(page->height(), 2) - 4.5 * h);
    const char* rows[][2] = {{"cmdTestStickPerson", "cmbStickPerson"},
                             {"cmdTestDice", "cmbDiceSound"},
                             {"cmdTestChecks", "cmbCheckSound"},
                             {"cmdTestWin", "cmbWinSound"}};
    for (int i = 0; i < 4; ++i) {
        Place(Control(rows[i][0]), left, top + 1.5 * h * i, w * 0.5, h);
        Place(Control(rows[i][1]), left + w * 0.5, top + 1.5 * h * i, w * 0.5, h);
    }
    const double win_top = top + 4.5 * h;
    Place(a, left, win_top + 2 * h, aw, 20);
    Place(d, left, a->y() + h, dw, 20);
    QWidget* vol = Control("vsbVolume");
    Place(vol, left + span, top, slider_w, d->y() + d->height() - top);
    QLabel* label = Control<QLabel>("lblVolume");
    // The label is one letter wide: a caption written on one line stands one letter a
    // line, as the others are written.
    if (!label->text().contains('\n'))
        label->setText(label->text().split("", Qt::SkipEmptyParts).join('\n'));
    label->adjustSize();
    // At least one blank wide, and as wide as its widest letter.
    double letter_w = m.W(" ") + 4;
    for (const QString& letter : label->text().split('\n'))
        letter_w = std::max(letter_w, m.W(letter) + 1);
    Place(label, vol->x() - 1.3 * slider_w, vol->y() + Div(vol->height() - label->height(), 2),
          letter_w, label->height());
    for (const char* n : {"lblMax", "lblMin"}) {
        QLabel* l = Control<QLabel>(n);
        l->setFont(platform::WindowFont("Arial", 8, false));
        l->adjustSize();
        const double t = n[4] == 'a' ? vol->y() : vol->y() + vol->height() - l->height();
        Place(l, vol->x() - l->width() - 4 - 1.3 * slider_w, t, l->width(), l->height());
    }
}

void frmConfigure::LayoutMisc() {
    const Measure m{font()};
    QWidget* page = pages_[4];
    QWidget* notices = Control("picNotices");
    QWidget* rng = Control("picRNG");
    QWidget* sizes = Control("picFontsize");
    QWidget* tips = Control("cmbInfoTips");
    const double notices_w = 4 * 16 + m.W("XXXXAuto-bet messages normal play");
    const double rng_w =
        std::max(m.W("XXRandom Number GeneratorXX"), m.W("XX" + Caption(Control("lblRNG")) + "XX"));
    const int g = Div(page->width() - notices_w - rng_w, 3);
    double y = TabHeight / 2;
    for (int i = 0; i < 5; ++i) {
        Place(Control(Indexed("chkNotify", i)), 16, y, notices_w - 32, RowHeight);
        y += std::floor(1.5 * TabHeight);
    }
    QWidget* n4 = Control("chkNotify(4)");
    Place(notices, g, 0, notices_w, n4->y() + n4->height() + TabHeight / 2);
    Place(tips, g, 0, notices_w, tips->sizeHint().height());
    Place(sizes, g, 0, notices_w, 88.8);
    const int v = Div(page->height() - notices->height() - tips->height() - sizes->height(), 4);
    SetTop(notices, v);
    SetTop(tips, notices->y() + notices->height() + v);
    SetTop(sizes, tips->y() + tips->height() + v);
    const auto title = [&](const char* name, QWidget* over) {
        Place(Control(name), over->x(), over->y() - RowHeight - 3, over->width(), RowHeight);
    };
    title("lblNotices", notices);
    title("lblInfoTips", tips);
    title("lblBasicFontSize", sizes);
    const double size_tops[] = {8, 32, 56};
    const int points[] = {9, 11, 13};
    for (int i = 0; i < 3; ++i) {
        QWidget* o = Control(Indexed("optFontSize", i));
        const QFont font = platform::WindowFont("Arial", points[i], true);
        o->setFont(font);
        Place(o, 16, size_tops[i], QFontMetricsF(font).horizontalAdvance("XXX" + Caption(o)) + 4,
              24);
    }
    // The RNG box, top to bottom.
    Place(rng, notices->x() + notices->width() + g, notices->y(), rng_w, 100);
    title("lblRNG", rng);
    QWidget* gen = Control("cmbRNG");
    Place(gen, 16, TabHeight / 2, InnerWidth(rng) - 32, gen->sizeHint().height());
    QWidget* s0 = Control("optSeedRNG(0)");
    QWidget* s1 = Control("optSeedRNG(1)");
    const double w0 = m.W("XXX" + Caption(s0)), w1 = m.W("XXX" + Caption(s1));
    const double wider = w0 > w1 ? w0 : w1;
    Place(s0, Div(rng->width() - wider, 2), gen->y() + gen->height() + TabHeight / 2, w0,
          RowHeight);
    Place(s1, s0->x(), s0->y() + TabHeight, w1, std::max(17, RowHeight));
    QWidget* seed = Control("cmdSeedRNG");
    Place(seed, 16, s1->y() + s1->height() + TabHeight / 2, gen->width(), m.H() + 10);
    QWidget* reseed = Control("chkReSeed");
    const double rw = m.W("XXX" + Caption(reseed));
    Place(reseed, Div(rng->width() - rw, 2), seed->y() + seed->height() + TabHeight / 2, rw,
          std::max(17, RowHeight));
    QWidget* entered = Control("lblEnteredSeed");
    Place(entered, 16, reseed->y() + reseed->height() + TabHeight / 2, gen->width(), RowHeight);
    QWidget* last = Control("lblLastSeed");
    Place(last, 16, entered->y() + entered->height() + TabHeight / 2, gen->width(),
          entered->height());
    SetHeight(rng, last->y() + last->height() + TabHeight / 2);
    QWidget* color = Control("chkColorPrint");
    Place(color, rng->x() + gen->x() + 1, rng->y() + rng->height() + std::floor(1.5 * TabHeight),
          m.W("XXX" + Caption(color)), entered->height());
    QWidget* snap = Control("chkSnapMouse");
    Place(snap, color->x(), color->y() + std::floor(1.5 * TabHeight), m.W("XXX" + Caption(snap)),
          entered->height());
}

void frmConfigure::LayoutAdvantage() {
    QWidget* page = pages_[9];
    const QFont plain = platform::WindowFont("Arial", FontSize, false);
    page->setFont(plain);
    const Measure m{plain};
    QWidget* bar = Control("vsbAdvantage");
    const double h = 21 * RowHeight - 1;
    const double top = (page->height() - h) * 0.5;
    const int c = Div(page->width() - PayoffColumnX[1] - 17 - 2 * RowHeight, 5);
    double left = RowHeight;
    for (int i = 0; i <= 5; ++i) {
        QWidget* t = Control(Indexed("lblAdvTitle", i));
        t->setFont(plain);
        const double w = i == 0 ? PayoffColumnX[1] : c;
        Place(t, left, top - m.H() - 6, w, RowHeight);
        left += w;
    }
    Place(bar, RowHeight + PayoffColumnX[1] + 5 * c, top, 17, h);
    QLabel* note = Control<QLabel>("lblAdvTitle(6)");
    note->setFont(plain);
    note->adjustSize();
    QWidget* t3 = Control("lblAdvTitle(3)");
    Place(note, t3->x() + (t3->width() - note->width()) * 0.5, top + h + 6, note->width(),
          RowHeight);
}

// --- loading -------------------------------------------------------------------------

namespace {

void SetText(QWidget* w, const std::string& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(QString::fromStdString(text));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(QString::fromStdString(text));
}
void Tick(QWidget* w, bool on) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(on);
}
// Selects entry i of a list when it has one, else the first.
void Select(QComboBox* c, std::int32_t i) {
    if (c) c->setCurrentIndex(i >= 0 && i < c->count() ? i : (c->count() ? 0 : -1));
}
// "< none >", the names up to their first ".", and "< random >" for more than one.
void FillSounds(QComboBox* c, const std::vector<std::string>& files, std::int32_t index) {
    c->addItem("< none >");
    for (std::size_t i = 1; i < files.size(); ++i) {
        const std::string& name = files[i];
        c->addItem(QString::fromStdString(name.substr(0, name.find('.'))));
    }
    if (files.size() > 2) c->addItem("< random >");
    Select(c, index);
}

}  // namespace

void frmConfigure::Form_Load() {
    SuppressEvents = true;
    SetConfigureLanguage();
    SetColors();
    SetSizes();
    for (int i = 0; i < kConfigurePages; ++i)
        alt_keys_[static_cast<std::size_t>(i)]->setText(
            "&" + QString::fromStdString(TabAccessLetter(TabCaption[static_cast<std::size_t>(i)])));
    LoadPages();
    ApplyOnlineRestrictions();
    SuppressEvents = false;
    // The Advantage and Probability pages' own procedures.
    odds_ = std::make_unique<OddsPages>(*this);
    odds_->Load();
}

void frmConfigure::LoadPages() {
    // Checks/Dice.
    for (int i = 0; i < 5; ++i)
        SetText(Control(Indexed("txtDenomination", i)), ValueText(CheckValue[i + 1]));
    Tick(Control("chkUseCentsSymbol"), UseCentsSymbol);
    Tick(Control("chkAutoArrangeChips"), AutoArrangeChecks);
    if (DiceAction >= 0 && DiceAction <= 3)
        Tick(Control(Indexed("optDiceAction", DiceAction)), true);
    Select(Control<QComboBox>("cmbRollsPerTime"), 0);
    SetText(Control("txtRollsPerHour"), ValueText(RollsPerHour));
    // Sound.
    auto* stick = Control<QComboBox>("cmbStickPerson");
    stick->addItem("< none >");
    const std::size_t sets =
        VoiceSets.empty() ? 0 : std::strtoul(VoiceSets[0].c_str(), nullptr, 10);
    for (std::size_t i = 1; i <= sets && i < VoiceSets.size(); ++i)
        stick->addItem(QString::fromStdString(VoiceSets[i]));
    Select(stick, VoiceIndex);
    FillSounds(Control<QComboBox>("cmbDiceSound"), DiceSounds, DiceSoundIndex);
    FillSounds(Control<QComboBox>("cmbCheckSound"), CheckSounds, CheckSoundIndex);
    FillSounds(Control<QComboBox>("cmbWinSound"), WinSounds, WinSoundIndex);
    Tick(Control("chkAutoBetSounds"), AutoBetSoundOff);
    Tick(Control("chkDisableAllSound"), SoundOff);
    // Bankroll.
    auto* players = Control<QComboBox>("cmbPlayer");
    int noted = -1;
    for (int seat = 1; seat <= kPlayers; ++seat) {
        if (PlayerName[seat].empty()) continue;
        if (seat == BankrollPageSeat) noted = players->count();
        players->addItem(QString::fromStdString(PlayerName[seat]), seat);
    }
    if (players->count() == 0)
        BankrollPageSeat = 0;
    else
        players->setCurrentIndex(noted >= 0 ? noted : 0);
    SetText(Control("txtAddSub"), ValueText(AtmAmount));
    // Bets.
    const std::pair<const char*, Money*> amounts[] = {
        {"txtMinPlacardBet", &MinPlacardBet}, {"txtMinPlacardPropBet", &MinPlacardPropBet},
        {"txtMaxPlacardBet", &MaxPlacardBet}, {"txtMaxPropBetPayoff", &MaxPropBetPayoff},
        {"txtMaxOddsBet", &MaxOddsBet},       {"txtOddsAllowed410", &OddsAllowed410},
        {"txtOddsAllowed59", &OddsAllowed59}, {"txtOddsAllowed68", &OddsAllowed68}};
    for (const auto& [name, value] : amounts) SetText(Control(name), ValueText(*value));
    for (int k = 1; k <= 87; ++k) SavedHouseWorkOnComeOut[k] = WorkOnComeOut[0][k];
    auto* woco = Control<QListWidget>("lstWorkOnComeOut");
    for (int k = 1; k <= 87; ++k) {
        if ((k >= 7 && k <= 12) || (k >= 19 && k <= 24) || (k >= 43 && k <= 48)) continue;
        auto* item = new QListWidgetItem(
            QString::fromStdString(BetName[k] + " - " +
                                   LanguageText(WorkOnComeOut[0][k] == 1 ? 33 : 34)),
            woco);
        item->setData(Qt::UserRole, k);
    }
    SetText(Control("txtLayVigPct"), ValueText(LayVigRate * 100));
    SetText(Control("txtBuyVigPct"), ValueText(BuyVigRate * 100));
    Tick(Control(ChargeAllLayBets ? "optLayVig(0)" : "optLayVig(1)"), true);
    Tick(Control(ChargeAllBuyBets ? "optBuyVig(0)" : "optBuyVig(1)"), true);
    Select(Control<QComboBox>("cmbRoundLayVig"), LayVigRounding);
    Select(Control<QComboBox>("cmbRoundBuyVig"), BuyVigRounding);
    Select(Control<QComboBox>("cmbBetNeededToShoot"), ShooterBetRule);
    Select(Control<QComboBox>("cmbCornerBet"), CornerBetOption);
    // A bar other than 2 leaves "Bar 12" as designed.
    Tick(Control(BarNumber == 2 ? "optBarDont(0)" : "optBarDont(1)"), true);
    Tick(Control("chkAllowPutBets"), AllowPutBets);
    Tick(Control("chkReturnAbandonedBets"), ReturnAbandonedBets);
    Select(Control<QComboBox>("cmbOddsCalcMethod"), OddsMethod);
    // Misc.
    Tick(Control(FontSize == 13   ? "optFontSize(2)"
                 : FontSize == 11 ? "optFontSize(1)"
                                  : "optFontSize(0)"),
         true);
    auto* gen = Control<QComboBox>("cmbRNG");
    for (const char* n : {"RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5", "RNG #6 (#1 and #5)",
                          "RNG #7 (#2 and #4)", "RNG #8 (#1 single call)"})
        gen->addItem(n);
    Select(gen, RngKind - 1);
    Tick(Control(UserSeed ? "optSeedRNG(1)" : "optSeedRNG(0)"), true);
    Tick(Control("chkReSeed"), ReseedNewSessions);
    SetText(Control("lblLastSeed"), std::to_string(LastSeed));
    for (int i = 0; i < 5; ++i) Tick(Control(Indexed("chkNotify", i)), (NotifyFlags >> i) & 1);
    Select(Control<QComboBox>("cmbInfoTips"), InfoTipLevel);
    Tick(Control("chkColorPrint"), PrintColorPositive > 0);
    Tick(Control("chkSnapMouse"), SnapMouse);
    // Comps.
    SetText(Control("txtCompRate"), ValueText(CompRate));
    Tick(Control("optBaseComps(0)"), true);
    Tick(Control("chkCompsUseTrueProbs"), CompsUseTrueProbs);
    // Probability.
    SetText(Control("lblPercentageDice"), ConfigureText(ProbabilityTable[0][0][0] != 0 ? 2 : 1));
    SetText(Control("txtRollsOutOf"), QString::number(RollsOutOfN, 'g', 15).toStdString());
    Control<QPushButton>("cmdProbabilityActive")
        ->setText(QString::fromStdString(ConfigureText(ProbabilityActive ? 157 : 158)));
    Tick(Control("optProbability(0)"), true);
    if (!ProbabilityFilePath.empty()) SetText(Control("lblPrbFileName"), ProbabilityFilePath);
    // Payoffs.
    PayoffRows = MakePayoffRows();
    auto* scroll = Control<QScrollBar>("vsbPayoffs");
    scroll->setRange(1, kPayoffsScrollMax);
    scroll->setPageStep(20);
    scroll->setValue(PayoffsScroll >= 1 && PayoffsScroll <= kPayoffsScrollMax ? PayoffsScroll : 1);
    if (QAction* penny = findChild<QAction*>("mnuAllowPennyPayoffs"))
        penny->setChecked(AllowPennyPayoffs);
    // Advantage.
    auto* adv = Control<QScrollBar>("vsbAdvantage");
    const int n = RowHeight ? Nearest(static_cast<double>(adv->height()) / RowHeight) : 21;
    adv->setPageStep(n - 1);
    adv->setRange(1, 107 - (n - 1));
    // Colors.
    Tick(Control("optTableColors(0)"), true);
    if (SpotlightLevel >= 0 && SpotlightLevel <= 3)
        Tick(Control(Indexed("optSpotlight", SpotlightLevel)), true);
    WireStoreBack();
}

void frmConfigure::ApplyOnlineRestrictions() {
    const bool plain_client = OnlineRole == 3 && ClientHosting == 0;
    if (OnlineRole == 1 || (OnlineRole == 3 && ClientHosting != 0)) {
        for (int i = 0; i < 5; ++i) {
            auto* c = Control<QCheckBox>(Indexed("chkNotify", i));
            c->setChecked(false);
            c->setEnabled(false);
        }
    }
    if (!plain_client) return;
    for (const char* n : {"txtMinPlacardBet",       "txtMinPlacardPropBet", "txtMaxPlacardBet",
                          "txtMaxPropBetPayoff",    "txtMaxOddsBet",        "txtOddsAllowed410",
                          "txtOddsAllowed59",       "txtOddsAllowed68",     "cmbOddsCalcMethod",
                          "optBarDont(0)",          "optBarDont(1)",        "cmdWorkingSelectAll",
                          "cmdWorkingNo",           "cmdWorkingYes",        "cmdWorkingDefault",
                          "txtLayVigPct",           "optLayVig(0)",         "optLayVig(1)",
                          "cmbRoundLayVig",         "txtBuyVigPct",         "optBuyVig(0)",
                          "optBuyVig(1)",           "cmbRoundBuyVig",       "cmbBetNeededToShoot",
                          "chkReturnAbandonedBets", "txtPayoffs",           "cmdProbabilityActive"})
        Control(n)->setEnabled(false);
    if (!AllowPutBets) Control("chkAllowPutBets")->setEnabled(false);
    for (int i = 0; i < 5; ++i) Control(Indexed("txtDenomination", i))->setEnabled(false);
    for (const char* n : {"mnuAllowPennyPayoffs", "mnuRestoreDefaultPayoffs"})
        if (QAction* a = findChild<QAction*>(n)) a->setEnabled(false);
    if (QMenu* super = findChild<QMenu*>("mnuSetSuperField")) super->setEnabled(false);
    if (MinBuyIn >= Money()) Control("chkAllowNegBankroll")->setEnabled(false);
    if (HostColorScheme) pages_[1]->setEnabled(false);
}

// The plain store-back: a numeric box stores the checked conversion of its text, a check
// box its flag, an option its value, a list its index. Every other control waits for its
// page's own procedure and is disabled until then.
void frmConfigure::WireStoreBack() {
    std::set<QString> wired;
    const auto amount = [&](const QString& name, Money* target) {
        auto* box = Control<QLineEdit>(name);
        connect(box, &QLineEdit::textChanged, this, [this, box, target] {
            if (SuppressEvents) return;
            *target = CurrencyConversion(box->text().toStdString());
            ColorAmountTextBox(box);
        });
        wired.insert(name);
    };
    for (int i = 0; i < 5; ++i) amount(Indexed("txtDenomination", i), &CheckValue[i + 1]);
    amount("txtMinPlacardBet", &MinPlacardBet);
    amount("txtMinPlacardPropBet", &MinPlacardPropBet);
    amount("txtMaxPlacardBet", &MaxPlacardBet);
    amount("txtMaxPropBetPayoff", &MaxPropBetPayoff);
    amount("txtMaxOddsBet", &MaxOddsBet);
    amount("txtOddsAllowed410", &OddsAllowed410);
    amount("txtOddsAllowed59", &OddsAllowed59);
    amount("txtOddsAllowed68", &OddsAllowed68);
    amount("txtAddSub", &AtmAmount);
    {
        auto* box = Control<QLineEdit>("txtCompRate");
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (SuppressEvents) return;
            CompRate = CurrencyConversion(box->text().toStdString());
            ColorAmountTextBox(box);
        });
        wired.insert("txtCompRate");
    }
    const auto flag = [&](const QString& name, bool* target) {
        auto* c = Control<QAbstractButton>(name);
        connect(c, &QAbstractButton::toggled, this, [this, target](bool on) {
            if (!SuppressEvents) *target = on;
        });
        wired.insert(name);
    };
    flag("chkUseCentsSymbol", &UseCentsSymbol);
    flag("chkAutoArrangeChips", &AutoArrangeChecks);
    flag("chkAutoBetSounds", &AutoBetSoundOff);
    flag("chkDisableAllSound", &SoundOff);
    flag("chkReSeed", &ReseedNewSessions);
    flag("chkSnapMouse", &SnapMouse);
    flag("chkCompsUseTrueProbs", &CompsUseTrueProbs);
    flag("chkAllowPutBets", &AllowPutBets);
    flag("chkReturnAbandonedBets", &ReturnAbandonedBets);
    for (int i = 0; i < 5; ++i) wired.insert(Indexed("chkNotify", i));  // read on closing
    const auto option = [&](const QString& name, std::int32_t* target, std::int32_t value) {
        auto* o = Control<QAbstractButton>(name);
        connect(o, &QAbstractButton::toggled, this, [this, target, value](bool on) {
            if (!SuppressEvents && on) *target = value;
        });
        wired.insert(name);
    };
    for (int i = 0; i < 4; ++i) option(Indexed("optDiceAction", i), &DiceAction, i);
    for (int i = 0; i < 4; ++i) option(Indexed("optSpotlight", i), &SpotlightLevel, i);
    const int sizes[] = {9, 11, 13};
    for (int i = 0; i < 3; ++i) {
        auto* o = Control<QAbstractButton>(Indexed("optFontSize", i));
        connect(o, &QAbstractButton::toggled, this, [this, size = sizes[i]](bool on) {
            if (SuppressEvents || !on) return;
            FontSize = size;
            SuppressEvents = true;
            SetSizes();
            SuppressEvents = false;
            ShowPage();
        });
        wired.insert(o->objectName());
    }
    const auto index = [&](const QString& name, std::int32_t* target) {
        auto* c = Control<QComboBox>(name);
        connect(c, &QComboBox::currentIndexChanged, this, [this, target](int i) {
            if (!SuppressEvents && i >= 0) *target = i;
        });
        wired.insert(name);
    };
    index("cmbOddsCalcMethod", &OddsMethod);
    index("cmbBetNeededToShoot", &ShooterBetRule);
    index("cmbInfoTips", &InfoTipLevel);
    index("cmbStickPerson", &VoiceIndex);
    index("cmbDiceSound", &DiceSoundIndex);
    index("cmbCheckSound", &CheckSoundIndex);
    index("cmbWinSound", &WinSoundIndex);
    WireBetsPage(*this, wired);
    WireBankrollPage(*this, wired);
    WirePayoffsPage(*this, wired);
    WireSoundPage(*this, wired);
    WireMiscPage(*this, wired);
    WireColorsPage(*this, wired);
    WireRollRate(*this, wired);
    WireCompsPage(*this, wired);
    WireChecksPage(*this, wired);
    for (QWidget* page : pages_) {
        // Enter in a box commits the box; it presses no button of the window.
        for (QPushButton* b : page->findChildren<QPushButton*>()) b->setAutoDefault(false);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) ||
                                 qobject_cast<QScrollBar*>(w);
            if (control && !wired.count(w->objectName()) &&
                w->objectName() != "qt_spinbox_lineedit" && !w->objectName().startsWith("qt_"))
                w->setEnabled(false);
        }
    }
}

// --- pages, tabs, keys ---------------------------------------------------------------

void frmConfigure::ShowPage() {
    const int page = ConfigurePage >= 0 && ConfigurePage < kConfigurePages ? ConfigurePage : 0;
    ConfigurePage = page;
    for (QPushButton* b : alt_keys_) b->setEnabled(false);
    for (std::size_t i = 0; i < menus_.size() - 1; ++i) menus_[i]->menuAction()->setVisible(false);
    for (QWidget* p : pages_) p->hide();
    pages_[static_cast<std::size_t>(page)]->show();
    const auto show = [this](int m) {
        menus_[static_cast<std::size_t>(m)]->menuAction()->setVisible(true);
    };
    QAction* axes = findChild<QAction*>("mnuAxes");
    QAction* denoms = findChild<QAction*>("mnuRestoreDefaultDenoms");
    switch (page) {
        case 0:
            show(kOptions);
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
    if (focus && isAncestorOf(focus) && !focus->isVisible()) {
        QWidget* shown = pages_[static_cast<std::size_t>(page)];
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

void frmConfigure::Form_Paint() {
    if (SuppressEvents) return;
    QImage& image = surface_->Image();
    const std::int32_t back_value = TableColor[46] & 0xFFFFFF;
    const QColor back = platform::ColorFromRgbValue(back_value);
    image.fill(back);
    const QColor line = back_value == 0 ? QColor(1, 0, 0) : QColor(0, 0, 0);
    const QColor light(255, 255, 255), shadow(128, 128, 128);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        // The window's 3-D border.
        p.setPen(light);
        p.drawLine(0, 0, image.width() - 1, 0);
        p.drawLine(0, 0, 0, image.height() - 1);
        p.setPen(shadow);
        p.drawLine(image.width() - 1, 0, image.width() - 1, image.height() - 1);
        p.drawLine(0, image.height() - 1, image.width() - 1, image.height() - 1);
        const auto path = [&p](const QColor& c, std::initializer_list<QPoint> pts) {
            p.setPen(c);
            const QPoint* prev = nullptr;
            for (const QPoint& pt : pts) {
                if (prev) p.drawLine(*prev, pt);
                prev = &pt;
            }
        };
        const int th = TabHeight;
        const int front_group = ConfigurePage < 5 ? 0 : 5;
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
                if (current)
                    p.fillRect(QRect(QPoint(xl + 3, y0 + th), QPoint(xr - 3, y0 + th + 2)), back);
                p.fillRect(QRect(QPoint(xl + 5, y0 + 3), QPoint(xr - 5, y0 + th - 1)), back);
                // The text, centred, its access letter underlined.
                QFont font = this->font();
                font.setBold(current);
                const TabText& tab = TabCaption[static_cast<std::size_t>(page)];
                const QString text = QString::fromStdString(tab.caption);
                const int pos = std::clamp(tab.access_pos, 1, static_cast<int>(text.size())) - 1;
                const QFontMetricsF fm(font);
                double tx = x + j * TabWidth + TabWidth / 2.0 - fm.horizontalAdvance(text) / 2;
                const double ty = y0 + 3 + fm.ascent();
                p.setPen(platform::ColorFromRgbValue(FormBack1TextColor));
                const auto print = [&](const QString& part, bool underline) {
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
        if (k != 4) {
            path(light, {{X + (k + 1) * TabWidth, FT + 1}, {R - 1, FT + 1}});
            path(light, {{X + (k + 1) * TabWidth - 1, FT + 2}, {R - 2, FT + 2}});
        }
    }
    // The grey round the tabs and the frame: a flood of the background from the corner.
    const platform::Colour seed = surface_->GetPixel(3, 3);
    surface_->SetFillColor(0x666666);
    surface_->ExtFloodFill(3, 3, seed, platform::FloodType::kSurface);
    if (QWidget* body = findChild<QWidget*>("body")) body->update();
}

int frmConfigure::TabAt(int x, int y) const {
    if (y < 10 || y > 2 * TabHeight + 10) return -1;
    const bool back_row = y < TabHeight + 10;
    if (back_row) x -= 8;
    if (x < 11 || x > 5 * TabWidth + 11) return -1;
    int k = 0;
    for (int c = 0; c <= 4; ++c)
        if (c * TabWidth + 10 < x && x < (c + 1) * TabWidth + 11) k = c;
    const int p = ConfigurePage;
    if (back_row && p < 5) k += 5;
    if (!back_row && p >= 5) k += 5;
    return k;
}

void frmConfigure::BodyMouseDown(QPoint at) {
    try {
        CloseBetsPanels(*this);
        if (!ValidateSettings(false)) return;
        const int page = TabAt(at.x(), at.y());
        if (page >= 0 && page != ConfigurePage) {
            ConfigurePage = page;
            ShowPage();
        }
    } catch (const std::exception& e) {
        RecordError(e.what(), 5, "FormConfigMouseDown");
    }
}

void frmConfigure::SelectPage(int page) {
    if (!ValidateSettings(false)) return;
    if (page != ConfigurePage) {
        ConfigurePage = page;
        ShowPage();
    }
}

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

bool frmConfigure::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const auto page = std::find(pages_.begin(), pages_.end(), watched);
        if (page != pages_.end()) {
            QPainter painter(*page);
            PaintPageFrames(*this, *page, painter);
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The page keys win over the menus' access keys of the same letter.
        if (PageOfAltKey(static_cast<QKeyEvent*>(event)) >= 0) {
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
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_A) {
        if (box) box->selectAll();
        return true;  // swallowed in every case
    }
    if (box && key->modifiers() == Qt::ControlModifier) {
        if (key->key() == Qt::Key_C) {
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
    ShowPage();
}

// --- validation, closing -----------------------------------------------------------

void frmConfigure::PlacePayoffEditor() {
    PlacePayoffCellEditor(*this);
}

void frmConfigure::ActOnFault(const SettingsFault& fault) {
    if (fault.page >= 0 && fault.page != ConfigurePage) {
        ConfigurePage = fault.page;
        ShowPage();
    }
    if (fault.scroll > 0) Control<QScrollBar>("vsbPayoffs")->setValue(fault.scroll);
    if (fault.payoff_row > 0 || fault.field_combination > 0)
        SelectPayoffLine(*this, fault.payoff_row, fault.field_combination);
    MsgText = fault.text;
    MsgTitle = LanguageText(37);
    MsgHelpId = kHelpTopic;
    MsgStyleFlags = fault.style;
    ShowMessage(1);
    if (!fault.control.empty()) {
        if (auto* box = Control<QLineEdit>(QString::fromStdString(fault.control))) {
            box->setFocus();
            box->selectAll();
        }
    }
}

bool frmConfigure::ValidateSettings(bool with_prop_bets) {
    if (auto f = CheckLimits()) {
        ActOnFault(*f);
        return false;
    }
    if (!CommitRollRate(*this)) {
        if (ConfigurePage != 0) {
            ConfigurePage = 0;
            ShowPage();
        }
        Control("txtRollsPerHour")->setFocus();
        return false;
    }
    CommitPayoffEditor(*this);
    if (auto f = CheckPayoffs(with_prop_bets)) {
        ActOnFault(*f);
        return false;
    }
    AskComeOutStandard();
    return true;
}

bool frmConfigure::Form_Unload() {
    if (!ValidateSettings(true)) return false;
    std::int32_t flags = 0;
    for (int i = 0; i < 5; ++i)
        if (Control<QCheckBox>(Indexed("chkNotify", i))->isChecked()) flags |= 1 << i;
    HandOverConfiguration(flags);
    return true;
}

void frmConfigure::done(int result) {
    // The close box and Escape both end here; an invalid setting keeps the window open.
    if (!closing_) {
        if (!Form_Unload()) return;
        closing_ = true;
    }
    QDialog::done(result);
}

void ShowConfigureWindow() {
    frmConfigure window;
    window.exec();
}

}  // namespace marlowen
