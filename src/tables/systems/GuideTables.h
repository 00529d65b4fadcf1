#pragma once
// The tutorial's tables: guides and their steps, the simpler guide rows, the in-battle triggers,
// the formation drag demonstrations and the pointers over exploration cells. When and how a guide
// runs is the tutorial's; these fix the columns and the lookups, each a scan in file order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/StaticGuideOpenVo.h"
#include "tables/pools/TablePool.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

class StaticGuideOpenPool;
extern template class Tables::ListPool<StaticGuideOpenVo, StaticGuideOpenPool>;
// "Config/GuideOpen": only guides in use (`open`) are kept.
class StaticGuideOpenPool final : public Tables::ListPool<StaticGuideOpenVo, StaticGuideOpenPool> {
 public:
  void AddData(const Tables::TableLines& lines) override;
  const StaticGuideOpenVo* GetStaticDataVo(int32_t id) const;
  // The guides that wait for that guide.
  std::vector<const StaticGuideOpenVo*> GetStaticDataVoByCondition(int32_t conditionId) const;
};

// "Config/GuideStep": every number parses leniently (a cell that is none reads 0).
struct StaticGuideStepVo {
  int32_t id = 0;  // the guide
  int32_t step = 0;
  int32_t openType = 0;
  std::vector<int32_t> openParam;
  int32_t posId = 0;
  int32_t guideType = 0;
  std::string desc;
  int32_t param = 0;
  int32_t delayType = 0;  // 0 at once, 1 next panel open, 2 after delayParam s, 3 event delayParam, 4 next close
  float delayParam = 0;
  int32_t flyId = 0;
  std::string flyIcon;
  std::string flyDesc;
  bool autoPlay = false;
  bool continueGuide = false;
  bool block3d = false;
  bool nullContinue = false;
  bool press = false;

  static const Tables::TableLayout<StaticGuideStepVo>& Layout();
};

class StaticGuideStepPool;
extern template class Tables::ListPool<StaticGuideStepVo, StaticGuideStepPool>;
class StaticGuideStepPool final : public Tables::ListPool<StaticGuideStepVo, StaticGuideStepPool> {
 public:
  // The guide's steps in file order (not sorted by step).
  std::vector<const StaticGuideStepVo*> GetStaticDataVo(int32_t id) const;
};

// "Config/Guide": one row per step of the simpler guide form.
struct StaticGuideVo {
  int32_t id = 0;
  int32_t openType = 0;
  int32_t openParam = 0;
  int32_t system = 0;
  std::string btnName;
  int32_t guideType = 0;
  std::string desc;  // unescaped: "\n", "\，", "\“" and "\”"
  std::string reward;
  std::vector<int32_t> param;
  int32_t goIndex = 0;  // 0 for the first row of a guide
  int32_t px = 0;
  int32_t py = 0;
  int32_t level = 0;
  bool skipSend = false;
  int32_t delayType = 0;
  float delayParam = 0;
  int32_t guideTipPos = -1;
  int32_t guideTipPosAnchor = 0;
  int32_t flyId = 0;
  std::string flyIcon;
  std::string flyDesc;
  bool autoPlay = false;

  // The tip text as the table writes it, unescaped.
  static std::string Unescape(std::string_view text);

  static const Tables::TableLayout<StaticGuideVo>& Layout();
};

class StaticGuidePool;
extern template class Tables::ListPool<StaticGuideVo, StaticGuidePool>;
class StaticGuidePool final : public Tables::ListPool<StaticGuideVo, StaticGuidePool> {
 public:
  const StaticGuideVo* GetStaticDataVo(int32_t id, int32_t index) const;
  // The first guide row (goIndex 0) whose level is at most `level` while the next row's is at
  // least `level`; the last row of the table when it is a first row.
  const StaticGuideVo* GetStaticDataVoByLevel(int32_t level) const;
};

// "Config/BattleGuide": one trigger of the in-battle guide.
struct StaticBattleGuideVo {
  int32_t id = 0;  // trigger group
  int32_t triggerType = 0;
  std::vector<int32_t> triggerParam;
  int32_t eventType = 0;
  std::vector<std::string> eventParam;
  std::string timeLinePath;  // under "PlayableAssets/BattleGuide/"
  int32_t battleType = 0;
  int32_t battleId = 0;

  static const Tables::TableLayout<StaticBattleGuideVo>& Layout();
};

class StaticBattleGuidePool;
extern template class Tables::ListPool<StaticBattleGuideVo, StaticBattleGuidePool>;
class StaticBattleGuidePool final : public Tables::ListPool<StaticBattleGuideVo, StaticBattleGuidePool> {
 public:
  std::vector<const StaticBattleGuideVo*> GetStaticDataVo(int32_t id) const;
  std::vector<const StaticBattleGuideVo*> GetStaticDataVoByBattleId(int32_t battleType, int32_t battleId) const;
};

// "Config/BuZhenGuide": a drag demonstration of the formation screen.
struct StaticBuZhenGuideVo {
  int32_t id = 0;
  int32_t skillType = 0;
  int32_t camp = 0;
  Tables::IntPair skillPos;
  Tables::IntPair skillSize;
  Tables::IntPair startPos;
  Tables::IntPair endPos;
  std::string desc;

  static const Tables::TableLayout<StaticBuZhenGuideVo>& Layout();
};

class StaticBuZhenGuidePool;
extern template class Tables::ListPool<StaticBuZhenGuideVo, StaticBuZhenGuidePool>;
class StaticBuZhenGuidePool final : public Tables::ListPool<StaticBuZhenGuideVo, StaticBuZhenGuidePool> {
 public:
  const StaticBuZhenGuideVo* GetStaticDataVo(int32_t id) const;
};

// "Config/TanSuoGuide": a pointer over an exploration cell. Built without columns it is the
// pointer the exploration screens make up at run time.
struct StaticTanSuoGuideVo {
  int32_t id = 0;
  int32_t showId = 0;       // shown once this task is finished; 0 from the start
  int32_t disappearId = 0;  // hidden once this task is finished
  int32_t type = 0;         // kind of cell
  int32_t cellId = 0;
  std::string desc;

  static const Tables::TableLayout<StaticTanSuoGuideVo>& Layout();
};

class StaticTanSuoGuidePool;
extern template class Tables::ListPool<StaticTanSuoGuideVo, StaticTanSuoGuidePool>;
class StaticTanSuoGuidePool final : public Tables::ListPool<StaticTanSuoGuideVo, StaticTanSuoGuidePool> {
 public:
  const StaticTanSuoGuideVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
