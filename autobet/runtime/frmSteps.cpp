/*
 * Shows the steps of a running script in a small modeless window and lets the user release them
 * one at a time. ShowStep creates the window or reuses the open one; the run's wait hangs on the
 * shared flag StepWaiting, which the Next button and Form_Unload clear. While the window is
 * loaded, a set of the editor's controls is disabled, and Form_Unload enables them again. Closing
 * by the user also switches ShowSteps off, whereas Unload closes by code and leaves that setting
 * alone. InstallStepsWindow hands both entry points to the runtime as callbacks.
 */
#include "autobet/runtime/frmSteps.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "autobet/editor/state.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "ui/language.h"
#include "ui/shown_windows_qt.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::TwipsX;
using form_helpers::TwipsY;

constexpr int kHelpTopic = help::kScriptSteps;

// Title, Help, Next in the six languages.
const char* const kStepsCaptions[6][3] = {
    {"Auto-bet Steps", "&Help", "&Next"},
    {"Pasos de Apuestas Automáticas", "&Ayuda", "&Próximo"},
    {"Auto-Bet-Schritte", "&Hilfe", "&Nächster"},
    {"Pas de Pari Automatique", "&Aide", "&Prochain"},
    {"Otomatik Bahis Adimlari", "&Yardim", "&Sonraki"},
    {"Passaggi di Scommessa Automatica", "&Aiuto", "&Prossimo"},
};

// The editor's controls that must not change the script or its compiled form while a
// run shows its steps.
const char* const kEditorControls[] = {"cmbPlayer",    "cmdAutobetsActive", "cmdCheckScript",
                                       "cmdLogic",     "cmdVariables",      "cmdModifiers",
                                       "cmdFunctions", "cmdAction"};

// The lookup is repeated at each use instead of keeping a pointer, since the editor may have been
// closed in the meantime. Callers must handle nullptr.
QWidget* EditorWindow() {
    FormEntry* editor = FindForm("frmAutoBet");
    return editor ? editor->Widget() : nullptr;
}

void EnableEditorControls(bool on) {
    QWidget* editor = EditorWindow();
    if (!editor) return;
    // The controls are found by object name, so renaming one in the editor silently drops it from
    // this lock.
    for (const char* name : kEditorControls)
        if (auto* w = editor->findChild<QWidget*>(name)) w->setEnabled(on);
}

}  // namespace

// The window deletes itself on closing and does not block the others. Form_Load comes after the
// widgets are made and connected, since it sets their texts, fonts and places.
frmSteps::frmSteps(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmSteps");
    platform::KeepOffMinimiseAndMaximise(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStatus->setAttribute(Qt::WA_TranslucentBackground);
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName("cmdHelp");
    // Keeps Help from becoming the default button when it has the focus, so that Enter stays with
    // Next.
    cmdHelp->setAutoDefault(false);
    cmdNextAutoBet = new QPushButton(this);
    cmdNextAutoBet->setObjectName("cmdNextAutoBet");
    cmdNextAutoBet->setDefault(true);
    connect(cmdNextAutoBet, &QPushButton::clicked, this, &frmSteps::cmdNextAutoBet_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSteps::cmdHelp_Click);
    Form_Load();
    RegisterForm();
}

// Covers a window destroyed without having been closed. After a normal close the flag in
// Form_Unload turns this call into nothing.
frmSteps::~frmSteps() {
    Form_Unload();
    UnregisterForm();
}

// The interpreter's wait ends and its closing pause is already over. Runs when the
// window closes, before Qt gets round to deleting it, so a waiting run goes on at once.
void frmSteps::Form_Unload() {
    // Both closeEvent and the destructor come here. Without the guard, a window deleted late could
    // release the wait, or enable the controls, of a newer one.
    if (unloaded_) return;
    unloaded_ = true;
    StepWaiting = false;
    PaceTimer = Timer() - 0.6;
    EnableEditorControls(true);
}

frmSteps* frmSteps::Instance() {
    return OpenWindowOf<frmSteps>();
}

// The title set here lasts until ShowStep replaces it with the caption of the step.
void frmSteps::SetStepsLanguage() {
    const int lang = UiLanguage >= 0 && UiLanguage <= 5 ? UiLanguage : 0;
    setWindowTitle(QString::fromUtf8(kStepsCaptions[lang][0]));
    cmdHelp->setText(QString::fromUtf8(kStepsCaptions[lang][1]));
    cmdNextAutoBet->setText(QString::fromUtf8(kStepsCaptions[lang][2]));
}

// Prepares texts, font, colours and sizes, then places the window and locks the editor's controls.
// Form_Unload is the counterpart that lifts the lock.
void frmSteps::Form_Load() {
    SetStepsLanguage();
    const QFont font = platform::WindowFont("Arial", FontSize, true);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblStatus),
                       static_cast<QWidget*>(cmdHelp), static_cast<QWidget*>(cmdNextAutoBet)})
        w->setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(pal);
    setAutoFillBackground(true);
    QPalette label = lblStatus->palette();
    label.setColor(QPalette::WindowText, Qt::white);
    lblStatus->setPalette(label);
    // Steps 1 to 6: every measure from the font.
    const QFontMetrics fm(font);
    const int margin_x = 120 / TwipsX(), margin_y = 120 / TwipsY();
    // Room for four lines of text, with each button half as high. A font height of 16 gives a
    // label of 64, buttons of 32 and a window of 84.
    const int label_height = 4 * fm.height();
    const int button_height = label_height / 2;
    const int button_width = 3 * fm.horizontalAdvance("Help");
    // The zero positions, and the zero width of the label below, are provisional: resizeEvent
    // works them out from the window's width. The second button starts one pixel early so that the
    // two edges overlap.
    cmdHelp->setGeometry(0, margin_y, button_width, button_height);
    cmdNextAutoBet->setGeometry(0, margin_y + button_height - 1, button_width, button_height);
    lblStatus->setGeometry(margin_x, margin_y, 0, label_height);
    setFixedSize(55 * fm.horizontalAdvance("H"), label_height + 20);
    // Step 7 to 9: just above the editor's script area.
    Place();
    EnableEditorControls(false);
}

