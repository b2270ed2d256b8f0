#pragma once
// What the installer's windows share: their font, placing a window in the work area,
// drawing the 3-D strokes, the pictures compiled into the program, and the one way a
// window is shown modally (tests answer it through a hook instead of a wait).
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <string>

#include "installer/window_helpers.h"

class QPainter;
class QWidget;

namespace marlowen::setup {

// "Arial" at `points`, bold or not, as the metric-compatible Liberation Sans at 96 DPI.
QFont SetupFont(double points, bool bold = true);

// Places `window` by PlaceForm with its present outer place and size.
void PlaceWindow(QWidget& window, std::int32_t mode);

void DrawStrokes(QPainter& painter, const std::vector<Stroke>& strokes);

// A picture of the program's own (":/setup/<name>").
QImage SetupPicture(const QString& name);

// Text of the installer (lines broken by CR) as a window shows it.
QString ShownText(const std::string& text);

// Shows `dialog` modally and returns when it has closed. With a hook installed (tests)
// the dialog is shown and handed to the hook, which answers it by its buttons and keys.
void RunModal(QDialog& dialog);
using ModalHook = std::function<void(QDialog&)>;
void SetModalHook(ModalHook hook);

// The system's message box: OK with the stop or information icon.
enum class SystemIcon { kStop, kInformation };
void SystemMessage(const std::string& title, const std::string& text, SystemIcon icon);
// Tests see the boxes instead of answering them.
using SystemMessageHook =
    std::function<void(const std::string& title, const std::string& text, SystemIcon icon)>;
void SetSystemMessageHook(SystemMessageHook hook);

// A question with Yes and No, No the default, shown through RunModal (so a test answers
// it with the box's own buttons): true for Yes.
bool SystemQuestion(const std::string& title, const std::string& text);

// Installer colours as the windows store them, &H00BBGGRR&.
QColor StoredColour(std::uint32_t bgr);

// A folder as the user typed it, with a leading "~" or "~/" standing for the home
// folder. "~name" and a "~" further on are left as they are.
std::string WithHomeExpanded(const std::string& typed);

}  // namespace marlowen::setup
