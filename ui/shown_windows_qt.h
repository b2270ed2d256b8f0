#pragma once
// Finding an open window by its class, and the one mark of a window shown owned by the
// table window.
#include <QWidget>
#include <vector>

#include "ui/forms_qt.h"

namespace marlowen {

// The open windows, first loaded first, as OpenForms gives them but not copied.
const std::vector<FormEntry*>& OpenFormsInPlace();
// The open window of a class the program opens once, or nullptr. A window leaves the
// open windows when it is unloaded, before it is taken down.
template <class W>
W* OpenWindowOf() {
    for (FormEntry* f : OpenFormsInPlace())
        if (auto* w = dynamic_cast<W*>(f)) return w;
    return nullptr;
}

// The mark of a window shown owned by the table window (it stays above the table
// window): set by the procedure that shows a window by name (ShowWindowByName), read by
// the window when it notes its place and ownership for the game file.
void MarkShownOwned(QWidget* w, bool owned);
bool ShownOwned(const QWidget* w);

}  // namespace marlowen
