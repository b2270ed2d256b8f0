/*
 * Shows the events log in a window: a scrolling text view, with menus to choose what is recorded,
 * change the font, search, open, save, clear and print. The text stays on disk; the window keeps
 * LatestRollLine (the top line, counted from 1) and LineCount, and the view reads just the lines
 * it paints. Resizes and outside requests go through Refresh, which may hold them back, to
 * RefreshNow; that flushes the log, sees to its index, sets LineCount and the bar, and asks for a
 * paint. Searching and starting at the top go to RefreshNow directly. Settings live in globals
 * shared with the game.
 */
#include "stats/logs/frmEventsLog.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/logs/events_viewer.h"
#include "stats/logs/log_progress_qt.h"
#include "stats/logs/state.h"
#include "stats/logs/stats_printout.h"
#include "table/draw/state.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::Ask;
using form_helpers::Q;

// While HyperDrive is on, Refresh lets a paint through only when this many milliseconds have
// passed since the last one, so about 20 a second at the most.
constexpr std::uint32_t kHyperDrivePaintMs = 50;
// Logs above this size are indexed and searched under a progress bar.
constexpr std::int64_t kProgressBytes = 1'000'000;

// Gives -1 when the size can't be read. The callers compare the result with kProgressBytes, so a
// missing file simply counts as small and gets no progress bar.
std::int64_t FileBytes(const std::string& path) {
    std::error_code e;
    const auto n = std::filesystem::file_size(path, e);
    return e ? -1 : static_cast<std::int64_t>(n);
}

