/*
 * Shows the player's formation power, alone or beside that of an enemy or opponent. The two Create
 * overloads set the other side and switch to the paired layout, while formation events run
 * OnUpdateZhanLi, which gets its figure from Total and writes it to both of the player's labels.
 * Each such run marks the figure as stale, and LateUpdate counts once more in the same frame
 * before clearing the mark. Awake sets the default layout, so a Create call that should show the
 * enemy group has to come after it.
 */
#include "ui/battle/formation/BuZhenZhanLiComponent.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/competitive/XueZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

// Listen uses this one list for adding and removing, so an id added here is covered both ways. The
// last entry is a server reply code that travels on the same event bus.
constexpr int32_t kEvents[] = {GameEventTypeDefine::BuZhenHeroCellClick, GameEventTypeDefine::BuZhenUpdate,
                               GameEventTypeDefine::BuZhenSaveChange, GameEventTypeDefine::BuZhenYiJianUpdate,
                               Opcodes::RESPONSE_XUEZHAN};

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

Prefab::Node BuZhenZhanLiComponent::Describe() {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::Describe);
  using namespace Prefab;
  using Z = BuZhenZhanLiComponent;
  return Node("BuZhenZhanLiComponent")
      .Add(Script<Z>())
      .Children({
          Node("groupZhanLiMe").Bind(&Z::groupZhanLiMe).Children({
              Node("txtZhanLiMe1").Add(Label("0").Size(160, 30), &Z::txtZhanLiMe1),
          }),
          Node("groupZhanLiEnemy").Inactive().Bind(&Z::groupZhanLiEnemy).Children({
              Node("txtZhanLiMe2").At(-120, 0).Add(Label("0").Size(160, 30), &Z::txtZhanLiMe2),
              Node("txtZhanLiEnemy").At(120, 0).Add(Label("0").Size(160, 30), &Z::txtZhanLiEnemy),
          }),
          Node("btnZhanLi").At(-200, 0).Add(Sprite().Size(60, 40)).Add(Button()).Bind(&Z::btnZhanLi),
          Node("groupZhanLiTip").At(0, -80).Inactive().Bind(&Z::groupZhanLiTip).Children({
              Node("txtZhanLiTip").Add(Label("助战伙伴按品质和星级提升上阵战力").Size(400, 60)),
              Node("btnCloseZhanLiTip").At(220, 0).Add(Sprite().Size(40, 40)).Add(Button()).Bind(
                  &Z::btnCloseZhanLiTip),
          }),
      });
}

// Starts in the layout without an enemy, which remains if no Create call brings an enemy row or an
// opponent.
void BuZhenZhanLiComponent::Awake() {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::Awake, this);
  ShowEnemyGroup(false);
  ShowObject(groupZhanLiTip, false);
}

void BuZhenZhanLiComponent::Start() {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::Start, this);
  for (Engine::GameObject* button : {btnZhanLi.Get(), btnCloseZhanLiTip.Get()})
    if (button) BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  Listen(true);
  // Counts once right away, since the formation may have been loaded before the listeners were
  // added.
  OnUpdateZhanLi(Payload());
}

void BuZhenZhanLiComponent::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::OnDestroy, this);
  Listen(false);
}

void BuZhenZhanLiComponent::Listen(bool on) {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::Listen, this, on);
  EventCenter& bus = EventCenter::instance();
  for (int32_t id : kEvents) {
    // Built anew for each id from the same object and method, so that the removing call names the
    // callback the adding call registered.
    auto callback = CallBackFunctionWithObject::Make(this, &BuZhenZhanLiComponent::OnUpdateZhanLi);
    if (on)
      bus.AddListener(id, callback);
    else
      bus.RemoveListener(id, callback);
  }
}

// Exactly one of the two groups is meant to show. Each has its own label for the player's power,
// which is why OnUpdateZhanLi writes the same text twice.
void BuZhenZhanLiComponent::ShowEnemyGroup(bool shown) {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::ShowEnemyGroup, this, shown);
  ShowObject(groupZhanLiEnemy, shown);
  ShowObject(groupZhanLiMe, !shown);
}

// Keeps the battle type and hero list for later counts and drops any earlier opponent. A null row
// leaves the layout as it was. The player's total is not recounted here; the new type and list
// apply from the next OnUpdateZhanLi.
void BuZhenZhanLiComponent::Create(int32_t type, std::shared_ptr<const StaticBattleEnemyVo> enemyRow,
                                   const std::vector<std::shared_ptr<HeroVo>>& heroes) {
  // Create is overloaded, so the cast is needed to pick which signature's address is meant.
  VEYRUN_HOTFIX_AS(static_cast<void (BuZhenZhanLiComponent::*)(int32_t, std::shared_ptr<const StaticBattleEnemyVo>,
                                                               const std::vector<std::shared_ptr<HeroVo>>&)>(
                       &BuZhenZhanLiComponent::Create),
                   "BuZhenZhanLiComponent.Create", this, type, enemyRow, heroes);
  battleType = type;
  heroList = heroes;
  enemy = std::move(enemyRow);
  opponent.reset();
  if (enemy) {
    SetText(txtZhanLiEnemy, AITool::ZipNumber(enemy->zhanli));
    ShowEnemyGroup(true);
  }
}

