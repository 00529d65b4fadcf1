/*
 * Owns the script environment and the operations that scripts and client code use with it.
 * getLuaEnv builds the environment on the first call: limits first, then the bindings, then the
 * registered classes. Script text, atlases and textures come through ScriptAssetsSeam, looked up
 * at each use. The registrar lists live in Classes(), apart from the environment, so layers can
 * add theirs before it exists.
 */
#include "framework/lua/XluaCallCsTool.h"

#include <algorithm>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Settings.h"
#include "framework/lua/LuaBindings.h"
#include "framework/lua/ScriptAssets.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

namespace {

// `registrars` is the current list and shrinks on removal; `ran` keeps removed entries, because
// classes once put into the environment stay there.
struct ScriptClasses {
  std::vector<XluaCallCsTool::ClassRegistrar> registrars;
  // The registrars the environment ran: given again, they are not run twice.
  std::vector<XluaCallCsTool::ClassRegistrar> ran;
  Lua::State* env = nullptr;  // set once the environment exists
};

ScriptClasses& Classes() {
  static ScriptClasses classes;
  return classes;
}

}  // namespace

bool XluaCallCsTool::AddScriptClasses(ClassRegistrar registrar) {
  VEYRUN_HOTFIX(&XluaCallCsTool::AddScriptClasses, registrar);
  ScriptClasses& classes = Classes();
  if (!registrar ||
      std::find(classes.registrars.begin(), classes.registrars.end(), registrar) != classes.registrars.end())
    return false;
  classes.registrars.push_back(registrar);
  // If a registrar ran, was removed and is given again, it goes back on the list and true is
  // returned, but `ran` keeps it from running a second time.
  if (classes.env && std::find(classes.ran.begin(), classes.ran.end(), registrar) == classes.ran.end()) {
    classes.ran.push_back(registrar);
    registrar(*classes.env);
  }
  return true;
}

void XluaCallCsTool::RemoveScriptClasses(ClassRegistrar registrar) {
  VEYRUN_HOTFIX(&XluaCallCsTool::RemoveScriptClasses, registrar);
  auto& registrars = Classes().registrars;
  registrars.erase(std::remove(registrars.begin(), registrars.end(), registrar), registrars.end());
}

std::vector<XluaCallCsTool::ClassRegistrar> XluaCallCsTool::AddedScriptClasses() {
  VEYRUN_HOTFIX(&XluaCallCsTool::AddedScriptClasses);
  return Classes().registrars;
}

void AddScriptClasses(InstallScope& scope, XluaCallCsTool::ClassRegistrar registrar) {
  // The removal is tied to a successful add, so a scope that gives an already listed registrar
  // does not take it from the scope that listed it.
  if (XluaCallCsTool::AddScriptClasses(registrar))
    scope.OnEnd([registrar] { XluaCallCsTool::RemoveScriptClasses(registrar); });
}

Lua::State& XluaCallCsTool::getLuaEnv() {
  VEYRUN_HOTFIX(&XluaCallCsTool::getLuaEnv);
  // Kept for the life of the process: slots filled by scripts hold its functions until exit.
  static Lua::State* env = [] {
    auto* state = new Lua::State();
    const Settings& settings = Settings::Current();
    Lua::Limits limits;
    limits.time = std::chrono::milliseconds(settings.GetInt("lua.timeLimitMs"));
    // MiB to bytes: a setting of 64 becomes 64 << 20 = 67108864.
    limits.memoryBytes = static_cast<size_t>(settings.GetInt("lua.memoryLimitMiB")) << 20;
    state->SetLimits(limits);
    LuaBindings::Register(*state);
    ScriptClasses& classes = Classes();
    classes.env = state;
    // Registrars must use the state they are handed: a call to getLuaEnv from here would re-enter
    // the initialisation of `env`, which is undefined behaviour.
    for (ClassRegistrar registrar : classes.registrars) registrar(*state);
    classes.ran = classes.registrars;
    return state;
  }();
  return *env;
}

Lua::Status XluaCallCsTool::DoLuaScript(std::string_view str) {
  VEYRUN_HOTFIX(&XluaCallCsTool::DoLuaScript, str);
  // Each run in an environment of its own: nothing one script does to its globals reaches the
  // next; what a script changes for good goes through the hot-fix slots.
  Lua::State& env = getLuaEnv();
  Lua::Status status = env.DoString(str, "chunk", env.NewEnvironment());
  if (!status) Engine::Debug::LogError("DoLuaScript: " + status.Describe());
  return status;
}

void XluaCallCsTool::AddLoader() {
  VEYRUN_HOTFIX(&XluaCallCsTool::AddLoader);
  getLuaEnv().AddLoader([](std::string_view moduleName) { return ScriptAssetsSeam::Get().LoadText(moduleName); });
}

void XluaCallCsTool::GetText(std::string_view abName, TextFinish onFinish) {
  VEYRUN_HOTFIX(&XluaCallCsTool::GetText, abName, onFinish);
  // The name is copied, since the caller's view may be gone when the answer comes on a later
  // frame.
  ScriptAssetsSeam::Get().LoadTextAsync(abName,
                                        [name = std::string(abName), onFinish](std::optional<std::string> text) {
                                          if (onFinish) onFinish(name, text);
                                        });
}

void XluaCallCsTool::ChangeSprite(Ui::Sprite* sp, const std::optional<std::string>& abName, std::string_view atlasName,
                                  std::string_view spName) {
  VEYRUN_HOTFIX(&XluaCallCsTool::ChangeSprite, sp, abName, atlasName, spName);
  if (!sp) {
    Engine::Debug::LogError("ChangeSprite: no sprite");
    return;
  }
  // A name that cannot be loaded as an atlas empties the sprite's atlas, whereas none, "" or
  // "null" leaves the current one.
  if (abName && !abName->empty() && *abName != "null")
    sp->atlas = ScriptAssetsSeam::Get().LoadAtlas(*abName).value_or("");
  sp->spriteName = std::string(spName);
}

void XluaCallCsTool::ChangeTexture(Ui::Texture* sp, std::string_view abName, std::string_view picName, int32_t wid,
                                   int32_t height) {
  VEYRUN_HOTFIX(&XluaCallCsTool::ChangeTexture, sp, abName, picName, wid, height);
  if (!sp) {
    Engine::Debug::LogError("ChangeTexture: no texture");
    return;
  }
  sp->mainTexture = ScriptAssetsSeam::Get().LoadTexture(abName).value_or("");
  // `wid` alone decides: 0 by 50 keeps both sizes, 100 by 0 sets the height to 0.
  if (wid != 0) {
    sp->width = wid;
    sp->height = height;
  }
}

}  // namespace Veyrun