// The log's size and time, to know a log whose indexing was cancelled.
std::string Stamp(const std::string& path) {
    // The result looks like "Friday.txt|2048|5.7": path, bytes, seconds and nanoseconds. The
    // nanoseconds are not padded, which does no harm because stamps are only compared for
    // equality. A file that can't be examined gives an empty stamp.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return path + "|" + std::to_string(st.st_size) + "|" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// Looks at the file name alone, in any case of letters, so "saved/EVENTS LOG.TXT" counts as the
// default log too.
bool IsDefaultLogName(const std::string& path) {
    return LowerCase(FileNameFromPath(path)) == "events log.txt";
}

// The captions of the window in the six languages, in the order of the controls below.
struct Caption {
    // Indexed by UiLanguage, 0 to 5. An ampersand marks the letter that opens the item from the
    // keyboard.
    const char* text[6];
};
// These values index kCaptions, and two runs of them are also walked by arithmetic in
// SetLanguageCaptions: cFile to cDeselectAll, and the event kinds from cRolls on. cSmaller,
// cNormal and cLarger must stay together as well. A new entry needs its row at the same place in
// the table.
enum CaptionIndex {
    cWindow,
    cFile,
    cNew,
    cOpen,
    cSaveAs,
    cPrint,
    cOptions,
    cRecord,
    cRecordAll,
    cDeselectAll,
    cRolls,
    cBetChanges,
    cBetsWon,
    cBetsLost,
    cCheckStacks,
    cPasses,
    cShooter,
    cBankroll,
    cClearLog,
    cKeepOnTop,
    cFont,
    cItalic,
    cBold,
    cSmaller,
    cNormal,
    cLarger,
    cFind,
    cFindNext,
    cFindPrevious,
    cHelp,
    cCount
};
// One row for each CaptionIndex, in the same order. A row put in the wrong place shifts the
// captions after it without any error from the compiler.
const Caption kCaptions[cCount] = {
    {{"Events Log", "Registro de Eventos", "Ereignisprotokoll", "Journal des Événements",
      "Olaylar Günlügü", "Events Log"}},
    {{"&File", "&Archivo", "&Datei", "&Fil", "Dosya", "&File"}},
    {{"&New", "&Nuevo", "&Neu", "&Nouveau", "Yeni", "&Nuovo"}},
    {{"&Open ...", "&Abrir ...", "&Öffnen ...", "&Ouvert ...", "Açik ...", "&Aperto ..."}},
    {{"Save &As ...", "Guardar &como ...", "Speichern &als ...", "Enregistrer sous ...",
      "Farkli kaydet ...", "Salva &Come ..."}},
    {{"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
    {{"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"}},
    {{"&Events to record", "&Eventos para grabar", "&Ereignisse zum aufzeichnen",
      "&Événements à enregistrer", "&Kayit edilecek olaylar", "&Eventi da registrare"}},
    {{"Select &all events", "Selecto todos los eventos", "Wählen alle ereignisse",
      "Sélectionner tous les événements", "Tüm etkinlikleri seç", "Seleziona tutti gli eventi"}},
    {{"&Deselect all events", "&Deselecto todos los eventos", "&Abwählen alle ereignisse",
      "&Désélectionner tous les événements", "&Tüm etkinliklerin seçimini kaldirin",
      "&Deseleziona tutti gli eventi"}},
    {{"&Rolls", "&Rollos", "&Rollen", "&Rouleaux", "&Rulo", "&Rotoli"}},
    {{"&Bets made/changed", "&Apuestas hechas/cambiados", "&Wetten gemacht/geändert",
      "&Paris mis / modifié", "Bahisler yapildi/degisti", "&Bets made/changed"}},
    {{"Bets &won", "Apuestas ganadas", "Wetten &Gewonnen", "Paris gagnés", "Bahisler kazanildi",
      "Bets &won"}},
    {{"Bets &lost", "Apuestas perdidas", "Wetten &Verloren", "Paris perdus", "Bahisler kaybedildi",
      "Bets &lost"}},
    {{"&CheckStacks changed", "&CheckStacks cambiados", "&CheckStacks geändert",
      "Changements de CheckStacks", "&CheckStacks degismis", "&CheckStacks changed"}},
    {{"&Passes/Misses/Points", "&Passes/Misses/Points", "&Passes/Misses/Points",
      "&Passes/Misses/Points", "&Passes/Misses/Points", "&Passes/Misses/Points"}},
    {{"&Shooter changes", "Cambios de tirador", "&Shooter ändert ", "Changements de shooter",
      "Atici degisiklikleri", "&Shooter changes"}},
    {{"B&ankroll changes", "Cambios de fondos", "Bankroll ändert", "Changements de bankroll",
      "Bankroll degisiklikleri", "B&ankroll changes"}},
    {{"&Clear log when new sessions start", "&Borrar registro cuando comienzan nuevas sesiones",
      "&Löschen das Protokoll, wenn neue Sitzungen gestartet werden",
      "&Effacer le journal lorsque de nouvelles sessions commencent",
      "Yeni oturum baslatildiginda günlügü temizle",
      "&Cancella registro quando iniziano le nuove sessioni"}},
    {{"&Scroll new rolls to the top", "&Desplazar nuevos rollos hacia la parte superior",
      "&Scrolle neue rollen nach oben", "&Faire défiler les nouveaux rouleaux vers le haut",
      "Yeni rulolari en üste kaydir", "&Scorri i nuovi rotoli in alto"}},
    {{"F&ont", "&Fuente", "&Schriftart", "&Fonte", "&Yazi tipi", "F&ont"}},
    {{"&Italic", "&Itálico", "K&ursiv", "&Italique", "&Italik", "&Italico"}},
    {{"&Bold", "&Negrita", "&Fettdruck", "&Hardi", "&Cesur", "&Baldo"}},
    {{"&Smaller", "Más &pequeño", "&Kleiner", "Plus &petit", "&Daha küçük", "&Più piccoli"}},
    {{"&Normal", "&Normal", "&Normal", "&Ordinaire", "&Normal", "&Normale"}},
    {{"&Larger", "Más &grande", "&Größer", "Plus &grand", "&Büyük", "Più &grandi"}},
    {{"&Find ...", "&Encontrar ...", "&Finden ...", "&Trouver ...", "&Bulmak ...", "&Trova ..."}},
    {{"Find &next", "Encontrar siguiente", "Finde den nächsten", "Trouver le prochain",
      "Sonraki bul", "Trova pr&ossimo"}},
    {{"Find pre&vious", "Encontrar anterior", "Finde den vorherigen", "Trouver le précédent",
      "Önceki bul", "Trova pr&ecedente"}},
    {{"&Help", "&Ayuda", "&Hilfe", "Ai&de", "&Yardim", "&Aiuto"}},
};

// The recording switches, in the order of the captions from cRolls to cBankroll. Menu item k,
// caption cRolls + k and flag k belong together: k = 2 is "Bets won" and LogBetsWon.
bool* const kKindFlags[8] = {&LogRolls,          &LogBetChanges,        &LogBetsWon,
                             &LogBetsLost,       &LogCheckStackChanges, &LogPassesMisses,
                             &LogShooterChanges, &LogBankrollChanges};

}  // namespace

// The visible log: the lines from the top line down, each in its colour, the total of a
// roll line on a light-cyan box. Only the lines that fit are read.
class EventsLogView final : public QWidget {
  public:
    // The owner is kept apart from the Qt parent, because the form moves the view into its central
    // widget right after making it, and parentWidget() would then no longer give the form.
    explicit EventsLogView(frmEventsLog* owner) : QWidget(owner), owner_(owner) {
        // Qt no longer clears the background, so paintEvent has to fill the whole rectangle
        // itself, before it can return early for an empty log.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }
    // Set by ApplyFont. Form_Resize measures LineHeight from it, so painting and line spacing
    // agree only if both have run after a font change.
    QFont log_font;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const std::int64_t n = owner_->LineCount;
        if (n <= 0 || owner_->LineHeight <= 0) return;
        p.setFont(log_font);
        const QFontMetrics fm(log_font);
        // The horizontal bar counts character widths: at value 10, with a blank 7 pixels wide, the
        // text moves 70 pixels to the left.
        const int d = static_cast<int>(
            std::nearbyint(owner_->hsbEventslog->value() * fm.horizontalAdvance(' ')));
        const int bottom = height() - owner_->hsbEventslog->height();
        // The added row is the one cut off at the bottom edge. With 380 pixels and lines of 16, 23
        // fit whole and a 24th is read to fill the rest.
        const int rows = bottom / owner_->LineHeight + 1;
        const std::vector<std::string> lines = ReadEventsLogLines(LatestRollLine, rows);
        int y = 0;
        for (const std::string& line : lines) {
            const EventsLineLook look = LookOfEventsLine(line);
            if (look.box) {
                // The box edges are measured as the width of the text before them, less the scroll
                // offset, and widened by 2 pixels on both sides. The box is filled before the text
                // is drawn, or it would cover the figures.
                const int x0 = fm.horizontalAdvance(Q(line.substr(0, look.begin))) - d - 2;
                const int x1 = fm.horizontalAdvance(Q(line.substr(0, look.end))) - d + 2;
                p.fillRect(x0, y, x1 - x0, owner_->LineHeight, QColor(0, 255, 255));
            }
            p.setPen(look.blue ? QColor(0, 0, 255) : QColor(Qt::black));
            p.drawText(-d, y + fm.ascent(), Q(line));
            y += owner_->LineHeight;
            if (y > bottom) break;
        }
    }

  private:
    frmEventsLog* owner_;
};

// With an owner the window is a dialog of that owner; without one it stands alone. The controls,
// menus and timer are all made before Form_Load, which calls the same handlers as the user's
// clicks and so reaches every one of them.
frmEventsLog::frmEventsLog(QWidget* owner) : QMainWindow(owner, owner ? Qt::Dialog : Qt::Window) {
    // Registered first: what the set-up below reaches finds the window by its class.
    RegisterForm();
    setObjectName("frmEventsLog");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont("Arial", 9));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    cmdRecordEvents = new SwitchButton("In&active", client);
    QFont bold("Arial", 9);
    bold.setBold(true);
    cmdRecordEvents->setFont(bold);
    cmdRecordEvents->setAutoFillBackground(true);
    cmdRecordEvents->setGeometry(272, 16, 105, 25);
    connect(cmdRecordEvents, &QPushButton::clicked, this, &frmEventsLog::cmdRecordEvents_Click);
    // The view is made before the bars, which are its children and lie inside its area. That is
    // why heights elsewhere take off the height of hsbEventslog.
    picEventsLog = new EventsLogView(this);
    picEventsLog->setParent(client);
    picEventsLog->setGeometry(16, 56, 593, 393);
    hsbEventslog = new QScrollBar(Qt::Horizontal, picEventsLog);
    hsbEventslog->setRange(0, 100);
    hsbEventslog->setPageStep(10);
    connect(hsbEventslog, &QScrollBar::valueChanged, picEventsLog,
            [this] { picEventsLog->update(); });
    vsbEventsLog = new QScrollBar(Qt::Vertical, picEventsLog);
    // The range and value are set before the signal is connected, so this set-up doesn't run
    // vsbEventsLog_Change.
    vsbEventsLog->setRange(1, 1);
    vsbEventsLog->setPageStep(17);
    vsbEventsLog->setValue(1);
    connect(vsbEventsLog, &QScrollBar::valueChanged, this, &frmEventsLog::vsbEventsLog_Change);
    // A thumb let go where the top line stopped short of it comes to that line's place,
    // so that the arrows and pages go on from the line shown.
    connect(vsbEventsLog, &QScrollBar::sliderReleased, this, [this] {
        if (LineCount <= 0) return;
        // While scroll_busy_ is set, vsbEventsLog_Change returns at once. Code that moves the bar
        // to match the top line sets it, so that the bar's own move isn't taken for a scroll by
        // the user.
        scroll_busy_ = true;
        vsbEventsLog->setValue(EventsLogBarValue(LatestRollLine, LineCount));
        PreviousBarValue = vsbEventsLog->value();
        scroll_busy_ = false;
    });
    platform::ScrollWithBars(picEventsLog, vsbEventsLog, hsbEventslog);

    // A checkable item's mark is inverted by its handler, not by the click itself.
    auto item = [this](QMenu* menu, void (frmEventsLog::*handler)(), bool checkable) {
        QAction* a = menu->addAction(QString());
        a->setCheckable(checkable);
        // Qt has already flipped a checkable item when triggered arrives. This flips it back and
        // the handler flips it again, so a click on an unchecked item goes on, off, on. The
        // handler can therefore also be called from code, as Form_Load does.
        connect(a, &QAction::triggered, this, [this, a, handler, checkable] {
            if (checkable) a->setChecked(!a->isChecked());
            (this->*handler)();
        });
        return a;
    };
    QMenu* file = menuBar()->addMenu(QString());
    mnuFile = file->menuAction();
    mnuNew = item(file, &frmEventsLog::mnuNew_Click, false);
    mnuOpen = item(file, &frmEventsLog::mnuOpen_Click, false);
    mnuSaveAs = item(file, &frmEventsLog::mnuSaveAs_Click, false);
    mnuPrint = item(file, &frmEventsLog::mnuPrint_Click, false);
    QMenu* options = menuBar()->addMenu(QString());
    mnuOptions = options->menuAction();
    QMenu* record = options->addMenu(QString());
    mnuRecord = record->menuAction();
    mnuRecordAll = record->addAction(QString(), this, [this] { mnuRecordAll_Click(true); });
    mnuDeselectAllEvents =
        record->addAction(QString(), this, [this] { mnuRecordAll_Click(false); });
    record->addSeparator();
    for (int k = 0; k < 8; ++k) {
        QAction* a = record->addAction(QString());
        a->setCheckable(true);
        // Undoes Qt's flip as item() does; these items need their own connection because the
        // handler takes the index k.
        connect(a, &QAction::triggered, this, [this, a, k] {
            a->setChecked(!a->isChecked());
            mnuRecord_Click(k);
        });
        mnuRecordKind[static_cast<std::size_t>(k)] = a;
    }
    mnuClearLog = item(options, &frmEventsLog::mnuClearLog_Click, true);
    mnuKeepLatestRollOnTop = item(options, &frmEventsLog::mnuKeepLatestRollOnTop_Click, true);
    QMenu* font_menu = options->addMenu(QString());
    mnuFont = font_menu->menuAction();
    mnuFontItalic = item(font_menu, &frmEventsLog::mnuFontItalic_Click, true);
    mnuFontBold = item(font_menu, &frmEventsLog::mnuFontBold_Click, true);
    font_menu->addSeparator();
    for (int i = 0; i < 3; ++i) {
        QAction* a = font_menu->addAction(QString(), this, [this, i] { mnuFontSize_Click(i); });
        a->setCheckable(true);
        mnuFontSize[static_cast<std::size_t>(i)] = a;
        // The keys work with Ctrl alone: Ctrl with Shift or Alt is another sequence.
        static constexpr Qt::Key kKeys[3] = {Qt::Key_Minus, Qt::Key_0, Qt::Key_Equal};
        // The keys are separate shortcuts, not shortcuts of the menu items, whose captions carry
        // the key names as plain text after a tab. Pressing a key thus doesn't flip the item's
        // mark; mnuFontSize_Click sets all the marks itself.
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | kKeys[i]), this);
        connect(key, &QShortcut::activated, this, [this, i] { mnuFontSize_Click(i); });
    }
    options->addSeparator();
    mnuFind = item(options, &frmEventsLog::mnuFind_Click, false);
    mnuFind->setShortcut(QKeySequence("Ctrl+F"));
    mnuFindNext = item(options, &frmEventsLog::mnuFindNext_Click, false);
    mnuFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    mnuFindPrevious = item(options, &frmEventsLog::mnuFindPrevious_Click, false);
    mnuFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnuHelp = menuBar()->addAction(QString());
    connect(mnuHelp, &QAction::triggered, this,
            [this] { platform::ShowHelpTopic(this, help::kEventsLog); });

    // Must exist before Form_Load: the font handlers called there end in Refresh, which may start
    // this timer, or in RefreshNow, which stops it. Being single-shot, it gives one paint however
    // many refreshes were held back.
    paint_timer_ = new QTimer(this);
    paint_timer_->setSingleShot(true);
    connect(paint_timer_, &QTimer::timeout, this, [this] { RefreshNow(); });
    resize(627, 452);
    Form_Load();
}

