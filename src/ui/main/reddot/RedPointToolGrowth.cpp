/*
 * Works out from the current models and tables whether heroes, skills, codex, hymns, formation or
 * exhibits offer a step now. The upgrade predicates share one path: find the row for the current
 * level, answer false if it is missing or has no successor, then test its level gate and the cost
 * of leaving it. Nothing is cached here, but the codex and hymn predicates also write tips into
 * their models, so their loops run to the end instead of stopping at the first hit. The helpers at
 * the top turn an absent model or pool into null, 0 or false.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/TaskVo.h"
#include "models/collections/ChenLiePinVo.h"
#include "models/collections/QunXingZanGeModel.h"
#include "models/collections/TuJianModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/BaoShiModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/QingYiModel.h"
#include "models/hero/ShenQiModel.h"
#include "models/hero/SkillMainModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/CodexTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/hero/equip/HeroEquipBodyCell.h"
#include "ui/main/reddot/RedPointMissing.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {
namespace {

// Artifact, deification and guardian star start at this colour.
constexpr int32_t kGrowthColour = 3;
constexpr int32_t kShenHuaHeroLevel = 101;
constexpr int32_t kShouHuXingHeroLevel = 71;
constexpr size_t kGemSlots = 4;
constexpr int32_t kGemsToFuse = 5;
constexpr int32_t kGemColours = 6;
constexpr int32_t kHymnStarStage = 10;  // a hymn counts a hero from this star stage on
constexpr int32_t kNoEquipLevel = 999;

// Gives null both when no data pool instance exists and when this one table is not loaded, so
// callers need a single check. The pointer does not own the table; it is meant for use within the
// current call.
template <class Pool>
const Pool* Table(std::shared_ptr<Pool> StaticDataPool::*field) {
  StaticDataPool* store = StaticDataPool::instance;
  return store ? (store->*field).get() : nullptr;
}

// Compares addresses, not contents: `row` must point into `rows` itself, as a copy of the last row
// would not match. The last row has no next step, so callers answer false on it. An empty list
// gives false.
template <class Row>
bool IsLast(const std::vector<Row>& rows, const Row* row) {
  return !rows.empty() && row == &rows.back();
}
// For lists of row pointers; it compares the pointers themselves, so the list may be a local copy
// as long as its entries still point at the same rows.
template <class Row>
bool IsLast(const std::vector<const Row*>& rows, const Row* row) {
  return !rows.empty() && row == rows.back();
}

bool Affordable(const std::vector<DropVo>& cost) { return ResourceType::GetResourceEnough(cost, false, 1); }
// An empty cost means the row offers no step to buy, so it gives false here instead of being
// passed to GetResourceEnough.
bool AffordableStep(const std::vector<DropVo>& cost) { return !cost.empty() && Affordable(cost); }

// Without a role the level reads as 0, which keeps every positive level gate shut.
int32_t RoleLevel() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->level : 0;
}

bool Open(PANEL_ID panel) {
  const SystemOpenModel* open = ModelOf(&ModelSet::systemOpenModel);
  return open && open->CheckOpen(panel);
}

int64_t BagCount(int32_t itemId) {
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  if (!bag) return 0;
  PackageModel::Item item = bag->GetItemByTemplateId(itemId);
  return item ? item->num : 0;
}

bool OwnsHero(int32_t templateId) {
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  return heroes && heroes->GetHeroVoByTemplateId(templateId) != nullptr;
}

// A hero without a template row reads as colour 0, below kGrowthColour, so the growth predicates
// that use this reject it with no separate null check.
int32_t Colour(const HeroVo& hero) {
  const StaticHeroVo* row = hero.staticHeroVo();
  return row ? row->color : 0;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The equipment page's own rule (weapon from hero level 11, clothes from 20, accessory from 30),
// for the three parts a hero has.
bool EquipSlotOpen(int32_t part, int32_t heroLevel) {
  // CheckOpen answers with a text, and an empty one means the slot is open. The range test comes
  // first; it also guarantees that HeroEquip can index its three slots with part - 1.
  return part >= 1 && part <= 3 && HeroEquipBodyCell::CheckOpen(part, heroLevel).empty();
}

// A codex milestone of one table reached (`value` >= a row's level) and not yet taken. The lists
// are expected for every owned template; a missing one reads as `missing`.
template <class Row>
bool CodexMilestone(const std::vector<const Row*>& rows, int32_t value, const std::vector<int32_t>& taken,
                    const char* table, const std::shared_ptr<const void>& pool, int32_t templateId, bool& missing) {
  // `missing` tells an absent list apart from one with nothing to claim, since both return false.
  // It is only ever set to true here, so the caller must start it at false.
  if (rows.empty()) {
    RedPointMissing::Report("TuJianHero", std::string(table) + " row", pool, "hero " + std::to_string(templateId));
    missing = true;
    return false;
  }
  // Taken milestones are stored by level, not by position. With rows 10 and 20 and 10 already
  // taken, a value of 15 gives false, while 20 gives true through the second row.
  for (const Row* row : rows)
    if (value >= row->level && !Contains(taken, row->level)) return true;
  return false;
}

}  // namespace

bool RedPointTool::HeroWeiJie(const HeroVo& hero) {
  VEYRUN_HOTFIX(&RedPointTool::HeroWeiJie, hero);
  const StaticHeroVo* templ = hero.staticHeroVo();
  const StaticHeroWeiJiePool* ranks = Table(&StaticDataPool::staticHeroWeiJiePool);
  if (!templ || !ranks || hero.level >= templ->maxLevel) return false;
  // The hero's own level is the key into the rank table, while the gate two lines on is the role's
  // level: a hero can have a next rank that the role is still too low to open.
  const StaticHeroWeiJieVo* row = ranks->GetStaticDataVo(hero.level);
  if (!row || IsLast(ranks->datapool, row)) return false;
  return RoleLevel() >= row->openLevel && AffordableStep(row->needResources);
}

bool RedPointTool::HeroStar(const HeroVo& hero) {
  VEYRUN_HOTFIX(&RedPointTool::HeroStar, hero);
  const StaticHeroVo* templ = hero.staticHeroVo();
  const StaticHeroShengXingPool* stars = Table(&StaticDataPool::staticHeroShengXingPool);
  if (!templ || !stars) return false;
  const StaticHeroShengXingVo* row = stars->GetStaticDataVo(hero.xing);
  if (!row || IsLast(stars->datapool, row)) return false;
  // With suipian at 0 the bag test below passes even for an empty bag, so a row that asks for
  // neither items nor resources is ruled out here.
  if (row->suipian == 0 && row->needResources.empty()) return false;
  return Affordable(row->needResources) && BagCount(templ->suipianId) >= row->suipian;
}

bool RedPointTool::HeroShenQiUp(const HeroVo& hero) {
  VEYRUN_HOTFIX(&RedPointTool::HeroShenQiUp, hero);
  if (Colour(hero) < kGrowthColour || hero.xing < HeroModel::shenQiOpenXing || hero.level < HeroModel::shenQiOpenLevel)
    return false;
  // At shenqi 0 the gates above are enough: the dot is on with no row or cost looked up. Only from
  // 1 on does the table decide.
  if (hero.shenqi == 0) return true;
  const StaticHeroShenQiUpPool* artifacts = Table(&StaticDataPool::staticHeroShenQiUpPool);
  if (!artifacts) return false;
  const StaticHeroShenQiUpVo* row = artifacts->GetStaticDataVo(hero.shenqi);
  if (!row || IsLast(artifacts->datapool, row)) return false;
  return hero.level >= row->openLevel && AffordableStep(row->needResources);
}

bool RedPointTool::HeroShenHua(const HeroVo& hero) {
  VEYRUN_HOTFIX(&RedPointTool::HeroShenHua, hero);
  if (hero.level < kShenHuaHeroLevel || Colour(hero) < kGrowthColour) return false;
  const StaticShenHuaPool* steps = Table(&StaticDataPool::staticShenHuaPool);
  if (!steps) return false;
  const StaticShenHuaVo* row = steps->GetStaticDataVo(hero.shenhua);
  // The end is found by key, not by position: at shenhua 4 the table must hold a row 4 for the
  // price and a row 5 to move to.
  if (!row || !steps->GetStaticDataVo(IntMath::WrappingAdd(hero.shenhua, 1))) return false;
  return hero.level >= row->weijie && AffordableStep(row->needResources);
}

bool RedPointTool::HeroShouHuXing(const HeroVo& hero) {
  VEYRUN_HOTFIX(&RedPointTool::HeroShouHuXing, hero);
  const StaticHeroVo* templ = hero.staticHeroVo();
  if (!templ || templ->color < kGrowthColour || hero.level < kShouHuXingHeroLevel) return false;
  const StaticHeroShouHuXingLevelPool* levels = Table(&StaticDataPool::staticHeroShouHuXingLevelPool);
  if (!levels) return false;
  const StaticHeroShouHuXingLevelVo* row = levels->GetStaticDataVo(hero.shouhuxing);
  if (!row || IsLast(levels->datapool, row)) return false;
  // The price depends on the template's zhongzu, which is why the template is fetched here instead
  // of using Colour().
  return AffordableStep(row->GetNeedResource(templ->zhongzu));
}

bool RedPointTool::HeroEquip(const HeroVo& hero, int32_t part) {
  VEYRUN_HOTFIX_AS(static_cast<bool (*)(const HeroVo&, int32_t)>(&RedPointTool::HeroEquip), "RedPointTool.HeroEquip",
                   hero, part);
  const StaticHeroVo* templ = hero.staticHeroVo();
  if (!templ || !EquipSlotOpen(part, hero.level)) return false;
  // The order must match the part numbers: 1 is wuqi, 2 is yifu, 3 is shipin. Each pair holds the
  // hero's current level in that slot and the id of the equipment its template assigns to it.
  const std::array<std::pair<int32_t, int32_t>, 3> slots{
      {{hero.wuqiLevel, templ->wuqiId}, {hero.yifuLevel, templ->yifuId}, {hero.shipinLevel, templ->shipinId}}};
  const int32_t slotLevel = slots[part - 1].first;
  const int32_t equipId = slots[part - 1].second;
  const StaticEquipPool* equips = Table(&StaticDataPool::staticEquipPool);
  // An id of 0 means the template assigns nothing to this part; that is an ordinary false and is
  // not reported, unlike a missing level row below.
  if (equipId == 0 || !equips) return false;
  const std::vector<StaticEquipVo>& rows = equips->GetStaticDataVoList(equipId);
  auto row = std::find_if(rows.begin(), rows.end(), [&](const StaticEquipVo& r) { return r.level == slotLevel; });
  if (row == rows.end()) {
    // The instance can be dereferenced without a check, because `equips` is non-null only if the
    // instance exists.
    RedPointMissing::Report("HeroEquip", "Config/HeroEquip row", StaticDataPool::instance->staticEquipPool,
                            "equipment " + std::to_string(equipId) + " level " + std::to_string(slotLevel));
    return false;
  }
  if (IsLast(rows, &*row)) return false;
  return hero.level >= row->openLevel && Affordable(row->needResources);
}

bool RedPointTool::HeroEquip(const HeroVo& hero) {
  VEYRUN_HOTFIX_AS(static_cast<bool (*)(const HeroVo&)>(&RedPointTool::HeroEquip), "RedPointTool.HeroEquip", hero);
  return HeroEquip(hero, 1) || HeroEquip(hero, 2) || HeroEquip(hero, 3);
}

bool RedPointTool::BaoShi(const HeroVo& hero) {
  VEYRUN_HOTFIX(&RedPointTool::BaoShi, hero);
  const BaoShiModel* gems = ModelOf(&ModelSet::baoshiModel);
  // Only counts matter: at least one gem in the model's list and fewer than four on the hero. The
  // colour and `suo` of the gems are not looked at.
  return hero.level >= HeroModel::baoShiOpenLevel && gems && !gems->baoshis.empty() && hero.baoshis.size() < kGemSlots;
}

bool RedPointTool::BaoShiHeCheng() {
  VEYRUN_HOTFIX(&RedPointTool::BaoShiHeCheng);
  const BaoShiModel* gems = ModelOf(&ModelSet::baoshiModel);
  if (!gems || RoleLevel() < HeroModel::baoShiOpenLevel) return false;
  // One slot more than there are colours, so a colour from 1 to 6 is its own index and slot 0
  // stays unused. The range check in the loop must stay ahead of the increment, or a colour
  // outside the table would write past the array.
  std::array<int32_t, kGemColours + 1> free{};
  for (const BaoShiModel::Gem& gem : gems->baoshis) {
    if (!gem || gem->suo) continue;
    const StaticBaoShiVo* row = gem->staticBaoShiVo();
    if (!row || row->color < 1 || row->color > kGemColours) continue;
    // Counts per colour and stops at the fifth: colours 2, 2, 3, 2, 2, 2 give true on the sixth
    // gem, when free[2] reaches 5. Gems with `suo` set were skipped and do not count.
    if (++free[row->color] >= kGemsToFuse) return true;
  }
  return false;
}

bool RedPointTool::HeroQingYi(const HeroVo& hero) {
  VEYRUN_HOTFIX(&RedPointTool::HeroQingYi, hero);
  const StaticHeroQingYiPool* bonds = Table(&StaticDataPool::staticHeroQingYiPool);
  const StaticHeroQingYiVo* row = bonds ? bonds->GetStaticDataVo(hero.templateId) : nullptr;
  if (!row) return false;
  const QingYiModel* records = ModelOf(&ModelSet::qingYiModel);
  // A null record means no bond of this hero has been taken yet, so every bond in the row is then
  // tested.
  QingYiModel::Record record = records ? records->GetQingYiVo(hero.templateId) : nullptr;
  for (const StaticHeroQingYiChildVo& bond : row->atts) {
    if (record && Contains(record->indexes, bond.index)) continue;
    // Each hero of the bond must be owned, matched by template id. One complete bond that is not
    // yet in the record's indexes is enough.
    if (std::all_of(bond.heros.begin(), bond.heros.end(), OwnsHero)) return true;
  }
  return false;
}

bool RedPointTool::HeroShenQiTask() {
  VEYRUN_HOTFIX(&RedPointTool::HeroShenQiTask);
  const ShenQiModel* artifacts = ModelOf(&ModelSet::shenQiModel);
  if (!artifacts) return false;
  const StaticShenQiTaskPool* rows = Table(&StaticDataPool::staticShenQiTaskPool);
  // The test is for all tasks, not for one: a single task below its target, or without a table
  // row, turns the dot off. Null entries are skipped, and a list with no tasks gives true.
  for (const ShenQiModel::Task& task : artifacts->tasks) {
    if (!task) continue;
    const StaticShenQiTaskVo* row = rows ? rows->GetStaticDataVo(task->id) : nullptr;
    if (!row || task->num < row->target) return false;
  }
  return true;
}

bool RedPointTool::MainSkill(const SkillMainLevelVo& skill) {
  VEYRUN_HOTFIX_AS(static_cast<bool (*)(const SkillMainLevelVo&)>(&RedPointTool::MainSkill), "RedPointTool.MainSkill",
                   skill);
  const StaticMainSkillCostPool* costs = Table(&StaticDataPool::staticMainSkillCostPool);
  if (!costs) return false;
  // The cost rows of one skill, in table order. The row at the skill's current level holds the
  // price of leaving that level, so the last row has no step to offer.
  const std::vector<const StaticMainSkillCostVo*> rows = costs->GetStaticDataVoList(skill.templateId);
  auto row =
      std::find_if(rows.begin(), rows.end(), [&](const StaticMainSkillCostVo* r) { return r->level == skill.level; });
  if (row == rows.end()) {
    RedPointMissing::Report("MainSkill", "Config/SkillCost row", StaticDataPool::instance->staticMainSkillCostPool,
                            "skill " + std::to_string(skill.templateId) + " level " + std::to_string(skill.level));
    return false;
  }
  if (IsLast(rows, *row)) return false;
  return RoleLevel() >= (*row)->upgradeLevel && Affordable((*row)->needResources);
}

bool RedPointTool::MainSkill() {
  VEYRUN_HOTFIX_AS(static_cast<bool (*)()>(&RedPointTool::MainSkill), "RedPointTool.MainSkill");
  const SkillMainModel* skills = ModelOf(&ModelSet::skillMainModel);
  if (!skills) return false;
  // Skills at level 0 are passed over before the cost lookup, so they neither light the dot nor
  // get reported as a missing row.
  for (const SkillMainModel::Skill& skill : skills->skills)
    if (skill && skill->level != 0 && MainSkill(*skill)) return true;
  return false;
}

bool RedPointTool::MainWeiJie() {
  VEYRUN_HOTFIX(&RedPointTool::MainWeiJie);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  if (!role || !role->weijie) return false;
  const StaticZhuJueWeiJieVo& row = *role->weijie;
  // A bossId of 0 means no boss is required. With exp 500 and bossId 7, the role needs at least
  // 500 jingyan and 7 among its defeated bosses.
  return role->jingyan >= row.exp && (row.bossId == 0 || Contains(role->defeatBossId, row.bossId));
}

bool RedPointTool::TuJianHero(const HeroVo& hero) {
  VEYRUN_HOTFIX_AS(static_cast<bool (*)(const HeroVo&)>(&RedPointTool::TuJianHero), "RedPointTool.TuJianHero", hero);
  const TuJianModel* codex = ModelOf(&ModelSet::tuJianModel);
  TuJianModel::Hero record = codex ? codex->GetTuJianHeroVo(hero.templateId) : nullptr;
  // A hero with no codex record, or whose record has newReward unset, lights the dot at once; the
  // milestone tables matter only after that.
  if (!record || !record->newReward) return true;
  StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticTuJianHeroShenHuaPool || !store->staticTuJianHeroWeiJiePool ||
      !store->staticTuJianHeroXingJiPool || !store->staticTuJianHeroShouHuXingPool ||
      !store->staticTuJianHeroZhuangBeiPool)
    return false;
  const int32_t id = hero.templateId;
  // The weakest of the three pieces counts for the equipment milestones: levels 12, 9 and 15 give
  // 9, so a milestone at 10 is not reached. The result is capped at 999.
  const int32_t equipLevel = std::min({hero.wuqiLevel, hero.yifuLevel, hero.shipinLevel, kNoEquipLevel});
  bool missing = false;
  // In the tables' order; a missing list ends the test there, as false.
  const bool reached =
      CodexMilestone(store->staticTuJianHeroShenHuaPool->GetStaticDataVo(id), hero.shenhua, record->shenHuaList,
                     "Config/TuJianShenQu", store->staticTuJianHeroShenHuaPool, id, missing) ||
      (!missing &&
       CodexMilestone(store->staticTuJianHeroWeiJiePool->GetStaticDataVo(id), hero.level, record->weijieList,
                      "Config/TuJianHeroClass", store->staticTuJianHeroWeiJiePool, id, missing)) ||
      (!missing && CodexMilestone(store->staticTuJianHeroXingJiPool->GetStaticDataVo(id), hero.xing, record->xingList,
                                  "Config/TuJianHeroStar", store->staticTuJianHeroXingJiPool, id, missing)) ||
      (!missing && CodexMilestone(store->staticTuJianHeroShouHuXingPool->GetStaticDataVo(id), hero.shouhuxing,
                                  record->shouhuxingList, "Config/TuJianSign", store->staticTuJianHeroShouHuXingPool,
                                  id, missing)) ||
      (!missing &&
       CodexMilestone(store->staticTuJianHeroZhuangBeiPool->GetStaticDataVo(id), equipLevel, record->equipList,
                      "Config/TuJianEquipLevel", store->staticTuJianHeroZhuangBeiPool, id, missing));
  // The chain stops at the first claimable milestone, so an empty list in a later table is then
  // neither seen nor reported. An empty list met before any hit skips the remaining tables.
  return reached && !missing;
}

bool RedPointTool::TuJianHero() {
  VEYRUN_HOTFIX_AS(static_cast<bool (*)()>(&RedPointTool::TuJianHero), "RedPointTool.TuJianHero");
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  TuJianModel* codex = ModelOf(&ModelSet::tuJianModel);
  // While the panel is closed the function returns before the loop, so the tips stored in the
  // codex keep their earlier values.
  if (!heroes || !codex || !Open(Panels::HuoBanTuJianListPanel)) return false;
  bool any = false;
  for (const std::shared_ptr<HeroVo>& hero : heroes->heros) {
    if (!hero) continue;
    // The tip is computed before it is merged into `any`, so every hero is tested and has its own
    // tip stored even after an earlier hero has answered true.
    const bool tip = TuJianHero(*hero);
    codex->UpdateTip(hero->templateId, tip);
    any = any || tip;
  }
  return any;
}

bool RedPointTool::BuZhen() {
  VEYRUN_HOTFIX(&RedPointTool::BuZhen);
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  if (!formations || !heroes) return false;
  std::shared_ptr<BuZhenVo> formation = formations->GetBuZhenVo(formations->defaultMainIndex);
  if (!formation) return false;
  const auto placed = static_cast<int64_t>(formation->poses.size());
  // There must be both a free place and a hero to fill it. With 5 places and 4 heroes placed,
  // owning 4 gives false and owning 6 gives true.
  return placed < formations->shangzhenNum && placed < static_cast<int64_t>(heroes->heros.size());
}

bool RedPointTool::QunXingZanGeSkill(QunXingZanGeVo& hymn) {
  VEYRUN_HOTFIX(&RedPointTool::QunXingZanGeSkill, hymn);
  // Cleared first, so that an early return leaves the stored tip agreeing with the false result.
  hymn.skillTip = false;
  if (!hymn.staticQunXingZanGeVo) return false;
  for (const auto& [skillId, levels] : hymn.staticQunXingZanGeVo->skills()) {
    const QunXingZanGeDataVo* owned = hymn.GetSkill(skillId);
    // The price sits on the row of the level to be reached, unlike the hero stages below, where it
    // sits on the current one. A skill not yet owned counts as level 0, so its row 1 is looked up;
    // at the top level no next row exists and the skill is passed over.
    const int32_t next = (owned ? owned->level : 0) + 1;
    auto row = std::find_if(levels.begin(), levels.end(),
                            [&](const StaticQunXingZanGeSkillVo* r) { return r->level == next; });
    if (row != levels.end() && Affordable((*row)->needResources) && hymn.heroLevel >= (*row)->needLevel)
      hymn.skillTip = true;
  }
  return hymn.skillTip;
}

bool RedPointTool::QunXingZanGeHero(QunXingZanGeVo& hymn) {
  VEYRUN_HOTFIX(&RedPointTool::QunXingZanGeHero, hymn);
  hymn.heroTip = false;
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const StaticHeroShengXingPool* stars = Table(&StaticDataPool::staticHeroShengXingPool);
  if (!hymn.staticQunXingZanGeVo || !heroes || !stars) return false;
  bool found = false;
  for (const auto& [templateId, stages] : hymn.staticQunXingZanGeVo->heros()) {
    const HeroVo* hero = heroes->GetHeroVoByTemplateId(templateId);
    const StaticHeroShengXingVo* star = hero ? stars->GetStaticDataVo(hero->xing) : nullptr;
    // Skips heroes that are not owned and those below star stage 10. The stage is the lLevel of
    // the star row, not the hero's xing, which is only the key to that row.
    if (!star || star->lLevel < kHymnStarStage) continue;
    const QunXingZanGeDataVo* entry = hymn.GetHero(templateId);
    const int32_t level = entry ? entry->level : 0;
    auto row = std::find_if(stages.begin(), stages.end(),
                            [&](const StaticQunXingZanGeHeroVo* r) { return r->level == level; });
    // One missing stage row makes the whole hymn false, even if an earlier hero could advance.
    // That is why the result is gathered in `found` and written to heroTip only after the loop.
    if (row == stages.end()) {
      RedPointMissing::Report("QunXingZanGeHero", "Config/QunXingZanGeHero row",
                              StaticDataPool::instance ? StaticDataPool::instance->staticQunXingZanGeHeroPool : nullptr,
                              "hero " + std::to_string(templateId) + " stage " + std::to_string(level));
      hymn.heroTip = false;
      return false;
    }
    // The row found is for the current stage, so it must lie below the last one: stage 3 of 5 can
    // advance, stage 5 cannot. Finding a row also proves that `stages` is not empty, so back() is
    // valid.
    if (Affordable((*row)->needResources) && (*row)->level < stages.back()->level) found = true;
  }
  hymn.heroTip = found;
  return found;
}

bool RedPointTool::QunXingZanGe() {
  VEYRUN_HOTFIX(&RedPointTool::QunXingZanGe);
  QunXingZanGeModel* hymns = ModelOf(&ModelSet::qunXingZanGeModel);
  // A closed menu returns before any hymn is touched, leaving the tips stored on the hymns as they
  // were.
  if (!hymns || !Open(Panels::ZanGeMenuPanel)) return false;
  bool any = false;
  for (const std::unique_ptr<QunXingZanGeVo>& hymn : hymns->vos) {
    if (!hymn) continue;
    const bool tip = QunXingZanGeSkill(*hymn) || QunXingZanGeHero(*hymn);
    any = any || tip;
  }
  return any;
}

bool RedPointTool::ChenLiePin(const ChenLiePinVo& exhibit) {
  VEYRUN_HOTFIX(&RedPointTool::ChenLiePin, exhibit);
  const StaticChenLiePinStarPool* stars = Table(&StaticDataPool::staticChenLiePinStarPool);
  if (!stars) return false;
  const std::vector<const StaticChenLiePinStarVo*> rows = stars->GetStaticDataVoList(exhibit.id);
  auto row = std::find_if(rows.begin(), rows.end(),
                          [&](const StaticChenLiePinStarVo* r) { return r->level == exhibit.starLevel; });
  // An exhibit whose star level has no row is treated like one at its last star: false, with
  // nothing logged. Otherwise the current row's cost decides, and an empty cost gives false.
  if (row == rows.end() || IsLast(rows, *row)) return false;
  return AffordableStep((*row)->needResources);
}

}  // namespace Veyrun
