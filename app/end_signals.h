#pragma once
// The end the system asks for: SIGTERM (a shutdown, a logout's clean-up), SIGINT (Ctrl+C in
// the terminal that started the program) and SIGHUP (that terminal closed). Each ends the
// program as Game > Exit does, with nobody there to answer its questions.
namespace marlowen {

// Takes the three signals in through the message loop. A signal the program was started
// with ignored (nohup, a job in the background) stays ignored. Once, after the
// QApplication exists and before start-up, so that a signal during start-up is taken too.
void TakeEndSignals();

// The message loop of the shown table, until the program ends; after a signal it closes
// the table once every run, box and dialog that was open has left the stack. The exit code.
int RunUntilEnd();

}  // namespace marlowen