// For a window destroyed without being closed, for example together with its owner. After a close,
// closeEvent has done this already and unloaded_ keeps it from being done twice.
frmEventsLog::~frmEventsLog() {
    if (!unloaded_) {
        EventsLogWindowOpen = false;
        UnregisterForm();
    }
}

// Finds the window through the registration made in the constructor, so it finds this one only
// between RegisterForm and UnregisterForm.
frmEventsLog* frmEventsLog::Instance() {
    return OpenWindowOf<frmEventsLog>();
}

// Leaves the captions alone if UiLanguage is outside the table. The title set here is the bare
// one; SetCaption replaces it with the one that can name the file.
void frmEventsLog::SetLanguageCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    const auto t = [](int c) { return QString::fromUtf8(kCaptions[c].text[UiLanguage]); };
    setWindowTitle(t(cWindow));
    // Must hold the actions in the order of cFile to cDeselectAll, since entry c - cFile takes
    // caption c: cNew is 2 and cFile is 1, so mnuNew is entry 1.
    QAction* const actions[] = {mnuFile,    mnuNew,    mnuOpen,      mnuSaveAs,           mnuPrint,
                                mnuOptions, mnuRecord, mnuRecordAll, mnuDeselectAllEvents};
    for (int c = cFile; c <= cDeselectAll; ++c) actions[c - cFile]->setText(t(c));
    for (int k = 0; k < 8; ++k) mnuRecordKind[static_cast<std::size_t>(k)]->setText(t(cRolls + k));
    mnuClearLog->setText(t(cClearLog));
    mnuKeepLatestRollOnTop->setText(t(cKeepOnTop));
    mnuFont->setText(t(cFont));
    mnuFontItalic->setText(t(cItalic));
    mnuFontBold->setText(t(cBold));
    static const char* const kKeys[3] = {"Ctrl -", "Ctrl 0", "Ctrl +"};
    for (int i = 0; i < 3; ++i)
        mnuFontSize[static_cast<std::size_t>(i)]->setText(t(cSmaller + i) + "\t" + kKeys[i]);
    mnuFind->setText(t(cFind));
    mnuFindNext->setText(t(cFindNext));
    mnuFindPrevious->setText(t(cFindPrevious));
    mnuHelp->setText(t(cHelp));
}

