/*
 * Keeps the battle's main-skill cells locked while guide 1 is unfinished and plays an unlock for
 * two of them as the guide advances. Start finds the cells, hooks the end of the flight,
 * subscribes and runs Init, which either removes the component or opens the cells to the guide's
 * clicks. After that a guide event leads to PlayUnlock, the end of the position tween to OnFlyEnd,
 * and a timed TimeLine call to OnUnlockEnd, which changes the cell's state. The cell in progress
 * is held in unlocking_ between those steps. OnDestroy undoes the subscription, the allow-list
 * entries and the pending call.
 */
#include "ui/battle/guide/BattleSkillGuide.h"

#include <algorithm>
#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/fighter/BattleSkillVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/SkillDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/controls/BattleNorComponent.h"
#include "ui/battle/controls/SkillCell.h"

namespace Veyrun {
namespace {

using G = BattleSkillGuide;
constexpr EventSubscription<G> kSubscriptions[] = {
    {GameEventTypeDefine::GuideEventCommon, &G::OnGuideEvent},
};
constexpr int32_t kSoundChannel = 1;

// Builds the same target and method for adding and for removing, so OnDestroy can cancel what
// OnFlyEnd scheduled.
TimeLineCall UnlockEnd(G* guide) { return TimeLineCall::Make(guide, &G::OnUnlockEnd); }

// How long the unlocked icon stays: the delay of guide 1's current step.
float StepStay(int32_t step) {
  // The first row with the step wins; a missing table or an unknown step gives a stay of 0.
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticGuideStepPool) return 0;
  for (const StaticGuideStepVo* row : tables->staticGuideStepPool->GetStaticDataVo(G::kGuideId))
    if (row && row->step == step) return row->delayParam;
  return 0;
}

void Show(const Engine::Ref<Engine::GameObject>& obj, bool shown) {
  if (Engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

}  // namespace

bool BattleSkillGuide::InSkillGuide = false;

Prefab::Node BattleSkillGuide::Describe() {
  VEYRUN_HOTFIX(&BattleSkillGuide::Describe);
  using namespace Prefab;
  // Both tweens sit on the tp node and start paused, so nothing moves until PlayUnlock plays them.
  // The icon is a child of that node and therefore flies and shrinks with it.
  return Node("BattleSkillGuide")
      .Add(Script<BattleSkillGuide>())
      .Children({
          Node("objGuide")
              .Bind(&G::objGuide)
              .Children({
                  Node("txtType").At(0, 200).Add(Label(), &G::txtType),
                  Node("tp")
                      .Add(TweenPosition().Duration(0.6f).Paused(), &G::tp)
                      .Add(TweenScale({2, 2, 2}, {1, 1, 1}).Duration(0.6f).Paused(), &G::ts)
                      .Children({Node("imgIcon").Add(Texture().Size(100, 100), &G::imgIcon)}),
              }),
      });
}

void BattleSkillGuide::Start() {
  VEYRUN_HOTFIX(&BattleSkillGuide::Start, this);
  // Cells given beforehand are kept. Otherwise the walk up the parents ends at the first
  // BattlePanel; if none has a control bar, the list stays empty and PlayUnlock only logs.
  if (cells.empty()) {
    for (Engine::Transform* t = transform()->parent(); t; t = t->parent())
      if (BattlePanel* screen = t->gameObject()->GetComponent<BattlePanel>()) {
        if (BattleNorComponent* bar = screen->tongyongZuJian.Get()) cells = bar->cells1;
        break;
      }
  }
  if (Ui::TweenPosition* fly = tp.Get()) {
    Engine::Ref<G> self(this);
    fly->onFinished.push_back([self] {
      if (G* guide = self.Get()) guide->OnFlyEnd();
    });
  }
  // Comes before Init, because Init drops the subscription again when the guide is already
  // finished.
  Subscribe(true);
  Init();
}

void BattleSkillGuide::OnDestroy() {
  VEYRUN_HOTFIX(&BattleSkillGuide::OnDestroy, this);
  // The flag is static and outlives this component, so it must not stay set for the next one.
  InSkillGuide = false;
  Subscribe(false);
  AllowCells(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(UnlockEnd(this));
  assetHandles.NewShow();
}

void BattleSkillGuide::Subscribe(bool on) {
  VEYRUN_HOTFIX(&BattleSkillGuide::Subscribe, this, on);
  // A repeated request does nothing: once Init has unsubscribed on a finished guide, the call from
  // OnDestroy returns here.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void BattleSkillGuide::AllowCells(bool on) {
  VEYRUN_HOTFIX(&BattleSkillGuide::AllowCells, this, on);
  // Keeps adding and removing paired. On a finished guide nothing was added, so OnDestroy's call
  // must not take out an entry that belongs to another step.
  if (on == allowed_) return;
  allowed_ = on;
  auto& allowed = Ui::EventListener::guideBtns;
  for (const Engine::Ref<SkillCell>& cell : cells) {
    SkillCell* c = cell.Get();
    if (!c) continue;
    Engine::GameObject* go = c->gameObject();
    if (on) {
      allowed.emplace_back(go);
    } else {
      // Only our own entry goes: another step may have allow-listed the same cell.
      const auto it = std::find_if(allowed.begin(), allowed.end(), [go](const auto& ref) { return ref.Get() == go; });
      if (it != allowed.end()) allowed.erase(it);
    }
  }
}

void BattleSkillGuide::Init() {
  VEYRUN_HOTFIX(&BattleSkillGuide::Init, this);
  InSkillGuide = false;
  Show(objGuide, false);
  const OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  // Finished means that the guide's id is listed in openBtns. Without the model the guide counts
  // as unfinished and the cells are locked.
  const bool finished =
      open && std::find(open->openBtns.begin(), open->openBtns.end(), kGuideId) != open->openBtns.end();
  for (const Engine::Ref<SkillCell>& cell : cells)
    if (SkillCell* c = cell.Get()) c->SetGuideState(finished ? kUnlocked : kLocked);
  if (finished) {
    // Done at once, so that no guide event starts an unlock on a component that is on its way out.
    Subscribe(false);
    Engine::Object::Destroy(this);
    return;
  }
  AllowCells(true);
}

void BattleSkillGuide::OnGuideEvent(const Payload& obj) {
  VEYRUN_HOTFIX(&BattleSkillGuide::OnGuideEvent, this, obj);
  (void)obj;
  // The payload is not read: the event only prompts a look at the current step, which the guide
  // seam supplies.
  const GuideCommonManagerBase::StepState now = GuideSeam::Get().NowGuideStep();
  if (now.guideOpenId != kGuideId) return;
  if (now.nowStep == kUnlockStep0) PlayUnlock(0);
  if (now.nowStep == kUnlockStep1) PlayUnlock(1);
}

void BattleSkillGuide::PlayUnlock(int32_t index) {
  VEYRUN_HOTFIX(&BattleSkillGuide::PlayUnlock, this, index);
  // An index out of range and a cell that has gone both give null; with three cells, index 3 ends
  // in the log below.
  SkillCell* cell = index >= 0 && static_cast<size_t>(index) < cells.size() ? cells[index].Get() : nullptr;
  Ui::TweenPosition* fly = tp.Get();
  if (!cell || !fly) {
    Engine::Debug::LogError("BattleSkillGuide: no main-skill cell " + std::to_string(index) + " to unlock");
    return;
  }
  InSkillGuide = true;
  // Must be set before the tween plays, since OnFlyEnd reads it to learn which cell the icon has
  // reached.
  unlocking_ = Engine::Ref<SkillCell>(cell);
  Show(objGuide, true);
  Engine::Transform* icon = fly->transform();
  // As a child of the cell the icon flies in the cell's local space, where zero is the cell's own
  // place.
  icon->SetParent(cell->transform());
  icon->SetLocalPosition(Engine::Vector3::zero());
  // OnFlyEnd hides this node, so the second unlock has to show it again.
  icon->gameObject()->SetActive(true);
  if (ActivePool* pool = ActivePool::instance)
    pool->GetResAsync(kOpenFx1, icon, Engine::Vector3::zero(), Engine::Vector3::one(), {}, nullptr, false);
  if (!cell->imgIconUrl.empty()) assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(cell->imgIconUrl), imgIcon);
  const StaticSkillVo* row = cell->vo ? cell->vo->staticSkillVo.get() : nullptr;
  if (Ui::Label* type = txtType.Get()) type->text = row ? SkillDefine::GetSkillTypeName(row->effectType) : "";
  // From the screen's centre (the world origin in the cell's space) onto the cell.
  fly->from = cell->transform()->InverseTransformPoint(Engine::Vector3::zero());
  fly->to = Engine::Vector3::zero();
  // The second unlock reuses a tween that already stands at its end; the rewind gives it the whole
  // way to play again.
  fly->ResetToBeginning();
  fly->PlayForward();
  if (Ui::TweenScale* scale = ts.Get()) {
    scale->ResetToBeginning();
    scale->PlayForward();
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, kSoundChannel);
}

void BattleSkillGuide::OnFlyEnd() {
  VEYRUN_HOTFIX(&BattleSkillGuide::OnFlyEnd, this);
  SkillCell* cell = unlocking_.Get();
  // The icon is hidden even when the cell has gone in the meantime; in that case no OnUnlockEnd is
  // scheduled.
  if (Ui::TweenPosition* fly = tp.Get()) fly->gameObject()->SetActive(false);
  if (!cell) return;
  if (ActivePool* pool = ActivePool::instance)
    pool->GetResAsync(kOpenFx2, cell->transform(), Engine::Vector3::zero(), Engine::Vector3::one(), {}, nullptr,
                      false);
  // The raise is relative, which keeps the order among these widgets: depths 3 and 5 become 13 and
  // 15.
  if (Engine::GameObject* look = cell->objUnLock.Get())
    for (Ui::Widget* widget : look->GetComponentsInChildren<Ui::Widget>(true)) widget->depth += kDepthRaise;
  if (Ui::Texture* own = cell->imgIcon.Get())
    if (Ui::Texture* icon = imgIcon.Get()) icon->depth = own->depth;
  // The step is read at landing, so the stay comes from the step that is current now, not the one
  // at take-off.
  const GuideCommonManagerBase::StepState now = GuideSeam::Get().NowGuideStep();
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(UnlockEnd(this), StepStay(now.nowStep), Payload::Of(unlocking_), gameObject());
}

void BattleSkillGuide::OnUnlockEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&BattleSkillGuide::OnUnlockEnd, this, obj);
  // A payload of another type or a cell that has gone changes no state, but the cover is hidden
  // all the same.
  if (const auto* cell = obj.As<Engine::Ref<SkillCell>>())
    if (SkillCell* c = cell->Get()) c->SetGuideState(kUnlocked);
  Show(objGuide, false);
}

}  // namespace Veyrun
