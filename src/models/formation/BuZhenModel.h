#pragma once
// The player's formations on the 5 × 4 battle grid (cell number x + 5y) and the working copy
// the formation screen edits and every battle starts from. Indexes up to 100 are the player's
// own line-ups; higher ones belong to single modes (320 the weekly arena, sent with its own
// request codes); indexes below -1 are local working copies whose edits are never sent.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/formation/BuZhenVo.h"

namespace Veyrun {

class HeroVo;
class SkillMainLevelVo;
struct StaticBattleEnemyVo;

class BuZhenModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Cell = std::pair<int32_t, int32_t>;  // x, y

  // The weekly arena's formation, sent with request codes 269 and 274.
  static constexpr int32_t kXueZhanIndex = 320;
  static constexpr int32_t kLastNormalIndex = 100;
  // The exploration task after which the chosen main line-up survives a new login.
  static constexpr int32_t kDefaultIndexTask = 11000009;
  static constexpr int32_t OnBuZhenPosChange = 100149;
  static constexpr int32_t BuZhenYiJianUpdate = 100121;

  int32_t defaultMainIndex = 1;
  int32_t shangzhenNum = 7;
  int32_t maxBuZhenVoNums = 20;
  int32_t totalNormalNum = 0;
  std::vector<std::shared_ptr<BuZhenVo>> buzhenVos;
  std::shared_ptr<BuZhenVo> nowTempBuZhenVo = std::make_shared<BuZhenVo>();
  // A fixed allied line-up on the player's side; while set the one-key fill sends nothing.
  std::shared_ptr<const StaticBattleEnemyVo> allyVo;
  std::vector<Cell> line0{{2, 0}, {1, 0}, {3, 0}, {0, 0}, {4, 0}};
  std::vector<Cell> line1{{2, 1}, {1, 1}, {3, 1}, {0, 1}, {4, 1}};
  std::vector<Cell> line2{{2, 2}, {1, 2}, {3, 2}, {0, 2}, {4, 2}};
  std::vector<Cell> line3{{2, 3}, {1, 3}, {3, 3}, {0, 3}, {4, 3}};
  int32_t battleType = -1;
  bool nowBZForHouTai = false;

  // 1047: The saved formations, merged by formation index. A message without the "a" array is
  // rejected; a malformed element is skipped with a log line.
  bool Update(const Json& json);
  // Capacity from the role level: 5 up to 11, 6 from 12 to 21, 7 from 22.
  void UpdateZhenNum();
  void SetDefaultMainIndex(int32_t index);
  // Restores the saved default formation index (reset to 1 until the guiding task is done).
  void GetDefaultMainIndex();
  // The saved formation, or a new unsaved record "新阵容<index>" (never null, never added).
  std::shared_ptr<BuZhenVo> GetBuZhenVo(int32_t index);
  // The saved formation, or null when the server has sent none of that index.
  std::shared_ptr<BuZhenVo> GetSavedBuZhenVo(int32_t index);
  std::shared_ptr<BuZhenVo> GetFirstBZVo();
  // True when A's positions and skill slots equal B's at the same places; B may hold more
  // positions. False when either is not saved.
  bool GetIfEquipBuZhenByTowIndex(int32_t indexA, int32_t indexB);
  // The power of the owned heroes standing in that formation.
  int32_t GetZhanLi(int32_t index);
  void InitTempBuZhen(int32_t index);
  void AddCell(int32_t x, int32_t y, int32_t heroIndex);
  void RemoveCell(int32_t x, int32_t y);
  // Moves a hero to an empty cell, or swaps two heroes (one request for the first hero).
  void ChangePos(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void SendChangePosPacket(int32_t opearate, int32_t x, int32_t y, int32_t heroIndex);
  void SendChangeSkillPacket();
  void SendChangeNamePacket(int32_t index, const std::string& newName);
  // The one-key fill of the working copy. Null lists: the owned heroes (sorted in place by
  // power), no locked cells, no candidate skills. A hero with no free cell is skipped.
  void YiJianUp(std::vector<std::shared_ptr<HeroVo>>* heroList, int32_t battleType, int32_t limitZhongZu,
                const std::vector<Cell>* lockedPoses, const std::vector<SkillMainLevelVo>* limitSkills);
  // The cell a hero takes by its role, or (-1, -1).
  Cell GetQuickPos(const HeroVo& heroVo, const std::vector<Cell>* lockedPoses);
  // -1 when a has the higher level, 1 when lower, 0 when equal.
  static int32_t SortSkill(const SkillMainLevelVo& a, const SkillMainLevelVo& b);

 private:
  BuZhenVo* FindSaved(int32_t index);
  bool StandsInOther(int32_t heroIndex, const std::vector<int32_t>& indexes);
  // False while a server-resolved battle is pending.
  bool Loaded();
  std::string DefaultIndexKey();
};

}  // namespace Veyrun