// Adds the file name only for a log that isn't the default one, so a log saved as Friday.txt ends
// the title with " (Friday.txt)". To be called after EventsLogPath changes.
void frmEventsLog::SetCaption() {
    std::string caption = LanguageText(163);
    if (!IsDefaultLogName(EventsLogPath)) caption += " (" + FileNameFromPath(EventsLogPath) + ")";
    setWindowTitle(Q(caption));
}

// Brings the window in line with the stored settings by setting some of them the wrong way round
// and then running their click handlers, which invert them and do the rest of the work.
void frmEventsLog::Form_Load() {
    SetLanguageCaptions();
    if (!EventsLogWindowOpen)
        PlaceForm(this, 0, this, EventsLogWindowLeft, EventsLogWindowTop, EventsLogWindowWidth,
                  EventsLogWindowHeight);
    // The setting is -1 for on and 0 for off, and anything else becomes 0. The mark is then set to
    // the opposite: for 0 it is checked, the handler unchecks it and stores 0 again. Bold goes the
    // same way.
    if (EventsLogItalic != -1) EventsLogItalic = 0;
    mnuFontItalic->setChecked(EventsLogItalic != -1);
    mnuFontItalic_Click();
    if (EventsLogBold != -1) EventsLogBold = 0;
    mnuFontBold->setChecked(EventsLogBold != -1);
    mnuFontBold_Click();
    if (EventsLogFontSize < 1) EventsLogFontSize = FontSize;
    // Index 3 matches none of the size changes, so the call keeps the size and only sets the
    // marks, the font and the layout.
    mnuFontSize_Click(3);
    // Flipped here and flipped back by the handler, which leaves the recording state as it was but
    // updates the button.
    EventsLogOn = !EventsLogOn;
    cmdRecordEvents_Click();
    mnuClearLog->setChecked(ClearLogOnNewSession);
    mnuKeepLatestRollOnTop->setChecked(KeepLatestRollOnTop);
    for (int k = 0; k < 8; ++k)
        mnuRecordKind[static_cast<std::size_t>(k)]->setChecked(*kKindFlags[k]);
    SetCaption();
    QPalette back = palette();
    back.setColor(QPalette::Window, platform::ColorFromRgbValue(TableColor[46]));
    setPalette(back);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPointSize(FontSize);
    setFont(f);
    QFont b = cmdRecordEvents->font();
    b.setPointSize(FontSize);
    cmdRecordEvents->setFont(b);
    const QFontMetrics fm(f);
    cmdRecordEvents->resize(cmdRecordEvents->width(), fm.height() + 8);
    // Leaves the same gap below the button as above it: a button at 16 that is 23 high puts the
    // view at 55. This comes after the button's height is known and before Form_Resize, which
    // works from the view's position.
    picEventsLog->move(picEventsLog->x(), 2 * cmdRecordEvents->y() + cmdRecordEvents->height());
    EventsLogWindowOpen = true;
    GameChanged = true;
    Form_Resize();
}

