/*
 * Draws the assist slots of the weekly arena together with the filled count, the power gained and
 * the battles left until the next threshold. Start draws once and then listens for the arena
 * reply, which leads through ShowView back to ShowCell. ShowCell reads everything from the models
 * and tables on each run, so no figures are carried over between redraws. The button only opens
 * the assist panel.
 */
#include "ui/battle/formation/BuZhenXueZhanZhuZhanComponent.h"

#include <cmath>
#include <string>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

// `cells` is filled by the repeated cell node, so its order is the slot order. `objOpen` starts
// inactive and appears only when ShowCell finds a threshold still ahead.
Prefab::Node BuZhenXueZhanZhuZhanComponent::Describe() {
  VEYRUN_HOTFIX(&BuZhenXueZhanZhuZhanComponent::Describe);
  using namespace Prefab;
  using S = BuZhenXueZhanZhuZhanComponent;
  return std::move(Node("BuZhenXueZhanZhuZhanComponent")
                       .Add(Script<S>())
                       .Children({
                           Node("cell").Repeat(kSlots).Add(Script<XueZhanZhuZhanCell>(), &S::cells).Children(
                               XueZhanZhuZhanCell::Parts()),
                           Node("txtUpNum").At(0, 80).Add(Label("0/5").Size(100, 30), &S::txtUpNum),
                           Node("txtZhanLi").At(120, 80).Add(Label("+0").Size(140, 30), &S::txtZhanLi),
                           Node("objOpen").At(0, -80).Inactive().Bind(&S::objOpen).Children({
                               Node("txtOpen").Add(Label().Size(60, 30), &S::txtOpen),
                           }),
                           Node("btnZhuZhan").At(-120, 80).Add(Sprite().Size(100, 50)).Add(Button()).Bind(
                               &S::btnZhuZhan),
                       }));
}

void BuZhenXueZhanZhuZhanComponent::Start() {
  VEYRUN_HOTFIX(&BuZhenXueZhanZhuZhanComponent::Start, this);
  BindClick(btnZhuZhan.Get(), [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  ShowCell();
  EventCenter::instance().AddListener(Opcodes::RESPONSE_XUEZHAN,
                                      CallBackFunctionWithObject::Make(this, &BuZhenXueZhanZhuZhanComponent::ShowView));
  listening_ = true;
}

void BuZhenXueZhanZhuZhanComponent::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenXueZhanZhuZhanComponent::OnDestroy, this);
  // The flag is set at the end of Start, so an object destroyed before Start has no listener to
  // remove.
  if (!listening_) return;
  // The callback is built from the same object and method as in Start, so that it names the
  // listener added there.
  EventCenter::instance().RemoveListener(
      Opcodes::RESPONSE_XUEZHAN, CallBackFunctionWithObject::Make(this, &BuZhenXueZhanZhuZhanComponent::ShowView));
  listening_ = false;
}

void BuZhenXueZhanZhuZhanComponent::ShowView(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenXueZhanZhuZhanComponent::ShowView, this, payload);
  ShowCell();
}

// Fills the cells and sums the bonus in one pass, then applies that bonus to the saved formation's
// power, and last looks for the next threshold. Missing models count as no assists, no battles and
// no power.
void BuZhenXueZhanZhuZhanComponent::ShowCell() {
  VEYRUN_HOTFIX(&BuZhenXueZhanZhuZhanComponent::ShowCell, this);
  XueZhanModel* arena = ModelOf(&ModelSet::xueZhanModel);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const std::vector<int32_t> none;
  // `none` gives the reference something to bind to when there is no arena model; every slot then
  // reads as empty.
  const std::vector<int32_t>& zhuzhans = arena ? arena->zhuzhans : none;
  const int32_t total = arena ? arena->totalBattleTime : 0;
  int32_t count = 0;
  float bonus = 0;
  for (size_t s = 0; s < cells.size(); ++s) {
    XueZhanZhuZhanCell* cell = cells[s].Get();
    // Cells are handed slot numbers from 1, while the assist list is indexed from 0.
    const int32_t slot = static_cast<int32_t>(s) + 1;
    HeroVo* hero = nullptr;
    // An index of 0, or a list shorter than the cells, means an empty slot.
    if (s < zhuzhans.size() && zhuzhans[s] != 0) {
      hero = heroes ? heroes->GetHeroVoByIndex(zhuzhans[s]) : nullptr;
      // An index the hero model does not hold still occupies its slot.
      ++count;
      if (hero)
        if (const StaticXueZhanZhuZhanVo* row = XueZhanZhuZhanCell::BonusOf(*hero)) bonus += row->add;
    }
    // Empty slots are passed on too, with a null hero, so a cell whose hero has left is also
    // updated.
    if (cell) cell->Create(slot, hero, total);
  }
  if (Ui::Label* label = txtUpNum.Get()) label->text = std::to_string(count) + "/" + std::to_string(kSlots);

  int64_t base = 0;
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  if (std::shared_ptr<BuZhenVo> vo = formations ? formations->GetSavedBuZhenVo(kFormation) : nullptr)
    for (const BuZhenPosVo& pos : vo->poses)
      if (HeroVo* hero = heroes ? heroes->GetHeroVoByIndex(pos.heroIndex) : nullptr) base += hero->zhanli;
  // `bonus` is in percent. A base of 2000 with a bonus of 12.5 becomes 1.125 * 2000 = 2250, and
  // the label shows the difference, +250, with fractions cut off.
  const float raised = (bonus / 100.0f + 1.0f) * static_cast<float>(base);
  if (Ui::Label* label = txtZhanLi.Get())
    label->text = "+" + std::to_string(static_cast<int64_t>(std::trunc(raised)) - base);

  // Hidden first, so that it stays hidden when the table is missing or every threshold has been
  // reached.
  ShowObject(objOpen, false);
  const StaticDataPool* t = StaticDataPool::instance;
  if (!t || !t->staticXueZhanZhuZhanOpenPool) return;
  for (const StaticXueZhanZhuZhanOpenVo& row : t->staticXueZhanZhuZhanOpenPool->datapool) {
    // The first row above `total` wins, so the rows need to stand in ascending order. With
    // thresholds 5, 10, 15 and 7 battles fought, row 10 is taken and the label shows 3.
    if (row.battleTime <= total) continue;
    if (Ui::Label* label = txtOpen.Get()) label->text = std::to_string(row.battleTime - total);
    ShowObject(objOpen, true);
    return;
  }
}

void BuZhenXueZhanZhuZhanComponent::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BuZhenXueZhanZhuZhanComponent::BtnClick, this, button);
  if (button != btnZhuZhan.Get()) return;
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XueZhanZhuZhanPanel);
}

}  // namespace Veyrun