// Puts the window's bottom edge on the top of the editor's picLoggedBets area. Without that area
// it is centred over the editor, or on the work area if there is no editor.
void frmSteps::Place() {
    QWidget* editor = EditorWindow();
    const double w = OuterWidthTwips(this), h = OuterHeightTwips(this);
    QWidget* area = editor ? editor->findChild<QWidget*>("picLoggedBets") : nullptr;
    if (!area) {
        PlaceForm(this, editor ? 2 : 1, editor, 0, 0, w, h);
        return;
    }
    const QPoint at = area->mapToGlobal(QPoint(0, 0));
    // The outer width less the client width, in pixels: 816 outside and 800 inside give 16. Before
    // the window is shown this may not yet include the real frame.
    const int frame = static_cast<int>(w / TwipsX()) - width();
    PlaceForm(this, 0, editor, (at.x() + frame) * double(TwipsX()), at.y() * double(TwipsY()) - h,
              w, h);
}

void frmSteps::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int m = lblStatus->x();
    const int w = cmdNextAutoBet->width();
    // Buttons go to the right edge and the label takes the rest. With a width of 600, buttons of
    // 100 and a margin of 8, left is 492 and the label gets 476. The second term keeps the buttons
    // from sliding over the left margin in a narrow window.
    const int left = std::max(width() - w - m, m + w);
    cmdHelp->move(left, cmdHelp->y());
    cmdNextAutoBet->move(left, cmdNextAutoBet->y());
    lblStatus->resize(left - 2 * m, lblStatus->height());
}

void frmSteps::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
}

// Releases the waiting run but leaves the window open for ShowStep to fill again.
void frmSteps::cmdNextAutoBet_Click() {
    StepWaiting = false;
}

void frmSteps::cmdHelp_Click() {
    platform::ShowHelpTopic(this, kHelpTopic);
}

// Unload sets closing_by_code_ beforehand; with the flag clear, the close came from the user. In
// both cases the run is released here, not in the destructor, which may run much later.
void frmSteps::closeEvent(QCloseEvent* event) {
    if (!closing_by_code_) {
        // The user turned the steps off: the run goes on without pausing.
        ShowSteps = false;
        if (AutoBetWindowOpen)
            if (QWidget* editor = EditorWindow())
                if (auto* item = editor->findChild<QAction*>("mnuShowSteps"))
                    item->setChecked(false);
    }
    event->accept();
    QDialog::closeEvent(event);
    Form_Unload();
    UnregisterForm();  // a new step loads a new window
}

// Escape reaches a dialog as reject. Passing it on to close sends it through closeEvent, so it
// turns the steps off just as the close box does.
void frmSteps::reject() {
    close();
}

void frmSteps::ShowStep(const QString& caption, const QString& text) {
    frmSteps* steps = Instance();
    if (!steps) steps = new frmSteps(EditorWindow());
    QString shown = text;
    // The pair must be replaced first. Done the other way round, a single \r\n would become two
    // line breaks.
    shown.replace("\r\n", "\n").replace('\r', '\n');
    steps->lblStatus->setText(shown);
    steps->setWindowTitle(caption);
    if (!steps->isVisible()) {
        steps->show();
        steps->Place();  // the frame is known once the window is shown
    }
    if (QGuiApplication::platformName() != "offscreen") steps->raise();
    // Puts the keyboard on Next, so the user can go from step to step without the mouse.
    steps->cmdNextAutoBet->setFocus();
}

void frmSteps::Unload() {
    frmSteps* steps = Instance();
    if (!steps) return;
    // Must be set before close, or closeEvent would take this for the user's doing and switch the
    // steps off for later runs.
    steps->closing_by_code_ = true;
    steps->close();
    delete steps;  // WA_DeleteOnClose would wait for the message loop
}

// The runtime reaches the window through these callbacks with plain strings and so needs no Qt
// types. They must be installed before a run calls them.
void InstallStepsWindow(WindowCalls& calls) {
    calls.ShowStepsWindow = [](const std::string& caption, const std::string& text) {
        frmSteps::ShowStep(QString::fromStdString(caption), QString::fromStdString(text));
    };
    calls.UnloadStepsWindow = [] { frmSteps::Unload(); };
}

}  // namespace marlowen
