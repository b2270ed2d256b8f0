/*
 * Puts the program's shared state back to its starting point in one pass. Play, bets, dice,
 * statistics, logs, files, online, drawing and window state are reset module by module, and the
 * default settings are written at the end. The function takes no arguments and returns nothing, so
 * its whole effect lies in the state the modules share.
 */
#include "game/model.h"

#include "autobet/compiler/code.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "betposs/selection.h"
#include "betposs/state.h"
#include "bets/settle_dialog.h"
#include "bets/state.h"
#include "config/pages/state.h"
#include "config/state.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/defaults.h"
#include "game/events_log.h"
#include "game/state.h"
#include "odds/state.h"
#include "online/state.h"
#include "rollfiles/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/logs/sessions_log.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/sprites/state.h"
#include "table/window/table_state.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {

// The reset of a further module belongs above the SetDefaultValues call, so that a default is
// written after the reset and can't be wiped by it.
void ResetGameModel() {
    ResetGameState();
    ResetBetsState();
    // Assigning a freshly made model replaces the old one whole, so no member keeps its earlier
    // value.
    SettleDialog = SettleDialogModel{};
    ResetDiceState();
    ResetAutoPlayState();
    ResetOddsState();
    ResetAutoBetRuntimeState();
    ResetCompiledCode();
    ResetRollStatsState();
    ResetSummaryStatsState();
    ResetBetStatsState();
    ResetBankrollStatsState();
    ResetSessionsLogState();
    ResetEventsLogState();
    ResetMessageState();
    ResetUiState();
    ResetFilesState();
    ResetRollFilesState();
    ResetOnlineState();
    ResetBetPossState();
    ResetBetPossSelection();
    ResetGeometryState();
    ResetTableDrawState();
    ResetSpritesState();
    ResetTableWindowState();
    ResetAutoBetEditorState();
    ResetConfigPagesState();
    ResetConfigureState();
    // Every setting's start-up value has one home, the defaults; the resets above leave
    // the settings alone and put back what play, files and windows change.
    SetDefaultValues();
}

}  // namespace marlowen
