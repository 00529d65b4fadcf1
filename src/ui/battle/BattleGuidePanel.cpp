/*
 * Plays the tutorial script of a battle. Create copies a guide's rows into voList, and PreLoad
 * does the same and then loads the cut-scenes they name. The first fixed step that finds a
 * battleControl turns the rows into immediate events or trigger objects; that happens once, so
 * voList must be filled before it. Each step polls the triggers, and a fired one hands its row to
 * CheckEvent, which plays a cut-scene, pauses the battle, ends the script or moves the guide on.
 * Rows that wait for the result are run by OnBattleEnd instead, and OnGuideEvent resumes a paused
 * battle once the guide has moved on.
 */
#include "ui/battle/BattleGuidePanel.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/guide/BattleGuideTriggers.h"
#include "ui/battle/guide/BattleTalkBubble.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun {
namespace {

using P = BattleGuidePanel;
// Subscribe uses this one list for both adding and removing, so an event added here is also taken
// off again.
constexpr EventSubscription<P> kSubscriptions[] = {
    {GameEventTypeDefine::BattleEnd, &P::OnBattleEnd},
    {GameEventTypeDefine::GuideEventCommon, &P::OnGuideEvent},
};

// Adding and removing the listener both go through here, so the two calls name the same panel and
// method.
FrameAction FixedStep(P* panel) { return FrameAction::Make(panel, &P::OnFixUpdate); }

// Updates every trigger of the list once, in order, and drops those that fired. A list emptied
// by a trigger's own event (the panel going at once) stays empty.
template <class T>
void UpdateList(std::vector<std::unique_ptr<T>>& list) {
  // Counts the triggers kept so far and doubles as the next free slot. With A, B and C where B
  // fires, A stays in slot 0, C moves from slot 2 to slot 1, and the list is cut to 2.
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->Update()) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  // If A is kept and B's event empties the list, kept is 1 but the size is 0. Without the minimum,
  // resize would add a null entry that the next step would call Update on.
  list.resize(std::min(kept, list.size()));
}

}  // namespace

// Destroying the unique_ptr lists needs the complete trigger types, which this source file
// includes.
BattleGuidePanel::BattleGuidePanel() = default;
BattleGuidePanel::~BattleGuidePanel() = default;

Prefab::Node BattleGuidePanel::Describe() {
  VEYRUN_HOTFIX(&BattleGuidePanel::Describe);
  using namespace Prefab;
  return Node("BattleGuidePanel")
      .Add(Panel(0))
      .Add(Script<BattleGuidePanel>([](BattleGuidePanel& panel) {
        panel.panelIdString = "BattleGuidePanel";
        panel.intPanelId = PANEL_ID::BattleGuidePanel;
        panel.useDestroyTween = false;
      }))
      // Typed as authored, so that no exploration request is answered before the screen starts.
      .Children({Node("talkBubbleComponent")
                     .Add(Script<TalkBubbleComponent>(
                              [](TalkBubbleComponent& bubbles) { bubbles.bubbleType = TalkBubbleType::Battle; }),
                          &BattleGuidePanel::talkBubbleComponent),
                 // The fighters' bubbles of the guide's cut-scenes.
                 Node("battleTalkBubbleComponent")
                     .Add(Script<BattleTalkBubbleComponent>())
                     .BindAt("tsBubble", &BattleTalkBubbleComponent::tsBubble)
                     .Children({Node("tsBubble")})});
}

void BattleGuidePanel::Start() {
  VEYRUN_HOTFIX(&BattleGuidePanel::Start, this);
  BasePanel::Start();
  if (TalkBubbleComponent* bubbles = talkBubbleComponent.Get()) {
    bubbles->InitCamera(Scenes::BattleScene);
    bubbles->bubbleType = TalkBubbleType::Battle;
  }
  // Without this listener neither the immediate rows nor the polled triggers ever run, because
  // both start from OnFixUpdate.
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) fixed->AddListener(gameObject(), FixedStep(this));
  Subscribe(true);
}

void BattleGuidePanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattleGuidePanel::OnDestroy, this);
  // The fixed step is taken off before the trigger lists are cleared, so no later step works on a
  // panel that is going away.
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FixedStep(this));
  Subscribe(false);
  battleGuideNuQiTriggers.clear();
  battleGuideDeadTriggers.clear();
  battleGuideMainSkillTriggers.clear();
  battleGuideSkillTriggers.clear();
  battleGuideTimeTriggers.clear();
  BasePanel::OnDestroy();
}

