/*
 * Helpers shared by the XueZhan screens: they reach the models, send requests, fill the assist
 * cells, turn recorded opponents into displayable heroes, pick the MVP and roll a made-up
 * opponent. The functions keep no state of their own; they work on the models, the static tables
 * and the device preferences. The exception is the pair of static hooks in FakeOpponentRoll, which
 * replace its random choices. Absent models or tables generally lead to null, zero or empty
 * results, so callers have to handle those.
 */
#include "features/competitive/weekly/WeeklyParts.h"

#include <set>
#include <utility>

#include "base/HotFix.h"
#include "base/LogOnce.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/packets/CompetitivePackets.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"

namespace Veyrun {

namespace WeeklyParts {

XueZhanModel* Model() { return ModelOf(&ModelSet::xueZhanModel); }
RoleVo* Role() { return ModelOf(&ModelSet::roleVo); }
BattleVideoModel* Video() { return ModelOf(&ModelSet::battleVideoModel); }
// Returns 0 while there is no data pool, so a time difference taken from it means something only
// once the pool exists.
int64_t ServerNow() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// The packet carries nothing but `operate`. A failed send is visible only in the log, as the
// caller gets no result.
void Send(int32_t operate) {
  VEYRUN_HOTFIX(&Send, operate);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("XueZhan: no entry object; operate " + std::to_string(operate) + " is not sent");
    return;
  }
  XueZhanPacket packet;
  packet.operate = operate;
  main->Send(packet);
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const std::string& name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

void ShowWidget(Ui::Widget* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

void LogOnce(const std::string& key, const std::string& what) {
  // The prefix keeps these keys apart from those of other users of the shared register. The full
  // qualification is needed because plain LogOnce would name this function here.
  if (::Veyrun::LogOnce::First("weekly " + key)) Engine::Debug::LogError(what);
}

// Null can mean a missing table or no row for the score; only the missing table is logged, and
// just once.
const StaticPVPVo* TierOf(int32_t jifen) {
  VEYRUN_HOTFIX(&TierOf, jifen);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticPVPPool* pool = tables ? tables->staticXueZhanRewardPool.get() : nullptr;
  if (!pool) {
    LogOnce("Config/XueZhanRank", "XueZhan: no Config/XueZhanRank table; no tier shown");
    return nullptr;
  }
  return pool->GetStaticDataVo(jifen);
}

// The account and server are part of the key, so the preference isn't shared between accounts on
// one device.
std::string SkipKey() { return GameMain::AccountServerKey() + kSkipSuffix; }

// Nothing stored reads as 0, which means the show plays. Only an exact 1 skips it; a stored 2, for
// example, is logged and treated as not skipping.
bool SkipAnim() {
  VEYRUN_HOTFIX(&SkipAnim);
  const int32_t stored = Store::PlayerPrefs::GetInt(SkipKey(), 0);
  if (stored != 0 && stored != 1) {
    Engine::Debug::LogError("XueZhan: the stored skip preference " + std::to_string(stored) +
                            " is neither 0 nor 1; the MVP show plays");
    return false;
  }
  return stored == 1;
}

void SetSkipAnim(bool skip) {
  VEYRUN_HOTFIX(&SetSkipAnim, skip);
  Store::PlayerPrefs::SetInt(SkipKey(), skip ? 1 : 0);
}

// Empty positions and heroes missing from the model are left out, so an index in the result is not
// a formation position: hero indexes 5, 0, 9 give at most two heroes. The pointers come from the
// hero model, and the caller doesn't own them.
std::vector<HeroVo*> FormationHeroes() {
  VEYRUN_HOTFIX(&FormationHeroes);
  std::vector<HeroVo*> out;
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const std::shared_ptr<BuZhenVo> formation = formations ? formations->GetBuZhenVo(kFormation) : nullptr;
  if (!formation || !heroes) return out;
  for (const BuZhenPosVo& pos : formation->poses)
    if (HeroVo* hero = pos.heroIndex != 0 ? heroes->GetHeroVoByIndex(pos.heroIndex) : nullptr) out.push_back(hero);
  return out;
}

// Fills the cells from the player's chosen assists and returns the summed `add` of their bonus
// rows. Assists without a bonus row add nothing.
float ShowOwnAssists(const std::vector<Engine::Ref<XueZhanZhuZhanCell>>& cells) {
  VEYRUN_HOTFIX(&ShowOwnAssists, cells);
  const XueZhanModel* model = Model();
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  float bonus = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    XueZhanZhuZhanCell* cell = cells[i].Get();
    if (!cell) continue;
    const int32_t index = model && i < model->zhuzhans.size() ? model->zhuzhans[i] : 0;
    HeroVo* hero = index != 0 && heroes ? heroes->GetHeroVoByIndex(index) : nullptr;
    // Also called with a null hero, so a slot without an assist is refreshed too. Slot numbers
    // start at 1 while the vector index starts at 0.
    cell->Create(static_cast<int32_t>(i) + 1, hero, model ? model->totalBattleTime : 0);
    if (!hero) continue;
    if (const StaticXueZhanZhuZhanVo* row = XueZhanZhuZhanCell::BonusOf(*hero)) bonus += row->add;
  }
  return bonus;
}

// Counterpart of ShowOwnAssists for a recorded side. Without a side, or with fewer assists than
// cells, the remaining cells get a null hero; no bonus is summed.
void ShowOpponentAssists(const std::vector<Engine::Ref<XueZhanZhuZhanCell>>& cells, const BatVideoRoleVo* side) {
  VEYRUN_HOTFIX(&ShowOpponentAssists, cells, side);
  for (size_t i = 0; i < cells.size(); ++i) {
    XueZhanZhuZhanCell* cell = cells[i].Get();
    if (!cell) continue;
    HeroVo* hero = side && i < side->zhuZhanheros.size() ? side->zhuZhanheros[i].get() : nullptr;
    cell->Create(static_cast<int32_t>(i) + 1, hero, side ? side->suoTotalBattleTime : 0);
  }
}

// The fraction is cut off, not rounded: 1000 with 25 percent gives 1250, but 3 gives 3.75 and thus
// 3.
int64_t WithBonus(int64_t base, float bonusPercent) {
  return static_cast<int64_t>(static_cast<float>(base) * (1.0f + bonusPercent / 100.0f));
}

// Returns one element per recorded hero, in the same order, so indexes still match `side->heros`.
// `who` only labels the log messages.
std::vector<OpponentHero> OpponentHeroes(const BatVideoRoleVo* side, const char* who) {
  VEYRUN_HOTFIX(&OpponentHeroes, side, who);
  std::vector<OpponentHero> out;
  if (!side) return out;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* pool = tables ? tables->staticHeroPool.get() : nullptr;
  for (size_t i = 0; i < side->heros.size(); ++i) {
    OpponentHero entry;
    const std::shared_ptr<BattleRoleVo> vo = side->heros[i] ? ReplayFighter::RecordOf(side->heros[i]) : nullptr;
    if (!vo) {
      Engine::Debug::LogWarning(std::string(who) + ": an opponent record without a fighter; its slot stays empty");
      // The blank element is kept so that later heroes don't move up a slot.
      out.push_back(std::move(entry));
      continue;
    }
    entry.templateId = vo->templateId;
    // The table only decides the form of the entry. A known template becomes a small HeroVo made
    // from the record; an unknown one, or any template when the table is missing, becomes an enemy
    // unit with the hero level in `weijie`.
    if (pool && pool->GetStaticDataVo(vo->templateId)) {
      auto hero = std::make_shared<HeroVo>();
      hero->templateId = vo->templateId;
      hero->index = vo->index;
      hero->level = vo->heroLv;
      hero->xing = vo->star;
      entry.hero = std::move(hero);
    } else {
      Engine::Debug::LogWarning(std::string(who) + ": the opponent's hero " + std::to_string(vo->templateId) +
                                " is not in the hero table; it is shown as an enemy unit");
      EnemyBuZhenVo enemy;
      enemy.enemyHeroId = vo->templateId;
      enemy.weijie = vo->heroLv;
      entry.enemy = enemy;
    }
    out.push_back(std::move(entry));
  }
  return out;
}

// Weighs each fighter of the camp by kill percent times `hero_AllOT_Dmg`, so 0.5 and 2000 weigh
// 1000. Entries with index -1 don't compete, and null is returned if nobody qualifies.
std::shared_ptr<BattleRoleInfo> FindMvp(const std::vector<std::shared_ptr<BattleRoleInfo>>& infos, int32_t camp) {
  VEYRUN_HOTFIX(&FindMvp, infos, camp);
  std::shared_ptr<BattleRoleInfo> best;
  int64_t bestWeight = -1;
  for (const auto& entry : infos) {
    if (!entry || entry->initCamp != camp || entry->index == -1) continue;
    const int64_t weight = static_cast<int64_t>(entry->GetKillPercent() * static_cast<float>(entry->hero_AllOT_Dmg));
    // Starting from -1 lets a fighter with weight 0 still win. The strict comparison keeps the
    // earlier entry on a tie.
    if (weight > bestWeight) {
      bestWeight = weight;
      best = entry;
    }
  }
  return best;
}

// The camp is compared as well because both sides may field the same hero. The first match wins.
std::shared_ptr<BattleRoleInfo> EntryOf(const std::vector<std::shared_ptr<BattleRoleInfo>>& infos, int32_t heroId,
                                        int32_t camp) {
  for (const auto& entry : infos)
    if (entry && entry->heroId == heroId && entry->initCamp == camp) return entry;
  return nullptr;
}

}  // namespace WeeklyParts

// Null hooks mean real randomness. They are static, so a hook once set affects each later Roll
// until it is reset.
FakeOpponentRoll::RowPick FakeOpponentRoll::rowPick = nullptr;
FakeOpponentRoll::Factor FakeOpponentRoll::factor = nullptr;

// `found` tells whether a table row supplied the name, template and level. The strength and score
// are filled in either way.
FakeOpponent FakeOpponentRoll::Roll(int64_t ownZhanli, int64_t ownJiFen) {
  VEYRUN_HOTFIX(&FakeOpponentRoll::Roll, ownZhanli, ownJiFen);
  FakeOpponent out;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXueZhanAIPool* pool = tables ? tables->staticXueZhanAIPool.get() : nullptr;
  const StaticXueZhanAIVo* row =
      pool ? pool->GetStaticRandomDataVo(rowPick ? rowPick : DefaultUniformRange()) : nullptr;
  if (row) {
    out.found = true;
    out.name = row->name;
    out.templateId = row->templateId;
    out.level = row->level;
  }
  // One factor scales both values, so they keep the player's own proportion: a hook returning 0.5
  // turns 2000 and 300 into 1000 and 150.
  const float f = factor ? factor() : Engine::Random::Range(kMinFactor, kMaxFactor);
  out.zhanli = static_cast<int64_t>(f * static_cast<float>(ownZhanli));
  out.jifen = static_cast<int64_t>(f * static_cast<float>(ownJiFen));
  return out;
}

}  // namespace Veyrun