// Only stores the font. The callers go on to Form_Resize, which measures the new line height and
// repaints.
void frmEventsLog::ApplyFont() {
    // The floor matters while loading, when italic and bold are applied before a stored size below
    // 1 has been replaced.
    QFont f("Courier New", std::max(1, EventsLogFontSize));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setBold(EventsLogBold == -1);
    f.setItalic(EventsLogItalic == -1);
    picEventsLog->log_font = f;
}

void frmEventsLog::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

// Lays out the view, its bars and the button, then refreshes. It also serves as the second half of
// a font change, since LineHeight is measured here. A minimized window is left as it is.
void frmEventsLog::Form_Resize() {
    if (isMinimized()) return;
    QWidget* client = centralWidget();
    const int inner_w = client->width(), inner_h = client->height();
    LineHeight = std::max(1, QFontMetrics(picEventsLog->log_font).height());
    const int left = picEventsLog->x(), top = picEventsLog->y();
    const int bar = hsbEventslog->sizeHint().height();
    const int bar_w = vsbEventsLog->sizeHint().width();
    // The view's left margin is used at the bottom and the right too. With 430 pixels inside, a
    // top of 55 and a margin of 16, the view is 359 high.
    int h = inner_h - top - left;
    // In a window too small for it, the view keeps room for one line and the bar and runs past the
    // edge, so the height can't become zero or negative. The width is held at that of the button
    // in the same way.
    if (left + top + bar + LineHeight > inner_h) h = LineHeight + bar;
    int w = inner_w - 2 * left;
    if (2 * left + cmdRecordEvents->width() > inner_w) w = cmdRecordEvents->width();
    picEventsLog->resize(w, h);
    vsbEventsLog->setGeometry(w - bar_w, 0, bar_w, h - bar);
    hsbEventslog->setGeometry(0, h - bar, w - bar_w, bar);
    cmdRecordEvents->move(
        std::max(left, static_cast<int>(std::lround((inner_w - cmdRecordEvents->width()) / 2.0))),
        cmdRecordEvents->y());
    const double rows = static_cast<double>(h - bar) / LineHeight;
    {
        // The earlier value is put back, not simply cleared, so that a caller that has already set
        // the flag keeps its protection.
        const bool was = scroll_busy_;
        scroll_busy_ = true;
        // A page moves one line less than the whole rows shown, which keeps a line in view for
        // orientation: 21.25 rows give a step of 20. It is never below 1.
        vsbEventsLog->setPageStep(rows > 2 ? static_cast<int>(rows) - 1 : 1);
        scroll_busy_ = was;
    }
    Refresh();
}

void frmEventsLog::Refresh(bool unless_same) {
    // EventsLogOn is a global that can change without a click on the button, so the button is
    // compared with it here, even when the paint itself is held back.
    if (recording_shown_ != EventsLogOn) ShowRecording();
    if (HyperDrive) {
        const std::uint32_t now = timeGetTime();
        if (now - last_paint_ < kHyperDrivePaintMs) {
            // Held back: the lines are read again when the paint comes.
            if (!paint_timer_->isActive())
                paint_timer_->start(static_cast<int>(kHyperDrivePaintMs - (now - last_paint_)));
            return;
        }
    }
    RefreshNow(unless_same);
}

// Returns true when the index is complete, and false when it was cancelled or failed or a build is
// already under way. Sets rebuilding_ meanwhile, so a RefreshNow that arrives during the build
// returns without touching the half-made index.
bool frmEventsLog::BuildEventsLogIndex() {
    if (rebuilding_) return false;
    rebuilding_ = true;
    const bool long_log = FileBytes(EventsLogPath) > kProgressBytes;
    std::int64_t lines = -1;
    {
        LogProgress progress(this, "Indexing " + Q(FileNameFromPath(EventsLogPath)) + " ...",
                             long_log);
        // The namespace is needed: inside the class the bare name means this method, which would
        // call itself.
        lines = marlowen::BuildEventsLogIndex(progress.Callback());
    }
    rebuilding_ = false;
    if (lines < 0) {
        // RefreshNow compares this stamp before it builds, so the user isn't asked to sit through
        // the same indexing at the next refresh. When the log grows or is replaced the stamp
        // differs, and it is tried again.
        cancelled_stamp_ = Stamp(EventsLogPath);
        return false;
    }
    cancelled_stamp_.clear();
    return true;
}

void frmEventsLog::RefreshNow(bool unless_same) {
    if (rebuilding_) return;
    last_paint_ = timeGetTime();
    // This paint also covers one that was held back.
    paint_timer_->stop();
    // Held lines must be in the file before its index is checked, or the count would miss them.
    FlushEventsLog();
    // Stays 0 if the file is missing or its index isn't ready. The view then paints blank, and
    // scrolling and searching do nothing.
    LineCount = 0;
    if (FileExists(EventsLogPath)) {
        bool ready = EventsLogIndexIsValid();
        if (!ready && Stamp(EventsLogPath) != cancelled_stamp_) ready = BuildEventsLogIndex();
        // Capped because line numbers such as LatestRollLine are 32 bits wide.
        if (ready) LineCount = std::min<std::int64_t>(EventsLogIndexLines(), INT32_MAX);
    }
    if (LineCount > 0) {
        LatestRollLine =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(LatestRollLine, 1, LineCount));
        SetBar();
    }
    const ShownLines now{EventsLogPath,
                         LineCount,
                         LatestRollLine,
                         hsbEventslog->value(),
                         LineHeight,
                         picEventsLog->size(),
                         picEventsLog->log_font.key()};
    // The comparison covers path, count, position, sizes and font, not the text of the lines.
    if (unless_same && now == shown_) return;
    shown_ = now;
    // The bars on the view repaint themselves when they move.
    platform::UpdateAroundChildren(*picEventsLog);
}

