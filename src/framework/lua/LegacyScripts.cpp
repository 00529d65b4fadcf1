/*
 * Passes the legacy updater's script calls on to the static functions of XluaCallCsTool and keeps
 * no state of its own.
 */
#include "framework/lua/LegacyScripts.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/lua/XluaCallCsTool.h"

namespace Veyrun {

void LegacyScripts::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&LegacyScripts::Install, scope);
  // Built on the first call and alive until the program exits, so the pointer given to the scope
  // does not dangle; a second install hands out the same object.
  static LegacyScripts scripts;
  scope.Set<LegacyScriptsSeam>(&scripts);
}

void LegacyScripts::AddLoader() {
  VEYRUN_HOTFIX(&LegacyScripts::AddLoader, this);
  XluaCallCsTool::AddLoader();
}

void LegacyScripts::GetText(std::string_view name, TextDone onDone) {
  VEYRUN_HOTFIX(&LegacyScripts::GetText, this, name, onDone);
  XluaCallCsTool::GetText(name,
                          [onDone = std::move(onDone)](const std::string&, const std::optional<std::string>& text) {
                            if (onDone) onDone(text);
                          });
}

bool LegacyScripts::DoScript(std::string_view name, std::string_view text) {
  VEYRUN_HOTFIX(&LegacyScripts::DoScript, this, name, text);
  (void)name;
  // DoLuaScript logs the error with its traceback.
  return static_cast<bool>(XluaCallCsTool::DoLuaScript(text));
}

}  // namespace Veyrun
