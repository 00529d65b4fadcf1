/*
 * Gives Lua scripts the two exploration tools of a developer build and finds or creates those
 * tools in the running game. Install ties RegisterScripts to a scope; RegisterScripts describes
 * both tool classes and fills the "DevTools" library. The library's functions call JumpTaskTool
 * and PathCopyToolOnMap whenever a script asks, so no tool pointer is stored here. The task tool
 * is found by its object's name, the path tool through the open map's item holder.
 */
#include "exploration/ui/tools/TanSuoDevTools.h"

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ui/tools/TanSuoJumpTaskTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/tools/PathCopyTool.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lua/LuaState.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {
namespace {

using Lua::NativeReply;
using Lua::Value;
using Tool = TanSuoJumpTaskTool;

// The operations without arguments, by the names scripts call them.
struct Operation {
  // Becomes the Lua method name as it stands, so changing it breaks scripts that call it.
  const char* name;
  void (Tool::*op)();
};
// RegisterScripts turns each entry into a method, so a new operation without arguments or result
// needs only a line here.
constexpr Operation kOperations[] = {
    {"JumpTask", &Tool::JumpTask},
    {"GetAllItem", &Tool::GetAllItem},
    {"ChallengeAllEnemy", &Tool::ChallengeAllEnemy},
    {"ClosePanel", &Tool::ClosePanel},
    {"QuitGame", &Tool::QuitGame},
    {"JumpGuide", &Tool::JumpGuide},
    {"JumpGuide2", &Tool::JumpGuide2},
    {"JumpGuide3", &Tool::JumpGuide3},
    {"ForceGuide", &Tool::ForceGuide},
    {"ListenGuide", &Tool::ListenGuide},
    {"PlayGuide", &Tool::PlayGuide},
    {"OpenCeShiBattle", &Tool::OpenCeShiBattle},
    {"OpenGMCode", &Tool::OpenGMCode},
    {"QuDaoLogin", &Tool::QuDaoLogin},
    {"QuDaoSwitchAccount", &Tool::QuDaoSwitchAccount},
};

// A whole number argument that fits a setting.
std::optional<int32_t> IdArg(std::span<const Value> args) {
  // The range is checked on the 64-bit value before narrowing: 2147483647 passes, while 2147483648
  // gives nullopt where a bare cast would yield another id.
  const std::optional<int64_t> v = Lua::ArgInteger(args, 0);
  if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(*v);
}

// The member is a template argument, so each setting gets a function of its own with the signature
// Method takes. A refused argument leaves the old value in place.
template <int32_t Tool::*Setting>
NativeReply SetSetting(Tool& tool, std::span<const Value> args) {
  const std::optional<int32_t> v = IdArg(args);
  if (!v) return NativeReply::Fail("TanSuoJumpTaskTool: a setting takes a whole number");
  tool.*Setting = *v;
  return {};
}

template <class T>
Value ObjectOrNil(T* object) {
  // Scripts can test the result against nil and never receive a wrapped null pointer.
  return object ? Value(Lua::ObjectValue::Of(object)) : Value(Lua::Nil{});
}

}  // namespace

void TanSuoDevTools::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&TanSuoDevTools::Install, scope);
  AddScriptClasses(scope, &TanSuoDevTools::RegisterScripts);
}

