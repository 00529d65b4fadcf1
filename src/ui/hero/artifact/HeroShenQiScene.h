#pragma once
// 3D scene 15 behind the artifact page: the hero's artifact model, greyed and behind two lock
// pieces while the artifact is not open, in colour with its unlocked decoration once it is. The
// player may turn it by dragging, within `rotateAngle` either side of its rest; opening the
// artifact plays the unlock show (a timeline, then the unlocked look after `eftDelay`). It
// listens to no server message: its look changes on Create and PlayUnlock only.
//
// A template-only Create (no hero) shows the artifact locked.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Engine {
class Animator;
class GameObject;
class PlayableDirector;
class Transform;
struct Texture2D;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
class MatPropChanger;
class _3DClickListener;
struct StaticHeroVo;

class HeroShenQiScene : public Base3DScene, public IHeroPageScene {
 public:
  static constexpr const char* kModelPrefix = "Model/HeroShenQi/";
  static constexpr const char* kNamePrefix = "PicRes/ShenQiName/";
  static constexpr const char* kZhanLiUpEffect = "Effects/3DEft/HeroScene/Fx_tisheng";
  static constexpr const char* kUnlockSound = "UI/179-sqkq";
  static constexpr const char* kIdleState = "Idle01";
  static constexpr const char* kGreyScale = "_GreyScale";
  static constexpr const char* kMainTex = "_MainTex";

  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::Transform> rotateTrans;
  float rotateSpeed = 0.1f;
  float rotateAngle = 30;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<MatPropChanger> modelChanger;
  Engine::Ref<MatPropChanger> matName;
  Engine::Ref<Engine::GameObject> objLock1, objLock2, objUnlock;
  float eftDelay = 1;
  Engine::Ref<Engine::PlayableDirector> playableDirector;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Transform> zhanliUpTrans;
  Engine::Ref<_3DClickListener> clickListener;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo) override;
  void Create(const StaticHeroVo* staticHeroVo);
  void ShowView();
  void PlayUnlock();
  void ShowZhanLiUp() override;
  void OnClick(Engine::GameObject* clicked);
  void OnDragStart(Engine::Vector3 at);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 at);

  void Start() override;
  void OnDestroy() override;

  // The artifact shows as open (the hero's artifact level is 1 or more).
  bool Unlocked() const;

 private:
  void OnUnlockStep(const Payload& unused);
  void OnTimelineStopped();
  void Hold(Assets::AssetHandlePtr handle);

  std::shared_ptr<const StaticHeroVo> heldStatic_;
  std::vector<std::unique_ptr<Engine::Texture2D>> pictures_;
  uint64_t request_ = 0;  // a model or name plate of an earlier show is dropped on arrival
  int stoppedListener_ = 0;
};

}  // namespace Veyrun