// Needs LineCount above 0 and LatestRollLine within it. The range comes before the value, since Qt
// would cut a value to the old range.
void frmEventsLog::SetBar() {
    scroll_busy_ = true;
    vsbEventsLog->setRange(1, EventsLogBarMaximum(LineCount));
    vsbEventsLog->setValue(EventsLogBarValue(LatestRollLine, LineCount));
    PreviousBarValue = vsbEventsLog->value();
    scroll_busy_ = false;
}

// Bar values and line numbers are separate scales, joined by the EventsLog helper functions. A
// dragged thumb picks the line by its position; arrows, pages and other moves count from the
// present line by the difference from PreviousBarValue.
void frmEventsLog::vsbEventsLog_Change(int value) {
    if (scroll_busy_ || LineCount <= 0) return;
    scroll_busy_ = true;
    if (vsbEventsLog->isSliderDown()) {
        // The thumb at the end shows the last full page, not the last line alone.
        const int bottom = picEventsLog->height() - hsbEventslog->height();
        const std::int64_t rows = std::max(1, bottom / std::max(LineHeight, 1));
        // With 1000 lines and 20 rows the top line stops at 981. The bar isn't set here, as that
        // would pull the thumb from under the mouse; sliderReleased does it afterwards.
        LatestRollLine =
            static_cast<std::int32_t>(std::min(EventsLogTopAtThumb(value, LineCount),
                                               std::max<std::int64_t>(1, LineCount - rows + 1)));
    } else {
        LatestRollLine = static_cast<std::int32_t>(
            EventsLogTopAfterStep(value, PreviousBarValue, LatestRollLine, LineCount));
        vsbEventsLog->setValue(EventsLogBarValue(LatestRollLine, LineCount));
    }
    PreviousBarValue = vsbEventsLog->value();
    scroll_busy_ = false;
    picEventsLog->update();
}

// Used when another log takes the place of the current one. The position, count and bar go back to
// the start before the refresh, so that nothing of the old log is carried over.
void frmEventsLog::StartAtTop() {
    LatestRollLine = 1;
    LatestRollLineUnknown = false;
    LineCount = 0;
    scroll_busy_ = true;
    vsbEventsLog->setRange(1, 1);
    vsbEventsLog->setValue(1);
    PreviousBarValue = 1;
    scroll_busy_ = false;
    // Choosing a log by hand is a new request to index it, even if its indexing was cancelled
    // before.
    cancelled_stamp_.clear();
    GameChanged = true;
    picEventsLog->setFocus();
    RefreshNow();
}

void frmEventsLog::cmdRecordEvents_Click() {
    EventsLogOn = !EventsLogOn;
    ShowRecording();
    GameChanged = true;
}

void frmEventsLog::ShowRecording() {
    cmdRecordEvents->setText(Q(LanguageText(EventsLogOn ? 157 : 158)));
    cmdRecordEvents->ShowOn(EventsLogOn);
    // Remembered so that Refresh can tell when EventsLogOn has changed since the button was drawn.
    recording_shown_ = EventsLogOn;
}

void frmEventsLog::mnuRecord_Click(int kind) {
    QAction* a = mnuRecordKind[static_cast<std::size_t>(kind)];
    a->setChecked(!a->isChecked());
    *kKindFlags[kind] = a->isChecked();
    GameChanged = true;
}

// Serves both menu items: on is true for selecting all kinds and false for clearing them. It sets
// marks and flags directly, so it doesn't depend on their former state.
void frmEventsLog::mnuRecordAll_Click(bool on) {
    for (int k = 0; k < 8; ++k) {
        *kKindFlags[k] = on;
        mnuRecordKind[static_cast<std::size_t>(k)]->setChecked(on);
    }
    GameChanged = true;
}

void frmEventsLog::mnuClearLog_Click() {
    mnuClearLog->setChecked(!mnuClearLog->isChecked());
    ClearLogOnNewSession = mnuClearLog->isChecked();
    GameChanged = true;
}

void frmEventsLog::mnuKeepLatestRollOnTop_Click() {
    mnuKeepLatestRollOnTop->setChecked(!mnuKeepLatestRollOnTop->isChecked());
    KeepLatestRollOnTop = mnuKeepLatestRollOnTop->isChecked();
    GameChanged = true;
}

void frmEventsLog::mnuFontBold_Click() {
    mnuFontBold->setChecked(!mnuFontBold->isChecked());
    EventsLogBold = mnuFontBold->isChecked() ? -1 : 0;
    ApplyFont();
    Form_Resize();
}

void frmEventsLog::mnuFontItalic_Click() {
    mnuFontItalic->setChecked(!mnuFontItalic->isChecked());
    EventsLogItalic = mnuFontItalic->isChecked() ? -1 : 0;
    ApplyFont();
    Form_Resize();
}

void frmEventsLog::mnuFontSize_Click(int index) {
    // Clears all three first, which also removes the mark Qt has just flipped on the clicked item.
    for (QAction* a : mnuFontSize) a->setChecked(false);
    // The smallest size that can be reached this way is 2. Index 1 goes back to the game's own
    // FontSize.
    if (index == 0 && EventsLogFontSize > 2) --EventsLogFontSize;
    if (index == 1) EventsLogFontSize = FontSize;
    if (index == 2) ++EventsLogFontSize;
    // The mark shows how the size compares with FontSize, not which item was clicked: with
    // FontSize 9, going up from 7 to 8 still marks "Smaller".
    const int at = EventsLogFontSize < FontSize ? 0 : EventsLogFontSize == FontSize ? 1 : 2;
    mnuFontSize[static_cast<std::size_t>(at)]->setChecked(true);
    ApplyFont();
    Form_Resize();
}

