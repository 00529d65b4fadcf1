#pragma once
// A shown battle on a fresh engine: the view centre on its scene object with its transforms,
// fixture hero models with every anchor, and loads that wait until the test completes them, in
// the order it chooses. Model loads (Tools.CreateGameObjectAsync2) always wait; pooled effect
// loads (ActivePool.GetResAsync) finish inside the call unless `holdPooled`, as when the pool
// holds a free copy.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/NormalActive.h"
#include "framework/pools/ActivePool.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Testing {

class HeldLoads {
 public:
  using Builder = std::function<Engine::GameObject*(Engine::Transform* parent)>;
  struct Load {
    std::string url;
    Engine::Ref<Engine::Transform> parent;
    Engine::Vector3 pos;
    Engine::Vector3 scale;
    Payload param;
    CallBackGameObject pooled;
    Tools::OnGameObjectHandle model;
  };

  HeldLoads();
  ~HeldLoads();
  HeldLoads(const HeldLoads&) = delete;
  HeldLoads& operator=(const HeldLoads&) = delete;

  // The last builder registered for a url builds it; one that builds null stands for a
  // missing asset.
  void Prefab(const std::string& url, Builder builder);
  // Completes pending load `i`: the object is built under its parent (none for a url without a
  // prefab: a model load gets null, a pooled one never calls back).
  void Complete(size_t i);
  void CompleteAll(bool reverse = false);
  // Urls of pending loads, in request order.
  std::vector<std::string> Urls() const;

  bool holdPooled = false;
  std::vector<Load> pending;
  // Every pooled request in order, completed or not.
  std::vector<Load> pooledRequests;
  // The handles given to model completions, to see them released.
  std::vector<std::weak_ptr<Assets::AssetHandle>> handles;

 private:
  void Finish(Load load);
  std::vector<std::pair<std::string, Builder>> prefabs_;
};

// A hero model: ConfigActive, an animator with the fixture hero controller
// (tests/framework/anim/HeroController.h) and its HeroAnimator on the root, tsBottom at the
// root, the body, top, wrist, weapon, muzzle (local z 0.8) and one hit point under a "Center" node.
Engine::GameObject* BuildHero(Engine::Transform* parent, const std::string& name = "Hero");

class ViewTest : public BattleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Init for a shown battle of `type` with the centre bound to it and a map object given.
  void Show(int32_t type = 1);
  // A record at cell (column, row) of `camp`, with model name `model`.
  std::shared_ptr<BattleRoleVo> HeroRecord(int32_t camp, int32_t index, float column, float row,
                                           const std::string& model = "hero001");
  // A presented fighter added with a model already loaded.
  std::shared_ptr<NormalActive> Presented(int32_t camp, int32_t index, float column = 1, float row = 1);
  // A plain object with a SkillFxBase-derived component, for the registers.
  Engine::GameObject* EffectObject(const std::string& name = "Fx");
  // The battle camera looking along +z from z -50 and the interface camera at the origin at a
  // fifth of its size, so a world point (x, y, z) shows at (x / 5, y / 5, 0); the interface one.
  Engine::Camera* PlaceScreenCameras();

  std::unique_ptr<HeldLoads> loads;
  std::unique_ptr<ActivePool> pools;
  std::unique_ptr<Engine::LogRecorder> log;
  BattleFxCenter* view = nullptr;
  Engine::Ref<Engine::GameObject> viewObject;
  std::vector<Assets::AssetHandlePtr> handles;
};

}  // namespace Veyrun::Testing
