#include "ui/forms_qt.h"

#include <algorithm>
#include <array>
#include <deque>

#include "game/window_place_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

std::vector<FormEntry*>& Registry() {
    static std::vector<FormEntry*> forms;
    return forms;
}

std::uint64_t generation = 0;  // OpenFormsGeneration

// The open window of each class looked up, beside the registry that owns the list: a
// deque, so a slot stays where OpenWindowOf holds it.
std::deque<OpenWindowSlot>& Slots() {
    static std::deque<OpenWindowSlot> kept;
    return kept;
}

// The slot given the first open window of its class, or emptied.
void Refill(OpenWindowSlot& slot) {
    slot.form = nullptr;
    slot.window = nullptr;
    for (FormEntry* f : Registry())
        if (void* w = slot.cast(f)) {
            slot.form = f;
            slot.window = w;
            return;
        }
}

// The windows whose set-up runs again; every other window (the table window, the About
// box, the file dialog, the configuration window, …) is left alone.
constexpr std::array<const char*, 23> kReloaded = {"frmRYON",
                                                   "frmSettleBet",
                                                   "frmHotKeys",
                                                   "frmDiceRollFiles",
                                                   "frmAutoPlay",
                                                   "frmAutoBet",
                                                   "frmSessions",
                                                   "frmEventsLog",
                                                   "frmBankroll",
                                                   "frmBetResults",
                                                   "frmBetTrends",
                                                   "frmHands",
                                                   "frmCheckStacks",
                                                   "frmRollFreqs",
                                                   "frmSummary",
                                                   "frmRollTotals",
                                                   "frmBetPossibilities",
                                                   "frmFindReplace",
                                                   "frmMsg",
                                                   "frmDice",
                                                   "frmProp",
                                                   "frmOnline",
                                                   "frmRolls"};

}  // namespace

FormEntry::~FormEntry() {
    UnregisterForm();
}

void FormEntry::RegisterForm() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
    ++generation;
    // Loaded last, the window is its class's open one only if none was open before it.
    for (OpenWindowSlot& slot : Slots())
        if (!slot.form)
            if (void* w = slot.cast(this)) {
                slot.form = this;
                slot.window = w;
            }
}

void FormEntry::UnregisterForm() {
    if (!registered_) return;
    auto& forms = Registry();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    registered_ = false;
    ++generation;
    // Another window of the class still open takes its place.
    for (OpenWindowSlot& slot : Slots())
        if (slot.form == this) Refill(slot);
}

OpenWindowSlot& KeepOpenWindowOf(void* (*cast)(FormEntry*)) {
    OpenWindowSlot& slot = Slots().emplace_back();
    slot.cast = cast;
    Refill(slot);
    return slot;
}

std::vector<FormEntry*> OpenForms() {
    return Registry();
}

std::uint64_t OpenFormsGeneration() {
    return generation;
}

FormEntry* FindForm(const QString& name) {
    for (FormEntry* f : Registry())
        if (f->FormName() == name) return f;
    return nullptr;
}

bool IsReloadedForm(const QString& name) {
    return std::any_of(kReloaded.begin(), kReloaded.end(),
                       [&](const char* n) { return name == QLatin1String(n); });
}

void ReloadWindows() {
    // A window's set-up may open or close others: walk a snapshot and visit only the
    // windows still open when their turn comes.
    const std::vector<FormEntry*> snapshot = Registry();
    for (FormEntry* f : snapshot) {
        const auto& now = Registry();
        if (std::find(now.begin(), now.end(), f) == now.end()) continue;
        if (IsReloadedForm(f->FormName())) f->ReloadMember();
    }
}

void RefreshWindows() {
    // A painter may close a window (or open one): visit only those still open.
    const std::vector<FormEntry*> snapshot = Registry();
    for (FormEntry* f : snapshot) {
        const auto& now = Registry();
        if (std::find(now.begin(), now.end(), f) == now.end()) continue;
        f->RefreshMember();
    }
}

void UnloadAllForms(const FormEntry* keep) {
    const std::vector<FormEntry*> snapshot = Registry();
    for (FormEntry* f : snapshot) {
        const auto& now = Registry();
        if (f == keep || std::find(now.begin(), now.end(), f) == now.end()) continue;
        QWidget* w = f->Widget();
        f->UnregisterForm();
        // Each window releases itself on closing; the ones a caller holds stay its own.
        if (w) w->close();
    }
}

void MarkShownOwned(QWidget* w, bool owned) {
    PlaceStateOf(w).shown_owned = owned;
}

bool ShownOwned(const QWidget* w) {
    return PlaceStateOf(w).shown_owned;
}

}  // namespace marlowen
