#pragma once
// 3D scene 102: one newly obtained hero at full size behind the hero-obtained screen, with its
// rarity effect, its show-up animation, effect and voice, on a turntable turned by dragging
// once the show-up is over. Callers create it once and reuse it for every hero.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/recruit/ZhaoMuSceneBase.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroAnimator;
class HeroVo;
class _3DClickListener;

class ZhaoMuRewardScene : public ZhaoMuRewardSceneBase {
 public:
  static constexpr const char* kShowUpState = "ShowUp01";
  static constexpr const char* kIdleState = "ShowUpIdle01";
  static constexpr const char* kSetPath = "Model/HeroScene/ZhaoMuReward";
  static constexpr const char* kModelPrefix = "Model/Heros/";
  static constexpr const char* kShowUpEffectPrefix = "Model/ShowUpEffect/";
  static constexpr const char* kVoicePrefix = "Talk/";
  static constexpr int32_t kVoiceChannel = 2;

  Engine::Ref<Engine::Transform> tsEft;
  Engine::Ref<Engine::Transform> rotateTrans;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::Transform> sceneTrans;
  Engine::Ref<_3DClickListener> clickListener;
  float rotateSpeed = 0.1f;
  float reverseSmooth = 1.5f;
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<Engine::Animator> modelEftAnim;
  Engine::Ref<HeroAnimator> heroAnimator;
  bool ifDragEnd = false;
  Engine::Ref<Engine::AudioSource> audioSource;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();
  // The rarity effect of a template colour; "" for colours without one.
  static std::string RarityEffectOf(int32_t color);

  void Clear() override;
  void Create(const StaticHeroVo& hero) override;
  void Create(HeroVo* hero);
  void ShowView();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Whether the show-up is running (turning is off meanwhile).
  bool showingUp() const { return showingUp_; }

 private:
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void OnShowUpEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle);
  void EndShowUp(const Payload& unused);
  void OnDragStart(Engine::Vector3 at);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 at);
  void Hold(Assets::AssetHandlePtr handle);

  // The caller's template may go before the show does: the scene keeps its own copy.
  std::shared_ptr<const StaticHeroVo> heldStatic_;
  // Bumped by every ShowView: a model or effect of an earlier request is released on arrival.
  uint64_t request_ = 0;
  bool showingUp_ = false;
  bool started_ = false;
  std::string voiceName_;
};

}  // namespace Veyrun