void TanSuoDevTools::RegisterScripts(Lua::State& state) {
  VEYRUN_HOTFIX(&TanSuoDevTools::RegisterScripts, state);
  auto tool = state.RegisterClass<Tool>("TanSuoJumpTaskTool");
  // The settings are registered both as fields and through setters; the setters add the
  // whole-number and range check of IdArg.
  tool.Field("id", &Tool::id)
      .Field("exceptId", &Tool::exceptId)
      .Field("guideId", &Tool::guideId)
      .Method("SetId", &SetSetting<&Tool::id>)
      .Method("SetExceptId", &SetSetting<&Tool::exceptId>)
      .Method("SetGuideId", &SetSetting<&Tool::guideId>)
      .Method("FinishOneTask", [](Tool& self, std::span<const Value> args) -> NativeReply {
        const std::optional<int32_t> id = IdArg(args);
        if (!id) return NativeReply::Fail("TanSuoJumpTaskTool:FinishOneTask: a task id");
        self.FinishOneTask(*id);
        return {};
      });
  // The closure copies the member pointer, so it does not depend on the loop variable. Arguments
  // from the script are ignored.
  for (const Operation& operation : kOperations)
    tool.Method(operation.name, [op = operation.op](Tool& self, std::span<const Value>) -> NativeReply {
      (self.*op)();
      return {};
    });
  state.RegisterClass<PathCopyTool>("PathCopyTool")
      .Method("FindPath",
              [](PathCopyTool& tool, std::span<const Value>) -> NativeReply {
                tool.FindPath();
                return {};
              })
      .Method("SetCells", [](PathCopyTool& tool, std::span<const Value>) -> NativeReply {
        tool.SetCells();
        return {};
      });

  Lua::TableRef library = state.NewLibrary("DevTools");
  // The tool is looked up on each call: a script gets nil before it is placed and the tool
  // afterwards. This lookup does not create one.
  state.SetFunction(library, "JumpTaskTool",
                    [](std::span<const Value>) { return NativeReply({ObjectOrNil(JumpTaskTool())}); });
  state.SetFunction(library, "PathCopyTool",
                    [](std::span<const Value>) { return NativeReply({ObjectOrNil(PathCopyToolOnMap())}); });
}

TanSuoJumpTaskTool* TanSuoDevTools::PlaceJumpTaskTool() {
  VEYRUN_HOTFIX(&TanSuoDevTools::PlaceJumpTaskTool);
  // Makes repeated calls harmless: while a placed tool can be found, no second object is created.
  if (TanSuoJumpTaskTool* placed = JumpTaskTool()) return placed;
  return Engine::GameObject::Create(kToolObject)->AddComponent<TanSuoJumpTaskTool>();
}

TanSuoJumpTaskTool* TanSuoDevTools::JumpTaskTool() {
  VEYRUN_HOTFIX(&TanSuoDevTools::JumpTaskTool);
  Engine::GameObject* go = Engine::GameObject::Find(kToolObject);
  // Null both when no object has that name and when the object found lacks the component.
  return go ? go->GetComponent<TanSuoJumpTaskTool>() : nullptr;
}

PathCopyTool* TanSuoDevTools::PathCopyToolOnMap() {
  VEYRUN_HOTFIX(&TanSuoDevTools::PathCopyToolOnMap);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  // The cast leaves null if the manager returns nothing or a scene of another type, and the checks
  // below then treat it as no open map.
  auto* scene = scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
  Engine::Transform* holder = scene ? scene->itemTrans.Get() : nullptr;
  const StaticTanSuoMapVo* row = scene ? scene->staticTanSuoMapVo.get() : nullptr;
  if (!holder || !row) {
    Engine::Debug::LogWarning("DevTools.PathCopyTool: no exploration map is open; no tool");
    return nullptr;
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  const std::string asset = row->MapDataAsset();
  // The text is loaded on every call, even when the holder already has a tool, because the
  // comparison below needs the current map's text.
  const std::optional<std::string> text = assets ? assets->LoadText(asset) : std::nullopt;
  // Tested before the holder is touched, so a map without text gets no component added.
  if (!text) {
    Engine::Debug::LogWarning("DevTools.PathCopyTool: map " + std::to_string(row->id) + " ships no text " + asset +
                              "; no tool");
    return nullptr;
  }
  Engine::GameObject* go = holder->gameObject();
  PathCopyTool* tool = go->GetComponent<PathCopyTool>();
  // Added on the first request only; later calls for the same holder reuse the component.
  if (!tool) tool = go->AddComponent<PathCopyTool>();
  // Asking again on the same map leaves the text equal, so mapData is kept. The two change
  // together: stale mapData beside a new text would describe the previous map.
  if (tool->mapDataString != *text) {
    // Another map since: its text is read again at the next measure.
    tool->mapDataString = *text;
    tool->mapData.reset();
  }
  return tool;
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
