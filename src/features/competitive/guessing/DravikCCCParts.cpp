/*
 * Supplies the guessing screens with null-tolerant lookups of models and table rows, and builds
 * and fills the part of a screen that shows the two sides of a battle. SidesNodes lays out both
 * sides through SideNode and IconNode, binding each node to the panel's fields, and ShowSides
 * later fills those same fields from a battle. The link between layout and data is the index: icon
 * i shows formation slot i, and texture i shows main skill i. The hero records drawn stay in
 * heros1 and heros2, where a derived screen can look up what an icon shows.
 */
#include "features/competitive/guessing/DravikCCCParts.h"

#include <cmath>
#include <utility>

#include "base/HotFix.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "models/ModelSet.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {

namespace DravikCCCParts {

// Yields 0 while there is no data pool, so 0 means the time is not known.
int64_t ServerNow() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

DravikCCCModel* Model() { return ModelOf(&ModelSet::dravikCCCModel); }

RoleVo* Role() { return ModelOf(&ModelSet::roleVo); }

// Looks at the front row alone; when that row is unusable no later row is tried. The pointer goes
// into the table pool, which keeps ownership.
const StaticCaiCaiYaZhuVo* StakeRow() {
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticCaiCaiYaZhuPool* pool = t ? t->staticCaiCaiYaZhuPool.get() : nullptr;
  if (!pool || pool->datapool.empty()) return nullptr;
  const StaticCaiCaiYaZhuVo& row = pool->datapool.front();
  // Each stake needs its own required level. Callers index both lists with one position and read
  // the front stake, so a row with no options or with lists of different length is refused here.
  if (row.num.empty() || row.level.size() != row.num.size()) return nullptr;
  return &row;
}

// On false minStake is left untouched, so the caller must test the result before using it.
bool MinStake(int32_t& minStake) {
  const DravikCCCModel* model = Model();
  const StaticCaiCaiYaZhuVo* row = StakeRow();
  if (!model || !model->lastData || !row) return false;
  minStake = row->num.front();
  return true;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// The row depends on both the skill's template and its level, so the same skill at another level
// can give another row. The result belongs to the table pool.
const StaticSkillVo* MainSkillRow(const BatVideoRoleVo* side, size_t i) {
  if (!side || i >= side->skills.size()) return nullptr;
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticMainSkillPool* pool = t ? t->staticMainSkillPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(side->skills[i].templateId, side->skills[i].level) : nullptr;
}

// Builds a fresh HeroVo with just the fields copied below. With rowBase 4, a fighter at cell (2,
// 5) gives 2 + 5 * (5 - 4) = 7 and fills slot 7. If two fighters fall on one slot, the first in
// the list wins.
std::shared_ptr<HeroVo> SlotHero(const BatVideoRoleVo* side, int slot, int rowBase) {
  if (!side) return nullptr;
  for (const auto& fighter : side->heros) {
    std::shared_ptr<BattleRoleVo> vo = ReplayFighter::RecordOf(fighter);
    if (!vo || !vo->initPosV2) continue;
    // The positions are cut toward zero to whole cells before the slot is worked out.
    const int x = static_cast<int>(std::trunc(vo->initPosV2->x));
    const int y = static_cast<int>(std::trunc(vo->initPosV2->y));
    // In 64 bits: a cell far off the grid (a broken record) is no slot rather than an overflow.
    if (int64_t{x} + 5 * (int64_t{y} - rowBase) != slot) continue;
    auto hero = std::make_shared<HeroVo>();
    hero->index = vo->index;
    hero->templateId = vo->templateId;
    hero->level = vo->heroLv;
    hero->xing = vo->star;
    return hero;
  }
  return nullptr;
}

}  // namespace DravikCCCParts

namespace {

using S = DravikCCCSidesPanel;
using namespace DravikCCCParts;

Prefab::Node IconNode(int i, std::vector<Engine::Ref<HeroIcon>> S::*field) {
  using namespace Prefab;
  // Five icons to a row, centred on the parent: icon 0 sits at (-192, 0), icon 4 at (192, 0), and
  // icon 7 at (0, 100).
  return std::move(Node("heroIcon" + std::to_string(i))
                       .At(static_cast<float>(i % 5) * 96.0f - 192.0f, static_cast<float>(i / 5) * 100.0f)
                       .Add(Widget().Size(88, 88), &HeroIcon::widget)
                       .Add(BoxCollider({88, 88, 0}))
                       .Add(Script<HeroIcon>(), field)
                       .Children(BattleResultParts::HeroIconChildren(88)));
}

// Camp is 1 or 2 here, while the names and portraits count from 0, hence the camp - 1 used for
// their node names. Slots and skills are created in rising order, so that their place in the bound
// lists matches the slot or skill index that ShowSide uses.
Prefab::Node SideNode(int camp) {
  using namespace Prefab;
  const float x = camp == 1 ? -180.0f : 180.0f;
  auto icons = camp == 1 ? &S::heroIconBuZhen1 : &S::heroIconBuZhen2;
  auto skills = camp == 1 ? &S::imgSkills1 : &S::imgSkills2;
  std::vector<Node> slots, skillNodes;
  for (int i = 0; i < kSlots; ++i) slots.push_back(IconNode(i, icons));
  for (int i = 0; i < kSkills; ++i)
    skillNodes.push_back(std::move(Node("imgSkill" + std::to_string(i))
                                       .At(static_cast<float>(i) * 60.0f - 90.0f, 0)
                                       .Add(Texture().Size(50, 50), skills)
                                       .Add(BoxCollider({50, 50, 0}))));
  const std::string n = std::to_string(camp - 1);
  return std::move(Node("side" + std::to_string(camp))
                       .At(x, 200)
                       .Children({
                           Node("txtName" + n).At(0, 260).Add(Label().Size(240, 30), camp == 1 ? &S::txtName0 : &S::txtName1),
                           Node("imgIcon" + n).At(0, 180).Add(Texture().Size(100, 100), camp == 1 ? &S::imgIcon0 : &S::imgIcon1),
                           Node("txtZhanLi" + n).At(0, 110).Add(Label().Size(200, 30),
                                                                camp == 1 ? &S::txtZhanLi0 : &S::txtZhanLi1),
                           Node("imgSkills" + std::to_string(camp)).At(0, 50).Children(std::move(skillNodes)),
                           Node("groupBuZhen" + std::to_string(camp))
                               .At(0, -200)
                               .Bind(camp == 1 ? &S::groupBuZhen1 : &S::groupBuZhen2)
                               .Children(std::move(slots)),
                       }));
}

}  // namespace

std::vector<Prefab::Node> DravikCCCSidesPanel::SidesNodes() {
  VEYRUN_HOTFIX(&DravikCCCSidesPanel::SidesNodes);
  std::vector<Prefab::Node> nodes;
  nodes.push_back(SideNode(1));
  nodes.push_back(SideNode(2));
  return nodes;
}

void DravikCCCSidesPanel::ShowSides(const BattleVideoModel& battle) {
  VEYRUN_HOTFIX(&DravikCCCSidesPanel::ShowSides, this, battle);
  // Called once for both sides, before the first load; calling it inside ShowSide would start
  // another show halfway through this one.
  textures_.NewShow();
  ShowSide(battle.roleVo_A.get(), 1);
  ShowSide(battle.roleVo_B.get(), 2);
}

// Tolerates a null side: its icons and skills are hidden, the name is empty, the power reads 0 and
// no portrait is loaded.
void DravikCCCSidesPanel::ShowSide(const BatVideoRoleVo* side, int camp) {
  VEYRUN_HOTFIX(&DravikCCCSidesPanel::ShowSide, this, side, camp);
  const auto& icons = camp == 1 ? heroIconBuZhen1 : heroIconBuZhen2;
  auto& heros = camp == 1 ? heros1 : heros2;
  // Drops the records of the previous show and keeps the list as long as the icon list, with null
  // standing for an empty slot.
  heros.assign(icons.size(), nullptr);
  // Side B stands on rows 4 and up of the battle grid.
  const int rowBase = camp == 1 ? 0 : 4;
  for (size_t i = 0; i < icons.size(); ++i) {
    HeroIcon* icon = icons[i].Get();
    if (!icon) continue;
    heros[i] = SlotHero(side, static_cast<int>(i), rowBase);
    icon->gameObject()->SetActive(heros[i] != nullptr);
    // The icon gets a raw pointer; the shared record in heros1 or heros2 keeps the hero alive
    // after this call.
    if (heros[i]) icon->Create(heros[i].get());
  }
  UITool::SetPlayerText((camp == 1 ? txtName0 : txtName1).Get(), side ? side->roleName : "");
  if (side) textures_.LoadHeroPortrait(side->templateId, camp == 1 ? imgIcon0 : imgIcon1);
  const auto& skills = camp == 1 ? imgSkills1 : imgSkills2;
  for (size_t i = 0; i < skills.size(); ++i) {
    Ui::Texture* texture = skills[i].Get();
    if (!texture) continue;
    const StaticSkillVo* row = MainSkillRow(side, i);
    // A texture without a skill row is hidden, so a side with two skills shows two icons and not
    // leftovers of an earlier battle.
    texture->gameObject()->SetActive(row != nullptr);
    if (row) textures_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), skills[i]);
  }
  SetText(camp == 1 ? txtZhanLi0 : txtZhanLi1, std::to_string(side ? side->zhanli : 0));
}

}  // namespace Veyrun
