/*
 * Builds and fills the ranking rows of the separate modes. Body adds a mode's own nodes to the
 * base row, Describe attaches the row script to make a whole prefab, and Show lets the base row
 * fill itself before it writes the mode's value from rankVo. The field jifen means something else
 * from row to row: a boss level, a score or a damage. Rows with rewards look up the entry's rank
 * in a band table and hand the band's items to the drop cells. Which list is on screen is read
 * from the shared RankModel, not from the row.
 */
#include "features/competitive/ranking/RankingBars.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DropVo.h"
#include "core/packets/CompetitivePackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/competitive/RankModel.h"
#include "models/competitive/RankVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using ArenaParts::SetSprite;
using ArenaParts::SetText;

// Rewards builds this many cells per row, and they are the only places a band's items can go.
constexpr int kRewardCells = 4;
// Item type that the endless and ultimate boss rows leave out of the rewards they show.
constexpr int32_t kRoleExp = 14;

// The list type held by the shared model, or 0 without a model, which is neither of the two boss
// ladders.
int32_t ShownList() {
  const RankModel* model = ModelOf(&ModelSet::rankModel);
  return model ? model->rankType : 0;
}

// Bar is the row class that owns the label field, so one helper serves every row. The height is
// fixed at 30; only the width varies.
template <class Bar>
Prefab::Node Column(const char* name, float x, float y, Engine::Ref<Ui::Label> Bar::*field, int width = 160) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(4), field));
}

// The cells start at x = -110 and step by 75, giving -110, -35, 40 and 115. All of them are bound
// to the same vector field, which Show later turns into pointers through Cells.
template <class Bar>
Prefab::Node Rewards(std::vector<Engine::Ref<DropItem>> Bar::*field) {
  using namespace Prefab;
  Node row = std::move(Node("dropWidget").At(200, -20).Add(Widget().Size(300, 80)));
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    row.BindAt(name, field);
    cells.push_back(std::move(DropItem::Describe(name).At(-110 + 75 * static_cast<float>(i), 0)));
  }
  row.Children(std::move(cells));
  return row;
}

// Refs that no longer resolve are skipped, so the result can be shorter than the input and holds
// no null pointer.
std::vector<IDropItem*> Cells(const std::vector<Engine::Ref<DropItem>>& refs) {
  std::vector<IDropItem*> cells;
  for (const auto& ref : refs)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  return cells;
}

void EmptyCells(const std::vector<Engine::Ref<DropItem>>& refs) {
  for (IDropItem* cell : Cells(refs)) cell->Create(nullptr);
}

// The caller names the table by pointer to member, so one null check on the pool serves all boss
// rows. The result is borrowed from the pool's shared_ptr and must not be kept or deleted; it is
// null while the pool or that table is absent.
const StaticWXBossRankPool* Bands(std::shared_ptr<StaticWXBossRankPool> StaticDataPool::*field) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? (tables->*field).get() : nullptr;
}

// The band of a rank fills the cells, the rest emptied; without a band every cell is emptied.
void BandRewards(const std::vector<Engine::Ref<DropItem>>& refs, const StaticWXBossRankPool* bands, int32_t rank) {
  const StaticWXBossRankVo* band = bands ? bands->GetStaticDataVo(rank) : nullptr;
  // Covers both a missing table and a rank outside its bands. Emptying matters here because the
  // cells may still show an earlier entry's items.
  if (!band) {
    EmptyCells(refs);
    return;
  }
  // The band's items go in unfiltered, unlike in RankingWuXianBossBar::ShowRewards.
  DropVo::InitDropItemList(band->reward, Cells(refs));
}

