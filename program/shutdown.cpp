/*
 * Holds the steps that end the program, as separate calls whose order the caller chooses. An
 * unasked end first installs a presenter that answers every question itself, then stops the runs;
 * it closes no files or windows. The flags are shared globals: Main, for one, leaves out the
 * splash once EndingUnasked is set.
 */
#include "game/shutdown.h"

#include <cmath>
#include <filesystem>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/file_numbers.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/files.h"
#include "platform/message_presenter.h"
#include "ui/message.h"
#include "ui/reload.h"

namespace marlowen {

bool Closing = false;
bool EndingUnasked = false;
std::atomic<int> UnaskedEndSaved{0};

namespace {

// The answers of an end that nobody can be asked about: whatever would save more, start
// something or keep the program open is declined.
class UnaskedAnswers final : public platform::MessagePresenter {
  public:
    platform::MessageAnswer Present(const platform::MessageRequest& request) override {
        platform::MessageAnswer answer;
        answer.answered = true;
        // No wins over Cancel, and Cancel over Ok: a Yes/No/Cancel box gets No.
        answer.result = (request.style_flags & MsgStyle::ButtonNo)       ? MsgResultCode::No
                        : (request.style_flags & MsgStyle::ButtonCancel) ? MsgResultCode::Cancel
                                                                         : MsgResultCode::Ok;
        answer.input = request.input;
        answer.input2 = request.input2;
        return answer;
    }
};

}  // namespace

void StopRuns() {
    if (HyperDrive || AutoRoll) ToggleAutoRoll();
    AutoBetRunning = false;
}

void BeginUnaskedEnd() {
    // A repeated call must not set the saved count back to 0.
    if (EndingUnasked) return;
    EndingUnasked = true;
    UnaskedEndSaved = 0;
    static UnaskedAnswers answers;
    // Installed before StopRuns, so a question raised while stopping is already answered; static,
    // because the pointer outlives this call.
    platform::SetMessagePresenter(&answers);
    StopRuns();
}

void CloseAllAndUnload() {
    Closing = true;
    CloseAllFileNumbers();
    UnloadAllWindows();
}

std::error_code CloseRollHistory() {
    // Closed before removal, as Windows can refuse to delete an open file. With no file there, the
    // returned error stays empty.
    CloseFileNumber(kRollHistoryFile);
    std::error_code error;
    if (FileExists(RollHistoryPath))
        std::filesystem::remove(platform::NormalisePath(RollHistoryPath), error);
    return error;
}

bool PrinterExists() {
    // A page of 15840 twips leaves 15140 after the heading; 15140 / 4700 is 3.22, cut to 3 graphs.
    const std::optional<double> height = Windows().PrinterPageHeight();
    if (!height) {
        RecordError("Printer error", 482, "PrinterExists");
        GraphsPerPage = 1;
        return false;
    }
    // Each graph takes 4700 twips of the page after a 700-twip heading.
    GraphsPerPage = static_cast<std::int32_t>(std::nearbyint(*height - 700) / 4700);
    return true;
}

}  // namespace marlowen
