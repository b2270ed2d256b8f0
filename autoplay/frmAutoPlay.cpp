#include "autoplay/frmAutoPlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>
#include <initializer_list>

#include "autoplay/state.h"
#include "autoplay/window.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "dice/roll.h"
#include "game/bet_kinds.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/play_state.h"
#include "table/window/table_commands.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/players_caption_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

// An answer of an option group. Its mark shows what the selected seats hold and is set
// from there alone (ShowAutoPlayData): a click, Space or an access key chooses the answer
// through the window's handler, which stores it and shows the group again, and never
// turns the mark itself.
class AnswerOption final : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void nextCheckState() override {}
};

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);

void SetBack(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A push button's face and text as on every window, whatever ground it stands on.
void KeepButtonFace(QWidget* w) {
    QPalette p = w->palette();
    const QPalette standard = QApplication::palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText})
            p.setBrush(group, role, standard.brush(group, role));
    }
    w->setPalette(p);
}

// A check box's or option button's caption ground. Its box keeps the box colours of
// every window, a white inside and a dark tick, which read on any ground (the window's
// panels fill theirs with the ground too).
void SetCaptionBack(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    const QPalette box = QApplication::palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
            p.setBrush(group, role, box.brush(group, role));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The text colour of a usable control in `roles`; a disabled one is drawn greyed, halfway
// between that colour and its ground, which reads under every colour scheme.
void SetRoles(QWidget* w, const QColor& c, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette p = w->palette();
    const QColor ground = p.color(QPalette::Active, QPalette::Window);
    const QColor greyed((c.red() + ground.red()) / 2, (c.green() + ground.green()) / 2,
                        (c.blue() + ground.blue()) / 2);
    for (const QPalette::ColorRole role : roles) {
        p.setColor(QPalette::Active, role, c);
        p.setColor(QPalette::Inactive, role, c);
        p.setColor(QPalette::Disabled, role, greyed);
    }
    w->setPalette(p);
}

void SetText(QWidget* w, const QColor& c) {
    SetRoles(w, c, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

// The caption of a check box or option button, beside the box it leaves alone.
void SetCaptionText(QWidget* w, const QColor& c) {
    SetRoles(w, c, {QPalette::WindowText});
}

QColor BackOf(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}

// A design measure in twips as pixels of this screen.
int Px(int twips) {
    return twips / std::max(1, TwipsPerPixelX);
}

// Halving as the layout rules do it: whole pixels first, then the fraction dropped.
int Half(int v) {
    return v / 2;
}

// The value a control index names: 9 and 10 are the operator and units rows, 9..12 the
// amount boxes.
int Slot(int index) {
    return index - kFirstAmountBox;
}

}  // namespace

frmAutoPlay::frmAutoPlay(QWidget* owner) : QMainWindow(owner, owner ? Qt::Dialog : Qt::Window) {
    // Registered first: what the set-up below reaches finds the window by its class.
    RegisterForm();
    setObjectName("frmAutoPlay");
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed single border that can be minimised but not maximised.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    BuildControls();
    Form_Load();
}

frmAutoPlay::~frmAutoPlay() {
    Form_Unload();
}

frmAutoPlay* frmAutoPlay::Instance() {
    return OpenWindowOf<frmAutoPlay>();
}

void frmAutoPlay::BuildControls() {
    client = new QWidget(this);
    client->setObjectName("client");
    client->installEventFilter(this);
    setCentralWidget(client);
    mnuHelp = menuBar()->addMenu("&Help");
    QAction* help = mnuHelp->menuAction();
    // A menu title with no items: the click itself opens the help.
    connect(mnuHelp, &QMenu::aboutToShow, this, [this] {
        QMetaObject::invokeMethod(mnuHelp, &QMenu::close, Qt::QueuedConnection);
        platform::ShowHelpTopic(this, help::kAutoPlay);
    });
    Q_UNUSED(help);
    BuildPlayerList();
    BuildFlags();
    BuildHandlingPanels();
    BuildWorkingList();
    BuildBiasLists();
    BuildHeaders();
}

// The player's caption and the list of players whose settings the window edits.
void frmAutoPlay::BuildPlayerList() {
    lblPlayer = new QLabel(client);
    lblPlayer->setObjectName("lblPlayer");
    lblPlayer->setAlignment(Qt::AlignCenter);
    lblPlayer->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBack(lblPlayer, QColor(0, 0, 255));
    SetText(lblPlayer, Qt::white);
    lblPlayer->installEventFilter(this);
    lstPlayer = new QListWidget(client);
    lstPlayer->setObjectName("lstPlayer");
    lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPlayer->viewport()->installEventFilter(this);
    lstPlayer->installEventFilter(this);
}

// The four switches; the first three act at once on every chosen player.
void frmAutoPlay::BuildFlags() {
    auto check = [this](const char* name) {
        auto* c = new QCheckBox(client);
        c->setObjectName(name);
        c->installEventFilter(this);
        return c;
    };
    chkAutoTakeFullOdds = check("chkAutoTakeFullOdds");
    chkAutoLayFullOdds = check("chkAutoLayFullOdds");
    chkAutoDownPlaceBets = check("chkAutoDownPlaceBets");
    chkAutoPassDice = check("chkAutoPassDice");
    for (int f = 0; f < 3; ++f)
        connect(Flags()[static_cast<std::size_t>(f)], &QCheckBox::clicked, this,
                [this, f] { Flag_Click(f); });
}

// The four framed panels, the options of the winning and losing bets and of the
// adjusting, and the amount boxes of the two handling panels with their operator and
// unit buttons.
void frmAutoPlay::BuildHandlingPanels() {
    auto box = [this](const char* name) {
        auto* b = new QFrame(client);
        b->setObjectName(name);
        b->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        b->setLineWidth(1);
        return b;
    };
    picHandleWinningBets = box("picHandleWinningBets");
    picHandleLosingBets = box("picHandleLosingBets");
    picWorkonComeout = box("picWorkonComeout");
    picAutoAdjust = box("picAutoAdjust");
    auto option = [this](QFrame* parent, const QString& name) {
        auto* o = new AnswerOption(parent);
        o->setObjectName(name);
        // The group is shown by the window itself: a mixed group has no choice selected.
        o->setAutoExclusive(false);
        o->installEventFilter(this);
        return o;
    };
    for (int i = 0; i < 8; ++i) {
        optHandleWinningBets[static_cast<std::size_t>(i)] =
            option(picHandleWinningBets, QString("optHandleWinningBets%1").arg(i));
        optHandleLosingBets[static_cast<std::size_t>(i)] =
            option(picHandleLosingBets, QString("optHandleLosingBets%1").arg(i));
    }
    for (int i = 0; i < 3; ++i)
        optAutoAdjustBetAmounts[static_cast<std::size_t>(i)] =
            option(picAutoAdjust, QString("optAutoAdjustBetAmounts%1").arg(i));
    // Space and an access key click an answer (a press of the mouse is taken before).
    for (const AnswerGroup& g : AnswerGroups())
        for (std::size_t i = 0; i < g.options.size(); ++i)
            connect(g.options[i], &QAbstractButton::clicked, this,
                    [this, group = g.group, i] { Option_MouseDown(group, static_cast<int>(i)); });

    for (int side = 0; side < 2; ++side) {
        QFrame* parent = side == 0 ? picHandleWinningBets : picHandleLosingBets;
        const int index = kFirstAmountBox + side;
        auto* op = new QPushButton("+", parent);
        op->setObjectName(QString("cmdMathOperator%1").arg(index));
        op->setProperty("Tag", "0");
        op->setFocusPolicy(Qt::TabFocus);
        connect(op, &QPushButton::clicked, this, [this, index] { cmdMathOperator_Click(index); });
        cmdMathOperator[static_cast<std::size_t>(side)] = op;
        auto* units = new QPushButton("$", parent);
        units->setObjectName(QString("cmdUnits%1").arg(index));
        units->setProperty("Tag", "0");
        units->setFocusPolicy(Qt::TabFocus);
        connect(units, &QPushButton::clicked, this, [this, index] { cmdUnits_Click(index); });
        cmdUnits[static_cast<std::size_t>(side)] = units;
    }
    for (int i = 0; i < 4; ++i) {
        QFrame* parent = i % 2 == 0 ? picHandleWinningBets : picHandleLosingBets;
        const int index = kFirstAmountBox + i;
        auto* t = new QLineEdit("0", parent);
        t->setObjectName(QString("txtModifyAmount%1").arg(index));
        t->setFrame(true);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, [this, index] { txtModifyAmount_Change(index); });
        txtModifyAmount[static_cast<std::size_t>(i)] = t;
    }
}

// The come-out working list with its four buttons.
void frmAutoPlay::BuildWorkingList() {
    lstWorkOnComeOut = new QListWidget(picWorkonComeout);
    lstWorkOnComeOut->setObjectName("lstWorkOnComeOut");
    lstWorkOnComeOut->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstWorkOnComeOut->viewport()->installEventFilter(this);
    auto button = [this](const char* name) {
        auto* b = new QPushButton(picWorkonComeout);
        b->setObjectName(name);
        b->installEventFilter(this);
        return b;
    };
    cmdYes = button("cmdYes");
    cmdNo = button("cmdNo");
    cmdSelectAll = button("cmdSelectAll");
    cmdDefault = button("cmdDefault");
    connect(cmdYes, &QPushButton::clicked, this, [this] { ComeOut_Click(0); });
    connect(cmdNo, &QPushButton::clicked, this, [this] {
        if (RunGuard(false)) return;
        ComeOut_Click(1);
    });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { ComeOut_Click(2); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        lstWorkOnComeOut->selectAll();
        lstWorkOnComeOut->setFocus();
    });
}