// Adds the script without binding it to a field. It is kept apart from Body because the boss
// panels reuse Body for the player's own row and attach the script themselves, bound to the
// panel's rankingBarMe.
template <class Bar>
Prefab::Node Whole(Prefab::Node body) {
  return std::move(body.Add(Prefab::Script<Bar>()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// RankingWuXianBossBar

Prefab::Node RankingWuXianBossBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingWuXianBossBar::Body, name);
  using namespace Prefab;
  using R = RankingWuXianBossBar;
  std::vector<Node> own;
  own.push_back(Column<R>("txtDaBaiBossNum", 120, 45, &R::txtDaBaiBossNum, 200));
  own.push_back(Column<R>("txtBossHpPfb", 120, 15, &R::txtBossHpPfb, 300));
  own.push_back(Rewards<R>(&R::dropItems));
  // Placed at the same spot as the reward cells; ShowRewards shows it only when it has emptied
  // them.
  own.push_back(
      std::move(Node("objIfNoReward").At(200, -20).Add(Sprite().Size(120, 40).Depth(4)).Bind(&R::objIfNoReward)));
  return RankingBar::Body(name, std::move(own));
}

Prefab::Node RankingWuXianBossBar::Describe() {
  VEYRUN_HOTFIX(&RankingWuXianBossBar::Describe);
  return Whole<RankingWuXianBossBar>(Body("RankingWuXianBossBar"));
}

// Goes from the level to its ladder row, from there to the battle, and from the battle to the
// attributes of its first enemy. There are two failure values: -1 when the level has no ladder
// row, which makes Show keep its default line, and 0 when the pool, the battle or the attributes
// are missing, which Show still turns into a percentage.
int64_t RankingWuXianBossBar::BossHp(int32_t rankId, int32_t level) {
  VEYRUN_HOTFIX(&RankingWuXianBossBar::BossHp, rankId, level);
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables) return 0;
  int32_t battleId = 0;
  const StaticBattleEnemyPool* battles = nullptr;
  // Each ladder has its own level table and its own battle table, so both are chosen together; any
  // rankId other than WUXIANBOSS reads the ultimate pair.
  if (rankId == RankPacket::WUXIANBOSS) {
    const StaticWuXianBossVo* row =
        tables->staticWuXianBossPool ? tables->staticWuXianBossPool->GetStaticDataVo(level) : nullptr;
    if (!row) return -1;
    battleId = row->battleId;
    battles = tables->staticBattleWuXianBossPool.get();
  } else {
    const StaticZJWXBossVo* row =
        tables->staticZJWXBossPool ? tables->staticZJWXBossPool->GetStaticDataVo(level) : nullptr;
    if (!row) return -1;
    battleId = row->battleId;
    battles = tables->staticBattleZJWXBossPool.get();
  }
  const StaticBattleEnemyVo* battle = battles ? battles->GetStaticDataVoById(battleId) : nullptr;
  if (!battle || battle->buZhenVos.empty()) {
    // The battle id is part of the key, so each missing battle gets its own message instead of
    // sharing one with the others.
    ArenaParts::LogOnce("RankingWuXianBossBar.battle." + std::to_string(battleId),
                        "RankingWuXianBossBar: boss battle " + std::to_string(battleId) +
                            " has no template or no enemy; its health counts as 0");
    return 0;
  }
  // Only the first enemy of the battle counts as the boss. Its QiangHuaXiShu scales the initHp of
  // its attribute row: 1.5 with 20000 gives 30000.
  const EnemyBuZhenVo& boss = battle->buZhenVos.front();
  const StaticEnemyShuXingVo* attributes =
      tables->staticEnemyShuXingPool ? tables->staticEnemyShuXingPool->GetStaticDataVo(boss.enemyHeroId) : nullptr;
  if (!attributes) {
    ArenaParts::LogOnce("RankingWuXianBossBar.enemy." + std::to_string(boss.enemyHeroId),
                        "RankingWuXianBossBar: enemy " + std::to_string(boss.enemyHeroId) +
                            " has no Config/EnemyShuXing row; its health counts as 0");
    return 0;
  }
  // Single precision, as the boss's own health is computed.
  return static_cast<int64_t>(boss.QiangHuaXiShu * static_cast<float>(attributes->initHp));
}

// Whole percent, cut off and held to 0..100. With hp 1000, a damage of 250 gives 25, 999 gives 99
// and 2500 gives 100; a negative damage gives 0. The check for hp 0 has to stay ahead of the
// division.
int64_t RankingWuXianBossBar::DamageShare(int64_t damage, int64_t hp) {
  VEYRUN_HOTFIX(&RankingWuXianBossBar::DamageShare, damage, hp);
  if (hp == 0) return 0;
  // In 128 bits: a damage from the server near the end of the range is a share, not an overflow.
  const __int128 share = static_cast<__int128>(damage) * 100 / hp;
  return share > 100 ? 100 : share < 0 ? 0 : static_cast<int64_t>(share);
}

// The counterpart for what is left, held to 1..100, so a boss still standing never reads as 0%.
// With hp 1000, a damage of 250 gives 75, while 999 leaves 0.1%, which is cut to 0 and raised to
// 1. An hp of 0 skips the division and also ends up as 1.
int64_t RankingWuXianBossBar::RemainingShare(int64_t damage, int64_t hp) {
  VEYRUN_HOTFIX(&RankingWuXianBossBar::RemainingShare, damage, hp);
  const __int128 share = hp == 0 ? 0 : (static_cast<__int128>(hp) - damage) * 100 / hp;
  return share > 100 ? 100 : share < 1 ? 1 : static_cast<int64_t>(share);
}

