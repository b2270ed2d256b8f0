#include "ui/forms_qt.h"

#include <algorithm>
#include <array>

#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

std::vector<FormEntry*>& Registry() {
    static std::vector<FormEntry*> forms;
    return forms;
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
}

void FormEntry::UnregisterForm() {
    if (!registered_) return;
    auto& forms = Registry();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    registered_ = false;
}

std::vector<FormEntry*> OpenForms() {
    return Registry();
}

const std::vector<FormEntry*>& OpenFormsInPlace() {
    return Registry();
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
    w->setProperty("shownOwned", owned);
}

bool ShownOwned(const QWidget* w) {
    return w->property("shownOwned").toBool();
}

}  // namespace marlowen