// The four bias lists of the adjusting panel.
void frmAutoPlay::BuildBiasLists() {
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(picAutoAdjust);
        c->setObjectName(name);
        c->setEditable(false);
        c->installEventFilter(this);
        return c;
    };
    cmbLayBias = combo("cmbLayBias");
    cmbPlaceBias = combo("cmbPlaceBias");
    cmbDoBias = combo("cmbDoBias");
    cmbDontBias = combo("cmbDontBias");
    for (int b = 0; b < 4; ++b)
        connect(Biases()[static_cast<std::size_t>(b)], &QComboBox::activated, this,
                [this, b](int index) { Bias_Click(b, index); });
}

// The panels' headers, and F3.
void frmAutoPlay::BuildHeaders() {
    auto header = [this](const char* name) {
        auto* l = new QLabel(client);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    lblHandleWin = header("lblHandleWin");
    lblHandleLose = header("lblHandleLose");
    lblWOC = header("lblWOC");
    lblAdjust = header("lblAdjust");
    // A header's access key works the control that follows it.
    lblHandleWin->setBuddy(optHandleWinningBets[0]);
    lblHandleLose->setBuddy(optHandleLosingBets[0]);
    lblWOC->setBuddy(lstWorkOnComeOut);
    lblAdjust->setBuddy(optAutoAdjustBetAmounts[0]);
    // A group's header gives the focus to the answer shown, choosing nothing (AnswerKey).
    for (QLabel* l : {lblHandleWin, lblHandleLose, lblAdjust}) l->installEventFilter(this);

    // F3 closes the window whatever has the focus, as it opens it from the table.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    f3->setContext(Qt::WindowShortcut);
    connect(f3, &QShortcut::activated, this, [this] { close(); });
}

std::array<QComboBox*, 4> frmAutoPlay::Biases() const {
    return {cmbLayBias, cmbPlaceBias, cmbDoBias, cmbDontBias};
}

std::array<QCheckBox*, 4> frmAutoPlay::Flags() const {
    return {chkAutoTakeFullOdds, chkAutoLayFullOdds, chkAutoDownPlaceBets, chkAutoPassDice};
}

void frmAutoPlay::SetLanguageCaptions() {
    AutoPlayCaptions c;
    if (!AutoPlayCaptionsFor(UiLanguage, c)) return;
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    setWindowTitle(q(c.title));
    for (std::size_t i = 0; i < 4; ++i) Flags()[i]->setText(q(c.flags[i]));
    lblHandleWin->setText(q(c.win_header));
    lblHandleLose->setText(q(c.lose_header));
    lblWOC->setText(q(c.come_out_header));
    lblAdjust->setText(q(c.adjust_header));
    for (std::size_t i = 0; i < 8; ++i) {
        optHandleWinningBets[i]->setText(q(c.winning[i]));
        optHandleLosingBets[i]->setText(q(c.losing[i]));
    }
    for (std::size_t i = 0; i < 3; ++i) optAutoAdjustBetAmounts[i]->setText(q(c.adjust[i]));
    cmdYes->setText(q(c.yes));
    cmdNo->setText(q(c.no));
    cmdSelectAll->setText(q(c.select_all));
    cmdDefault->setText(q(c.defaults));
    mnuHelp->setTitle(q(c.help));
}

void frmAutoPlay::Form_Load() {
    const bool first_load = !AutoPlayWindowOpen;
    // 1. Captions, which the layout measures.
    SetLanguageCaptions();
    // 2. Colours.
    const QColor back1 = platform::ColorFromRgbValue(TableColor[46]);
    const QColor back2 = platform::ColorFromRgbValue(TableColor[47]);
    SetBack(client, back1);
    for (QWidget* w : {static_cast<QWidget*>(lblHandleWin), static_cast<QWidget*>(lblHandleLose),
                       static_cast<QWidget*>(lblWOC), static_cast<QWidget*>(lblAdjust)}) {
        SetBack(w, back1);
        SetText(w, platform::ColorFromRgbValue(FormBack1TextColor));
    }
    for (QCheckBox* c : Flags()) {
        SetCaptionBack(c, back1);
        SetCaptionText(c, platform::ColorFromRgbValue(FormBack1TextColor));
    }
    for (QFrame* b : {picHandleWinningBets, picHandleLosingBets, picWorkonComeout, picAutoAdjust})
        SetBack(b, back2);
    for (auto* o : optHandleWinningBets) SetCaptionBack(o, back2);
    for (auto* o : optHandleLosingBets) SetCaptionBack(o, back2);
    for (auto* o : optAutoAdjustBetAmounts) SetCaptionBack(o, back2);
    // The buttons on a panel keep every window's button face and text, which the panel's
    // ground would otherwise give them.
    for (QPushButton* b : {cmdYes, cmdNo, cmdSelectAll, cmdDefault}) KeepButtonFace(b);
    // The lists and drop-down lists keep their own white ground whatever the window's.
    for (QWidget* w : {static_cast<QWidget*>(lstPlayer), static_cast<QWidget*>(lstWorkOnComeOut),
                       static_cast<QWidget*>(cmbLayBias), static_cast<QWidget*>(cmbPlaceBias),
                       static_cast<QWidget*>(cmbDoBias), static_cast<QWidget*>(cmbDontBias)}) {
        SetBack(w, QColor(kWhite));
        SetText(w, Qt::black);
    }
    // 3. Fonts: the basic size, one point less in the amount boxes.
    const QFont font = platform::WindowFont("Arial", FontSize, true);
    setFont(font);
    menuBar()->setFont(font);
    for (QWidget* w : client->findChildren<QWidget*>()) w->setFont(font);
    const QFont amount_font = platform::WindowFont("Arial", std::max(1, FontSize - 1), true);
    for (QLineEdit* t : txtModifyAmount) t->setFont(amount_font);
    // 5. The bias lists, filled afresh.
    const auto& items = AutoPlayBiasItems();
    for (std::size_t b = 0; b < 4; ++b) {
        QComboBox* c = Biases()[b];
        const QSignalBlocker quiet(c);
        c->clear();
        for (const char* item : items[b]) c->addItem(QString::fromUtf8(item));
        c->setCurrentIndex(-1);
    }
    // 6. The come-out list with the house standard of every kind.
    {
        const QSignalBlocker quiet(lstWorkOnComeOut);
        lstWorkOnComeOut->clear();
        for (std::int32_t k : ComeOutListKinds()) {
            const bool yes = WorkOnComeOut[0][k] == 1;
            auto* item = new QListWidgetItem(
                QString::fromStdString(BetName[k] + (yes ? " - Yes" : " - No")), lstWorkOnComeOut);
            item->setData(Qt::UserRole, k);
        }
    }
    // 7. The player list by the table's role.
    {
        const QSignalBlocker quiet(lstPlayer);
        lstPlayer->clear();
        for (std::int32_t seat : AutoPlayListSeats()) {
            auto* item = new QListWidgetItem(QString::fromStdString(PlayerName[seat]), lstPlayer);
            item->setData(Qt::UserRole, seat);
            // A client's own seat is the one it edits.
            if (OnlineRole == 3) item->setSelected(true);
        }
        // 9. The seats of AutoPlaySeats selected again.
        for (int i = 0; i < lstPlayer->count(); ++i) {
            QListWidgetItem* item = lstPlayer->item(i);
            const int seat = item->data(Qt::UserRole).toInt();
            if (AutoPlaySeats & (1 << seat)) item->setSelected(true);
        }
    }
    // 4, 8. The layout, which the list's height follows.
    LayOut(first_load);
    // 10. The chosen players' settings shown.
    lstPlayer_MouseUp();
    SetSelectedPlayersLabel();
    ShowAutoPlayData();
    // 11. The saved place on a first load only.
    if (first_load)
        PlaceForm(this, 0, this, AutoPlayWindowLeft, AutoPlayWindowTop, OuterWidthTwips(this),
                  OuterHeightTwips(this));
    // 12, 13. Painted, and marked open.
    update();
    AutoPlayWindowOpen = true;
}

void frmAutoPlay::LayOut(bool first_load) {
    const QFontMetrics fm(font());
    const int h = fm.boundingRect(" ").height() > 0 ? fm.height() : fm.height();
    auto W = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    const int L = Px(240), T = Px(480);
    const int option_left = Px(240), option_top = Px(120);
    auto right = [](const QWidget* w) { return w->x() + w->width(); };
    auto bottom = [](const QWidget* w) { return w->y() + w->height(); };

    // 1. The left column.
    const int left_width = W("XXX" + WidestPlayersCaption(QFontMetricsF(font())) + "XX");
    lblPlayer->setGeometry(L, T, left_width, h + 8);
    // 8. The player list holds its entries exactly.
    lstPlayer->setGeometry(Px(240), Px(1080), left_width, h * lstPlayer->count() + 4);
    // The switches are two rows high: a caption too long for one row wraps onto the
    // second.
    for (QCheckBox* c : Flags()) {
        const int indicator = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                              c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
        c->setText(WrapCaption(c->text(), c->font(), left_width - indicator - 2));
        c->resize(left_width, 2 * h);
    }
    // 2. The options, one under the other.
    auto stack = [&](auto& options) {
        int top = option_top;
        for (std::size_t k = 0; k < options.size(); ++k) {
            QRadioButton* o = options[k];
            o->setGeometry(option_left, top, W(o->text() + "XXX"), h);
            top += h + 8;
        }
    };
    stack(optHandleWinningBets);
    stack(optHandleLosingBets);
    stack(optAutoAdjustBetAmounts);
    // 3-5. The losing box from its option 1 and its amount rows.
    const int amount_width = W("999999999999");
    const int button_width = Px(315);
    auto amount_rows = [&](auto& options, int side) {
        QPushButton* op = cmdMathOperator[static_cast<std::size_t>(side)];
        QPushButton* units = cmdUnits[static_cast<std::size_t>(side)];
        QLineEdit* same = txtModifyAmount[static_cast<std::size_t>(side)];
        QLineEdit* bet = txtModifyAmount[static_cast<std::size_t>(side + 2)];
        QRadioButton* six = options[6];
        QRadioButton* seven = options[7];
        op->setGeometry(right(six), 0, button_width, h);
        same->setGeometry(right(op), six->y() + Half(six->height() - h), amount_width, h);
        op->setGeometry(op->x(), same->y(), button_width, same->height());
        units->setGeometry(right(same) - 1, same->y(), button_width, same->height());
        bet->setGeometry(same->x(), seven->y() + Half(seven->height() - h), amount_width, h);
    };
    const int middle_left = 2 * L + left_width;
    int box_width = right(optHandleLosingBets[1]) + 10;
    // No option of either box passes the box's edge, whichever caption is the longest.
    for (const auto* options : {&optHandleWinningBets, &optHandleLosingBets})
        for (const QRadioButton* o : *options) box_width = std::max(box_width, right(o) + 10);
    amount_rows(optHandleLosingBets, 1);
    const int box_height = bottom(txtModifyAmount[3]) + option_top;
    if (box_width < right(cmdUnits[1]) + option_left) box_width = right(cmdUnits[1]) + option_left;
    // 6. The winning box above it, alike.
    amount_rows(optHandleWinningBets, 0);
    picHandleWinningBets->setGeometry(middle_left, T, box_width, box_height);
    lblHandleWin->setGeometry(middle_left, T - h - 2, box_width, h);
    // 7. The rows stand as far apart as the upper row from the top.
    const int lower_top = 2 * T + box_height;
    picHandleLosingBets->setGeometry(middle_left, lower_top, box_width, box_height);
    lblHandleLose->setGeometry(middle_left, lower_top - h - 2, box_width, h);
    // 8. The check boxes beside the lower row.
    int check_top = lower_top;
    for (QCheckBox* c : Flags()) {
        c->move(L, check_top);
        check_top = bottom(c) + h;
    }
    // 9. The auto-adjust box, its lists stacked from the bottom.
    const int combo_left = Px(240);
    // The right column is wide enough for the longest bias entry in its list as well.
    int bias_text = 0;
    for (const auto& list : AutoPlayBiasItems())
        for (const char* item : list) bias_text = std::max(bias_text, W(QString::fromUtf8(item)));
    QStyleOptionComboBox bias_option;
    bias_option.initFrom(cmbDontBias);
    const int bias_width =
        cmbDontBias->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &bias_option, QSize(bias_text, h), cmbDontBias)
            .width();
    const int frame = picAutoAdjust->width() - picAutoAdjust->contentsRect().width();
    // ... and for the longest come-out entry in the language, with the list's scroll bar.
    int entry_text = 0;
    for (const bool yes : {true, false})
        entry_text = std::max(
            entry_text,
            W(QString::fromStdString(ComeOutEntryText(K(BetKind::DontCome10Odds), yes) + "XXXX")));
    const int list_extra = 2 * lstWorkOnComeOut->frameWidth() +
                           lstWorkOnComeOut->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int right_width = std::max({2 * combo_left + W("Don't odds bias: decreaseXXXX"),
                                      2 * combo_left + bias_width + frame,
                                      2 * Px(240) + entry_text + list_extra + frame});
    const int right_left = right(picHandleLosingBets) + L;
    picAutoAdjust->setGeometry(right_left, lower_top, right_width, box_height);
    lblAdjust->setGeometry(right_left, lower_top - h - 2, right_width, h);
    const QRect inner = picAutoAdjust->contentsRect();
    const int combo_width = inner.width() - 2 * combo_left;
    int combo_top = inner.height();
    for (int b = 3; b >= 0; --b) {
        QComboBox* c = Biases()[static_cast<std::size_t>(b)];
        const int ch = c->sizeHint().height();
        combo_top = b == 3 ? inner.height() - ch - option_top : combo_top - ch - 5;
        c->setGeometry(combo_left, combo_top, combo_width, ch);
    }
    // 10. The come-out box above it, its buttons in two rows under the list.
    picWorkonComeout->setGeometry(right_left, T, right_width, box_height);
    lblWOC->setGeometry(right_left, T - h - 2, right_width, h);
    const QRect come_inner = picWorkonComeout->contentsRect();
    const int list_left = Px(240), list_top = Px(180);
    const int list_width = come_inner.width() - 2 * list_left;
    const int button_h = h + 8;
    const int half = Half(list_width);
    const int lower_row = come_inner.height() - button_h - 10;
    cmdSelectAll->setGeometry(list_left, lower_row, half, button_h);
    cmdDefault->setGeometry(list_left + half, lower_row, half, button_h);
    cmdYes->setGeometry(list_left, lower_row - button_h, half, button_h);
    cmdNo->setGeometry(list_left + half, lower_row - button_h, half, button_h);
    // 12. A first load leaves ten pixels above the buttons, a reload five.
    const int gap = first_load ? 10 : 5;
    lstWorkOnComeOut->setGeometry(list_left, list_top, list_width,
                                  std::max(0, cmdYes->y() - list_top - gap));
    // 11. The window takes its content's size; the frame keeps its own.
    client->setFixedSize(right(picAutoAdjust) + L, bottom(picAutoAdjust) + T);
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
}

