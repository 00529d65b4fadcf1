/*
 * Runs one skill button from binding to cast. CreateRow gives each cell its slot's skill through
 * Create, which resets the cell; UpdateRow then feeds anger and use counts to UpdateShowView,
 * which sets nowState and the look. A press goes through OnBtnPress, which either lets the
 * CheckPress timer open the description or calls BtnClick, and that may reach Cast. BtnClick
 * trusts the nowState left by the last update, and updates do nothing until Create has bound a
 * skill.
 */
#include "ui/battle/controls/SkillCell.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleSkillVo.h"
#include "core/defines/GameDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// A skill whose row has this effect type needs showIfCouldUseRevive on the battle control as well
// as enough anger.
constexpr int32_t kReviveEffectType = 7;

}  // namespace

Prefab::Node SkillCell::Describe() {
  VEYRUN_HOTFIX(&SkillCell::Describe);
  using namespace Prefab;
  using C = SkillCell;
  // The icon starts black with objLock and objLieKai hidden, which agrees with the starting values
  // kNotReady and guideState 1.
  return Node("SkillCell")
      .Add(Widget().Size(100, 100))
      .Add(Script<SkillCell>())
      .Children({
          Node("objLock").Inactive().Bind(&C::objLock).Children({Node("lockBg").Add(Sprite().Size(100, 100))}),
          Node("objUnLock").Bind(&C::objUnLock),
          Node("imgIcon").Add(Texture().Size(90, 90).Color({0, 0, 0, 1}), &C::imgIcon),
          Node("objIfWork").Bind(&C::objIfWork).Children({Node("workFrame").Add(Sprite().Size(100, 100))}),
          Node("objLieKai").Inactive().Bind(&C::objLieKai).Children({Node("lieKai").Add(Sprite().Size(100, 100))}),
          Node("txtLeiXing").At(0, -64).Add(Label(), &C::txtLeiXing),
          Node("txtNeedNuQi").At(36, -36).Add(Label(), &C::txtNeedNuQi),
      });
}

std::string SkillCell::FirstUseFxPath(int32_t skillId) {
  VEYRUN_HOTFIX(&SkillCell::FirstUseFxPath, skillId);
  return "Effects/UIFX/" + std::to_string(skillId) + "_JN_anniu";
}

void SkillCell::Start() {
  VEYRUN_HOTFIX(&SkillCell::Start, this);
  // The handler holds a tracked reference and resolves it at each press, so a press after the cell
  // is gone does nothing.
  Ui::EventListener::Get(gameObject())->onPress = [self = Engine::Ref<SkillCell>(this)](Engine::GameObject* go,
                                                                                        bool press) {
    if (SkillCell* cell = self.Get()) cell->OnBtnPress(go, press);
  };
}

void SkillCell::OnDestroy() {
  VEYRUN_HOTFIX(&SkillCell::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->RemoveTimeEventByGameobject(gameObject());
    // OnBtnPress files the timer under the pressed object, which need not be this one, so the
    // timer is also removed by its callback.
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &SkillCell::CheckPress));
  }
  // The handles go with assetHandles.
}

void SkillCell::Create(BattleControl* batControl, std::shared_ptr<BattleSkillVo> skill, int32_t zhenYing, int32_t idx,
                       int32_t maxNq, bool ifCouldHand) {
  VEYRUN_HOTFIX(&SkillCell::Create, this, batControl, skill, zhenYing, idx, maxNq, ifCouldHand);
  battleControl = batControl;
  index = idx;
  // Kept for an empty slot too: the bars read a row's side and anger maximum from any cell.
  camp = zhenYing;
  maxNuQi = maxNq;
  ifWorking = true;
  assetHandles.NewShow();
  // The row is dereferenced without a check further down, so a skill lacking one is logged and
  // then handled like a null skill.
  if (skill && !skill->staticSkillVo) {
    Engine::Debug::LogError("SkillCell: camp " + std::to_string(zhenYing) + " slot " + std::to_string(idx) +
                            " has a skill without a main-skill row; the slot stays empty");
    skill = nullptr;
  }
  vo = std::move(skill);
  if (!vo) {
    // With ifWorking false and vo null, an empty slot ignores both updates and presses.
    ifWorking = false;
    ShowObject(objIfWork, false);
    if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
    if (Ui::Label* cost = txtNeedNuQi.Get()) cost->text.clear();
    return;
  }
  const StaticSkillVo& row = *vo->staticSkillVo;
  remBerSkiId = row.id;
  ShowObject(objIfWork, true);
  nowState = kNotReady;
  needNuQi = row.skillNuQi;
  // Zero lets the first positive count that UpdateShowView receives play the first-use effect.
  allUseNum = 0;
  ifTargetForDeadFir = row.effectType == kReviveEffectType;
  if (Ui::Label* cost = txtNeedNuQi.Get()) cost->text = std::to_string(row.skillNuQi);
  if (Ui::Label* name = txtLeiXing.Get()) name->text = row.name;
  if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(true);
  assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row.icon), imgIcon);
  imgIconUrl = row.icon;
  // Dark until an update reports enough anger. guideState is left alone by Create, so a lock set
  // earlier survives a new binding.
  SetIconColor(false);
  ifcouldShouDong = ifCouldHand;
}

