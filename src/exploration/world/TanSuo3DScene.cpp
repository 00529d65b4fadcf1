#include "exploration/world/TanSuo3DScene.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DMainCharactorCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

Prefab::Node TanSuo3DScene::Describe() {
  VEYRUN_HOTFIX(&TanSuo3DScene::Describe);
  using namespace Prefab;
  return Node(kSceneName).Add(Script<TanSuo3DScene>([](TanSuo3DScene& scene) { scene.sceneIdString = kSceneName; }));
}

void TanSuo3DScene::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DScene::Awake, this);
  Base3DScene::Awake();
}

void TanSuo3DScene::Start() {
  VEYRUN_HOTFIX(&TanSuo3DScene::Start, this);
  Base3DScene::Start();
}

void TanSuo3DScene::OnEnable() { VEYRUN_HOTFIX(&TanSuo3DScene::OnEnable, this); }

void TanSuo3DScene::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDestroy, this);
  Base3DScene::OnDestroy();
}

void TanSuo3DScene::OnResponseWorld(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DScene::OnResponseWorld, this, obj); }

void TanSuo3DScene::InitMap(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DScene::InitMap, this, obj); }

Engine::Routine TanSuo3DScene::StartLoadMap() {
  VEYRUN_HOTFIX(&TanSuo3DScene::StartLoadMap, this);
  return RunLoadMap();
}

Engine::Routine TanSuo3DScene::RunLoadMap() { co_return; }

void TanSuo3DScene::OnStartChangeMap(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DScene::OnStartChangeMap, this, obj); }

void TanSuo3DScene::InitSceneEffect() { VEYRUN_HOTFIX(&TanSuo3DScene::InitSceneEffect, this); }

void TanSuo3DScene::SetShadowQuality(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DScene::SetShadowQuality, this, obj); }

TanSuoMapCell* TanSuo3DScene::MainCharactorCell() const {
  VEYRUN_HOTFIX(&TanSuo3DScene::MainCharactorCell, this);
  return mainCharactor.Get();
}

void TanSuo3DScene::NoteStep(std::string name) {
  VEYRUN_HOTFIX(&TanSuo3DScene::NoteStep, this, name);
  loadJournal.push_back({std::move(name), Engine::Time::frameCount(), Engine::Time::timeAsDouble()});
}

}  // namespace Veyrun
