#include "game/shutdown.h"

#include <cmath>
#include <filesystem>

#include "base/errors.h"
#include "base/helpers.h"
#include "game/file_numbers.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/files.h"
#include "ui/reload.h"

namespace marlowen {

bool Closing = false;

void CloseAllAndUnload() {
    Closing = true;
    CloseAllFileNumbers();
    UnloadAllWindows();
}

std::error_code CloseRollHistory() {
    CloseFileNumber(kRollHistoryFile);
    std::error_code error;
    if (FileExists(RollHistoryPath))
        std::filesystem::remove(platform::NormalisePath(RollHistoryPath), error);
    return error;
}

bool PrinterExists() {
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
