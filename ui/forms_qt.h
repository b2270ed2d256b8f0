#pragma once
// The registry of open windows, in the order they were loaded. It replaces finding a
// window by its name: ReloadOpenForms walks it, CloseAllAndUnload empties it. It also keeps,
// for each class a window is looked up by (OpenWindowOf), that class's open window, so the
// look-up reads it where a walk would cast every open window.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace marlowen {

// Every window of the program registers itself on load and leaves on unload.
class FormEntry {
  public:
    virtual ~FormEntry();
    // The window's name as the program knows it ("frmMsg", "frmRolls", …).
    virtual QString FormName() const = 0;
    virtual QWidget* Widget() = 0;
    // The set-up member that ReloadOpenForms runs on an open window (Form_Load, or
    // Configure for the roll strip). Windows that are skipped keep the default.
    virtual void ReloadMember() {}
    // The repaint that RefreshStatisticsWindows runs on every open window after a change
    // of the figures (the painter of a statistics window, the data of the Auto-Play
    // window, ...). Windows that show no figures keep the default.
    virtual void RefreshMember() {}

    // Call in the window's own constructor: the class it registers as is the one
    // constructing it then.
    void RegisterForm();
    void UnregisterForm();  // call on unload (the destructor does it as well)

  private:
    bool registered_ = false;
};

// The open window of one class, kept as windows register and unregister: the first of the
// class still open (`form`, and `window` cast to the class), or none. `cast` gives a
// window as one of the class, or nullptr.
struct OpenWindowSlot {
    void* (*cast)(FormEntry*) = nullptr;
    FormEntry* form = nullptr;
    void* window = nullptr;
};
// The slot of the class `cast` casts to, made on its first call (one per class, see
// OpenWindowOf) and filled from the windows open then.
OpenWindowSlot& KeepOpenWindowOf(void* (*cast)(FormEntry*));

// The open windows, first loaded first.
std::vector<FormEntry*> OpenForms();
// Changes whenever a window registers or leaves: a list made from the open windows holds as
// long as it stays the same.
std::uint64_t OpenFormsGeneration();
// The first open window of a name, or nullptr.
FormEntry* FindForm(const QString& name);
// Runs the set-up member of every open window that ReloadOpenForms reaches.
void ReloadWindows();
// Runs the repaint member of every open window, in load order.
void RefreshWindows();
// Unloads every open window but `keep`, in load order.
void UnloadAllForms(const FormEntry* keep = nullptr);
// Whether ReloadOpenForms reaches windows of this name.
bool IsReloadedForm(const QString& name);

}  // namespace marlowen
