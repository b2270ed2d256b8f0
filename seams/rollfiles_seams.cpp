// Stand-ins until the Dice Roll Files window exists.
#include "rollfiles/roll_files_window.h"

namespace marlowen::frmDiceRollFiles {

__attribute__((weak)) void Form_Load() {}
__attribute__((weak)) void mnuClose_Click() {}

}  // namespace marlowen::frmDiceRollFiles
