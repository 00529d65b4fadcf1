#pragma once
// 3D scene 26 behind the two-faced boss screen: the face of the day on a turntable, with its
// show-up, effect and voice; drags turn it, and no touch is taken while the show-up plays. The
// same template again changes nothing; a new one resets the turn.
//
// Every model and effect load carries the request it belongs to: one that arrives after a newer
// template was asked for is released and dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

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
struct StaticHeroVo;

class ShuangMianBossScene : public Base3DScene {
 public:
  static constexpr const char* kSceneName = "ShuangMianBossScene";
  static constexpr const char* kShowUpState = "ShowUp01";
  static constexpr const char* kIdleState = "ShowUpIdle01";
  static constexpr const char* kModelPrefix = "Model/Heros/";
  static constexpr const char* kShowUpEffectPrefix = "Model/ShowUpEffect/";
  static constexpr const char* kVoicePrefix = "Talk/";
  static constexpr int32_t kVoiceChannel = 2;
  static constexpr float kPickDistance = 300;

  Engine::Ref<Engine::Transform> rotateTrans;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<_3DClickListener> clickListener;
  float rotateSpeed = 0.1f;
  float reverseSmooth = 1.5f;
  std::shared_ptr<const HeroVo> heroVo;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<Engine::Animator> modelEftAnim;
  Engine::Ref<HeroAnimator> heroAnimator;
  bool ifDragEnd = true;
  Engine::Ref<Engine::AudioSource> audioSource;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  bool blockAudio = false;
  Engine::Ref<Engine::GameObject> objShowUpEffect;

  static Prefab::Node Describe();

  void Create(std::shared_ptr<const HeroVo> hero);
  // The template already shown changes nothing.
  void Create(const StaticHeroVo& staticHeroVo);
  void ShowView();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnClick(Engine::GameObject* clicked);
  void OnDragStart(Engine::Vector3 delta);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 delta);

 private:
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void OnEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle);
  void EndShowUp(const Payload& unused);
  void StopVoice();

  std::shared_ptr<const StaticHeroVo> heldStatic_;
  uint64_t request_ = 0;
  bool started_ = false;
  std::string voiceName_;
};

}  // namespace Veyrun