void frmEventsLog::mnuFind_Click() {
    // The box starts with the last search, not with whatever another box was last given.
    MsgInput = search_typed_;
    Ask(std::string("Enter the text you'd like to find.") + "\r\r" +
            "If found, the line will scroll to the top of the events log." + "\r",
        "Find", 303, MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox);
    // Input of blanks alone is dropped, and the former search stays in force. Otherwise blanks
    // around the text are kept as part of the search.
    if (MsgResult == MsgResultCode::Cancel || TrimBlanks(MsgInput).empty()) return;
    // Two copies are kept: this one as typed, to show in the box next time, and a lower-case one
    // for the search.
    search_typed_ = MsgInput;
    SearchText = LowerCase(MsgInput);
    Find(1);
}

void frmEventsLog::mnuFindNext_Click() {
    // With nothing searched for yet, F3 and Shift+F3 open the search box, and the search that
    // follows goes forward.
    if (SearchText.empty()) return mnuFind_Click();
    Find(1);
}

void frmEventsLog::mnuFindPrevious_Click() {
    if (SearchText.empty()) return mnuFind_Click();
    Find(-1);
}

// Searches from the top line, 1 for forward and -1 for backward. A hit becomes the new top line,
// which is also where the next search starts.
void frmEventsLog::Find(int direction) {
    if (LineCount <= 0) return;
    if (FileExists(EventsLogPath)) {
        std::int64_t k = 0;
        {
            LogProgress progress(this, "Searching " + Q(FileNameFromPath(EventsLogPath)) + " ...",
                                 FileBytes(EventsLogPath) > kProgressBytes);
            // The result is the line number, 0 for no match, or below 0 when cancelled. The inner
            // block ends the progress display before a message or a repaint follows.
            k = FindInEventsLog(SearchText, LatestRollLine, direction, LineCount,
                                progress.Callback());
        }
        if (k < 0) return;  // cancelled
        if (k > 0) {
            LatestRollLine = static_cast<std::int32_t>(k);
            RefreshNow();
            return;
        }
    }
    Ask("Text not found.", "Search Results", 303, MsgStyle::ButtonOk);
}

// Only the default log is asked about, because that file is deleted below. A log with another name
// keeps its file and loses only its index.
void frmEventsLog::mnuNew_Click() {
    if (IsDefaultLogName(EventsLogPath)) {
        Ask(std::string("This log needs to be re-named ") + "if you want to save it." + "\r\r" +
                "Do you want to re-name it now?",
            "Save Events Log?", 105,
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel |
                MsgStyle::IconQuestion | MsgStyle::DefaultYes);
        if (MsgResult == MsgResultCode::Yes) mnuSaveAs_Click();
        // Also catches a cancelled save: mnuSaveAs_Click leaves its outcome in MsgResult, so
        // backing out of the file dialog stops the deletion. Answering No goes on.
        if (MsgResult == MsgResultCode::Cancel) return;
    }
    FlushEventsLog();  // held lines belong to the log that goes, not to the new one
    std::error_code e;
    // Done while EventsLogPath still names the old log. The error code keeps a missing file from
    // throwing.
    std::filesystem::remove(EventsLogIndexPath(), e);
    EventsLogPath = AppPath + "Events Log.txt";
    std::filesystem::remove(EventsLogPath, e);
    SetCaption();
    StartAtTop();
}

void frmEventsLog::mnuOpen_Click() {
    FileKind = "Events log file";
    FileDefaultName = FileNameFromPath(EventsLogPath);
    if (!Windows().FileDialog.Filled()) return;
    Windows().FileDialog("Open events log", "Open Events Log",
                         {LanguageText(130) + " (*.txt)", LanguageText(138) + " (*.*)"}, 303);
    // After a cancel the window keeps its log, title and position.
    if (MsgResult == MsgResultCode::Cancel) return;
    SetCaption();
    StartAtTop();
}

void frmEventsLog::mnuSaveAs_Click() {
    FileKind = "Events log file";
    FileDefaultName = FileNameFromPath(EventsLogPath);
    if (!Windows().FileDialog.Filled()) {
        // mnuNew_Click reads MsgResult after this call, so a save that can't be offered has to
        // look like a cancelled one, or the log would be deleted.
        MsgResult = MsgResultCode::Cancel;
        return;
    }
    Windows().FileDialog("Save events log as", "Save Events Log As",
                         {LanguageText(130) + " (*.txt)", LanguageText(138) + " (*.*)"}, 303);
    if (MsgResult == MsgResultCode::Cancel) return;
    // The view isn't sent to the top, unlike after opening a log, so the reader keeps the place.
    SetCaption();
    GameChanged = true;
}

