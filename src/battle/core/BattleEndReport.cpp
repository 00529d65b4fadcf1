/*
 * Turns a finished battle into what outlives it: the report's acceptance test, the replay fields
 * of a reporting packet, and the carried state of a fighter, whose skills pass through
 * MakeSkillLevel.
 */
#include "battle/core/BattleEndReport.h"

#include "battle/fighter/ActiveVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "core/defines/SkillDefine.h"
#include "core/packets/BasePacket.h"
#include "models/hero/HeroVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun {

bool BattleEndReport::AcceptedByScreen(int32_t screenBatOnlyIndex) const {
  // Item 10 can be read only when at least 11 items are held, so the count is tested first.
  return count >= 11 && batOnlyIndex == screenBatOnlyIndex;
}

void CopyReportIntoPacket(const BattleEndReport& report, BasePacket& packet) {
  if (report.count <= 7) return;
  packet.remUseSkiFrames = report.remUseSkiFrames ? *report.remUseSkiFrames : std::vector<int32_t>{};
  packet.remUseSkis = report.remUseSkis ? *report.remUseSkis : std::vector<int32_t>{};
  packet.pveSeed = report.seed;
}

HeroBattleDataVo MakeHeroBattleData(const ActiveVo& vo) {
  HeroBattleDataVo data;
  data.templateId = vo.templateId;
  // The record's hit points are 32-bit: the 64-bit value wraps as the rules' conversion does.
  data.hp = static_cast<int32_t>(vo.hp);
  data.nuqi = vo.nuqi;
  data.level = vo.heroLv;
  data.starLv = vo.star;
  data.zhanLi = vo.zhanli;
  data.atts.reserve(vo.atbVoList.size());
  for (const AttributeVo& att : vo.atbVoList) data.atts.push_back(std::make_shared<const AttributeVo>(att));
  for (const std::shared_ptr<BattleSkillVo>& ski : vo.battleSkillVos) {
    // A null skill still yields a record, which keeps the positions in skills equal to those in
    // battleSkillVos.
    auto level = std::make_shared<SkillLevelVo>(MakeSkillLevel(ski.get()));
    // MakeSkillLevel leaves the record closed; a carried skill has to be opened here.
    level->open = true;
    data.skills.push_back(std::move(level));
  }
  return data;
}

SkillLevelVo MakeSkillLevel(const BattleSkillVo* ski) {
  SkillLevelVo level;
  if (ski && ski->staticSkillVo) {
    level.templateId = ski->staticSkillVo->id;
    level.level = ski->staticSkillVo->level;
  }
  return level;
}

}  // namespace Veyrun