std::vector<std::int32_t> frmAutoPlay::SelectedSeats() const {
    std::vector<std::int32_t> seats;
    for (int i = 0; i < lstPlayer->count(); ++i) {
        const QListWidgetItem* item = lstPlayer->item(i);
        if (item->isSelected()) seats.push_back(item->data(Qt::UserRole).toInt());
    }
    return seats;
}

std::vector<std::int32_t> frmAutoPlay::SelectedComeOutKinds() const {
    std::vector<std::int32_t> kinds;
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        const QListWidgetItem* item = lstWorkOnComeOut->item(i);
        if (item->isSelected()) kinds.push_back(item->data(Qt::UserRole).toInt());
    }
    return kinds;
}

void frmAutoPlay::ShowMathOperatorCaption(int index) {
    if (index != 9 && index != 10) return;
    QPushButton* b = cmdMathOperator[static_cast<std::size_t>(Slot(index))];
    if (const char* caption = OperatorCaption(b->property("Tag").toString().toInt()))
        b->setText(caption);
}

void frmAutoPlay::ShowUnitsCaption(int index) {
    if (index != 9 && index != 10) return;
    QPushButton* b = cmdUnits[static_cast<std::size_t>(Slot(index))];
    b->setText(LeadingNumber(b->property("Tag").toString().toStdString()) == 0 ? "$" : "%");
}

