#pragma once
// 3D scene 22: the hero of the newbie-pack screen with its show-up animation, effect and voice,
// on a turntable the player turns by dragging once the show-up is over.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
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
struct StaticHeroVo;

class ShouChongLiBaoScene : public Base3DScene {
 public:
  static constexpr const char* kShowUpState = "ShowUp01";
  static constexpr const char* kIdleState = "ShowUpIdle01";
  static constexpr const char* kModelPrefix = "Model/Heros/";
  static constexpr const char* kShowUpEffectPrefix = "Model/ShowUpEffect/";
  static constexpr const char* kVoicePrefix = "Talk/";
  static constexpr int32_t kVoiceChannel = 2;

  Engine::Ref<Engine::Transform> rotateTrans;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<_3DClickListener> clickListener;
  float rotateSpeed = 0.1f;
  float reverseSmooth = 1.5f;  // authored, not used
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<Engine::Animator> modelEftAnim;
  Engine::Ref<HeroAnimator> heroAnimator;
  bool ifDragEnd = false;
  Engine::Ref<Engine::AudioSource> audioSource;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  bool blockAudio = false;
  Engine::Ref<Engine::GameObject> objShowUpEffect;

  static Prefab::Node Describe();

  // The same hero again changes nothing.
  void Create(const StaticHeroVo& hero);
  void Create(HeroVo* hero);
  void ShowView();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnClick(Engine::GameObject* clicked);
  void OnDragStart(Engine::Vector3 at);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 at);

 private:
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void OnShowUpEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle);
  void EndShowUp(const Payload& unused);
  void Hold(Assets::AssetHandlePtr handle);

  // The caller's row may go before the show does: the scene keeps its own copy.
  std::shared_ptr<const StaticHeroVo> heldStatic_;
  // Bumped by every ShowView: a model or effect of an earlier request is dropped on arrival.
  uint64_t request_ = 0;
  bool started_ = false;
  std::string voiceName_;
};

}  // namespace Veyrun
