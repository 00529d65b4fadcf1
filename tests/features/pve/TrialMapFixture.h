#pragma once
// The walkable trial maps over a screen test: the real models and the features' install, a
// scene object with the walkable scene (click listener, camera offset and overlay camera, cell
// and animation layers, the avatar), a free 40 × 30 map text of 32 × 24 cells, fixture terrains
// with their blocker group and a boss timeline of 2 s, cell models, and recorded test screens.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/ModelBase.h"
#include "core/services/GuideCommonManagerBase.h"
#include "features/FeaturesInstall.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenBossAnim.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalMapBlockers.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Testing {
namespace trialmap {

constexpr const char* kMapText = "trial/free";
constexpr double kBossSeconds = 2;

// The floor point of grid cell (x, y) on the fixture map.
inline Engine::Vector3 At(int32_t x, int32_t y) { return {32.0f * x + 16, 0, 24.0f * 1.3054f * (y + 0.5f)}; }
inline int32_t RealY(int32_t y) { return static_cast<int32_t>(At(0, y).z); }

// A test screen that records what it was asked to show.
class RecordingScreen : public BasePanel {
 public:
  std::vector<std::string> calls;
};

// The running step of a guide, as the tutorial would report it.
class GuideStepAt final : public GuideCommonManagerBase {
 public:
  int32_t guideOpenId = -1;
  StepState NowGuideStep() const override { return {guideOpenId, 0, false}; }
};

// A director over one track of one 2 s clip; the track's stream name and output type as given.
inline Engine::PlayableDirector* AddTimeline(Engine::GameObject* go, const std::vector<std::pair<std::string, Engine::TimelineTargetType>>& outputs) {
  auto asset = std::make_shared<Engine::TimelineAsset>();
  for (const auto& [name, type] : outputs) {
    auto track = std::make_shared<Engine::TrackAsset>(name, type);
    track->clips.push_back({0, kBossSeconds, nullptr});
    asset->tracks.push_back(track);
  }
  auto* director = go->AddComponent<Engine::PlayableDirector>();
  director->playOnAwake = false;
  director->SetPlayableAsset(asset);
  return director;
}

// A terrain: `blockers` blockers of type B in its group and the boss appearance.
template <class B>
PrefabBuilder Terrain(int blockers) {
  return [blockers](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Terrain", parent);
    root->SetActive(false);
    auto* group = root->AddComponent<NormalMapBlockerGroup>();
    for (int i = 0; i < blockers; ++i) {
      Engine::GameObject* b = Engine::GameObject::Create("Blocker" + std::to_string(i), root->transform());
      b->transform()->SetLocalPosition(At(30, 5 + i));
      group->blockers.emplace_back(b->AddComponent<B>());
    }
    Engine::GameObject* boss = Engine::GameObject::Create("BossAnim", root->transform());
    auto* anim = boss->AddComponent<EverydayFuBenBossAnim>();
    anim->director = AddTimeline(boss, {{"Map_Boss", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Transform)},
                                        {"Map_Camera", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Camera)}});
    root->SetActive(true);
    return root;
  };
}

inline PrefabBuilder Model(const std::string& name) {
  return [name](Engine::Transform* parent) { return Engine::GameObject::Create(name, parent); };
}

class TrialMapTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    Engine::Screen::SetResolution(720, 1280, false);
    modelLayer = Models::Install();
    DataPool::instance->Init();
    if (!DataPool::instance->configVo) DataPool::instance->configVo = std::make_unique<ConfigVoBase>();
    tables = std::make_unique<StaticDataPool>();
    features = Features::Install();
    AddAsset(std::string("MapData/") + kMapText + ".txt", Assets::AssetKind::Text,
             "40#30\r\n32#24\r\n" + std::string(1200, '0') + "\r\n\r\n\r\n\r\n");
    AddPrefab("Model/TanSuo2/enemy", Model("enemy"));
    AddPrefab("Model/TanSuo2/box", Model("box"));
    AddPublicPanels();
  }

  void TearDown() override {
    GuideSeam::Set(nullptr);
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
    HotFix::Registry::Instance().ClearAll();
  }

  // A screen at `panelId` recording each Create it gets (its own class adds them).
  template <class S = RecordingScreen>
  void RecordScreen(int32_t panelId, const std::string& name) {
    AddScreen(panelId, ScreenBuilder<S>({.name = name, .intPanelId = panelId}));
  }

  // The scene object: scene, map controller C with its map layer, after its first frame.
  template <class C>
  C* BuildScene(const std::function<void(Engine::GameObject*, C&)>& author = {}) {
    Engine::GameObject* root = Engine::GameObject::Create("TrialScene");
    root->SetActive(false);
    auto* listener = root->AddComponent<_3DClickListener>();
    Engine::GameObject* offset = Engine::GameObject::Create("CameraOffset", root->transform());
    Engine::GameObject* lens = Engine::GameObject::Create("OverlayCamera", offset->transform());
    lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
    auto* camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    scene = root->AddComponent<Normal3DScene>();
    scene->overlayCamera = camera;
    scene->cameraOffsetTrans = offset->transform();
    scene->_3DClickListener = listener;
    scene->cellTrans = Engine::GameObject::Create("Cells", root->transform())->transform();
    scene->animTrans = Engine::GameObject::Create("Anims", root->transform())->transform();
    avatar = Engine::GameObject::Create("Avatar", root->transform())->AddComponent<Normal3DMainCharactorCell>();
    scene->mainCharactor = avatar;
    auto* map = root->AddComponent<C>();
    map->normal3DScene = scene.Get();
    map->mapTrans = Engine::GameObject::Create("Map", root->transform())->transform();
    if (author) author(root, *map);
    root->SetActive(true);
    RunFrames(1);
    return map;
  }

  // The avatar put on grid cell (x, y).
  void AvatarOn(int32_t x, int32_t y) {
    avatar->transform()->SetLocalPosition(At(x, y));
    avatar->nowNode = AStarSpace::Node(x, y);
  }

  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  Engine::Ref<Normal3DScene> scene;
  Normal3DMainCharactorCell* avatar = nullptr;
  GuideStepAt guide;
};

}  // namespace trialmap
}  // namespace Veyrun::Testing