// Replaces the enemy row with a player opponent; battle type and hero list keep their values from
// the other overload.
void BuZhenZhanLiComponent::Create(std::shared_ptr<PVPRoleVo> role) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (BuZhenZhanLiComponent::*)(std::shared_ptr<PVPRoleVo>)>(&BuZhenZhanLiComponent::Create),
      "BuZhenZhanLiComponent.Create", this, role);
  opponent = std::move(role);
  enemy.reset();
  if (opponent) {
    SetText(txtZhanLiEnemy, AITool::ZipNumber(opponent->zhanli));
    ShowEnemyGroup(true);
  }
}

// Returns percent, not a factor: assists whose rows add 3 and 4.5 give 7.5. A missing model or
// table gives 0, which leaves the power unraised in Total.
float BuZhenZhanLiComponent::ZhuZhanBonus() {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::ZhuZhanBonus);
  XueZhanModel* xueZhan = ModelOf(&ModelSet::xueZhanModel);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!xueZhan || !heroes || !tables || !tables->staticXueZhanZhuZhanPool || !tables->staticHeroShengXingPool)
    return 0;
  float bonus = 0;
  for (int32_t index : xueZhan->zhuzhans) {
    if (index <= 0) continue;
    // An assist index without a hero, or a hero without its rows, adds nothing.
    const HeroVo* hero = heroes->GetHeroVoByIndex(index);
    const StaticHeroVo* row = hero ? hero->staticHeroVo() : nullptr;
    // The bonus row is keyed by the hero's colour and a level, and that level comes from the star
    // table's row for `xing`, not from `xing` itself.
    const StaticHeroShengXingVo* star = hero ? tables->staticHeroShengXingPool->GetStaticDataVo(hero->xing) : nullptr;
    if (!row || !star) continue;
    if (const StaticXueZhanZhuZhanVo* add = tables->staticXueZhanZhuZhanPool->GetStaticDataVo(row->color, star->lLevel))
      bonus += add->add;
  }
  return bonus;
}

// Sums the placed heroes, raises the sum in the weekly arena, then adds the allies. For example,
// heroes worth 10000 with a 25 percent bonus and allies worth 3000 give 12500 + 3000 = 15500.
int64_t BuZhenZhanLiComponent::Total(const BuZhenVo& vo, int32_t type,
                                     const std::vector<std::shared_ptr<HeroVo>>& listed) {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::Total, vo, type, listed);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  int64_t sum = 0;
  for (const BuZhenPosVo& pos : vo.poses) {
    const HeroVo* hero = nullptr;
    // A list that is not empty is the sole source: a placed hero missing from it adds nothing and
    // is not looked up in the hero model.
    if (!listed.empty()) {
      for (const std::shared_ptr<HeroVo>& h : listed)
        if (h && h->index == pos.heroIndex) {
          hero = h.get();
          break;
        }
    } else if (heroes) {
      hero = heroes->GetHeroVoByIndex(pos.heroIndex);
    }
    if (hero) sum += hero->zhanli;
  }
  // The product is cut to a whole number. This step comes before the allies are added, so the
  // bonus does not raise their power.
  if (type == kWeeklyArena)
    sum = static_cast<int64_t>((ZhuZhanBonus() / 100.0f + 1.0f) * static_cast<float>(sum));
  if (BuZhenModel* model = ModelOf(&ModelSet::buZhenModel))
    if (model->allyVo) sum += model->allyVo->zhanli;
  return sum;
}

// Serves as event handler and as a direct call from Start and LateUpdate; the payload is not read,
// so an empty one will do.
void BuZhenZhanLiComponent::OnUpdateZhanLi(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::OnUpdateZhanLi, this, obj);
  BuZhenModel* model = ModelOf(&ModelSet::buZhenModel);
  // The screen's own handler of the same event may change the formation after this one ran;
  // LateUpdate reads the total again once every handler of the frame has run.
  stale = true;
  // Remembered so that LateUpdate can tell by address when another formation is being edited;
  // there it is only compared, not read through.
  counted = model ? model->nowTempBuZhenVo.get() : nullptr;
  // Without an edited formation the total is 0.
  total = counted ? Total(*counted, battleType, heroList) : 0;
  const std::string shown = AITool::ZipNumber(total);
  SetText(txtZhanLiMe1, shown);
  SetText(txtZhanLiMe2, shown);
}

void BuZhenZhanLiComponent::LateUpdate() {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::LateUpdate, this);
  // Also when the screen switched the edited formation without an event (its first load).
  BuZhenModel* model = ModelOf(&ModelSet::buZhenModel);
  const BuZhenVo* edited = model ? model->nowTempBuZhenVo.get() : nullptr;
  // Frames without an event or a change of the edited formation end here, so the sum is not
  // rebuilt every frame.
  if (!stale && edited == counted) return;
  OnUpdateZhanLi(Payload());
  // Has to follow the call above, which sets the flag itself; cleared earlier, it would be true
  // again and force a recount in every frame.
  stale = false;
}

void BuZhenZhanLiComponent::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&BuZhenZhanLiComponent::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnZhanLi.Get()) {
    // The tip explains the assist bonus, which Total applies only to this battle type, so the
    // button does nothing in others.
    if (battleType == kWeeklyArena) ShowObject(groupZhanLiTip, true);
  } else if (clicked == btnCloseZhanLiTip.Get()) {
    ShowObject(groupZhanLiTip, false);
  }
}

}  // namespace Veyrun