void SkillCell::UpdateShowView(int32_t nuQi, int32_t cishu) {
  VEYRUN_HOTFIX(&SkillCell::UpdateShowView, this, nuQi, cishu);
  if (!ifWorking) return;
  // Must run before allUseNum is overwritten, as it looks for the step up from 0: counts 0, 1, 1
  // play the effect once, at the second update.
  if (cishu > 0 && allUseNum == 0) PlayFx(FirstUseFxPath(remBerSkiId));
  allUseNum = cishu;
  BattleControl* control = battleControl.Get();
  const BattleModel* model = control ? control->battleModel.get() : nullptr;
  const bool testBattle = model && model->battleType == BattleTypeDefine::CESHI_ZHANDOU;
  // Outside the test battle one use spends the cell, and clearing ifWorking makes later updates
  // return at the top until Create runs again. In the test battle the code goes on to the anger
  // check, so a used skill can light up again.
  if (cishu >= 1 && !testBattle) {
    ifWorking = false;
    nowState = kSpent;
    SetIconColor(false);
    ShowObject(objIfWork, false);
    ShowObject(objLieKai, true);
    return;
  }
  ShowObject(objIfWork, true);
  // Without a battle control the revive condition counts as unmet, however much anger there is.
  if (ifTargetForDeadFir && !(control && control->showIfCouldUseRevive)) {
    nowState = kNotReady;
    SetIconColor(false);
    return;
  }
  // The cost itself is enough: with a cost of 60, anger 59 leaves the cell dark and 60 makes it
  // ready.
  if (nuQi < needNuQi) {
    nowState = kNotReady;
    SetIconColor(false);
  } else {
    // The ready effect marks the change, not the state: at cost 60, anger 60 then 80 plays it
    // once, and a fall to 20 followed by 60 plays it again.
    if (nowState != kReady) {
      nowState = kReady;
      if (guideState == 1) PlayFx(kReadyFxPath);
    }
    SetIconColor(true);
  }
  // State 3 darkens the icon even when nowState is kReady; BtnClick refuses the tap by guideState,
  // not by nowState.
  if (guideState == 3) SetIconColor(false);
  ShowObject(objLieKai, false);
}

void SkillCell::SetGuideState(int32_t state) {
  VEYRUN_HOTFIX(&SkillCell::SetGuideState, this, state);
  // Other values are stored but leave both objects as they are. The icon's colour follows at the
  // next working update, not here.
  guideState = state;
  if (state == 1 || state == 3) {
    ShowObject(objUnLock, true);
    ShowObject(objLock, false);
  } else if (state == 2) {
    ShowObject(objLock, true);
    ShowObject(objUnLock, false);
  }
}

void SkillCell::OnBtnPress(Engine::GameObject* pressed, bool press) {
  VEYRUN_HOTFIX(&SkillCell::OnBtnPress, this, pressed, press);
  if (!vo) return;
  const float now = Engine::Time::time();
  TimeLine* timeLine = TimeLine::GetInstance();
  if (press) {
    startPressTime = now;
    // Starts the hold timer; a release within pressTime cancels it, otherwise CheckPress opens the
    // description.
    if (timeLine)
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &SkillCell::CheckPress), pressTime, {},
                             pressed ? static_cast<Engine::Object*>(pressed) : gameObject());
    return;
  }
  // With pressTime 1 and a press at 10.0, a release at 10.6 is a tap and one at 11.2 ends a hold
  // and closes the description. A release at exactly 11.0 still counts as a tap.
  if (now > startPressTime + pressTime) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::HeroSingleSkillInfoPanel);
    return;
  }
  BtnClick();
  if (timeLine) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &SkillCell::CheckPress));
}