void frmAutoPlay::SetTxtModifyColor(int index) {
    if (index < 9 || index > 12) return;
    QLineEdit* t = txtModifyAmount[static_cast<std::size_t>(Slot(index))];
    QColor colour(0, 0, 255);
    if (BackOf(t) != QColor(kWhite)) {
        colour = QColor(kWhite);
    } else if (LeadingNumber(t->text().toStdString()) == 0) {
        colour = Qt::black;
    } else if (index <= 10 &&
               cmdMathOperator[static_cast<std::size_t>(Slot(index))]->text() == "-") {
        colour = QColor(192, 0, 0);
    }
    SetText(t, colour);
}

void frmAutoPlay::SetComeOutTexts(std::int32_t seat) {
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        QListWidgetItem* item = lstWorkOnComeOut->item(i);
        const int k = item->data(Qt::UserRole).toInt();
        const QString wanted =
            QString::fromStdString(ComeOutEntryText(k, WorkOnComeOut[seat][k] == 1));
        if (item->text() != wanted) item->setText(wanted);
    }
}

void frmAutoPlay::ShowAutoPlayData() {
    // What is shown here is what the seats hold: the controls' own handling stays quiet,
    // so that showing a setting never stores it or applies its follow-up again.
    ++showing_;
    std::vector<QObject*> held;
    for (QObject* o : client->findChildren<QObject*>())
        if (!o->signalsBlocked()) {
            o->blockSignals(true);
            held.push_back(o);
        }
    const std::vector<std::int32_t> seats = SelectedSeats();
    const AutoPlayView view = FigureAutoPlayView(seats, AutoPlaySeats != 0);
    const bool e = view.enabled;
    // Step 1: usable or not.
    for (QCheckBox* c : Flags()) c->setEnabled(e);
    const bool own_client = OnlineRole == 3 && OwnSeat > 0;
    for (std::size_t i = 0; i < 8; ++i) {
        for (QRadioButton* o : {optHandleWinningBets[i], optHandleLosingBets[i]}) {
            if (!e) o->setChecked(false);
            // An online client's own seat is never settled by hand (choice 0, Manual);
            // the other choices follow the selection as on every copy.
            o->setEnabled(e && !(own_client && i == 0));
        }
    }
    for (QRadioButton* o : optAutoAdjustBetAmounts) {
        if (!e) o->setChecked(false);
        o->setEnabled(e);
    }
    for (QLineEdit* t : txtModifyAmount) t->setEnabled(e);
    for (QComboBox* c : Biases()) c->setEnabled(e);
    for (QWidget* w : {static_cast<QWidget*>(lstWorkOnComeOut), static_cast<QWidget*>(cmdDefault),
                       static_cast<QWidget*>(cmdNo), static_cast<QWidget*>(cmdYes),
                       static_cast<QWidget*>(cmdSelectAll)})
        w->setEnabled(e);
    if (e) {
        // Groups 1-4: the check boxes.
        for (std::size_t f = 0; f < 4; ++f) {
            QCheckBox* c = Flags()[f];
            if (view.flags[f].mixed) {
                SetCaptionText(c, platform::ColorFromRgbValue(FormBackAlertColor[0]));
            } else {
                SetCaptionText(c, platform::ColorFromRgbValue(FormBack1TextColor));
                c->setChecked(view.flags[f].value);
            }
        }
        // Groups 5, 10, 15: the option groups.
        auto choices = [&](auto& options, const auto& shown) {
            for (std::size_t i = 0; i < options.size(); ++i)
                SetCaptionText(options[i], shown.mixed && shown.alert[i]
                                               ? platform::ColorFromRgbValue(FormBackAlertColor[1])
                                               : platform::ColorFromRgbValue(FormBack2TextColor));
            for (std::size_t i = 0; i < options.size(); ++i)
                options[i]->setChecked(!shown.mixed && static_cast<std::int32_t>(i) == shown.value);
        };
        choices(optHandleWinningBets, view.winning);
        choices(optHandleLosingBets, view.losing);
        choices(optAutoAdjustBetAmounts, view.adjust);
        // Groups 6-9 and 11-14: each side's operator, its amounts, then its units.
        for (int side = 0; side < 2; ++side) {
            const int index = kFirstAmountBox + side;
            QPushButton* op = cmdMathOperator[static_cast<std::size_t>(side)];
            const auto& shown_op = view.operators[static_cast<std::size_t>(side)];
            if (shown_op.mixed) {
                SetBack(op, platform::ColorFromRgbValue(NegativeAmountColor));
            } else {
                SetBack(op, QColor(kLightGrey));
                op->setProperty("Tag", QString::number(shown_op.value));
                ShowMathOperatorCaption(index);
            }
            for (int row = 0; row < 2; ++row) {
                const int box = side + 2 * row;
                QLineEdit* t = txtModifyAmount[static_cast<std::size_t>(box)];
                const auto& shown = view.amounts[static_cast<std::size_t>(box)];
                if (shown.mixed) {
                    SetBack(t, platform::ColorFromRgbValue(NegativeAmountColor));
                } else {
                    SetBack(t, QColor(kWhite));
                    // A box that already reads the amount keeps its text, so that "2." or
                    // "2.50" being typed is not rewritten under the caret.
                    Money typed;
                    if (!AdjustAmountFromText(t->text().toStdString(), typed) ||
                        typed != shown.value)
                        t->setText(QString::fromStdString(PlainAmountText(shown.value)));
                }
                SetTxtModifyColor(kFirstAmountBox + box);
            }
            QPushButton* units = cmdUnits[static_cast<std::size_t>(side)];
            const auto& shown_units = view.units[static_cast<std::size_t>(side)];
            if (shown_units.mixed) {
                SetBack(units, platform::ColorFromRgbValue(NegativeAmountColor));
            } else {
                SetBack(units, QColor(kLightGrey));
                units->setProperty("Tag",
                                   QString::fromStdString(PlainAmountText(shown_units.value)));
                ShowUnitsCaption(index);
            }
        }
        // Groups 16-19: the bias lists.
        for (std::size_t b = 0; b < 4; ++b) {
            QComboBox* c = Biases()[b];
            const auto& shown = view.biases[b];
            if (shown.mixed) {
                SetText(c, platform::ColorFromRgbValue(NegativeAmountColor));
            } else {
                SetText(c, Qt::black);
                if (shown.value >= 0 && shown.value < c->count()) c->setCurrentIndex(shown.value);
            }
        }
        // Groups 20, 21: the come-out entries read the reference seat's choices.
        SetComeOutTexts(view.reference);
        SetText(lstWorkOnComeOut, view.come_out_mixed
                                      ? platform::ColorFromRgbValue(NegativeAmountColor)
                                      : QColor(Qt::black));
    }
    for (QObject* o : held) o->blockSignals(false);
    --showing_;
}

