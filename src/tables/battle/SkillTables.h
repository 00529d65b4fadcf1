#pragma once
// Skill tables: one row per level of every hero and main-character skill (both tables share the
// row and its columns), the main-character skills' upgrade costs, the effects a skill sets off,
// and the preview lines of the main-skill screen.
//
// Skill ids carry meaning: id / 10000 is the cast level in battle (1 normal attack, 4 artifact
// skill, 5 ultimate), ids above 60000 are main-character skills, 29999 the map-skill carrier
// that code builds. Time columns count logic frames of 1/30 s.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "core/defines/SkillDefine.h"
#include "core/services/IMainSkillTable.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One level of one skill; id, level, desc and descParam come from the base.
struct StaticSkillVo : StaticSkillVoBase {
  std::vector<AttributeVo> atbVos;  // "0|0": none
  std::vector<PasSkiEftVo> eftVos;  // passive entries; "0|0": none
  std::string name;
  std::string icon;
  int32_t skillType = 0;   // Judge_* of SkillDefine
  int32_t relObjType = 0;  // JudgeTarget_*
  int32_t skilDis = 0;
  int32_t CD = 0;
  int32_t skillNuQi = 0;
  int32_t qianYaoTime = 0;
  int32_t xuLiTime = 0;
  int32_t yinDaoTime = 0;
  int32_t houYaoFrame = 0;
  std::vector<int32_t> skillEffectIds;  // effect rows, in order; unknown ids are kept
  std::string skillFxUrl;               // "Effects/Skills/<prefix>/<cell>", or ""
  int32_t skillFxStayPos = 0;           // SkiFxStay_*
  std::string aniName;
  int32_t openLevel = 0;  // hero level, or the main character's rank for main skills
  int32_t effectType = 0;
  std::string nextDesc;
  std::string soundEffect;  // "" when the line has no such cell
  std::string shotDesc;     // "" when the line has no such cell

  static constexpr int32_t kMapSkillId = 29999;
  // The row standing for a battle map's own effects; never part of a pool.
  static StaticSkillVo MapSkillCarrier();

  static const Tables::TableLayout<StaticSkillVo>& Layout();
};

// One effect a skill sets off.
struct StaticEffectVo {
  int32_t id = 0;
  int32_t eftType = 0;     // Execute_*
  int32_t targetType = 0;  // JudgeTarget_*
  int32_t findTargetDis = 0;
  std::string eftFxUrl;
  int32_t eftFxPos = 0;  // SkiFxStay_*
  int32_t yanChiTime = 0;
  int32_t shuaXinTime = 0;
  // The one value that changes after loading: projectile executions turn a 0 into their default
  // speed on first use, through SetFlySpeed, on the main thread.
  mutable int32_t flySpeed = 0;
  int32_t eftAllTime = 0;
  std::optional<PasSkiEftVo> findParm;  // EftTarget_*; "0|0": none
  std::vector<PasSkiEftVo> eftsParms;   // SkiEft_*, applied in order
  std::string soundEffect;
  std::string baoDianFxUrl;
  int32_t baoDianFxStay = 0;
  int32_t maxFlightDis = 0;  // above 0; 2000 when the table gives none

  static constexpr int32_t kDefaultFlightDis = 2000;

  // Main thread only.
  void SetFlySpeed(int32_t speed) const;

  static const Tables::TableLayout<StaticEffectVo>& Layout();
};

// One level of one main-character skill with the cost of the step to the next.
struct StaticMainSkillCostVo {
  int32_t id = 0;
  std::string desc;
  int32_t level = 0;
  int32_t upgradeLevel = 0;  // rank needed before raising the skill past this level
  int32_t lLevel = 0;
  int32_t sLevel = 0;
  std::vector<DropVo> needResources;
  int32_t openLevel = 0;
  int32_t ssLevel = 0;
  static const Tables::TableLayout<StaticMainSkillCostVo>& Layout();
};

// One preview line of a main-character skill; "[]" in desc marks where the highlight goes.
struct StaticSkillPreviewVo {
  int32_t id = 0;
  int32_t effectId = 0;
  int32_t level = 0;
  std::string desc;
  static const Tables::TableLayout<StaticSkillPreviewVo>& Layout();
};

