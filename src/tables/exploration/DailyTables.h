#pragma once
// Daily dungeon and task tables: the dungeon levels grouped by dungeon type, their enemies and
// boxes grouped by level (keys in the order they first occur), and one task row class that
// serves three task tables (daily and weekly, tower, pass), each in its own pool.
//
// Position cells are "realX|realY" in world units with the derived map cell (CellReaders.h).
// Names of map models and map texts are asset keys, looked up in the package manifest.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

// One difficulty level of one dungeon type ("Config/FuBen"), 13 cells.
struct StaticEverydayFuBenVo {
  static constexpr int32_t kMaxSaoDangTime = 3;

  int32_t id = 0;
  int32_t type = 0;
  std::string levelName;
  int32_t needLevel = 0;
  int32_t tili = 0;
  int32_t level = 0;
  std::string icon;
  std::string mapData;      // walkable-map text of the level
  std::string mapResource;  // map model under "3DScene/EverydayFuBenScene/"
  Tables::IntPair realSize;
  Tables::IntPair startPos;
  int32_t saodangtili = 0;
  std::vector<DropVo> saodangreward;
  // Sweeps per day; never read from the table.
  int32_t maxSaoDangTime = kMaxSaoDangTime;
  static const Tables::TableLayout<StaticEverydayFuBenVo>& Layout();
};

class StaticEverydayFuBenPool;
extern template class Tables::GroupedPool<StaticEverydayFuBenVo, int32_t, &StaticEverydayFuBenVo::type,
                                          StaticEverydayFuBenPool>;
class StaticEverydayFuBenPool final
    : public Tables::GroupedPool<StaticEverydayFuBenVo, int32_t, &StaticEverydayFuBenVo::type,
                                 StaticEverydayFuBenPool> {
 public:
  // The pool's own list of that type; null when the table lacks the type.
  const std::vector<StaticEverydayFuBenVo>* GetStaticDataVoByType(int32_t type) const;
  const StaticEverydayFuBenVo* GetStaticDataVo(int32_t id) const;
};

// One enemy on a dungeon level's map ("Config/FuBenEnemy"), 7 cells.
struct StaticEverydayFuBenEnemyVo {
  int32_t id = 0;
  int32_t fubenId = 0;
  // Enemies of the level to beat first; "0" alone means none.
  std::vector<int32_t> qianzhiEnemyId;
  int32_t battleId = 0;  // template of "Config/BattleMeiRi"
  std::vector<DropVo> reward;
  std::string resourcePath;
  int32_t realX = 0;
  int32_t realY = 0;
  int32_t x = 0;
  int32_t y = 0;
  static const Tables::TableLayout<StaticEverydayFuBenEnemyVo>& Layout();
};

class StaticEverydayFuBenEnemyPool;
extern template class Tables::GroupedPool<StaticEverydayFuBenEnemyVo, int32_t, &StaticEverydayFuBenEnemyVo::fubenId,
                                          StaticEverydayFuBenEnemyPool>;
class StaticEverydayFuBenEnemyPool final
    : public Tables::GroupedPool<StaticEverydayFuBenEnemyVo, int32_t, &StaticEverydayFuBenEnemyVo::fubenId,
                                 StaticEverydayFuBenEnemyPool> {
 public:
  const std::vector<StaticEverydayFuBenEnemyVo>* GetStaticDataVoByFuBenId(int32_t fubenId) const;
  const StaticEverydayFuBenEnemyVo* GetStaticDataVoById(int32_t id) const;
};

// One box on a dungeon level's map ("Config/FuBenBox"), 8 cells.
struct StaticEverydayFuBenResourceVo {
  int32_t id = 0;
  int32_t fubenId = 0;
  int32_t qianzhiEnemyId = 0;  // the enemy to beat before the box opens
  std::vector<DropVo> reward;
  std::string resourcePath;
  int32_t realX = 0;
  int32_t realY = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t type = 0;
  Tables::IntPair openPosition;  // map cell from which the box opens
  static const Tables::TableLayout<StaticEverydayFuBenResourceVo>& Layout();
};

class StaticEverydayFuBenResourcePool;
extern template class Tables::GroupedPool<StaticEverydayFuBenResourceVo, int32_t,
                                          &StaticEverydayFuBenResourceVo::fubenId, StaticEverydayFuBenResourcePool>;
class StaticEverydayFuBenResourcePool final
    : public Tables::GroupedPool<StaticEverydayFuBenResourceVo, int32_t, &StaticEverydayFuBenResourceVo::fubenId,
                                 StaticEverydayFuBenResourcePool> {
 public:
  // Every box of that dungeon level (the argument is a level id, not a box id); null for none.
  const std::vector<StaticEverydayFuBenResourceVo>* GetStaticDataVoById(int32_t fubenId) const;
};

// One task ("Config/DayWeekTask", "Config/ActiveManHuang", "Config/ZhanLingTask"), 8 or 9 cells.
struct StaticEverydayTaskVo {
  static constexpr int32_t kPointsTask = 21;
  static constexpr int32_t kShareTask = 77;

  int32_t id = 0;
  int32_t activeType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;  // the count to reach
  std::vector<DropVo> reward;
  std::string desc;
  int32_t jifen = 0;
  std::string icon;
  int32_t taskType = 0;
  int32_t systemId = -1;  // below 0: always available
  static const Tables::TableLayout<StaticEverydayTaskVo>& Layout();
};

class StaticEverydayTaskPool;
extern template class Tables::ListPool<StaticEverydayTaskVo, StaticEverydayTaskPool>;
class StaticEverydayTaskPool final : public Tables::ListPool<StaticEverydayTaskVo, StaticEverydayTaskPool> {
 public:
  const StaticEverydayTaskVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