void BattleGuidePanel::Subscribe(bool on) {
  VEYRUN_HOTFIX(&BattleGuidePanel::Subscribe, this, on);
  // Makes repeated calls harmless: after an end event has unsubscribed, the call from OnDestroy
  // returns here.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void BattleGuidePanel::Create(int32_t id) {
  VEYRUN_HOTFIX(&BattleGuidePanel::Create, this, id);
  // Cleared before the table is checked, so a missing table leaves an empty script rather than the
  // previous guide's rows.
  voList.clear();
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticBattleGuidePool) return;
  // Rows are copied by value, so the script does not depend on the table's pointers afterwards.
  for (const StaticBattleGuideVo* row : tables->staticBattleGuidePool->GetStaticDataVo(id))
    if (row) voList.push_back(*row);
}

// Gives null for a usable row, otherwise a phrase that completes the log message in
// CheckStartEvent.
const char* BattleGuidePanel::RowFault(const StaticBattleGuideVo& row) {
  VEYRUN_HOTFIX(&BattleGuidePanel::RowFault, row);
  const int32_t needed = BattleGuideTrigger::ParamsNeeded(row.triggerType);
  // A negative count marks an unknown type. It has to be caught before the cast below, which would
  // turn it into a huge size.
  if (needed < 0) return "an unknown trigger type";
  if (row.triggerParam.size() < static_cast<size_t>(needed)) return "too few trigger parameters for its type";
  // Relies on the event numbers running without gaps from kEventTimeline to kEventNext; an event
  // added outside that range would be rejected here.
  if (row.eventType < kEventTimeline || row.eventType > kEventNext) return "an unknown event type";
  return nullptr;
}

void BattleGuidePanel::OnFixUpdate() {
  VEYRUN_HOTFIX(&BattleGuidePanel::OnFixUpdate, this);
  // The script waits, with init still false, until a battle has been assigned.
  if (!battleControl.Get()) return;
  if (!init) {
    // Set before the start events run, so the rows are never turned into triggers a second time.
    init = true;
    CheckStartEvent();
  }
  // Triggers created just above are already polled in this same step. When several fire together,
  // the order of these calls decides whose event comes first.
  UpdateList(battleGuideNuQiTriggers);
  UpdateList(battleGuideDeadTriggers);
  UpdateList(battleGuideMainSkillTriggers);
  UpdateList(battleGuideSkillTriggers);
  UpdateList(battleGuideTimeTriggers);
}

void BattleGuidePanel::CheckStartEvent() {
  VEYRUN_HOTFIX(&BattleGuidePanel::CheckStartEvent, this);
  BattleControl* control = battleControl.Get();
  // Triggers keep the callback, so it holds a reference that can be tested rather than a bare
  // this; once the panel is gone, firing does nothing.
  Engine::Ref<BattleGuidePanel> self(this);
  const BattleGuideTrigger::Callback fire = [self](const StaticBattleGuideVo& row) {
    if (BattleGuidePanel* panel = self.Get()) panel->CheckEvent(row);
  };
  // The rows are copied first: a type-1 event may end the script while the walk runs.
  const std::vector<StaticBattleGuideVo> rows = voList;
  for (const StaticBattleGuideVo& row : rows) {
    // One bad row is logged and passed over, and the rest of the script still runs.
    if (const char* fault = RowFault(row)) {
      Engine::Debug::LogError("BattleGuidePanel: battle guide " + std::to_string(row.id) + " has a row of trigger " +
                              std::to_string(row.triggerType) + " and event " + std::to_string(row.eventType) +
                              " with " + fault + "; skipped");
      continue;
    }
    // With rows of types 1, 3 and 4, the first acts at once, the second becomes an entry in the
    // dead-trigger list, and the third is left for OnBattleEnd.
    switch (row.triggerType) {
      case 1: CheckEvent(row); break;
      case 2: battleGuideNuQiTriggers.push_back(std::make_unique<BattleGuideNuQiTrigger>(row, fire, control)); break;
      case 3: battleGuideDeadTriggers.push_back(std::make_unique<BattleGuideDeadTrigger>(row, fire, control)); break;
      case 5:
        battleGuideMainSkillTriggers.push_back(std::make_unique<BattleGuideMainSkillTrigger>(row, fire, control));
        break;
      case 6: battleGuideSkillTriggers.push_back(std::make_unique<BattleGuideSkillTrigger>(row, fire, control)); break;
      case 7: battleGuideTimeTriggers.push_back(std::make_unique<BattleGuideTimeTrigger>(row, fire, control)); break;
      default: break;  // 4 waits for the battle's end
    }
  }
}

