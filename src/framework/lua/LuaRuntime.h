#pragma once
// The entry object's view of the script environment: its once-a-second maintenance step.

#include "core/services/ILuaRuntime.h"

namespace Veyrun {

class InstallScope;

class LuaRuntime final : public ILuaRuntime {
 public:
  // Makes the entry object tick the real environment until `scope` ends; part of Framework::Install.
  static void Install(InstallScope& scope);
  void Tick() override;
};

}  // namespace Veyrun
