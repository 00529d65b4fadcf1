#pragma once
// 3D scene 19 behind the limited recruitment screen: the target hero on a turntable makes its
// entrance with its show-up effect and a voice line, then turns when dragged. Shown again after a
// draw result, the hero idles and the show-up effect is gone.
//
// Every model and effect load carries the request it belongs to: one that arrives after a newer
// template was asked for is released and dropped, so only the latest hero stands on the anchor.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

class XianDingZhaoMuScene : public Base3DScene {
 public:
  static constexpr const char* kSceneName = "XianDingZhaoMuScene";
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
  bool blockAudio = false;
  float rotateSpeed = 0.1f;

  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<HeroAnimator> heroAnimator;
  Engine::Ref<Engine::GameObject> objShowUpEffect;
  Engine::Ref<Engine::Animator> modelEftAnim;
  Engine::Ref<Engine::AudioSource> audioSource;
  std::vector<Assets::AssetHandlePtr> assetHandles;  // released when the scene goes

  static Prefab::Node Describe();

  // Shows the template; the template already shown is left as it is.
  void Create(const StaticHeroVo& staticHeroVo);
  // Shows an owned hero's template, even the one already shown.
  void Create(const HeroVo& heroVo);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The show-up is running: the turntable ignores drags meanwhile.
  bool showingUp() const { return showingUp_; }
  // The request of the template shown last.
  uint64_t request() const { return request_; }

 private:
  void ShowView();
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void OnEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle);
  void EndShowUp(const Payload& unused);
  void OnDrag(Engine::Vector3 delta);
  void StopVoice();

  std::shared_ptr<const StaticHeroVo> heldStatic_;  // an owned hero's template, kept alive
  uint64_t request_ = 0;
  bool showingUp_ = false;
  bool started_ = false;
  std::string voiceName_;
};

}  // namespace Veyrun
