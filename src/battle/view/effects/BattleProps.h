#pragma once
// Components of battle props and small effect assets: the treasure box that flies out of a
// fighter, the attack-warning marker that hides itself, and the small components of building,
// tower, level-up and effect assets. Curves, times and transforms marked "asset" come with the
// asset.

#include <cstdint>

#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

// Flies from its start to a point on the ground over `all_Time` seconds of engine time (the
// battle speed and pause do not touch it), scaled, lifted and spun by its curves.
class Battle3DBaoXiang : public Engine::Behaviour {
 public:
  float all_Time = 0;  // asset; 1 when not positive
  Engine::AnimationCurve aniTweSize;
  Engine::AnimationCurve aniTweX;
  Engine::AnimationCurve aniTweZ;
  Engine::AnimationCurve aniTweY;
  Engine::AnimationCurve aniTweR_X;
  Engine::AnimationCurve aniTweR_Y;
  Engine::AnimationCurve aniTweR_Z;
  Engine::Ref<Engine::Transform> mainTrs;  // asset: the spinning body
  Engine::Ref<Engine::Transform> minBox;   // asset: turned to the final yaw
  Engine::Ref<Engine::GameObject> objFx01;
  Engine::Ref<Engine::GameObject> objFx02;
  Engine::Ref<Engine::GameObject> animator;
  float tempTime = 0;
  float tempJinDu = 0;
  bool ifWorking = false;
  Engine::Vector3 startPosV3;
  Engine::Vector3 nowPosV3;
  Engine::Vector3 endPosV3;
  float endJiao = 0;
  Engine::Vector3 nowRot;
  // Preview controls of UpdateCeShi, set by hand on the asset.
  float handJinDu = 0;
  bool jiXuBoFang = false;
  Engine::Vector3 ceShiEndPos;
  bool ifCeShiIng = false;

  void Create(Engine::Vector3 stPos, Engine::Vector3 endV3, float endJiaoDu);
  void FixedUpdate() override;
  // The flight at a hand-set progress, for previewing the asset.
  void UpdateCeShi();

 private:
  void ApplyPose(float p, Engine::Vector3 end);
};

// The attack-warning marker: hides itself `hideTime` seconds after each showing. The asset
// arrives with its timer unarmed, so its first showing ends on its first frame.
class gongjijinggao : public HideEft {
 public:
  gongjijinggao() { hide = false; }
};

class Tower : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> UpTower;  // asset: the turning top

  void LookAt(Engine::Quaternion qt);
};

class Build : public Engine::Behaviour {
 public:
  int32_t index = 0;
  float mouseDownTime = 0;
  Engine::Vector3 pV3;

  void Create(int32_t i);
};

class LevelUp : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtGold;
  Engine::Ref<Ui::Label> txtShengWang;

  void Create(int32_t gold, int32_t shengwang);
};

class CfEft : public Engine::Behaviour {
 public:
  Engine::Vector3 v3Pos;
  Engine::Vector3 v3Scale;
  float waitTime = 0;
};

class ChengMo : public Engine::Behaviour {};

class PlayEft : public Engine::Behaviour {};

}  // namespace Veyrun
