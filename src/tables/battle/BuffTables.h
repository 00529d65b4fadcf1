#pragma once
// Buff and summon tables: the buffs skill effects put on fighters, the battle-map buffs a side
// carries into a battle, and the creatures skill effects summon. Battles read these rows as
// they stand, so every number keeps the type its column is written in.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/battle/PasSkiEftVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One buff kind ("Config/Buff"), 14 or 15 cells.
struct StaticBuffVo {
  int32_t buffId = 0;
  std::string name;
  int32_t buffType = 0;     // BuffTypeDefine
  std::string url;          // "" also for a "null" cell
  bool ifOk = false;        // beneficial
  bool ifCanQuSan = false;  // can be dispelled
  int32_t buffAddType = 0;  // 0 once per caster template, 1 stacks, 2 replaces the caster's copy
  bool ifShuaXin = false;
  int32_t maxAttch = 0;  // stack limit of kind 1
  bool effectiveForBoss = false;
  bool ifKongZhi = false;  // a control effect
  int32_t fxPosType = 0;   // SkiFxStay_*
  std::string urlUI;       // head-bar effect; empty or "null" shows none
  bool ifSurprise = true;  // ignores control and harm immunity
  std::string urlAudio;    // only on lines of more than 14 cells
  static const Tables::TableLayout<StaticBuffVo>& Layout();
};

class StaticBuffPool;
extern template class Tables::ListPool<StaticBuffVo, StaticBuffPool>;
class StaticBuffPool final : public Tables::ListPool<StaticBuffVo, StaticBuffPool> {
 public:
  const StaticBuffVo* GetStaticDataVo(int32_t id) const;
};

// One battle-map buff ("Config/MapBuff"), 11 cells.
struct StaticBattleBuffVo {
  int32_t id = 0;
  int32_t buffType = 0;            // below 1000 an attribute code, else a passive-effect code
  std::vector<double> buffParams;  // "|"-separated; an empty cell is no parameter
  std::string name;
  std::string icon;
  std::string desc;
  int32_t camp = 0;   // 1 the player's side, anything else the enemy's
  std::string fxUrl;  // start effect; empty or "null" plays none
  bool canUse = false;
  std::string useDesc;  // description and button label joined by "|"
  bool ifShowInUI = false;
  static const Tables::TableLayout<StaticBattleBuffVo>& Layout();

  bool IsPlayerCamp() const;
  // The side's extra effect for a battle, with a parameter list of its own.
  PasSkiEftVo ToPasSkiEftVo() const;
};

class StaticBattleBuffPool;
extern template class Tables::ListPool<StaticBattleBuffVo, StaticBattleBuffPool>;
class StaticBattleBuffPool final : public Tables::ListPool<StaticBattleBuffVo, StaticBattleBuffPool> {
 public:
  const StaticBattleBuffVo* GetStaticDataVo(int32_t id) const;
};

// One summoned creature ("Config/ZhaoHuanWu"), 19 cells.
struct StaticZhaoHuanVo {
  int32_t zhaoHuanId = 0;
  int32_t maxHp = 0;
  int32_t attack = 0;
  int32_t phyDef = 0;
  int32_t magDef = 0;
  int32_t nuQiAtFirst = 0;
  int32_t huiNuPuGong = 0;
  int32_t huiNuShouJi = 0;
  int32_t speed = 0;
  int32_t zhongZu = 0;
  int32_t xingBie = 0;
  int32_t zhiYe = 0;
  std::vector<int32_t> skillIds;    // cell 12, "id|level" pieces joined by "#"
  std::vector<int32_t> skillLeves;  // same length as skillIds
  bool ifWuDi = false;
  bool ifZhanGeZi = false;
  bool ifCouldMove = false;
  std::string url;
  // Cell 17, "|"-separated; all 0 unless it has at least four pieces. 0 keeps the summoner's value.
  int32_t zhwBaoJi = 0;
  int32_t zhwBaoShang = 0;
  int32_t zhwKangBao = 0;
  int32_t zhwBaoShangDiKang = 0;
  bool ifCanGetZhiLiao = false;
  static const Tables::TableLayout<StaticZhaoHuanVo>& Layout();
};

class StaticZhaoHuanPool;
extern template class Tables::ListPool<StaticZhaoHuanVo, StaticZhaoHuanPool>;
class StaticZhaoHuanPool final : public Tables::ListPool<StaticZhaoHuanVo, StaticZhaoHuanPool> {
 public:
  const StaticZhaoHuanVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