void RankingWuXianBossBar::Show() {
  VEYRUN_HOTFIX(&RankingWuXianBossBar::Show, this);
  RankingBar::Show();
  if (!rankVo) return;
  const RankVo& entry = *rankVo;
  // jifen is the level the entry stands at, so the bosses beaten are one fewer: 6 shows 5. The
  // saturating subtraction keeps an extreme value from wrapping round.
  SetText(txtDaBaiBossNum, "打败" + std::to_string(IntMath::SaturatingSub(entry.jifen, 1)) + "个BOSS");
  // The default line. It stays when the list is neither boss ladder or when BossHp finds no row
  // for the level.
  SetText(txtBossHpPfb, "当前BOSS剩余生命值100%");
  const int32_t list = ShownList();
  if (list != RankPacket::WUXIANBOSS && list != RankPacket::ZHONGJI_WUXIANBOSS) return;
  const int64_t hp = BossHp(list, static_cast<int32_t>(entry.jifen));
  // Zero passes this test on purpose of the return values above: it prints 0% damage on the
  // endless ladder and 1% remaining on the ultimate one.
  if (hp >= 0) {
    if (list == RankPacket::WUXIANBOSS)
      SetText(txtBossHpPfb, "对当前BOSS造成最高" + std::to_string(DamageShare(entry.bossDmg, hp)) + "%生命值伤害");
    else
      SetText(txtBossHpPfb, "当前BOSS剩余生命值" + std::to_string(RemainingShare(entry.bossDmg, hp)) + "%");
  }
  // Same row type for both tables, so only the source of the bands differs between the ladders.
  ShowRewards(Bands(list == RankPacket::WUXIANBOSS ? &StaticDataPool::staticWXBossRankPool
                                                   : &StaticDataPool::staticZJWXBossRankPool));
}

void RankingWuXianBossBar::ShowRewards(const StaticWXBossRankPool* bands) {
  VEYRUN_HOTFIX(&RankingWuXianBossBar::ShowRewards, this, bands);
  if (!rankVo) return;
  // Still at the first level with no damage done: the entry has earned nothing, so the marker
  // replaces the items whatever its rank is.
  if (rankVo->jifen == 1 && rankVo->bossDmg < 1) {
    EmptyCells(dropItems);
    ShowObject(objIfNoReward, true);
    return;
  }
  ShowObject(objIfNoReward, false);
  const StaticWXBossRankVo* band = bands ? bands->GetStaticDataVo(rankVo->rank) : nullptr;
  if (!band) return;
  std::vector<DropVo> rewards;
  // Filtered into a copy, which leaves the shared table row untouched and keeps a left-out item
  // from taking up one of the cells.
  for (const DropVo& item : band->reward)
    if (item.itemType != kRoleExp) rewards.push_back(item);
  DropVo::InitDropItemList(rewards, Cells(dropItems));
}

// ---------------------------------------------------------------------------------------------
// The one-column rows

Prefab::Node RankingPVPBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingPVPBar::Body, name);
  using namespace Prefab;
  using R = RankingPVPBar;
  std::vector<Node> own;
  own.push_back(Column<R>("txtPVPJiFen", 200, 45, &R::txtPVPJiFen));
  own.push_back(std::move(Node("imgPVPRank").At(160, 0).Add(Sprite().Size(50, 50).Depth(4), &R::imgPVPRank)));
  own.push_back(Column<R>("txtPVPRankLevel", 200, 0, &R::txtPVPRankLevel, 40));
  // A label in spite of its img prefix: Show writes the tier's name into it as text.
  own.push_back(Column<R>("imgPVPRankName", 260, 0, &R::imgPVPRankName, 100));
  return RankingBar::Body(name, std::move(own));
}

Prefab::Node RankingPVPBar::Describe() {
  VEYRUN_HOTFIX(&RankingPVPBar::Describe);
  return Whole<RankingPVPBar>(Body("RankingPVPBar"));
}

