/*
 * Drives one growth button from press to reply. BtnPress makes the first attempt at once, and
 * SendWeiJiePkt runs the tests and sends through the host's callbacks. The reply reaches
 * CheckShengJie, which compares levels and, while pressing_ holds, has ShengJie arm the next
 * attempt on the timeline. YiJianMax and LevelUpMax are the other route and send a counted number
 * of steps together. Configure has to come first, since the work is done through host_.
 */
#include "ui/hero/HoldToUpgrade.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/dialogs/TagConfirmPanel.h"

namespace Veyrun {

void HoldToUpgrade::Configure(Host host) {
  VEYRUN_HOTFIX(&HoldToUpgrade::Configure, this, host);
  host_ = std::move(host);
}

bool HoldToUpgrade::InForcedGuide() {
  VEYRUN_HOTFIX(&HoldToUpgrade::InForcedGuide);
  // A negative step number means no step is running, so forceGuide counts only from step 0
  // upwards.
  const GuideCommonManagerBase::StepState step = GuideSeam::Get().NowGuideStep();
  return step.nowStep >= 0 && step.forceGuide;
}

void HoldToUpgrade::RaiseFailGuide() {
  VEYRUN_HOTFIX(&HoldToUpgrade::RaiseFailGuide);
  EventCenter::instance().CallEvent(GameEventTypeDefine::FailGuideEventCommon, Payload{});
}

void HoldToUpgrade::Listen(bool on) {
  if (!host_.replyCheck || host_.reArmCode == 0) return;
  EventCenter& bus = EventCenter::instance();
  // Removing before adding keeps a repeated Listen(true) from registering the callback twice,
  // which would handle each reply twice.
  bus.RemoveListener(host_.reArmCode, host_.replyCheck);
  if (on) bus.AddListener(host_.reArmCode, host_.replyCheck);
}

void HoldToUpgrade::CancelDelayed() {
  if (TimeLine* timeLine = TimeLine::GetInstance(); timeLine && host_.attempt) timeLine->RemoveTimeEvent(host_.attempt);
}

void HoldToUpgrade::PlaySound() const {
  if (host_.sound.empty()) return;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(host_.sound, kSoundChannel);
}

void HoldToUpgrade::BtnPress(bool blPress) {
  VEYRUN_HOTFIX(&HoldToUpgrade::BtnPress, this, blPress);
  if (blPress) {
    if (host_.pressedHost) *host_.pressedHost = host_.hostId;
    // Runs while pressing_ is still false, so a fresh press sends immediately. Set the flag first
    // and even a short tap would wait out the delay, and its release would cancel it.
    ShengJie();
    pressing_ = true;
    // Registered exactly once, whatever a one-key upgrade removed before.
    Listen(true);
    return;
  }
  // The listener stays registered after a release, so a late reply still updates lastLevel but
  // arms nothing.
  pressing_ = false;
  CancelDelayed();
}

bool HoldToUpgrade::ShengJie() {
  VEYRUN_HOTFIX(&HoldToUpgrade::ShengJie, this);
  if (pressing_) {
    TimeLine* timeLine = TimeLine::GetInstance();
    if (timeLine && host_.attempt) timeLine->AddTimeEvent(host_.attempt, shengJieDelay, {}, host_.owner);
  } else {
    SendWeiJiePkt();
  }
  return true;
}

void HoldToUpgrade::SendWeiJiePkt() {
  VEYRUN_HOTFIX(&HoldToUpgrade::SendWeiJiePkt, this);
  if (host_.atTop && host_.atTop()) {
    CancelDelayed();
    return;
  }
  if (host_.gateMet && !host_.gateMet()) {
    if (host_.gateTip) host_.gateTip();
    RaiseFailGuide();
    return;
  }
  const bool forced = InForcedGuide();
  if (host_.cost && !ResourceType::GetResourceEnough(host_.cost(), !forced, 1)) {
    RaiseFailGuide();
    return;
  }
  if (host_.needsConfirm && host_.needsConfirm()) {
    if (forced && !host_.confirmInForcedGuide) return;
    // Ends the hold before the dialog opens; otherwise a later rise would arm another attempt
    // behind it.
    pressing_ = false;
    if (host_.remember) host_.remember();
    if (host_.openConfirm) host_.openConfirm();
    RaiseFailGuide();
    return;
  }
  PlaySound();
  if (host_.send) host_.send(1);
  if (host_.remember) host_.remember();
}

void HoldToUpgrade::CheckShengJie() {
  VEYRUN_HOTFIX(&HoldToUpgrade::CheckShengJie, this);
  // Another host of this kind was pressed: its reply is not ours.
  if (host_.pressedHost && *host_.pressedHost != host_.hostId) return;
  const int32_t level = host_.level ? host_.level() : 0;
  // With lastLevel 12, a reply showing 13 continues the hold, while one still showing 12 arms
  // nothing.
  if (level > lastLevel) {
    // Tested before pressing_, so whatever stopTest opens also appears after a single tap.
    if (host_.stopTest && host_.stopTest())
      pressing_ = false;
    else if (pressing_)
      ShengJie();
  }
  lastLevel = level;
}

bool HoldToUpgrade::CheckConfirm() const {
  VEYRUN_HOTFIX(&HoldToUpgrade::CheckConfirm, this);
  return !TagConfirmPanel::AskedToday(host_.oneKeyKey);
}

void HoldToUpgrade::YiJianMax(std::function<void()> levelUpMax) {
  VEYRUN_HOTFIX(&HoldToUpgrade::YiJianMax, this, levelUpMax);
  const std::string question = host_.oneKeyQuestion ? host_.oneKeyQuestion() : std::string();
  if (!CheckConfirm()) {
    if (levelUpMax) levelUpMax();
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("HoldToUpgrade.YiJianMax: no panel manager for the one-key question");
    return;
  }
  const std::string key = host_.oneKeyKey;
  // The panel arrives through a callback, so the lambda holds copies and never touches this
  // object, which may be gone by then.
  ui->CreateAsync(PANEL_ID::TagConfirmPanel, [question, key, levelUpMax](Engine::GameObject* panel) {
    if (TagConfirmPanel* confirm = panel ? panel->GetComponent<TagConfirmPanel>() : nullptr)
      confirm->Create(question, levelUpMax, nullptr, key, "取消", "确认");
  });
}

int32_t HoldToUpgrade::CountMaxSteps() const {
  VEYRUN_HOTFIX(&HoldToUpgrade::CountMaxSteps, this);
  if (!host_.walkRows) return 0;
  int32_t count = 0;
  std::vector<DropVo> total;
  // Costs accumulate over the walk instead of being tested row by row. With 300 in stock and rows
  // costing 100, 150 and 200, the totals are 100, 250 and 450, so the count is 2.
  host_.walkRows([&](const std::vector<DropVo>& rowCost) {
    total.insert(total.end(), rowCost.begin(), rowCost.end());
    total = DropVo::CombineDropVos(total);
    if (!ResourceType::GetResourceEnough(total, false, 1)) return false;
    ++count;
    return true;
  });
  return count;
}

void HoldToUpgrade::LevelUpMax() {
  VEYRUN_HOTFIX(&HoldToUpgrade::LevelUpMax, this);
  // This reply neither opens result screens nor re-arms; the next press listens again.
  Listen(false);
  const int32_t count = CountMaxSteps();
  if (count == 0) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel("当前不可强化");
    return;
  }
  if (host_.send) host_.send(count);
  PlaySound();
}

void HoldToUpgrade::Watch(const Engine::GameObject* button) {
  VEYRUN_HOTFIX(&HoldToUpgrade::Watch, this, button);
  if (!pressing_) return;
  // A null button counts as unusable; a button without a collider is judged by its active state
  // alone.
  bool usable = button && button->activeInHierarchy();
  if (usable)
    if (const Engine::Collider* collider = button->GetComponent<Engine::Collider>()) usable = collider->enabled;
  if (!usable) BtnPress(false);
}

void HoldToUpgrade::Stop() {
  VEYRUN_HOTFIX(&HoldToUpgrade::Stop, this);
  pressing_ = false;
  CancelDelayed();
  Listen(false);
}

}  // namespace Veyrun