void BattleGuidePanel::CheckEvent(const StaticBattleGuideVo& row) {
  VEYRUN_HOTFIX(&BattleGuidePanel::CheckEvent, this, row);
  GuideCommonManagerBase& guide = GuideSeam::Get();
  switch (row.eventType) {
    case kEventTimeline: PlayTimeLine(row); break;
    case kEventPause: {
      // The guide moves on before its position is read, so the stored step is the one the player
      // must now complete. Storing the old step would make the new one look like progress and
      // resume the battle too early.
      guide.GoNextGuide();
      if (BattleControl* control = battleControl.Get()) control->MakeBattlePause();
      const GuideCommonManagerBase::StepState now = guide.NowGuideStep();
      // A negative guideOpenId means no guide is open, and the position stored by an earlier pause
      // is then kept.
      if (now.guideOpenId >= 0) {
        nowPauseGuide = now.guideOpenId;
        nowPauseIndex = now.nowStep;
      }
      break;
    }
    case kEventEnd: {
      UIManager* ui = UIManager::Instance();
      // Goes through the manager only when the manager's panel for this id is this very object;
      // otherwise a different panel under the same id would be closed.
      if (ui && ui->GetPanelByIntId(PANEL_ID::BattleGuidePanel) == gameObject())
        ui->Destroy(PANEL_ID::BattleGuidePanel);
      else
        Engine::Object::Destroy(gameObject());
      // Nothing fires after the end, even before the panel is gone.
      Subscribe(false);
      if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
        fixed->RemoveListener(gameObject(), FixedStep(this));
      // Called after unsubscribing, so a guide event raised by this move no longer reaches
      // OnGuideEvent on this panel.
      guide.GoNextGuide();
      break;
    }
    case kEventNext: guide.GoNextGuide(); break;
    default:
      // The rows passed from CheckStartEvent, the triggers and OnBattleEnd have been through
      // RowFault, so this branch covers a row handed in without that check.
      Engine::Debug::LogError("BattleGuidePanel: battle guide " + std::to_string(row.id) + " names event " +
                              std::to_string(row.eventType) + "; nothing done");
      break;
  }
}

void BattleGuidePanel::OnBattleEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&BattleGuidePanel::OnBattleEnd, this, obj);
  const auto* report = obj.As<std::shared_ptr<const BattleEndReport>>();
  // The script reacts only to a report whose jieJuType is 1; another payload type, an empty report
  // or another value leaves the remaining rows unused.
  if (!report || !*report || (*report)->jieJuType != 1) return;
  // Walks a copy, since an event here can end the script just as a start event can.
  const std::vector<StaticBattleGuideVo> rows = voList;
  for (const StaticBattleGuideVo& row : rows)
    if (row.triggerType == kTriggerHoldsResult && !RowFault(row)) CheckEvent(row);
}

void BattleGuidePanel::OnGuideEvent(const Payload& obj) {
  VEYRUN_HOTFIX(&BattleGuidePanel::OnGuideEvent, this, obj);
  (void)obj;
  // The payload is ignored and the guide is asked for its current position instead.
  const GuideCommonManagerBase::StepState now = GuideSeam::Get().NowGuideStep();
  if (now.guideOpenId < 0) return;
  // After a pause stored at guide 5, step 3, an event at step 3 or lower of that guide changes
  // nothing. Step 4 of guide 5 resumes the battle, and so does guide 6 at step 0, because either
  // number going past its stored value is enough.
  if (now.guideOpenId <= nowPauseGuide && now.nowStep <= nowPauseIndex) return;
  if (BattleControl* control = battleControl.Get()) control->MakeBattleResume();
}