void RankingPVPBar::Show() {
  VEYRUN_HOTFIX(&RankingPVPBar::Show, this);
  RankingBar::Show();
  if (!rankVo) return;
  SetText(txtPVPJiFen, std::to_string(rankVo->jifen));
  // The tier follows from the score alone. One row supplies all three parts: lLevel picks the
  // icon, sLevel is the number beside it and duanwei the name.
  if (const StaticPVPVo* tier = ArenaParts::TierOf(rankVo->jifen)) {
    SetSprite(imgPVPRank, AITool::GetWeiJieIcon(tier->lLevel));
    SetText(txtPVPRankLevel, std::to_string(tier->sLevel));
    SetText(imgPVPRankName, tier->duanwei);
  }
}

Prefab::Node RankingXueZhanBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingXueZhanBar::Body, name);
  using R = RankingXueZhanBar;
  std::vector<Prefab::Node> own;
  own.push_back(Column<R>("txtJiFen", 200, 45, &R::txtJiFen));
  return RankingBar::Body(name, std::move(own));
}

Prefab::Node RankingXueZhanBar::Describe() {
  VEYRUN_HOTFIX(&RankingXueZhanBar::Describe);
  return Whole<RankingXueZhanBar>(Body("RankingXueZhanBar"));
}

void RankingXueZhanBar::Show() {
  VEYRUN_HOTFIX(&RankingXueZhanBar::Show, this);
  RankingBar::Show();
  // The score is the only thing this row adds, so an entry without rankVo needs no early return.
  if (rankVo) SetText(txtJiFen, std::to_string(rankVo->jifen));
}

Prefab::Node RankingWuJinBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingWuJinBar::Body, name);
  using R = RankingWuJinBar;
  std::vector<Prefab::Node> own;
  own.push_back(Column<R>("txtCengShu", 200, 45, &R::txtCengShu));
  return RankingBar::Body(name, std::move(own));
}

Prefab::Node RankingWuJinBar::Describe() {
  VEYRUN_HOTFIX(&RankingWuJinBar::Describe);
  return Whole<RankingWuJinBar>(Body("RankingWuJinBar"));
}

void RankingWuJinBar::Show() {
  VEYRUN_HOTFIX(&RankingWuJinBar::Show, this);
  RankingBar::Show();
  // Here jifen is printed as it stands, without the subtraction the boss ladder row makes.
  if (rankVo) SetText(txtCengShu, std::to_string(rankVo->jifen));
}

Prefab::Node RankingWuJinJinJieBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingWuJinJinJieBar::Body, name);
  using namespace Prefab;
  using R = RankingWuJinJinJieBar;
  std::vector<Node> own;
  own.push_back(Column<R>("txtCengShu", 200, 45, &R::txtCengShu));
  // The second team, below the first in the unfolded area.
  std::vector<Node> team;
  // Three skill icons at x = -270, -180 and -90, all bound to skillIcon2, above the heroes.
  for (int i = 0; i < 3; ++i)
    team.push_back(std::move(Node("skillIcon2_" + std::to_string(i))
                                 .At(-270 + 90 * static_cast<float>(i), 40)
                                 .Add(Texture().Size(80, 80).Depth(6), &R::skillIcon2)));
  // Six hero icons at x = -250 to 250 in steps of 100. Each needs its own widget and the shared
  // icon children besides the script.
  for (int i = 0; i < 6; ++i)
    team.push_back(std::move(Node("heroIcon2_" + std::to_string(i))
                                 .At(-250 + 100 * static_cast<float>(i), -40)
                                 .Add(Widget().Size(90, 90), &HeroIcon::widget)
                                 .Add(Script<HeroIcon>(), &R::heroIcon2)
                                 .Children(BattleResultParts::HeroIconChildren(90))));
  own.push_back(std::move(Node("team2").At(0, -300).Children(std::move(team))));
  // The two extra arguments replace the defaults the other rows use; the last gives the unfolded
  // height for two teams, as the second one hangs 300 below the row's centre.
  return RankingBar::Body(name, std::move(own), 6, kUnfoldedTwoTeams);
}

Prefab::Node RankingWuJinJinJieBar::Describe() {
  VEYRUN_HOTFIX(&RankingWuJinJinJieBar::Describe);
  return Whole<RankingWuJinJinJieBar>(Body("RankingWuJinJinJieBar"));
}

void RankingWuJinJinJieBar::Show() {
  VEYRUN_HOTFIX(&RankingWuJinJinJieBar::Show, this);
  RankingBar::Show();
  if (!rankVo) return;
  SetText(txtCengShu, std::to_string(rankVo->jifen));
  // The second team is optional in the entry. An absent one is passed on as empty lists, so the
  // show helpers still run for these icons.
  ShowSkills(skillIcon2, rankVo->skills2.value_or(RankVo::Skills{}), false, "RankingWuJinJinJieBar");
  ShowHeroes(heroIcon2, rankVo->poses2.value_or(std::vector<int32_t>{}), rankVo->heros2.value_or(RankVo::Heroes{}),
             "RankingWuJinJinJieBar");
}