// One group of a skill's preview lines.
struct StaticSkillPreviewGroup {
  int32_t effectId = 0;
  std::vector<const StaticSkillPreviewVo*> rows;
};

class StaticSkillPool;
extern template class Tables::ListPool<StaticSkillVo, StaticSkillPool>;
class StaticSkillPool final : public Tables::ListPool<StaticSkillVo, StaticSkillPool> {
 public:
  // The skill's first (lowest) row.
  const StaticSkillVo* GetStaticDataVo(int32_t id) const;
  const StaticSkillVo* GetStaticDataVo(int32_t id, int32_t level) const;
  std::vector<const StaticSkillVo*> GetStaticDataVoList(int32_t id) const;
  // The level of the skill's last row; 0 without rows.
  int32_t GetMaxLevel(int32_t id) const;
};

// Rows grouped by skill id (keys in first-seen order), each group in ascending level order.
// Grouped by hand: the key lives in the row's base, which a member-pointer template argument
// cannot name.
class StaticMainSkillPool final : public Tables::TablePoolBase {
 public:
  struct Group {
    int32_t key = 0;
    std::vector<StaticSkillVo> rows;
  };
  std::vector<Group> datapool;

  void AddData(const Tables::TableLines& lines) override;
  size_t RowCount() const override;
  std::shared_ptr<const StaticSkillVo> Hold(const StaticSkillVo* row) const { return Share(row); }

  // The pool's own rows of the skill; null when absent.
  const std::vector<StaticSkillVo>* GetStaticDataVoList(int32_t id) const;
  // The row at that level, else the skill's last row; null when absent.
  const StaticSkillVo* GetStaticDataVo(int32_t id, int32_t level) const;
  // The first row with openLevel at most `openlevel`, else the first row; null when absent.
  const StaticSkillVo* GetStaticDataVoByIdAndOpenLv(int32_t id, int32_t openlevel) const;
  // The first row of the first skill whose first row opens at exactly `openlevel`.
  const StaticSkillVo* GetStaticDataVoByOpenLevel(int32_t openlevel) const;

 private:
  std::map<int32_t, size_t> index_;
};

class StaticMainSkillCostPool;
extern template class Tables::ListPool<StaticMainSkillCostVo, StaticMainSkillCostPool>;
class StaticMainSkillCostPool final : public Tables::ListPool<StaticMainSkillCostVo, StaticMainSkillCostPool> {
 public:
  std::vector<const StaticMainSkillCostVo*> GetStaticDataVoList(int32_t id) const;
  std::vector<const StaticMainSkillCostVo*> GetStaticDataVoList(int32_t id, int32_t lLevel) const;
  std::vector<const StaticMainSkillCostVo*> GetStaticDataVoList(int32_t id, int32_t lLevel, int32_t sLevel) const;
  const StaticMainSkillCostVo* GetStaticDataVoByLevel(int32_t id, int32_t level) const;
  // The level of the skill's last row; 0 without rows.
  int32_t GetSkillMaxLv(int32_t skillId) const;
};

class StaticEffectPool;
extern template class Tables::ListPool<StaticEffectVo, StaticEffectPool>;
class StaticEffectPool final : public Tables::ListPool<StaticEffectVo, StaticEffectPool> {
 public:
  const StaticEffectVo* GetStaticDataVo(int32_t id) const;
};

class StaticSkillPreviewPool;
extern template class Tables::ListPool<StaticSkillPreviewVo, StaticSkillPreviewPool>;
class StaticSkillPreviewPool final : public Tables::ListPool<StaticSkillPreviewVo, StaticSkillPreviewPool> {
 public:
  std::vector<const StaticSkillPreviewVo*> GetStaticDataVo(int32_t id, int32_t effectId) const;
  // The skill's lines by group, groups in first-seen order, lines in file order.
  std::vector<StaticSkillPreviewGroup> GetStaticDataVo(int32_t id) const;
};

// The main-skill table as the skill description sees it: answers from the store's
// staticMainSkillPool, and nothing while there is no store or no such pool.
class MainSkillTableService final : public IMainSkillTable {
 public:
  const StaticSkillVoBase* GetStaticDataVo(int32_t id, int32_t level) override;
};

}  // namespace Veyrun