void frmAutoPlay::SetSelectedPlayersLabel() {
    std::int32_t n = 0;
    for (int i = 0; i < lstPlayer->count(); ++i) n += lstPlayer->item(i)->isSelected() ? 1 : 0;
    const SelectedPlayersLabel label = SelectedPlayersLabelFor(n);
    lblPlayer->setText(QString::fromStdString(label.text));
    lstPlayer->setVisible(label.list_visible);
}

void frmAutoPlay::lstPlayer_MouseUp() {
    std::int32_t bits = 0;
    for (std::int32_t seat : SelectedSeats()) bits |= 1 << seat;
    if (bits != AutoPlaySeats) GameChanged = true;
    AutoPlaySeats = bits;
    SetSelectedPlayersLabel();
    ShowAutoPlayData();
}

void frmAutoPlay::Flag_Click(int flag) {
    const bool on = Flags()[static_cast<std::size_t>(flag)]->isChecked();
    StoreAutoPlayFlag(static_cast<AutoPlayFlag>(flag), SelectedSeats(), on);
    ShowAutoPlayData();
    RedrawTable();
    GameChanged = true;
}

void frmAutoPlay::chkAutoPassDice_MouseDown() {
    if (RunGuard(false)) return;
    // The press toggles the box once; the release does not toggle it again.
    chkAutoPassDice->setChecked(!chkAutoPassDice->isChecked());
    const std::vector<std::int32_t> seats = SelectedSeats();
    StoreAutoPlayFlag(AutoPlayFlag::PassDice, seats, chkAutoPassDice->isChecked());
    std::int32_t socket = 0;
    if (AutoPlaySendSocket(socket))
        for (std::int32_t seat : seats) SendMsg(socket, AutoPassMessage(seat));
    ShowAutoPlayData();
    RedrawTable();
    GameChanged = true;
}

