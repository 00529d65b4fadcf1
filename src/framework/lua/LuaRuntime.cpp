/*
 * Forwards the entry object's tick to the script environment; the first tick creates that
 * environment if nothing has asked for it yet.
 */
#include "framework/lua/LuaRuntime.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/services/ILuaRuntime.h"
#include "framework/lua/XluaCallCsTool.h"

namespace Veyrun {

void LuaRuntime::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&LuaRuntime::Install, scope);
  static LuaRuntime runtime;
  scope.Set<LuaRuntimeSeam>(&runtime);
}

void LuaRuntime::Tick() {
  VEYRUN_HOTFIX(&LuaRuntime::Tick, this);
  XluaCallCsTool::getLuaEnv().Tick();
}

}  // namespace Veyrun
