/*
 * Counts frames in windows of real time and turns each finished window into a frame rate, then
 * decides once whether the device is slow enough for the graphics prompt. A battle screen opening
 * installs CheckFrame as a frame hook; a full list of samples or a closing result screen ends it
 * through EndCheck. If the object outlives that verdict, OnPnClose queues ShowConfirm on the
 * timeline. The flags checkStart and checkEnd let sampling begin once and be judged once.
 */
#include "account/settings/RealTimeQualityTest.h"

#include <algorithm>
#include <typeinfo>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/effects/QualityConfig.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/battle/result/BattleWinPanel.h"

namespace Veyrun {

namespace {

using Self = RealTimeQualityTest;

constexpr EventSubscription<Self> kListeners[] = {
    {GameEventTypeDefine::PnOpen, &Self::OnPnOpen},
    {GameEventTypeDefine::PnClose, &Self::OnPnClose},
};

// Frame rates are measured on real time: game time is capped per frame, which would hide a
// stall.
double Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }

FrameAction FrameHook(Self* watcher) { return FrameAction::Make(watcher, &Self::CheckFrame); }

// Whether the payload is a panel of exactly one of the classes (a subclass does not count);
// anything else in the payload is no panel.
template <class... Panels>
bool IsPanelOf(const Payload& obj) {
  // typeid of a dereferenced null pointer throws std::bad_typeid, so the panel is tested before
  // the classes are compared.
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* panel = ref ? ref->Get() : nullptr;
  return panel && ((typeid(*panel) == typeid(Panels)) || ...);
}

}  // namespace

RealTimeQualityTest* RealTimeQualityTest::CheckCreate() {
  VEYRUN_HOTFIX(&RealTimeQualityTest::CheckCreate);
  if (Store::PlayerPrefs::GetInt(kPrefKey, 0) == 1) return nullptr;
  return Engine::GameObject::Create(kObjectName)->AddComponent<RealTimeQualityTest>();
}

void RealTimeQualityTest::Awake() {
  VEYRUN_HOTFIX(&RealTimeQualityTest::Awake, this);
  SubscribeAll(this, kListeners, true);
}

void RealTimeQualityTest::OnDestroy() {
  VEYRUN_HOTFIX(&RealTimeQualityTest::OnDestroy, this);
  SubscribeAll(this, kListeners, false);
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FrameHook(this));
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void RealTimeQualityTest::OnPnOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&RealTimeQualityTest::OnPnOpen, this, obj);
  if (checkStart || !IsPanelOf<BattlePanel>(obj)) return;
  // checkStart is still false on this exit, so the next battle screen tries again.
  FrameCenterManager* frames = FrameCenterManager::instance;
  if (!frames) {
    Engine::Debug::LogError("RealTimeQualityTest: no frame hooks; the battle's frame rate is not sampled");
    return;
  }
  checkStart = true;
  frames->AddListener(gameObject(), FrameHook(this));
  targetTime = Now() + checkSec;
}

void RealTimeQualityTest::CheckFrame() {
  VEYRUN_HOTFIX(&RealTimeQualityTest::CheckFrame, this);
  const double now = Now();
  if (now <= targetTime) {
    ++count;
    return;
  }
  // With checkSec 3, 87 counted frames give 29.0, a low sample, and 90 give 30.0, which is not
  // low.
  frameRates.push_back(static_cast<float>(count) / checkSec);
  // The next window starts from now, not from the old end, so a stall of 10 s gives one low sample
  // instead of a run of windows with no frames.
  targetTime = now + checkSec;
  count = 0;
  if (frameRates.size() >= static_cast<size_t>(maxListCount)) EndCheck();
}

void RealTimeQualityTest::EndCheck() {
  VEYRUN_HOTFIX(&RealTimeQualityTest::EndCheck, this);
  if (checkEnd) return;
  checkEnd = true;
  // Saved before the verdict, so a device that earns no prompt is not sampled again on a later
  // start either.
  Store::PlayerPrefs::SetInt(kPrefKey, 1);
  Store::PlayerPrefs::Save();
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FrameHook(this));
  const auto low = std::count_if(frameRates.begin(), frameRates.end(),
                                 [this](float rate) { return rate < static_cast<float>(minFrameRate); });
  const QualityConfig& config = QualityConfig::Instance();
  // Samples of 28, 29.5 and 45 give low = 2, so with a target of 60 and msaa 4 the object stays
  // for the prompt; an empty list gives 0 and ends it.
  if (low < 2 || config.targetFrameRate < 30 || config.msaa <= 1) Engine::Object::Destroy(gameObject());
}

void RealTimeQualityTest::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&RealTimeQualityTest::OnPnClose, this, obj);
  if (!IsPanelOf<BattleFailPanel, BattleWinPanel>(obj)) return;
  EndCheck();
  // EndCheck may just have destroyed the object, and then no prompt may be queued for it.
  if (gameObject()->IsDestroyPending() || !checkEnd) return;
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError("RealTimeQualityTest: no frame timeline; the graphics prompt is not shown");
    return;
  }
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &Self::ShowConfirm), kPromptDelay, {}, gameObject());
}

void RealTimeQualityTest::ShowConfirm(const Payload& obj) {
  VEYRUN_HOTFIX(&RealTimeQualityTest::ShowConfirm, this, obj);
  // Leaving without Destroy keeps the PnClose subscription, and EndCheck returns at once from then
  // on, so the next result screen queues this call again.
  if (GuideSeam::Get().HasCurrentStep()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("RealTimeQualityTest: no panel manager; the graphics prompt is not shown");
    return;
  }
  ui->CreateAsync(PANEL_ID::QualityTestCheckConfirmPanel);
  Engine::Object::Destroy(gameObject());
}

}  // namespace Veyrun
