// The configuration window's Sound page: the stickperson's voice and the dice, check and
// win sounds with their test buttons, the switches and the program's volume.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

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
#include "config/sound_page.h"
#include "config/state.h"
#include "config/validation.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "odds/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// "< none >", the names up to their first ".", and "< random >" for more than one.
void FillSounds(QComboBox* c, const std::vector<std::string>& files, std::int32_t index) {
    // Row numbers must equal the indexes ChosenSoundFile takes: row 0 is no sound, row i is
    // files[i], and the random row comes right after the last file. With three files the random
    // row is 4, which is above n = 3 and so picks by chance.
    c->addItem("< none >");
    for (std::size_t i = 1; i < files.size(); ++i) {
        const std::string& name = files[i];
        // A name without a dot is shown whole, since find then gives npos and substr takes
        // everything.
        c->addItem(QString::fromStdString(name.substr(0, name.find('.'))));
    }
    // Entry 0 is the count, so a size of 2 means a single sound and nothing to choose between.
    if (files.size() > 2) c->addItem("< random >");
    // Selecting comes last because the row must exist first.
    Select(c, index);
}

// The volume slider over the program's own volume: 255 at the top, following a change
// made elsewhere every 500 ms unless the user holds the slider.
class VolumeSlider final : public QObject {
  public:
    // The window is the QObject parent and deletes this object with itself; the bar belongs to the
    // page and is only borrowed.
    VolumeSlider(QObject* window, QScrollBar* bar) : QObject(window), bar_(bar) {
        setObjectName("VolumeSlider");
        bar_->setRange(0, 255);
        // A vertical bar has its minimum at the top by default; both inversions together put 255
        // there and keep keys and wheel in step with the picture.
        bar_->setInvertedAppearance(true);
        bar_->setInvertedControls(true);
        bar_->setSingleStep(10);
        bar_->setPageStep(50);
        timer_ = new QTimer(this);
        timer_->setObjectName("tmrVolume");
        timer_->setInterval(500);
        connect(timer_, &QTimer::timeout, this, [this] {
            // A held left button may be dragging the thumb, and a sync then would pull it back to
            // the last volume set.
            if (!(QApplication::mouseButtons() & Qt::LeftButton)) Sync();
        });
        // Connected only after the range is set, so that a value moved by setRange does not reach
        // ChangeVolume.
        connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { Changed(v); });
        // The first sync needs timer_ to exist already, since GiveUp stops it. Polling starts only
        // when the volume could be read.
        if (Sync()) timer_->start();
    }

    bool Sync() {
        const std::optional<int> v = ReadVolumeSlider();
        if (!v) {
            GiveUp();
            return false;
        }
        // setValue emits valueChanged before it returns, so the flag tells Changed that this move
        // is not the user's. Without it, a volume word of 32800 set elsewhere would show as 128
        // and be written back as 32896.
        moving_ = true;
        bar_->setValue(*v);
        moving_ = false;
        return true;
    }

  private:
    void Changed(int v) {
        if (moving_) return;
        std::optional<int> read_back;
        const bool ok = ChangeVolume(v, read_back);
        // The bar goes to the volume really in force, even when the change failed, so it is not
        // left at a value the player did not take.
        if (read_back) {
            moving_ = true;
            bar_->setValue(*read_back);
            moving_ = false;
        }
        if (!ok) GiveUp();
    }
    // Nothing in this class enables the bar or starts the timer again, so one failed read or
    // change ends volume control for this object.
    void GiveUp() {
        bar_->setEnabled(false);
        timer_->stop();
    }

    QScrollBar* bar_;
    QTimer* timer_;
    bool moving_ = false;
};

}  // namespace