// onFinish also runs when there is nothing to load, when no asset manager exists and when single
// cut-scenes are missing, so a caller waiting on it is not held up by those cases.
void BattleGuidePanel::PreLoad(int32_t id, std::function<void()> onFinish) {
  VEYRUN_HOTFIX(&BattleGuidePanel::PreLoad, this, id, onFinish);
  Create(id);
  std::vector<std::string> paths;
  std::set<std::string> seen;
  for (const StaticBattleGuideVo& row : voList) {
    if (row.timeLinePath.empty()) continue;
    std::string path = kTimelineFolder + row.timeLinePath;
    // Two rows that share a cut-scene request it once, and paths keeps the order in which they
    // were first named.
    if (seen.insert(path).second) paths.push_back(std::move(path));
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (paths.empty() || !assets) {
    if (!paths.empty())
      Engine::Debug::LogError("BattleGuidePanel.PreLoad: no asset manager; guide " + std::to_string(id) +
                              " starts without its cut-scenes");
    if (onFinish) onFinish();
    return;
  }
  // The load may finish after the panel is gone, so the callback tests this reference before it
  // stores handles.
  Engine::Ref<BattleGuidePanel> self(this);
  assets->LoadAsync(
      paths, Assets::AssetKind::Prefab,
      [self, id, onFinish](const YooAssetManager::AssetMap& loaded, const std::vector<Assets::AssetHandlePtr>& handles) {
        for (const auto& [path, asset] : loaded)
          if (!asset)
            Engine::Debug::LogError("BattleGuidePanel.PreLoad: guide " + std::to_string(id) + " names \"" + path +
                                    "\", which the manifest lacks; skipped");
        BattleGuidePanel* panel = self.Get();
        for (const Assets::AssetHandlePtr& handle : handles) {
          if (!handle) continue;
          // A panel gone before the load ends keeps nothing, nor does a name that loaded nothing.
          if (panel && handle->IsValid())
            panel->assetHandles.push_back(handle);
          else
            handle->Release();
        }
        if (onFinish) onFinish();
      });
}

void BattleGuidePanel::PlayTimeLine(const StaticBattleGuideVo& staticBattleGuideVo) {
  VEYRUN_HOTFIX(&BattleGuidePanel::PlayTimeLine, this, staticBattleGuideVo);
  // Built exactly as in PreLoad, so both ask for the asset under the same name.
  const std::string path = kTimelineFolder + staticBattleGuideVo.timeLinePath;
  BattleControl* control = battleControl.Get();
  // A panel that was given no battle falls back to the one the effects centre holds.
  if (!control && BattleFxCenter::instance) control = BattleFxCenter::instance->battleControl.Get();
  if (!control) {
    Engine::Debug::LogError("BattleGuidePanel: no running battle for \"" + path + "\"");
    return;
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  const Assets::Asset* asset = assets ? assets->Load(path, Assets::AssetKind::Prefab) : nullptr;
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  Engine::GameObject* copy = prefab ? prefab->Instantiate(control->transform()) : nullptr;
  if (!copy) {
    Engine::Debug::LogError("BattleGuidePanel: the cut-scene \"" + path + "\" is not loaded");
    return;
  }
  // The copy hangs under the battle's transform, so zero position and unit scale are relative to
  // the battle, whatever the prefab had saved.
  copy->transform()->SetLocalPosition(Engine::Vector3::zero());
  copy->transform()->SetLocalScale(Engine::Vector3::one());
  BattleTimelineAnim* anim = copy->GetComponent<BattleTimelineAnim>();
  if (!anim) {
    Engine::Debug::LogError("BattleGuidePanel: \"" + path + "\" has no cut-scene player");
    // Without a player nothing would drive this copy, so it is removed instead of being left in
    // the battle.
    Engine::Object::Destroy(copy);
    return;
  }
  anim->Create(control, staticBattleGuideVo, nullptr);
  // A cut-scene started by the battle's end sets delayEndTime to its own length in seconds, so one
  // of 3.5 seconds gives 3.5. Cut-scenes from other triggers leave that value alone.
  if (staticBattleGuideVo.triggerType == kTriggerHoldsResult)
    if (Engine::PlayableDirector* director = anim->director.Get())
      control->delayEndTime = static_cast<float>(director->duration);
}

}  // namespace Veyrun
