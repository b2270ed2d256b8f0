#pragma once
// A recorder in place of the windows: every window call the engine makes is noted by
// name, in order, and answers zero. Headless again when the recorder goes.
#include <string>
#include <vector>

namespace marlowen::testing {

class WindowCallRecorder {
  public:
    // Built in its own file: filling every window call makes a function object per call,
    // too much to compile again in every test that records.
    WindowCallRecorder();
    ~WindowCallRecorder();
    WindowCallRecorder(const WindowCallRecorder&) = delete;
    WindowCallRecorder& operator=(const WindowCallRecorder&) = delete;

    std::vector<std::string> calls;  // the names of the calls made, first first
};

}  // namespace marlowen::testing