void frmAutoPlay::Option_MouseDown(int group, int index) {
    if (RunGuard(false)) return;
    const auto g = static_cast<AutoPlayGroup>(group);
    StoreAutoPlayChoice(g, SelectedSeats(), index);
    ShowAutoPlayData();
    if (g == AutoPlayGroup::Adjust) RedrawTable();
    GameChanged = true;
}

void frmAutoPlay::Bias_Click(int bias, int index) {
    if (StoreAutoPlayBias(static_cast<AutoPlayBias>(bias), SelectedSeats(), index))
        GameChanged = true;
    ShowAutoPlayData();
}

void frmAutoPlay::cmdMathOperator_Click(int index) {
    if (index != 9 && index != 10) return;
    QPushButton* b = cmdMathOperator[static_cast<std::size_t>(Slot(index))];
    const std::int32_t code = NextOperatorCode(b->property("Tag").toString().toInt());
    b->setProperty("Tag", QString::number(code));
    ShowMathOperatorCaption(index);
    StoreAdjustOperator(index, SelectedSeats(), code);
    SetTxtModifyColor(index);
    ShowAutoPlayData();
    GameChanged = true;
}

void frmAutoPlay::cmdUnits_Click(int index) {
    if (index != 9 && index != 10) return;
    QPushButton* b = cmdUnits[static_cast<std::size_t>(Slot(index))];
    const auto tag =
        static_cast<std::int32_t>(LeadingNumber(b->property("Tag").toString().toStdString()));
    const std::int32_t code = NextUnitsCode(tag);
    b->setProperty("Tag", QString::number(code));
    ShowUnitsCaption(index);
    StoreAdjustUnits(index, SelectedSeats(), Money::Units(code));
    ShowAutoPlayData();
    GameChanged = true;
}

