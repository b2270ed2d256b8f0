// Stand-in until the help window of the Qt platform layer is in.
#include <QWidget>

namespace marlowen::platform {

__attribute__((weak)) void ShowHelpTopic(QWidget*, int) {}

}  // namespace marlowen::platform