Prefab::Node RankingShenHuaBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingShenHuaBar::Body, name);
  using R = RankingShenHuaBar;
  std::vector<Prefab::Node> own;
  own.push_back(Column<R>("txtDamage", 200, 45, &R::txtDamage));
  return RankingBar::Body(name, std::move(own));
}

Prefab::Node RankingShenHuaBar::Describe() {
  VEYRUN_HOTFIX(&RankingShenHuaBar::Describe);
  return Whole<RankingShenHuaBar>(Body("RankingShenHuaBar"));
}

void RankingShenHuaBar::Show() {
  VEYRUN_HOTFIX(&RankingShenHuaBar::Show, this);
  RankingBar::Show();
  // The damage ranked by is read from jifen here, not from bossDmg as in the two-faced boss row
  // below.
  if (rankVo) SetText(txtDamage, std::to_string(rankVo->jifen));
}

// ---------------------------------------------------------------------------------------------
// The boss-event rows with reward bands

Prefab::Node RankingShuangMianBossBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingShuangMianBossBar::Body, name);
  using namespace Prefab;
  using R = RankingShuangMianBossBar;
  std::vector<Node> own;
  // Both icons share one position, so exactly one of them may be visible; Show switches them as a
  // pair.
  own.push_back(std::move(Node("objWuLi").At(120, 45).Add(Sprite().Size(40, 40).Depth(4)).Bind(&R::objWuLi)));
  own.push_back(std::move(Node("objFaShu").At(120, 45).Add(Sprite().Size(40, 40).Depth(4)).Bind(&R::objFaShu)));
  own.push_back(Column<R>("txtDamage", 220, 45, &R::txtDamage, 200));
  own.push_back(Rewards<R>(&R::dropItems));
  return RankingBar::Body(name, std::move(own));
}

Prefab::Node RankingShuangMianBossBar::Describe() {
  VEYRUN_HOTFIX(&RankingShuangMianBossBar::Describe);
  return Whole<RankingShuangMianBossBar>(Body("RankingShuangMianBossBar"));
}

void RankingShuangMianBossBar::Show() {
  VEYRUN_HOTFIX(&RankingShuangMianBossBar::Show, this);
  RankingBar::Show();
  if (!rankVo) return;
  SetText(txtDamage, "造成伤害:" + std::to_string(rankVo->bossDmg));
  // Taken from the list on screen, not from the entry. Any list other than WUMIANBOSS shows
  // objFaShu.
  const bool physical = ShownList() == RankPacket::WUMIANBOSS;
  ShowObject(objWuLi, physical);
  ShowObject(objFaShu, !physical);
  // A rank alone earns nothing: without at least 1 damage the cells are emptied before the band is
  // looked up.
  if (rankVo->bossDmg < 1) {
    EmptyCells(dropItems);
    return;
  }
  BandRewards(dropItems, Bands(&StaticDataPool::staticShuangMianBossRank), rankVo->rank);
}

Prefab::Node RankingShouLingZhanBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&RankingShouLingZhanBar::Body, name);
  using R = RankingShouLingZhanBar;
  std::vector<Prefab::Node> own;
  // The label named for damage carries the score in this row.
  own.push_back(Column<R>("txtDamage", 220, 45, &R::txtDamage, 200));
  own.push_back(Rewards<R>(&R::dropItems));
  return RankingBar::Body(name, std::move(own));
}

Prefab::Node RankingShouLingZhanBar::Describe() {
  VEYRUN_HOTFIX(&RankingShouLingZhanBar::Describe);
  return Whole<RankingShouLingZhanBar>(Body("RankingShouLingZhanBar"));
}

void RankingShouLingZhanBar::Show() {
  VEYRUN_HOTFIX(&RankingShouLingZhanBar::Show, this);
  RankingBar::Show();
  if (!rankVo) return;
  SetText(txtDamage, "积分:" + std::to_string(rankVo->jifen));
  // Same rule as for the two-faced boss, but judged by the score, since that is what this list
  // shows.
  if (rankVo->jifen < 1) {
    EmptyCells(dropItems);
    return;
  }
  BandRewards(dropItems, Bands(&StaticDataPool::staticShouLingZhanRank), rankVo->rank);
}

}  // namespace Veyrun
