#pragma once
// The per-seat script store: every seat's script lines (with the editor's line kinds
// and colour bands, always as many as lines), its file, whether it changed, and the
// editor's remembered view of it (autobet/runtime/state.h holds these). Seat 0 is the
// one-off slot that hot keys and hot buttons load a script into.
//
// The script editor edits a working copy of the shown seat's script (EditLines,
// EditLineKinds, EditLineBands, SelStartX..SelEndY, EditVScroll, EditHScroll in
// autobet/editor/state.h; lines numbered from 1, element 0 unused). The store moves
// scripts between the seats and that copy. Whenever the store replaces the copy while
// the editor window is open it sets the copy, the selection and the scroll values,
// and then calls the window call ShowAutoBetEditorScript(undo), in which the editor
// takes its scroll bars from them, redraws, and saves an undo snapshot (`undo` nonzero:
// a new undo history; 0: one more step).
#include <cstdint>
#include <string>

#include "autobet/runtime/state.h"

namespace marlowen {

// Reads a script file (plain text, or the old record form converted to the current
// wording) into `seat` (0 to 8). Loading replaces the seat's script: the view, output
// file and changed flag are reset and, unless a hot-key script is being loaded
// (HotKeyRunning), the seat's file becomes `path` exactly as given. Pasting
// (PasteMode, the editor's seat after SaveAutoBetEditorState) inserts the lines at the
// caret (SelStartY, SelStartX) and leaves the caret at the end of the inserted text. When the seat
// is the editor's, the working copy follows. False when the file does not exist (nothing recorded)
// or cannot be read or converted (LastError set); the seat and the editor are then left exactly as
// they were.
bool OpenAutoBets(std::int32_t seat, const std::string& path);

// Writes seat `seat`'s script (the editor's working lines first, when it is the editor's
// seat) to the seat's file AutoBetFilePath[seat], as text with CR LF after every line.
// The file is written beside the old one and renamed over it, so a failure leaves the
// old file as it was; a failure is recorded in LastError (the system's reason), marks the
// script changed and gives false, and the caller tells the user. On success the caller
// clears ScriptChanged.
bool SaveAutoBetScript(std::int32_t seat);

// Puts the editor's working copy and view back into the editor's seat (its view only,
// when no seat 1 to 8 is shown). Called before the editor shows another seat, before a
// check, a compile of all scripts, a hot-key load, a paste or Auto-Roll, and on close.
void SaveAutoBetEditorState();

// Empties a seat's script (lines of seats 1 to 8; seat 0's lines are kept), its files
// and changed flag, and resets its view; the editor shows one empty line when it shows
// that seat.
void ClearAutoBetScript(std::int32_t seat);

// Asks whether to run the newly activated script of `seat` (any seat below 1 or above
// 8: every active script) once now, before the dice roll; on Yes compiles it and, when
// that succeeds, runs it with InitializingScripts set.
void InitializeAutoBets(std::int32_t seat);

}  // namespace marlowen
