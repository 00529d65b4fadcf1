/*
 * Both lifecycle hooks share one pass that loads each listed asset synchronously through the
 * script-asset seam and runs it; a missing text is skipped and a failing script does not stop the
 * rest.
 */
#include "framework/lua/LuaTestScript.h"

#include "base/HotFix.h"
#include "framework/lua/ScriptAssets.h"
#include "framework/lua/XluaCallCsTool.h"

namespace Veyrun {

void LuaTestScript::OnEnable() {
  VEYRUN_HOTFIX(&LuaTestScript::OnEnable, this);
  RunScripts();
}

void LuaTestScript::Start() {
  VEYRUN_HOTFIX(&LuaTestScript::Start, this);
  RunScripts();
}

void LuaTestScript::RunScripts() {
  VEYRUN_HOTFIX(&LuaTestScript::RunScripts, this);
  for (const std::string& path : scripts)
    if (auto text = ScriptAssetsSeam::Get().LoadText(path)) XluaCallCsTool::DoLuaScript(*text);
}

}  // namespace Veyrun
