#pragma once
// Sends the player from a task or an item's source entry to the feature that fulfils it: a
// jump id selects the main-screen tab and the screen to open, sometimes with a set-up of it.

#include <cstdint>

namespace Veyrun {

class JumpTool {
 public:
  // An id outside the table does nothing (one debug line).
  static void Jump(int32_t type, int32_t param);
};

}  // namespace Veyrun