void frmAutoPlay::txtModifyAmount_Change(int index) {
    if (showing_ > 0) return;
    QLineEdit* t = txtModifyAmount[static_cast<std::size_t>(Slot(index))];
    Money amount;
    if (!AdjustAmountFromText(t->text().toStdString(), amount)) {
        // A pasted number beyond what money holds is not taken: the seats' value again.
        SetBack(t, QColor(kWhite));
        const QSignalBlocker quiet(t);
        t->setText(QString());
        ShowAutoPlayData();
        return;
    }
    StoreAdjustAmount(index, SelectedSeats(), amount);
    SetTxtModifyColor(index);
    ShowAutoPlayData();
    GameChanged = true;
}

void frmAutoPlay::ComeOut_Click(int choice) {
    const std::vector<std::int32_t> seats = SelectedSeats();
    const std::vector<std::int32_t> kinds = SelectedComeOutKinds();
    StoreComeOutChoice(static_cast<ComeOutChoice>(choice), seats, kinds);
    if (!seats.empty()) {
        for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
            QListWidgetItem* item = lstWorkOnComeOut->item(i);
            if (!item->isSelected()) continue;
            const int k = item->data(Qt::UserRole).toInt();
            item->setText(
                QString::fromStdString(ComeOutEntryText(k, WorkOnComeOut[seats.back()][k] == 1)));
        }
        std::int32_t socket = 0;
        if (AutoPlaySendSocket(socket))
            for (std::int32_t seat : seats) SendWorkCOR(socket, seat);
    }
    ResetBetWorkingStatus();
    ShowAutoPlayData();
    RedrawTable();
    GameChanged = true;
}

void frmAutoPlay::lstWorkOnComeOut_DblClick() {
    if (RunGuard(false)) return;
    const std::vector<std::int32_t> seats = SelectedSeats();
    const std::int32_t reference = seats.empty() ? 0 : seats.front();
    const std::vector<std::int32_t> kinds = SelectedComeOutKinds();
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        QListWidgetItem* item = lstWorkOnComeOut->item(i);
        if (!item->isSelected()) continue;
        const int k = item->data(Qt::UserRole).toInt();
        item->setText(
            QString::fromStdString(ComeOutEntryText(k, WorkOnComeOut[reference][k] == 0)));
    }
    ToggleComeOutChoice(reference, seats, kinds);
    std::int32_t socket = 0;
    if (AutoPlaySendSocket(socket)) {
        // A client speaks for its own seat only; a host tells its clients of every seat.
        if (OnlineRole == 3) {
            if (OwnSeat >= 1 && OwnSeat < kSeats) SendWorkCOR(socket, OwnSeat);
        } else {
            for (std::int32_t seat = 1; seat < kSeats; ++seat)
                if (!PlayerName[seat].empty()) SendWorkCOR(socket, seat);
        }
    }
    ResetBetWorkingStatus();
    ShowAutoPlayData();
    RedrawTable();
    GameChanged = true;
}

