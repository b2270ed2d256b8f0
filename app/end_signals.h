#pragma once
// The end the system asks for: SIGTERM (a shutdown, a logout's clean-up), SIGINT (Ctrl+C in
// the terminal that started the program) and SIGHUP (that terminal closed). Each ends the
// program as Game > Exit does, with nobody there to answer its questions.
namespace marlowen {

// Takes the three signals in through the message loop. A signal the program was started
// with ignored (nohup, a job in the background) stays ignored; another kind of signal joins
// the end under way, the same one again ends the program at once. An end not over within
// its bound (20 s from the first signal) says on stderr what it could not save and ends
// the program as the signal would unhandled. Once, after the QApplication exists and
// before start-up, so that a signal during start-up is taken too.
void TakeEndSignals();

// The message loop of the shown table, until the program ends; after a signal it closes
// the table once every run, box and dialog that was open has left the stack. The exit code:
// after a signal 0, or 1 (told on stderr) should the table not close.
int RunUntilEnd();

}  // namespace marlowen
