#pragma once
// 3D scene 4: the hero's deification model behind the deification page. A glow of the model's
// material copies ("_GodRange") is set to the hero's deification progress when the model
// arrives and slides to the new progress, over `duration` of game time, when a hero reply
// changes it. The slide is one rendered-frame hook; a new slide takes over the running one.
//
// Beyond the plain rules: a hero level without a table row keeps the glow where it is (logged
// with the hero index).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroAnimator;
class HeroVo;
class InstallScope;
class MatPropChanger;
struct StaticHeroVo;

class HeroShenHuaScene : public Base3DScene, public IHeroPageScene {
 public:
  static constexpr const char* kSceneName = "HeroShenHuaScene";
  static constexpr const char* kModelPrefix = "Model/HeroShenHua/";
  static constexpr const char* kZhanLiUpEffect = "Effects/3DEft/HeroScene/Fx_shenhuatisheng";
  static constexpr const char* kIdleState = "ShowUpIdle01";
  static constexpr const char* kGlow = "_GodRange";
  static constexpr float kDefaultDuration = 0.5f;

  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::Transform> tsEft;
  Engine::Ref<MatPropChanger> matPropChanger;
  float duration = kDefaultDuration;
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<HeroAnimator> heroAnimator;
  float lastPercent = 0;
  float from = 0, to = 0, targetTime = 0;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Create(HeroVo* heroVo) override;
  void ShowStatic();
  void ShowView(const Payload& unused);
  float GetPercent();
  void Play(float from, float to);
  void OnFrame();
  void ShowZhanLiUp() override;

 private:
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void StopSlide();
  void SetGlow(float value);
  void Hold(Assets::AssetHandlePtr handle);

  std::shared_ptr<const StaticHeroVo> heldStatic_;
  Engine::Ref<HeroVo> heldHero_;
  uint64_t request_ = 0;  // bumped by every model load: a model of an earlier hero is dropped
  bool started_ = false;
  bool subscribed_ = false;
};

}  // namespace Veyrun
