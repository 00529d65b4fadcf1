#pragma once
// 3D scene 1: a backdrop of the current exploration map with one hero model that makes its
// entrance with a voice line and an entrance sound, then idles and turns when dragged. The
// hero detail screen keeps it behind its pages; codex screens and a reward cell's hero preview
// show a template on it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "ui/common/rewards/RewardTargets.h"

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
class InstallScope;
class _3DClickListener;
struct StaticHeroVo;

class HeroScene : public Base3DScene, public IHeroStageTarget {
 public:
  static constexpr const char* kShowUpState = "ShowUp01";
  static constexpr const char* kIdleState = "ShowUpIdle01";
  static constexpr const char* kBackdropPrefix = "Model/HeroScene/";
  static constexpr const char* kModelPrefix = "Model/Heros/";
  static constexpr const char* kShowUpEffectPrefix = "Model/ShowUpEffect/";
  static constexpr const char* kLoopEffectPrefix = "Effects/3DEft/ZhaoMuScene/";
  static constexpr const char* kZhanLiUpEffect = "Effects/3DEft/HeroScene/Fx_tisheng";
  static constexpr const char* kVoicePrefix = "Talk/";
  static constexpr const char* kShowUpSoundPrefix = "chuhangyinxiao/";
  static constexpr int32_t kVoiceChannel = 2;
  static constexpr int32_t kEffectChannel = 1;

  Engine::Ref<Engine::Transform> sceneTrans;
  Engine::Ref<Engine::Transform> rotateTrans;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::Transform> eftTrans;  // optional
  Engine::Ref<Engine::Transform> zhanliUpTrans;
  Engine::Ref<_3DClickListener> clickListener;
  float rotateSpeed = 0.1f;
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<HeroAnimator> heroAnimator;
  Engine::Ref<Engine::Animator> modelEftAnim;
  Engine::Ref<Engine::GameObject> objShowUpEffect;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<Engine::AudioSource> showUpYinXiaoSource;
  bool blockAudio = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;  // released when the scene goes

  static void Install(InstallScope& scope);
  static Prefab::Node Describe();
  // The rarity loop effect of a template colour; "" for colours without one.
  static std::string LoopEffectOf(int32_t color);

  void Create(HeroVo* heroVo);
  void Create(const StaticHeroVo* staticHeroVo) override;
  void ShowView();
  void ShowZhanLiUp();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Whether the entrance is running (turning is off meanwhile).
  bool entering() const { return entering_; }

 private:
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void OnShowUpEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle);
  void EndShowUp(const Payload& unused);
  void OnDragStart(Engine::Vector3 at);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 at);
  void StopSounds();
  void Hold(Assets::AssetHandlePtr handle);

  std::shared_ptr<const StaticHeroVo> heldStatic_;  // keeps an owned hero's template alive
  // Bumped by every ShowView: a model or effect of an earlier request is released on arrival.
  uint64_t request_ = 0;
  bool entering_ = false;
  bool started_ = false;
  std::string voiceName_;
  std::string showUpSoundName_;
};

}  // namespace Veyrun
