#pragma once
// Screens and 3D scenes written wholly in Lua and shipped as assets. Each gives its script a
// private table over the shared environment's globals (a global the script assigns stays in
// its table), the component as "self" and named objects of the asset, and calls the script's
// "awake" at creation, "start" at the first frame, "update" every frame and "ondestroy" when
// destroyed. Script text comes only from verified packages and runs in the restricted
// environment. Main thread only.

#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/lua/LuaState.h"

namespace Veyrun {

// One named object handed to a script.
struct Injection {
  std::string name;
  Engine::Ref<Engine::GameObject> value;
};

// The part both components share: the private table and the script's functions.
class LuaScreenScript {
 public:
  std::string luaText;
  std::vector<Injection> injections;
  Lua::FunctionRef luaStart;
  Lua::FunctionRef luaUpdate;
  Lua::FunctionRef luaOnDestroy;
  Lua::TableRef scriptEnv;
  Lua::State* luaEnv = nullptr;
  Payload data;

  // The creation steps up to "awake"; false (logged) when the text or "awake" failed.
  template <class Self>
  bool Create(Self* self, const char* chunkName) {
    return Create(Lua::ObjectValue::Of(self), chunkName);
  }
  // Calls one of the script's functions if set; an error is logged and ends that call only.
  bool Run(const Lua::FunctionRef& fn, const char* chunkName, const char* what);
  // After the base's destruction: "ondestroy", then the references and the table let go.
  void DisposeScript(const char* chunkName);

 private:
  bool Create(const Lua::ObjectValue& self, const char* chunkName);
};

class LuaBasePanel : public BasePanel, public LuaScreenScript {
 public:
  static constexpr const char* kChunkName = "LuaBasePanel";

  void Awake() override;
  // Its own: the base panel's first frame does not run, so ifSart stays false.
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

class LuaBase3DScene : public Base3DScene, public LuaScreenScript {
 public:
  static constexpr const char* kChunkName = "LuaBase3DScene";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Veyrun
