/*
 * Moves the treasure box along its curves and fills in the small prop components. Create resets
 * the flight, FixedUpdate turns elapsed time into a progress from 0 to 1, and ApplyPose turns that
 * progress into scale, position and spin. The preview feeds the same ApplyPose with its own
 * progress and end point.
 */
#include "battle/view/effects/BattleProps.h"

#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

namespace {

std::string Describe(Engine::Quaternion q) {
  return "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) + ", " +
         std::to_string(q.w) + ")";
}

}  // namespace

// --- Battle3DBaoXiang

void Battle3DBaoXiang::Create(Engine::Vector3 stPos, Engine::Vector3 endV3, float endJiaoDu) {
  VEYRUN_HOTFIX(&Battle3DBaoXiang::Create, this, stPos, endV3, endJiaoDu);
  tempTime = 0;
  tempJinDu = 0;
  ifWorking = true;
  // FixedUpdate divides by this time, so it has to be positive before the flight starts.
  if (all_Time <= 0) all_Time = 1;
  startPosV3 = nowPosV3 = stPos;
  // The box lands on the ground.
  endPosV3 = {endV3.x, 0, endV3.z};
  endJiao = endJiaoDu;
  // The yaw is set once here; ApplyPose spins mainTrs and leaves minBox alone.
  if (Engine::Transform* box = minBox.Get()) box->SetLocalRotation(Engine::Quaternion::Euler(0, endJiaoDu, 0));
}

void Battle3DBaoXiang::FixedUpdate() {
  VEYRUN_HOTFIX(&Battle3DBaoXiang::FixedUpdate, this);
  if (!ifWorking) return;
  tempTime += Engine::Time::fixedDeltaTime();
  float p = tempTime / all_Time;
  // Clamping makes the last pose the exact end of the curves: with all_Time 2 and tempTime 2.02, p
  // is 1.01 and becomes 1. That pose is still applied below, after which the box rests.
  if (p >= 1) {
    p = 1;
    ifWorking = false;
  }
  tempJinDu = p;
  ApplyPose(p, endPosV3);
}

void Battle3DBaoXiang::UpdateCeShi() {
  VEYRUN_HOTFIX(&Battle3DBaoXiang::UpdateCeShi, this);
  if (!ifCeShiIng) return;
  // While playing on, progress past 1 wraps to 0 and the preview loops; otherwise handJinDu stays
  // as set by hand.
  if (jiXuBoFang) {
    tempTime += Engine::Time::fixedDeltaTime();
    handJinDu = tempTime / all_Time;
    if (handJinDu > 1) {
      handJinDu = 0;
      tempTime = 0;
      if (Engine::Transform* box = minBox.Get()) box->SetLocalRotation(Engine::Quaternion::Euler(0, endJiao, 0));
    }
  }
  // The pose is rebuilt only when the progress has changed since the last one.
  if (handJinDu != tempJinDu) {
    tempJinDu = handJinDu;
    ApplyPose(tempJinDu, ceShiEndPos);
  }
}

void Battle3DBaoXiang::ApplyPose(float p, Engine::Vector3 end) {
  const Engine::Vector3 start = startPosV3;
  transform()->SetLocalScale(Engine::Vector3::one() * aniTweSize.Evaluate(p));
  // The end's y is not read. Going from x 2 to 10 with aniTweX at 0.25 gives 2 + 8 * 0.25 = 4. A
  // start height of 4 at p 0.5 with aniTweY at 3 gives 3 - 1 + 2 = 4.
  nowPosV3 = {start.x + (end.x - start.x) * aniTweX.Evaluate(p),
              // The start height fades out linearly; the curve, offset by -1, gives the arc.
              aniTweY.Evaluate(p) - 1 + start.y * (1 - p), start.z + (end.z - start.z) * aniTweZ.Evaluate(p)};
  transform()->SetLocalPosition(nowPosV3);
  // The rotation curves count full turns, so 0.25 means 90 degrees.
  nowRot = Engine::Vector3(aniTweR_X.Evaluate(p), aniTweR_Y.Evaluate(p), aniTweR_Z.Evaluate(p)) * 360.0f;
  if (Engine::Transform* body = mainTrs.Get())
    body->SetLocalRotation(Engine::Quaternion::Euler(nowRot.x, nowRot.y, nowRot.z));
}

// --- the small components

void Tower::LookAt(Engine::Quaternion qt) {
  VEYRUN_HOTFIX(&Tower::LookAt, this, qt);
  Engine::Debug::Log(Describe(qt));
  Engine::Transform* top = UpTower.Get();
  if (!top) return;
  top->SetLocalRotation(qt);
  Engine::Debug::Log(Describe(top->localRotation()));
}

void Build::Create(int32_t i) {
  VEYRUN_HOTFIX(&Build::Create, this, i);
  index = i;
}

void LevelUp::Create(int32_t gold, int32_t shengwang) {
  VEYRUN_HOTFIX(&LevelUp::Create, this, gold, shengwang);
  if (Ui::Label* label = txtGold.Get()) label->text = std::to_string(gold);
  if (Ui::Label* label = txtShengWang.Get()) label->text = std::to_string(shengwang);
}

}  // namespace Veyrun
