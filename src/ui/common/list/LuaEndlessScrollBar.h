#pragma once
// A list row written in Lua: the chunk stored with the row template runs in its own table over
// the shared environment's globals (restricted: no os, io or binary chunks; text only from
// verified packages), with the row as "self" and the template's named objects. Its "awake",
// "start", "update", "ondestroy", "create" and "btnclick" are called where the row's own
// operations run, each after the base's. A chunk that fails to compile, or a function that
// raises, is logged with its traceback and the row goes on as a plain row.

#include "framework/panels/LuaScreens.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun {

class LuaEndlessScrollBar : public EndlessScrollBar, public LuaScreenScript {
 public:
  static constexpr const char* kChunkName = "LuaBasePanel";

  Lua::FunctionRef luaCreate;
  Lua::FunctionRef luaBtnClick;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;

 private:
  void CallWith(const Lua::FunctionRef& fn, const char* what, const Lua::Value& argument);
};

}  // namespace Veyrun
