/*
 * Lets a Lua script act as a panel or a 3D scene. Create builds a private table, runs the script
 * in it and keeps the lifecycle functions it defined; the two host classes then forward their own
 * Start, Update and OnDestroy to these. DisposeScript ends the cycle, and script errors are logged
 * with the chunk's name.
 */
#include "framework/panels/LuaScreens.h"

#include <string>

#include "base/HotFix.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

using Engine::Debug;

void LogFailure(const char* chunkName, const char* what, const Lua::Status& status) {
  Debug::LogError(std::string(chunkName) + ": " + what + " failed: " + status.Describe());
}

}  // namespace

// False means that the script itself or its "awake" failed; both hosts then call FailCreation and
// skip their base Awake.
bool LuaScreenScript::Create(const Lua::ObjectValue& self, const char* chunkName) {
  luaEnv = &XluaCallCsTool::getLuaEnv();
  Lua::State& env = *luaEnv;
  // The private table reads the shared globals through its locked metatable.
  scriptEnv = env.NewEnvironment();
  // Set before the script runs, so its top-level code can already use "self" and the injected
  // objects.
  env.Set(scriptEnv, "self", Lua::Value(self));
  for (const Injection& injection : injections)
    env.Set(scriptEnv, injection.name, Lua::Value(Lua::ObjectValue::Of(injection.value.Get())));
  if (Lua::Status status = env.DoString(luaText, chunkName, scriptEnv); !status) {
    LogFailure(chunkName, "the script", status);
    return false;
  }
  // Looked up only now because running the script is what defines them. "awake" is needed once and
  // stays local; the others are kept for later calls.
  Lua::FunctionRef awake = env.GetFunction(scriptEnv, "awake");
  luaStart = env.GetFunction(scriptEnv, "start");
  luaUpdate = env.GetFunction(scriptEnv, "update");
  luaOnDestroy = env.GetFunction(scriptEnv, "ondestroy");
  return Run(awake, chunkName, "awake");
}

bool LuaScreenScript::Run(const Lua::FunctionRef& fn, const char* chunkName, const char* what) {
  // A function the script left out counts as success, so each of them is optional. Emptied
  // references take the same path after DisposeScript.
  if (!fn || !luaEnv) return true;
  Lua::CallResult result = luaEnv->Call(fn, {});
  if (result.status) return true;
  LogFailure(chunkName, what, result.status);
  return false;
}

void LuaScreenScript::DisposeScript(const char* chunkName) {
  // Runs first, while the private table and its contents are still held.
  Run(luaOnDestroy, chunkName, "ondestroy");
  // Let go even after a failed "ondestroy", so the private table never outlives the object.
  luaStart = {};
  luaUpdate = {};
  luaOnDestroy = {};
  scriptEnv = {};
  injections.clear();
}

void LuaBasePanel::Awake() {
  VEYRUN_HOTFIX(&LuaBasePanel::Awake, this);
  // The script runs before the base has read the screen's id or bound its close buttons.
  if (!LuaScreenScript::Create(this, kChunkName)) {
    FailCreation();
    return;
  }
  BasePanel::Awake();
}

void LuaBasePanel::Start() {
  VEYRUN_HOTFIX(&LuaBasePanel::Start, this);
  Run(luaStart, kChunkName, "start");
}

void LuaBasePanel::Update() {
  VEYRUN_HOTFIX(&LuaBasePanel::Update, this);
  // The result is dropped: a failing "update" is logged and called again on the next Update.
  Run(luaUpdate, kChunkName, "update");
}

void LuaBasePanel::OnDestroy() {
  VEYRUN_HOTFIX(&LuaBasePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  DisposeScript(kChunkName);
}

void LuaBase3DScene::Awake() {
  VEYRUN_HOTFIX(&LuaBase3DScene::Awake, this);
  // Same order as in LuaBasePanel: script first, base second.
  if (!LuaScreenScript::Create(this, kChunkName)) {
    FailCreation();
    return;
  }
  Base3DScene::Awake();
}

void LuaBase3DScene::Start() {
  VEYRUN_HOTFIX(&LuaBase3DScene::Start, this);
  Base3DScene::Start();
  Run(luaStart, kChunkName, "start");
}

void LuaBase3DScene::Update() {
  VEYRUN_HOTFIX(&LuaBase3DScene::Update, this);
  Run(luaUpdate, kChunkName, "update");
}

void LuaBase3DScene::OnDestroy() {
  VEYRUN_HOTFIX(&LuaBase3DScene::OnDestroy, this);
  // The base is torn down before the script, so "ondestroy" runs after the base's own cleanup.
  Base3DScene::OnDestroy();
  DisposeScript(kChunkName);
}

}  // namespace Veyrun
