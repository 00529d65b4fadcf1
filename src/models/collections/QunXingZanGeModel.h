#pragma once
// The player's progress in the hero hymns: every hero and skill entry received, and one record
// per hymn of the table that gathers the entries of its own heroes and skills.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun {

struct StaticQunXingZanGeVo;

// One hero or skill entry: {"a": id, "b": level}.
class QunXingZanGeDataVo {
 public:
  int32_t id = 0;
  int32_t level = 0;

  // False (entry unchanged) when "a" or "b" is missing or no 32-bit integer.
  bool Update(const Json& data, std::string* reason = nullptr);
};

using QunXingZanGeEntry = std::shared_ptr<QunXingZanGeDataVo>;

// One hymn: a row of the hymn table and the entries of its heroes and skills received so far
// (the same records as the model's).
class QunXingZanGeVo {
 public:
  int32_t id = 0;  // held; the hymn is known by its row
  std::shared_ptr<const StaticQunXingZanGeVo> staticQunXingZanGeVo;
  std::vector<QunXingZanGeEntry> heros;
  std::vector<QunXingZanGeEntry> skills;
  int32_t totalLevel = 0;  // the hymn's full level: the top stage of each of its heroes, summed
  int32_t heroLevel = 0;   // the current levels of its hero entries, summed
  bool heroTip = false;    // red dots; no message fills them
  bool skillTip = false;

  // Adds the entry unless already there, then sums `heroLevel` again.
  void UpdateHero(const QunXingZanGeEntry& heroVo);
  // Adds the entry unless already there.
  void UpdateSkill(const QunXingZanGeEntry& skillVo);
  QunXingZanGeDataVo* GetHero(int32_t id) const;
  QunXingZanGeDataVo* GetSkill(int32_t id) const;
};

class QunXingZanGeModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  std::vector<QunXingZanGeEntry> heros;  // first arrival order, one per id
  std::vector<QunXingZanGeEntry> skills;
  std::vector<std::unique_ptr<QunXingZanGeVo>> vos;  // one per hymn row, table order

  // 1213: {"a": hero entries, "b": skill entries}. False (nothing changed) when either array is
  // missing or no array; a malformed element is skipped and logged.
  bool Update(const Json& json);
  // Builds `vos` from the hymn table while it is empty.
  void InitVo();
  QunXingZanGeDataVo* GetHero(int32_t id) const;
  QunXingZanGeDataVo* GetSkill(int32_t id) const;
  // The first hymn (table order) whose row lists the hero or skill; null when none does.
  QunXingZanGeVo* GetVoByHero(int32_t heroId) const;
  QunXingZanGeVo* GetVoBySkill(int32_t skillId) const;
  // Attack, hit points, magic defence, physical defence, each 0: the screens add the bonuses.
  std::vector<AttributeVo> InitAtt() const;
};

}  // namespace Veyrun
