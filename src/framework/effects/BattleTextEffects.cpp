/*
 * Fills in sprites and labels for battle and reward effects. The icon and streak classes just
 * choose a sprite name in Create. GetGold schedules its own destruction on the frame timeline in
 * Start, while ResultGoldFly is set up by Create and then advanced by Update until the final
 * amount is shown.
 */
#include "framework/effects/BattleTextEffects.h"

#include <string>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

struct StateIcon {
  int32_t buffType;
  const char* sprite;
};

// Buff types XuanYun, ChenMo, BaiYuMeiHuo and DongShangBuff.
constexpr StateIcon kStateIcons[] = {
    {15, "ZT_XUANYUN"},
    {16, "ZT_CHENMO"},
    {36, "ZT_MEIHUO"},
    {48, "ZT_BINGDONG"},
};

}  // namespace

void SpecialStateUIEft::Create(int32_t buffType) {
  VEYRUN_HOTFIX(&SpecialStateUIEft::Create, this, buffType);
  Ui::Sprite* icon = showIcon.Get();
  if (!icon) return;
  // Buff types in the table are distinct, so at most one row matches although the loop runs on; 16
  // selects "ZT_CHENMO".
  for (const StateIcon& row : kStateIcons)
    if (row.buffType == buffType) icon->spriteName = row.sprite;
}

void LianShaEffect::Create(int32_t num) {
  VEYRUN_HOTFIX(&LianShaEffect::Create, this, num);
  if (Ui::Sprite* sprite = uISprite.Get()) sprite->spriteName = std::to_string(num) + "sha";
}

// The removal depends on the timeline: without one the object stays on screen, and the error says
// so.
void GetGold::Start() {
  VEYRUN_HOTFIX(&GetGold::Start, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->AddTimeEvent(TimeLineCall::Make(this, &GetGold::DestroySelf), kLifetime, {}, gameObject());
  else
    Engine::Debug::LogError("GetGold: no frame timeline; " + gameObject()->name() + " stays");
}

// Takes back the pending event, so the timeline does not call a component that was destroyed
// early.
void GetGold::OnDestroy() {
  VEYRUN_HOTFIX(&GetGold::OnDestroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &GetGold::DestroySelf));
}

void GetGold::Create(int32_t gold) {
  VEYRUN_HOTFIX(&GetGold::Create, this, gold);
  if (Ui::Label* label = txtGold.Get()) label->text = std::to_string(gold);
}

void GetGold::DestroySelf(const Payload& obj) {
  VEYRUN_HOTFIX(&GetGold::DestroySelf, this, obj);
  Engine::Object::Destroy(gameObject());
}

void ResultGoldFly::Create(int32_t goldNum) {
  VEYRUN_HOTFIX(&ResultGoldFly::Create, this, goldNum);
  // originTime stays fixed and measures the whole roll; startTime moves forward with each step and
  // measures the gap between steps.
  startTime = originTime = Engine::Time::time();
  nowNum = 0;
  toNum = goldNum;
}

void ResultGoldFly::Update() {
  VEYRUN_HOTFIX(&ResultGoldFly::Update, this);
  const float now = Engine::Time::time();
  Ui::Label* label = txtGoldNum.Get();
  // Tested before the step interval, so the exact target is written as soon as the total time is
  // up, however far the random steps got.
  if (now - originTime >= totalTime) {
    if (label) label->text = std::to_string(toNum);
    return;
  }
  if (now - startTime <= changeTime) return;
  // The value is shown before the next one is drawn, so the first step displays 0 and each draw
  // appears one step later. Drawing from nowNum upwards keeps the number from falling.
  if (label) label->text = std::to_string(nowNum);
  if (toNum > nowNum) nowNum = Engine::Random::Range(nowNum, toNum);
  startTime = now;
}

}  // namespace Veyrun