// Counts the pages, asks, and then prints the whole log from the file, line by line. The printer
// is chosen before the question because the count depends on its page height.
void frmEventsLog::mnuPrint_Click() {
    FlushEventsLog();
    if (!FileExists(EventsLogPath) || LineCount <= 0) {
        Ask("There are no logged events to print.", "Print Events Log", 303,
            MsgStyle::ButtonOk | MsgStyle::IconStop);
        return;
    }
    const std::int64_t lines = EventsLogIndexLines();
    const platform::ChosenPrinter printer = platform::ChoosePrinter(AppPath, "Marlowen Events Log");
    auto rounded = [](double v) { return static_cast<std::int64_t>(std::nearbyint(v)); };
    printer->SetFont("Arial", 15);
    const std::int64_t hdr2 = rounded(2 * printer->TextHeight(" "));
    printer->SetFont("Arial", 9);
    // Matches the heading printed below: two lines at size 15 (a blank one and the title) and four
    // at size 9 (date, file name and two blank ones).
    const std::int64_t hdr = rounded(4 * printer->TextHeight(" ") + static_cast<double>(hdr2));
    const std::int64_t line_height = std::max<std::int64_t>(1, rounded(printer->TextHeight(" ")));
    // At least 1, as it is the divisor for the page count. That count rounds up, so 130 lines at
    // 60 a page make 3 pages.
    const std::int64_t per_page = std::max<std::int64_t>(
        1, rounded(printer->PageHeight() - static_cast<double>(hdr)) / line_height);
    const std::int64_t pages = lines / per_page + (lines % per_page != 0 ? 1 : 0);
    // The numbers carry the blank a positive number is shown with.
    Ask("Number of lines:  " + std::to_string(lines) + "\r\r" +
            "Number of pages:  " + std::to_string(pages) + "\r\r" + LanguageText(142),
        "Print Events Log", 303,
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::DefaultYes | MsgStyle::IconQuestion);
    if (MsgResult == MsgResultCode::No) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::ifstream log(EventsLogPath, std::ios::binary);
    bool ok = log.good() && printer->BeginDocument();
    if (ok) {
        printer->SetFont("Arial", 9);
        const double paper = printer->PaperWidth();
        auto centred = [&](const std::string& text, bool end_line) {
            // The division is in whole numbers: on paper 12000 wide, a text of 3001 leaves 8999
            // and starts at 4499.
            printer->CurrentX = static_cast<double>(rounded(paper - printer->TextWidth(text)) / 2);
            printer->Print(text, end_line);
        };
        // The sign tells whether a heading is due: above 0 the page has one, at 0 or below it
        // needs one. The start at 0 prints number 1. A page break turns 1 into -1, and 1 - (-1)
        // gives number 2.
        std::int64_t page = 0;
        std::string line;
        while (ok && std::getline(log, line)) {
            // The file is read in binary, so the carriage return of a Windows line end is still
            // there and would be printed.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Breaks when fewer than two lines of room are left, measured from where the printer
            // stands and not from the per_page estimate.
            if (printer->PageHeight() < printer->CurrentY + 2 * printer->TextHeight(" ")) {
                printer->NewPage();
                page = -page;
            }
            if (page < 1) {
                printer->SetFont("Arial", 15);
                printer->SetTextColor(0);
                printer->Print("", true);
                centred("Marlowen Events Log", false);
                const std::string number = std::to_string(1 - page);
                printer->CurrentX = paper - printer->TextWidth(number) - 100;
                printer->Print(number, true);
                printer->SetFont("Arial", 9);
                centred(PrintDateTime(), true);
                centred("Events log file:  " + FileNameFromPath(EventsLogPath), true);
                printer->Print("", true);
                printer->Print("", true);
                page = 1 - page;
            }
            // For an empty or blank line the search finds nothing, and min brings the start back
            // to the line's length. compare accepts that position and finds no match; a greater
            // one would throw.
            const std::size_t lead = std::min(line.find_first_not_of(' '), line.size());
            const bool blue = line.compare(lead, 19, "New session started") == 0 ||
                              line.compare(lead, 6, "Roll #") == 0;
            printer->SetTextColor(blue ? 0xFF0000 : 0);
            printer->CurrentX = 100;
            printer->Print(Cp1252ToUtf8(line), true);
            ok = !printer->Failed();
        }
        // The loop also ends on a read error, so log.bad() tells that from the normal end of the
        // file. The document is ended only if all went well.
        ok = ok && !log.bad() && printer->EndDocument();
    }
    if (!ok) printer->AbortDocument();
    QApplication::restoreOverrideCursor();
    if (ok) return ShowPrintoutFile(printer->WrittenFile());
    RecordError("The printer failed", 482, "frmEventsLog mnuPrint");
    Ask("An error has occurred which prevents printing.", "Error", 210,
        MsgStyle::ButtonOk | MsgStyle::IconStop);
}

// Stores the window's place and size, in twips, for the next time it opens. A hidden or minimized
// window is skipped, since its geometry isn't the one to restore.
void frmEventsLog::Form_Deactivate() {
    if (!isMinimized() && isVisible()) {
        const QRect g = frameGeometry();
        const auto left = static_cast<float>(g.x() * TwipsPerPixelX);
        const auto top = static_cast<float>(g.y() * TwipsPerPixelY);
        const auto w = static_cast<float>(OuterWidthTwips(this));
        const auto h = static_cast<float>(OuterHeightTwips(this));
        // The new values are cast to float before the comparison, so an unmoved window compares
        // equal and doesn't mark the game as changed.
        if (left != EventsLogWindowLeft || top != EventsLogWindowTop || w != EventsLogWindowWidth ||
            h != EventsLogWindowHeight)
            GameChanged = true;
        EventsLogWindowLeft = left;
        EventsLogWindowTop = top;
        EventsLogWindowWidth = w;
        EventsLogWindowHeight = h;
    }
    EventsLogWindowOwned = ShownOwned(this);
}

void frmEventsLog::changeEvent(QEvent* e) {
    // The event comes on gaining as well as losing activation, and only the loss is of interest.
    // After closing, the place has been stored already.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !unloaded_) Form_Deactivate();
    QMainWindow::changeEvent(e);
}

void frmEventsLog::closeEvent(QCloseEvent* e) {
    if (!unloaded_) {
        // Runs while the window is still visible, as Form_Deactivate stores nothing for a hidden
        // one. unloaded_ is set after it and keeps a second close event and the destructor from
        // repeating this.
        Form_Deactivate();
        unloaded_ = true;
        EventsLogWindowOpen = false;
        GameChanged = true;
        UnregisterForm();
    }
    QMainWindow::closeEvent(e);
}

// Lets the game ask for a refresh without knowing this class. The window is looked up at each
// call, not kept, because it deletes itself on closing; with none open the call does nothing.
void InstallEventsLogWindowCalls(WindowCalls& calls) {
    calls.RefreshEventsLogWindow = [] {
        if (frmEventsLog* w = frmEventsLog::Instance()) w->Refresh();
    };
}

}  // namespace marlowen
