#pragma once
// Battle templates, enemy stats and battle maps. Every player-versus-environment mode keeps its
// templates in a table of its own; all of them share the template row and its pool. A template
// names its enemies' stat rows and its battle map's grid row by id.
//
// Formation positions are cells of a grid 5 wide, numbered row-major (posId = x + 5y). A
// template reaching row 8 or below is drawn one row higher; one that would then put a fighter
// on row -1 cannot be drawn and is left out as a data error, as is a negative position.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One enemy of a formation: "posId|enemyHeroId|QiangHuaXiShu|jiNengLv|weijie|zhanli" or, with
// seven pieces, "...|weijie|shenQiLv|zhanli" (further pieces are ignored).
struct EnemyBuZhenVo {
  static constexpr int32_t kGridWidth = 5;

  int32_t posId = -1;  // as written; x and y may be moved by the template
  int32_t x = 0;
  int32_t y = 0;
  int32_t enemyHeroId = 0;  // StaticEnemyShuXingVo::id
  float QiangHuaXiShu = 0;  // strength factor of attack, defences and hit points
  int32_t jiNengLv = 0;     // level of every skill after the first (artifact skills excepted)
  int32_t weijie = 0;       // fighter level
  int32_t shenQiLv = 0;     // level of artifact skills; 0 in the six-piece form
  int32_t zhanli = 0;

  // A formation cell a screen builds itself: no position yet.
  EnemyBuZhenVo() = default;

  // False with the reason on fewer than six pieces, a piece that is no number, or a negative
  // position.
  static bool TryParse(std::string_view cell, EnemyBuZhenVo& out, std::string* reason);
};

// One battle template (every "Config/Battle..." asset).
struct StaticBattleEnemyVo {
  static constexpr int32_t kShiftFromRow = 8;  // a formation reaching this row is drawn one row up

  int32_t tempLateId = -1;
  std::vector<EnemyBuZhenVo> buZhenVos;  // cells 1-10 in cell order, empty cells skipped
  bool tempIfChaoChu = false;            // the formation was moved up one row
  int32_t nianYaLv = 0;
  float nianYaXiShu = 1;
  int32_t zhanli = 1000;
  std::string mapName = "xuedi";  // model under "Model/BattleMap/"
  int32_t mapDataId = 1;          // StaticGameMapVo::tempLateId
  int32_t weiJie = 0;
  std::vector<int32_t> battleBuffIds;  // map buffs
  std::string bgm = "shenhaizhizhan";  // music under "bgm/"
  // Set only by a cell of exactly four pieces.
  int32_t b_Phy_Pr = 0;  // physical penetration
  int32_t b_Mag_Pr = 0;  // magic penetration
  int32_t b_Phy_Rx = 0;  // physical toughness
  int32_t b_Mag_Rx = 0;  // magic toughness

  // Asset keys, joined as written (the name is not a file path).
  std::string MapModelAsset() const;
  std::string BgmAsset() const;

  static const Tables::TableLayout<StaticBattleEnemyVo>& Layout();
};

class StaticBattleEnemyPool;
extern template class Tables::ListPool<StaticBattleEnemyVo, StaticBattleEnemyPool>;
class StaticBattleEnemyPool final : public Tables::ListPool<StaticBattleEnemyVo, StaticBattleEnemyPool> {
 public:
  const StaticBattleEnemyVo* GetStaticDataVoById(int32_t templateId) const;
  // The rows themselves, file order.
  const std::vector<StaticBattleEnemyVo>& put_datapool() const;
};

// One enemy's base stats and skills ("Config/EnemyShuXing").
struct StaticEnemyShuXingVo {
  static constexpr int32_t kBossType = 2;

