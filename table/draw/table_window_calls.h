#pragma once
// The table drawing's and the table picture's answers to the engine's window calls. The
// program's start-up installs them once; each call finds the table picture in use when
// it is made, and does nothing while there is none.
namespace marlowen {

struct WindowCalls;
// The engine's table calls (RedrawTable, DrawTable, the ring timer, the banner, ...)
// answered by the table drawing.
void InstallTableDrawing(WindowCalls& calls);
// The calls of the table picture's own widgets: the picture shown again, the key-in
// box, the recorder indicator, the status boxes and the check-ring timer.
void InstallTableViewCalls(WindowCalls& calls);

}  // namespace marlowen