std::array<frmAutoPlay::AnswerGroup, 3> frmAutoPlay::AnswerGroups() const {
    return {{{optHandleWinningBets, lblHandleWin, 0},
             {optHandleLosingBets, lblHandleLose, 1},
             {optAutoAdjustBetAmounts, lblAdjust, 2}}};
}

bool frmAutoPlay::AnswerKey(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Shortcut && type != QEvent::KeyPress) return false;
    auto usable = [](const QRadioButton* o) { return o->isEnabled() && o->isVisible(); };
    for (const AnswerGroup& g : AnswerGroups()) {
        const std::size_t n = g.options.size();
        if (type == QEvent::Shortcut && watched == g.header) {
            // As Tab into a group of answers: the focus on the answer shown, else the
            // first one usable.
            QRadioButton* target = nullptr;
            for (QRadioButton* o : g.options)
                if (usable(o) && (o->isChecked() || !target)) target = o;
            if (target) target->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        if (type != QEvent::KeyPress) continue;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Up || key == Qt::Key_Left      ? -1
                         : key == Qt::Key_Down || key == Qt::Key_Right ? 1
                                                                       : 0;
        for (std::size_t i = 0; step != 0 && i < n; ++i) {
            if (watched != g.options[i]) continue;
            // The arrows go round the group's usable answers and choose the one they reach.
            for (std::size_t k = 1; k < n; ++k) {
                const auto j = static_cast<std::size_t>(
                    (static_cast<int>(i + n) + step * static_cast<int>(k)) % static_cast<int>(n));
                if (!usable(g.options[j])) continue;
                g.options[j]->setFocus(Qt::TabFocusReason);
                Option_MouseDown(g.group, static_cast<int>(j));
                break;
            }
            return true;
        }
    }
    return false;
}

bool frmAutoPlay::eventFilter(QObject* watched, QEvent* event) {
    if (AnswerKey(watched, event)) return true;
    const QEvent::Type type = event->type();
    if (watched == client && type == QEvent::Paint) {
        QPainter p(client);
        DrawFormBorder3D(p, *client);
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // Auto-Pass the Dice and the options act on the press of any button.
        if (watched == chkAutoPassDice) {
            if (chkAutoPassDice->isEnabled()) chkAutoPassDice_MouseDown();
            return true;
        }
        auto pressed = [&](const auto& options, int group) {
            for (std::size_t i = 0; i < options.size(); ++i)
                if (watched == options[i]) {
                    if (options[i]->isEnabled()) Option_MouseDown(group, static_cast<int>(i));
                    return true;
                }
            return false;
        };
        if (pressed(optHandleWinningBets, 0) || pressed(optHandleLosingBets, 1) ||
            pressed(optAutoAdjustBetAmounts, 2))
            return true;
        // The press before a store by click: a guard that asked drops the click.
        if (watched == chkAutoTakeFullOdds || watched == chkAutoLayFullOdds ||
            watched == chkAutoDownPlaceBets || watched == cmdYes || watched == cmdDefault)
            return RunGuard(false);
        for (QComboBox* c : Biases())
            if (watched == c) {
                if (RunGuard(false)) return true;
                SetBack(c, QColor(255, 255, 0));
                return false;
            }
    }
    if (type == QEvent::FocusOut)
        for (QComboBox* c : Biases())
            if (watched == c) SetBack(c, QColor(kWhite));
    if (type == QEvent::MouseButtonRelease && watched == lstPlayer->viewport())
        QMetaObject::invokeMethod(
            this, [this] { lstPlayer_MouseUp(); }, Qt::QueuedConnection);
    if (type == QEvent::KeyRelease && watched == lstPlayer) lstPlayer_MouseUp();
    if (type == QEvent::MouseButtonDblClick && watched == lblPlayer) {
        lstPlayer->selectAll();
        lstPlayer_MouseUp();
        return true;
    }
    if (type == QEvent::MouseButtonDblClick && watched == lstWorkOnComeOut->viewport()) {
        lstWorkOnComeOut_DblClick();
        return true;
    }
    for (std::size_t i = 0; i < txtModifyAmount.size(); ++i) {
        QLineEdit* t = txtModifyAmount[i];
        if (watched != t) continue;
        if (type == QEvent::FocusIn) {
            QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F3) return false;
            // Digits, Backspace and one point with two decimals; every other key stops here.
            std::uint16_t ch = 0;
            if (key->key() == Qt::Key_Backspace)
                ch = 8;
            else if (!key->text().isEmpty())
                ch = key->text().front().unicode();
            if (ch == 0)
                return key->key() != Qt::Key_Left && key->key() != Qt::Key_Right &&
                       key->key() != Qt::Key_Home && key->key() != Qt::Key_End &&
                       key->key() != Qt::Key_Tab && key->key() != Qt::Key_Delete;
            NumericBox state;
            state.text = t->text().toStdString();
            state.caret = t->hasSelectedText() ? t->selectionStart() : t->cursorPosition();
            state.selection_length = static_cast<std::int32_t>(t->selectedText().size());
            NumericKeyFilter(state, ch, 2, false);
            if (ch == 0) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmAutoPlay::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Form_Deactivate();
    QMainWindow::changeEvent(event);
}

void frmAutoPlay::Form_Deactivate() {
    if (!isMinimized() && isVisible()) {
        const QRectF place = OuterTwips(*this);
        const auto left = static_cast<float>(place.left());
        const auto top = static_cast<float>(place.top());
        AutoPlayWindowLeft = left;
        AutoPlayWindowTop = top;
    }
    AutoPlayWindowOwned = ShownOwned(this);
}

void frmAutoPlay::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmAutoPlay::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Form_Deactivate();
    AutoPlayWindowOpen = false;
    UnregisterForm();
}

}  // namespace marlowen