  int32_t id = 0;
  std::string name;
  int32_t color = 0;
  int64_t initHp = 0;
  int32_t gongJi = 0;
  int32_t wuFang = 0;
  int32_t faFang = 0;
  int32_t wuliZengShang = 0;  // one cell gives both damage increases
  int32_t moFaZengShang = 0;
  int32_t wuLiJianShang = 0;  // one cell gives both damage reductions
  int32_t moFaJianShang = 0;
  int32_t suDu = 0;
  int32_t ChuShiNuQi = 0;
  int32_t PuGongHuiNu = 0;
  int32_t ShouJiHuiNu = 0;
  int32_t ZhongZu = 0;
  int32_t duty = 0;
  int32_t gender = 0;
  std::vector<int32_t> skillIds;  // at least five; the first at level 1 in battle
  int32_t pugongSkillId = 0;
  int32_t dazhaoSkillId = 0;
  int32_t xiaozhaoSkillId1 = 0;
  int32_t xiaozhaoSkillId2 = 0;
  int32_t shenqiSkillId = 0;
  std::string icon;  // model name
  int32_t JingYingType = 0;
  bool ifBoss = false;
  int64_t showBossHp = 0;  // shown for a boss instead of its hit points
  std::string icon2;       // portrait and name image
  int32_t modelRadiu = 0;
  int32_t heroId = 0;  // 0: no hero stands for it
  std::string shotName;

  static const Tables::TableLayout<StaticEnemyShuXingVo>& Layout();
};

class StaticEnemyShuXingPool;
extern template class Tables::ListPool<StaticEnemyShuXingVo, StaticEnemyShuXingPool>;
class StaticEnemyShuXingPool final : public Tables::ListPool<StaticEnemyShuXingVo, StaticEnemyShuXingPool> {
 public:
  const StaticEnemyShuXingVo* GetStaticDataVo(int32_t id) const;
  const std::vector<StaticEnemyShuXingVo>& GetAllEnemyShuXing() const;
};

// One cell of a battle grid with its walk code (0 to 9).
struct FloorPosVo {
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t throughId = 0;

  FloorPosVo(int32_t posX, int32_t posY, int32_t through);
  // "pos_x|pos_y|throughId"; a malformed text is logged and gives (0, 0, 0).
  explicit FloorPosVo(std::string_view text);

  static bool TryParse(std::string_view text, FloorPosVo& out, std::string* reason);
};

// One battle map's grid ("Config/GameMap").
struct StaticGameMapVo {
  // Largest grid side, in cells; a larger one is a data error.
  static constexpr int32_t kMaxSide = 1024;

  int32_t tempLateId = 0;
  std::string folMapName;
  std::string mapdesc;
  int32_t couldBuild_z = 0;
  int32_t mapLW = 0;  // width
  int32_t mapLH = 0;  // height
  // Column by column: (0,0), (0,1) ... (0,H-1), (1,0) ...; the text is row-major.
  std::vector<FloorPosVo> listPos;

  static const Tables::TableLayout<StaticGameMapVo>& Layout();
};

class StaticGameMapPool;
extern template class Tables::ListPool<StaticGameMapVo, StaticGameMapPool>;
class StaticGameMapPool final : public Tables::ListPool<StaticGameMapVo, StaticGameMapPool> {
 public:
  const StaticGameMapVo* GetStaticDataVoBuyId(int32_t templateId) const;
};

// One dungeon level. No asset fills its pool: the store keeps it empty.
struct StaticFuBenVo {
  int32_t id = 0;
  int32_t type = 0;  // the dungeon
  std::string levelName;
  int32_t battleId = 0;
  std::vector<DropVo> drops;
  int32_t needLevel = 0;
  int32_t tili = 0;
  int32_t level = 0;
  std::string icon;

  static const Tables::TableLayout<StaticFuBenVo>& Layout();
};

class StaticFuBenPool;
extern template class Tables::GroupedPool<StaticFuBenVo, int32_t, &StaticFuBenVo::type, StaticFuBenPool>;
class StaticFuBenPool final
    : public Tables::GroupedPool<StaticFuBenVo, int32_t, &StaticFuBenVo::type, StaticFuBenPool> {
 public:
  // That dungeon's levels in file order; null when it has none.
  const std::vector<StaticFuBenVo>* GetStaticDataVoByType(int32_t type) const;
};

}  // namespace Veyrun