// Only makes the controls; places, list rows and connections come from Layout, Load and Wire.
SoundPage::SoundPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    cmdTestStickPerson = Make<QPushButton>(p, "cmdTestStickPerson");
    cmdTestDice = Make<QPushButton>(p, "cmdTestDice");
    cmdTestChecks = Make<QPushButton>(p, "cmdTestChecks");
    cmdTestWin = Make<QPushButton>(p, "cmdTestWin");
    cmbStickPerson = Make<QComboBox>(p, "cmbStickPerson");
    cmbDiceSound = Make<QComboBox>(p, "cmbDiceSound");
    cmbCheckSound = Make<QComboBox>(p, "cmbCheckSound");
    cmbWinSound = Make<QComboBox>(p, "cmbWinSound");
    chkAutoBetSounds = Make<QCheckBox>(p, "chkAutoBetSounds");
    chkDisableAllSound = Make<QCheckBox>(p, "chkDisableAllSound");
    vsbVolume = Make<QScrollBar>(p, "vsbVolume", Qt::Vertical);
    vsbVolume->setRange(0, 255);
    lblMax = Label(p, "lblMax");
    lblMin = Label(p, "lblMin");
    lblVolume = Label(p, "lblVolume", Qt::AlignCenter);
}

void SoundPage::Layout() {
    const Measure m{w.font()};
    QWidget* stick = cmdTestStickPerson;
    // The four X stand for the button's margins round its caption.
    const double first_w = m.W(Caption(stick) + "XXXX");
    QWidget* a = chkAutoBetSounds;
    QWidget* d = chkDisableAllSound;
    const double aw = m.W("XXX" + Caption(a)), dw = m.W("XXX" + Caption(d));
    // Width covers a button and its list, half each, so it starts at twice the button's need and
    // grows if a check box line is longer.
    double width = Nearest(2 * first_w);
    if (aw > width) width = Nearest(aw);
    if (dw > width) width = Nearest(dw);
    const int slider_w = 17;
    // Three slider widths are added between the controls and the slider, as room for the volume
    // labels. With a width of 300 the span is 351; on a page 600 wide the controls run from 124.5
    // to 424.5 and the slider starts at 475.5.
    const double span = Nearest(3 * slider_w + width);
    const double left = (page->width() - span) * 0.5;
    const double h = cmbStickPerson->sizeHint().height();
    const double top = std::floor(Div(page->height(), 2) - 4.5 * h);
    QWidget* const rows[][2] = {{cmdTestStickPerson, cmbStickPerson},
                                {cmdTestDice, cmbDiceSound},
                                {cmdTestChecks, cmbCheckSound},
                                {cmdTestWin, cmbWinSound}};
    for (int i = 0; i < 4; ++i) {
        Place(rows[i][0], left, top + 1.5 * h * i, width * 0.5, h);
        Place(rows[i][1], left + width * 0.5, top + 1.5 * h * i, width * 0.5, h);
    }
    // The fourth row's top: three steps of 1.5 h below the first.
    const double win_top = top + 4.5 * h;
    Place(a, left, win_top + 2 * h, aw, 20);
    // Reads the place of the box above, so that one must be placed first; the slider's height in
    // turn needs this one.
    Place(d, left, a->y() + h, dw, 20);
    QWidget* vol = vsbVolume;
    Place(vol, left + span, top, slider_w, d->y() + d->height() - top);
    QLabel* label = lblVolume;
    // The label is one letter wide: a caption written on one line stands one letter a
    // line, as the others are written.
    if (!label->text().contains('\n'))
        label->setText(label->text().split("", Qt::SkipEmptyParts).join('\n'));
    // Sized after the caption is broken into lines, because the centring below uses the new
    // height.
    label->adjustSize();
    // At least one blank wide, and as wide as its widest letter.
    double letter_w = m.W(" ") + 4;
    for (const QString& letter : label->text().split('\n'))
        letter_w = std::max(letter_w, m.W(letter) + 1);
    Place(label, vol->x() - 1.3 * slider_w, vol->y() + Div(vol->height() - label->height(), 2),
          letter_w, label->height());
    // Max lines up with the slider's top and Min with its bottom. Both end 4 pixels left of the
    // column where the upright volume label begins. The font is set before adjustSize, as the
    // places depend on the resulting size.
    for (QLabel* l : {lblMax, lblMin}) {
        l->setFont(platform::WindowFont("Arial", 8, false));
        l->adjustSize();
        const double t = l == lblMax ? vol->y() : vol->y() + vol->height() - l->height();
        Place(l, vol->x() - l->width() - 4 - 1.3 * slider_w, t, l->width(), l->height());
    }
}

