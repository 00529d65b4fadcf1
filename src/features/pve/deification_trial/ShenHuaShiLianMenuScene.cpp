/*
 * Builds the scene's object tree and switches between the per-type objects in it. Awake hides all
 * of them, and Create later turns on the one for the chosen type, remembers its figure in
 * heroAnimator and plays the entrance from its start. OnEnable reads that same reference to put
 * the figure into its idle state when the scene is switched back on.
 */
#include "features/pve/deification_trial/ShenHuaShiLianMenuScene.h"

#include <string>

#include "base/HotFix.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

using S = ShenHuaShiLianMenuScene;

Engine::Animator* AnimatorOf(HeroAnimator* figure) { return figure ? figure->animator.Get() : nullptr; }

}  // namespace

Prefab::Node ShenHuaShiLianMenuScene::Describe() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMenuScene::Describe);
  using namespace Prefab;
  Node root(kSceneName);
  root.Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }));
  std::vector<Node> children;
  children.push_back(Node("OverlayCamera")
                         .At(0, 1, -10)
                         .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                                camera.fieldOfView = 30;
                                camera.renderType = Engine::Camera::RenderType::Overlay;
                              }),
                              &Base3DScene::overlayCamera));
  // The bosses themselves are art placed under each type's object.
  for (int t = 1; t <= 4; ++t) {
    const std::string name = "objScene" + std::to_string(t);
    children.push_back(Node(name));
    // Binding in ascending t puts objScene1 at element 0, the order Create relies on when it
    // compares i + 1 with the type.
    root.BindAt(name, &S::objScene);
  }
  root.Children(std::move(children));
  return root;
}

void ShenHuaShiLianMenuScene::Awake() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMenuScene::Awake, this);
  Base3DScene::Awake();
  for (const auto& object : objScene)
    if (Engine::GameObject* go = object.Get()) go->SetActive(false);
}

void ShenHuaShiLianMenuScene::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMenuScene::Start, this);
  Base3DScene::Start();
  started_ = true;
}

void ShenHuaShiLianMenuScene::OnEnable() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMenuScene::OnEnable, this);
  Base3DScene::OnEnable();
  // Enables that come before Start are skipped, so the idle state does not cut into a first
  // entrance.
  if (!started_) return;
  if (Engine::Animator* animator = AnimatorOf(heroAnimator.Get())) animator->Play(kIdleState, 0, 0);
}

void ShenHuaShiLianMenuScene::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMenuScene::OnDestroy, this);
  Base3DScene::OnDestroy();
}

void ShenHuaShiLianMenuScene::Create(int32_t type) {
  VEYRUN_HOTFIX(&ShenHuaShiLianMenuScene::Create, this, type);
  // The test for type < 1 comes first because a negative type cast to size_t would become huge.
  // With four objects, 1 to 4 pass; 0 and 5 return before anything is switched, so the former
  // selection stays.
  if (type < 1 || static_cast<size_t>(type) > objScene.size()) {
    Engine::Debug::LogError("ShenHuaShiLianMenuScene: no object for trial type " + std::to_string(type));
    return;
  }
  Engine::GameObject* shown = nullptr;
  for (size_t i = 0; i < objScene.size(); ++i) {
    Engine::GameObject* go = objScene[i].Get();
    if (!go) continue;
    go->SetActive(i + 1 == static_cast<size_t>(type));
    if (i + 1 == static_cast<size_t>(type)) shown = go;
  }
  // Assigned even when no object was found, so OnEnable cannot replay the figure of the former
  // type.
  heroAnimator = shown ? shown->GetComponentInChildren<HeroAnimator>(true) : nullptr;
  if (Engine::Animator* animator = AnimatorOf(heroAnimator.Get())) {
    animator->Play(kShowUpState, 0, 0);
    animator->Update(0);  // the first pose shows at once
  }
}

}  // namespace Veyrun
