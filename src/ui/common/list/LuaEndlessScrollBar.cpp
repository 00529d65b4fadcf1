/*
 * Pairs the row's operations with script functions: Awake sets up the script and fetches the two
 * functions that take an argument, Start and Update go through Run, and Create and BtnClick go
 * through CallWith. ToScript turns the row's payload into the Lua value that "create" receives.
 */
#include "ui/common/list/LuaEndlessScrollBar.h"

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

// What a row's data is to the script; data the script cannot read arrives as nil.
Lua::Value ToScript(const Payload& data) {
  if (data.IsBool()) return data.AsBool();
  // Integers are tried before general numbers, so a whole number such as 3 goes over through AsInt
  // and not AsNumber.
  if (data.IsInt()) return data.AsInt();
  if (data.IsNumber()) return data.AsNumber();
  if (data.IsString()) return data.AsString();
  if (const JsonPtr* json = data.As<JsonPtr>()) return Lua::JsonValue(*json);
  if (const auto* object = data.As<Engine::Ref<Engine::GameObject>>()) return Lua::ObjectValue::Of(object->Get());
  return Lua::Nil{};
}

}  // namespace

void LuaEndlessScrollBar::Awake() {
  VEYRUN_HOTFIX(&LuaEndlessScrollBar::Awake, this);
  LuaScreenScript::Create(this, kChunkName);
  // Without both the environment and the script's table the two references stay empty, and
  // CallWith then skips them.
  if (luaEnv && scriptEnv) {
    luaCreate = luaEnv->GetFunction(scriptEnv, "create");
    luaBtnClick = luaEnv->GetFunction(scriptEnv, "btnclick");
  }
}

void LuaEndlessScrollBar::Start() {
  VEYRUN_HOTFIX(&LuaEndlessScrollBar::Start, this);
  EndlessScrollBar::Start();
  Run(luaStart, kChunkName, "start");
}

void LuaEndlessScrollBar::Update() {
  VEYRUN_HOTFIX(&LuaEndlessScrollBar::Update, this);
  Run(luaUpdate, kChunkName, "update");
}

void LuaEndlessScrollBar::OnDestroy() {
  VEYRUN_HOTFIX(&LuaEndlessScrollBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
  DisposeScript(kChunkName);
  // Cleared after the script is disposed; a Create or BtnClick arriving later finds them empty and
  // calls nothing.
  luaCreate = {};
  luaBtnClick = {};
}

void LuaEndlessScrollBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&LuaEndlessScrollBar::Create, this, data);
  EndlessScrollBar::Create(data);
  CallWith(luaCreate, "create", ToScript(data));
}

void LuaEndlessScrollBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&LuaEndlessScrollBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  CallWith(luaBtnClick, "btnclick", Lua::ObjectValue::Of(clicked));
}

// A script that does not define the function is no error and is passed over in silence. A failing
// call is logged under the name in `what` and goes no further, so the caller carries on.
void LuaEndlessScrollBar::CallWith(const Lua::FunctionRef& fn, const char* what, const Lua::Value& argument) {
  VEYRUN_HOTFIX(&LuaEndlessScrollBar::CallWith, this, fn, what, argument);
  if (!fn || !luaEnv) return;
  Lua::Value args[] = {argument};
  Lua::CallResult result = luaEnv->Call(fn, args);
  if (!result.status)
    Engine::Debug::LogError(std::string(kChunkName) + ": " + what + " failed: " + result.status.Describe());
}

}  // namespace Veyrun
