#pragma once
// Finding an open window by its class, and the one mark of a window shown owned by the
// table window.
#include <QWidget>
#include <vector>

#include "ui/forms_qt.h"

namespace marlowen {

// The open window of a class the program opens once (the first one open), or nullptr. A
// window leaves the open windows when it is unloaded, before it is taken down. The
// registry keeps it as windows come and go: a roll asks for some of them, and the look-up
// is a read.
template <class W>
W* OpenWindowOf() {
    static const OpenWindowSlot& slot =
        KeepOpenWindowOf([](FormEntry* f) -> void* { return dynamic_cast<W*>(f); });
    return static_cast<W*>(slot.window);
}

// The mark of a window shown owned by the table window (it stays above the table
// window): set by the procedure that shows a window by name (ShowWindowByName), read by
// the window when it notes its place and ownership for the game file.
void MarkShownOwned(QWidget* w, bool owned);
bool ShownOwned(const QWidget* w);

}  // namespace marlowen
