#pragma once
// The questions whose answer the message box acts on itself, known by their title: the
// online questions asked modeless, the stop of a running script, the browser link.
#include <functional>
#include <string>

namespace marlowen {

enum class FollowUp {
    Done,      // the box closes
    KeepOpen,  // the entry was refused: input box 1 is emptied and the box stays open
};

// Runs the follow-up of the box titled `title` for the answer in MsgResult (MsgInput already read).
FollowUp RunMsgKeyFollowUp(const std::string& title);

// The rail seat 1..8 a typed position names ("4l" or "l4" … "4r" or "r4"), 0 none.
int RailSeatFromText(const std::string& text);

// Whether a link may be handed to the desktop: only http and https addresses.
bool IsWebLink(const std::string& link);
}  // namespace marlowen
