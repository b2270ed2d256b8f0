// The window tests' one QApplication, made before the first test and deleted after the last.
#pragma once

#include <functional>

namespace marlowen::testing {

// Runs `step` once the last test has ended, while the application is still whole (its
// events still run); steps run in the reverse of the order they were given.
void BeforeTheApplicationGoes(std::function<void()> step);

}  // namespace marlowen::testing