void SkillCell::CheckPress(const Payload& obj) {
  VEYRUN_HOTFIX(&SkillCell::CheckPress, this, obj);
  if (!vo || (objLock && objLock->activeSelf())) return;
  std::shared_ptr<const StaticSkillVo> row = vo->staticSkillVo;
  const Engine::Vector3 at = transform()->position();
  // The callback owns the row and a copy of the position and never touches the cell, which may be
  // bound to another skill or gone once the panel is ready.
  UIManagerSeam::Get().CreateAsync(PANEL_ID::HeroSingleSkillInfoPanel, [row, at](Engine::GameObject* go) {
    auto* panel = go ? go->GetComponent<HeroSingleSkillInfoPanel>() : nullptr;
    if (!panel) return;
    panel->Create(row.get(), nullptr);
    // Height and depth follow the cell, while x is fixed at 0.
    go->transform()->SetPosition({0, at.y, at.z});
  });
}

void SkillCell::BtnClick() {
  VEYRUN_HOTFIX(&SkillCell::BtnClick, this);
  IUIManager& ui = UIManagerSeam::Get();
  // The ban on hand casting comes first, so it hides every other reason for a refusal.
  if (!ifcouldShouDong) return ui.CreateTipsPanel(kNoHandTip);
  if (guideState == 3) return ui.CreateTipsPanel(kNoNuQiTip);
  // A locked cell (state 2) ignores the tap without a tip.
  if (guideState != 1) return;
  // A skill already used skips the tutorial step below, and while it is not ready the tap gives no
  // tip.
  if (allUseNum > 0) {
    if (nowState == kReady) Cast();
    return;
  }
  if (nowState != kReady) return ui.CreateTipsPanel(kNoNuQiTip);
  GuideCommonManagerBase& guide = GuideSeam::Get();
  // During the skill tutorial the cast waits for a mask with a button, and the tutorial is told of
  // the click before the skill goes off.
  if (guide.InSkillGuide()) {
    GuideMaskPanelBase* mask = guide.GuideMaskPanel();
    if (!mask || !mask->btnObj) return;
    mask->OnGuideClick();
  }
  Cast();
}

void SkillCell::Cast() {
  VEYRUN_HOTFIX(&SkillCell::Cast, this);
  BattleControl* control = battleControl.Get();
  // Only side and slot are sent. This method sets no cell state; a use shows once UpdateShowView
  // receives the new count.
  if (BattleCenter* centre = control ? control->battleCenter.get() : nullptr) centre->ShouDongShiYongJiNeng(camp, index);
}

void SkillCell::SetIconColor(bool white) {
  VEYRUN_HOTFIX(&SkillCell::SetIconColor, this, white);
  const float c = white ? 1.0f : 0.0f;
  if (Ui::Texture* icon = imgIcon.Get()) icon->color = Engine::Color{c, c, c, 1};
}

void SkillCell::PlayFx(const std::string& path) {
  VEYRUN_HOTFIX(&SkillCell::PlayFx, this, path);
  // Effects hang under objUnLock, the object that SetGuideState switches off for a locked cell.
  Engine::GameObject* parent = objUnLock.Get();
  if (ActivePool* pool = ActivePool::instance; pool && parent)
    pool->GetResAsync(path, parent->transform(), Engine::Vector3::zero(), Engine::Vector3::one(), {}, nullptr,
                      false);
}

void SkillCell::CreateRow(const Row& cells, BattleControl* batControl, const Skills& skills, int32_t zhenYing,
                          int32_t maxNq, bool manual) {
  VEYRUN_HOTFIX(&SkillCell::CreateRow, cells, batControl, skills, zhenYing, maxNq, manual);
  // Slots keep their numbers even when a cell is gone. Three cells and two skills leave slot 2
  // empty; skills beyond the last cell are not shown.
  for (size_t i = 0; i < cells.size(); ++i) {
    SkillCell* cell = cells[i].Get();
    if (!cell) continue;
    const int32_t slot = static_cast<int32_t>(i);
    if (i < skills.size() && skills[i])
      cell->Create(batControl, skills[i], zhenYing, slot, maxNq, manual);
    else
      cell->Create(batControl, nullptr, zhenYing, slot, maxNq, true);
  }
}

void SkillCell::UpdateRow(const Row& cells, const Skills& skills, int32_t nuQi) {
  VEYRUN_HOTFIX(&SkillCell::UpdateRow, cells, skills, nuQi);
  // Bounded by the shorter list, so cells without a matching skill get no update.
  const size_t count = std::min(skills.size(), cells.size());
  for (size_t i = 0; i < count; ++i)
    if (SkillCell* cell = cells[i].Get(); cell && skills[i]) cell->UpdateShowView(nuQi, skills[i]->allUseNum);
}

}  // namespace Veyrun
