#include "framework/lua/LuaRuntime.h"

#include "base/HotFix.h"
#include "core/services/ILuaRuntime.h"
#include "framework/lua/XluaCallCsTool.h"

namespace Veyrun {

void LuaRuntime::Install() {
  VEYRUN_HOTFIX(&LuaRuntime::Install);
  static LuaRuntime runtime;
  LuaRuntimeSeam::Set(&runtime);
}

void LuaRuntime::Tick() {
  VEYRUN_HOTFIX(&LuaRuntime::Tick, this);
  XluaCallCsTool::getLuaEnv().Tick();
}

}  // namespace Veyrun