void SoundPage::Load() {
    auto* stick = cmbStickPerson;
    stick->addItem("< none >");
    // Entry 0 holds the number of sets as text; text that is no number counts as 0. The loop also
    // stops at the end of the vector, so a count that is too large reads nothing beyond it.
    const std::size_t sets =
        VoiceSets.empty() ? 0 : std::strtoul(VoiceSets[0].c_str(), nullptr, 10);
    for (std::size_t i = 1; i <= sets && i < VoiceSets.size(); ++i)
        stick->addItem(QString::fromStdString(VoiceSets[i]));
    // Row i is voice set i, so VoiceIndex serves as the row unchanged.
    Select(stick, VoiceIndex);
    FillSounds(cmbDiceSound, DiceSounds, DiceSoundIndex);
    FillSounds(cmbCheckSound, CheckSounds, CheckSoundIndex);
    FillSounds(cmbWinSound, WinSounds, WinSoundIndex);
    // Both flags mean "off", so a ticked box silences.
    Tick(chkAutoBetSounds, AutoBetSoundOff);
    Tick(chkDisableAllSound, SoundOff);
}

void SoundPage::Wire(Wired& wired) {
    StoreFlag(w, wired, chkAutoBetSounds, &AutoBetSoundOff);
    StoreFlag(w, wired, chkDisableAllSound, &SoundOff);
    StoreIndex(w, wired, cmbStickPerson, &VoiceIndex);
    StoreIndex(w, wired, cmbDiceSound, &DiceSoundIndex);
    StoreIndex(w, wired, cmbCheckSound, &CheckSoundIndex);
    StoreIndex(w, wired, cmbWinSound, &WinSoundIndex);
    // The lists and indexes are read at the click, not here, so a test plays whatever is stored at
    // that moment.
    const std::pair<QPushButton*, std::function<void()>> tests[] = {
        {cmdTestDice, [] { TestSound(DiceSounds, DiceSoundIndex); }},
        {cmdTestChecks, [] { TestSound(CheckSounds, CheckSoundIndex); }},
        {cmdTestWin, [] { TestSound(WinSounds, WinSoundIndex); }},
        {cmdTestStickPerson, [] { TestVoice(); }}};
    for (const auto& [button, play] : tests) {
        // The connection keeps its own copy of the function, so the local table may go when Wire
        // returns. With the window as context, the connection ends with the window.
        QObject::connect(button, &QPushButton::clicked, &w, play);
        wired.insert(button);
    }
    auto* off = chkDisableAllSound;
    // The switch itself is not in the list, or it could not be unticked again; the volume slider
    // is left out too and keeps its own state.
    const auto follow = [this, off] {
        for (QWidget* c : std::initializer_list<QWidget*>{
                 cmbStickPerson, cmbDiceSound, cmbCheckSound, cmbWinSound, chkAutoBetSounds,
                 cmdTestStickPerson, cmdTestDice, cmdTestChecks, cmdTestWin})
            c->setEnabled(!off->isChecked());
    };
    QObject::connect(off, &QAbstractButton::toggled, &w, follow);
    // toggled is emitted only on a change, so the state that Load ticked has to be applied once by
    // hand. This is why Load must run before Wire.
    follow();
    // Owned by the window through its parent. Its constructor reads the current volume into the
    // bar, which is why Load has no step for it.
    new VolumeSlider(&w, vsbVolume);
    wired.insert(vsbVolume);
}

}  // namespace marlowen
