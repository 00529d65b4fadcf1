#pragma once
// A hero on a turntable makes its entrance: the model plays its show-up with its effect and a
// voice line while the turntable is still, then turns when dragged. Shown again, the hero idles
// and the show-up effect is gone. The scenes behind the limited recruitment, the first-pack offer
// and the two-faced boss are this scene under their own names.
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
class _3DClickListener;
struct StaticHeroVo;

class HeroShowUpScene : public Base3DScene {
 public:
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

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The show-up is running: the turntable ignores drags meanwhile.
  bool showingUp() const { return showingUp_; }
  // The request of the template shown last.
  uint64_t request() const { return request_; }

  // The listener's touches: taps do nothing, drags turn the turntable unless the show-up runs.
  virtual void OnClick(Engine::GameObject*) {}
  virtual void OnDragStart(Engine::Vector3) {}
  void OnDrag(Engine::Vector3 delta);
  virtual void OnDragEnd(Engine::Vector3) {}

 protected:
  // Adds to a scene's root node the click listener, the overlay camera and the turntable with
  // the hero's anchor.
  static Prefab::Node DescribeScene(Prefab::Node scene);

  // Shows a table row, kept by pointer (its voice lines take turns); the row already shown is
  // left as it is.
  void ShowRow(const StaticHeroVo& row);
  // Shows a template held for an owned hero, even the one already shown; none shows nothing and
  // is logged under `who` (a scene emptied on purpose passes no name).
  void ShowHeld(std::shared_ptr<const StaticHeroVo> held, const std::string& who);
  void ShowView();


 private:
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void OnEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle);
  void EndShowUp(const Payload& unused);
  void StopVoice();

  std::shared_ptr<const StaticHeroVo> heldStatic_;
  uint64_t request_ = 0;
  bool showingUp_ = false;
  bool started_ = false;
  std::string voiceName_;
};

}  // namespace Veyrun
