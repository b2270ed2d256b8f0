#pragma once
// The registry of open windows, in the order they were loaded. It replaces finding a
// window by its name: ReloadOpenForms walks it, CloseAllAndUnload empties it.
#include <QPointer>
#include <QString>
#include <QWidget>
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

    void RegisterForm();    // call at the end of construction
    void UnregisterForm();  // call on unload (the destructor does it as well)

  private:
    bool registered_ = false;
};

// The open windows, first loaded first.
std::vector<FormEntry*> OpenForms();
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
