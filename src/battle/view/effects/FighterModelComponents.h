#pragma once
// Components that give fighter models their special motions: the grab, the enlarge, the
// knock-up, the ground shadow, the puppet landing, the throw-and-spin, and the camp colouring
// of mounts. Curves, times and transforms marked "asset" come with the model or effect asset.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BaseActive;

// Holds the key target of the grabber's cast under the grab point while the grab animation
// plays, then puts it back where its logic stands.
class ArrestActorSkill : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> zhuaBuTrs;  // asset: the grab point
  BaseActive* zhuaBuZhe = nullptr;
  Engine::Vector3 beActorOldPos;
  Engine::Vector3 oldWhereActor;
  BaseActive* beNolActor = nullptr;
  Engine::Ref<Engine::Transform> beActorOldTrs;
  bool ifWorking = false;

  void StartZhuaBuDongZuo(BaseActive* actor);
  void DaDuanZhuaBu();
};

// Grows the model to `max_BeiShu` and back, at the battle's play speed.
class FangDaSkill : public Engine::Behaviour {
 public:
  static constexpr int32_t kSteady = 0;
  static constexpr int32_t kGrowing = 1;
  static constexpr int32_t kShrinking = 2;

  float suoFang_Time = 0;  // asset; 0.2 when not positive
  float max_BeiShu = 2;
  bool ifWorking = false;
  float tempTime = 0;
  int32_t nowFangDaState = kSteady;
  float sfSize = 1;

  void Start() override;
  void FixedUpdate() override;
  void StartBianDa();
  void BianHuiChuShi();
  // Snaps back to scale 1 (the fighter is grabbed).
  void QiangZhiZhengChang();
};

// A knock-up: a height over `jiFei_Time` seconds of battle time, then the effect goes.
class StrikeFlySkill : public SkillFxBase {
 public:
  float jiFei_Time = 0;  // asset; 0.5 when not positive
  float tempTime = 0;
  float jiFeiJinDu = 0;
  Engine::AnimationCurve animationCurve;  // asset: height over progress 0 to 1
  bool ifJiFeiIng = false;

  void Create();
  void FixedUpdate() override;
  // The current height; 0 when not flying.
  float GetJiFeiGaoDu() const;
};

// The blob shadow under a fighter, shown while the shadow quality is below 3.
class ZhanDouShadow : public Engine::Behaviour {
 public:
  BaseActive* localActive = nullptr;
  Engine::Ref<Engine::GameObject> shadowObj;  // asset
  bool autoInit = false;                      // asset
  bool ifWorking = false;
  Engine::Vector3 normalPos;
  Engine::Vector3 shadowSize;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void CreateInit(BaseActive* nowActive);
  void OnShadowQualityChange(const Payload& obj);
  // The per-step follow without the stop at wreckage.
  void UpdateOnFrame();

 private:
  // One step of the follow; `stopAtWreckage` ends the work for good when the fighter is wreckage.
  void Follow(bool stopAtWreckage);
  bool subscribed_ = false;
};

// A puppet's landing: a hop over `jump_Time` seconds of engine time, whatever the battle speed.
class KuiLeiLuoDi : public Engine::Behaviour {
 public:
  float jump_Time = 0;  // asset; 0.5 when not positive
  float tempTime = 0;
  float jumpJinDu = 0;
  Engine::AnimationCurve animationCurve;  // asset: height over progress
  bool ifJump = false;
  Engine::Vector3 linShiV3;

  void Start() override;
  void FixedUpdate() override;
};

// Throws the animated child up, spinning it (unless a boss), until it lands; then removes itself.
class FuKong : public Engine::Behaviour {
 public:
  float initSpeed = 80;
  float A = 60;
  float rotateAngle = 1480;
  bool ifRotate = true;
  int32_t rollTime = 350;
  int32_t i = 0;
  float rA = 9;
  Engine::Ref<Engine::Transform> child;
  Engine::Quaternion originRotion;

  void Start() override;
  void Update() override;
};

// Colours a mount by camp.
class Hourse : public Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<Engine::Material>> camps;  // asset: index camp - 1
  Engine::Ref<Engine::Renderer> render;

  void Create(int32_t camp);
};

}  // namespace Veyrun
