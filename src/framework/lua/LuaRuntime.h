#pragma once
// The entry object's view of the script environment: its once-a-second maintenance step.

#include "core/services/ILuaRuntime.h"

namespace Veyrun {

class LuaRuntime final : public ILuaRuntime {
 public:
  // Makes the entry object tick the real environment; hosts call it at start-up.
  static void Install();
  void Tick() override;
};

}  // namespace Veyrun
