/*
 * Holds the settings of a battle test bench, compiled only with the developer tools, and works out
 * hero scores from repeated runs. The settings travel as one text of numbers joined by "|":
 * RecordFields fixes their order for both loading and saving, and the boss flag has a storage key
 * of its own. The remaining methods turn the settings and line-ups into skill rows, a start check
 * and a log line.
 */
#include "models/formation/BattleCeShiModel.h"

#if VEYRUN_DEV_TOOLS

#include <cmath>
#include <string_view>
#include <utility>

#include "base/HotFix.h"
#include "base/TextScan.h"
#include "base/LocalStorage.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace {

// Seven single settings and three skill ids per camp leave 8 toughness values: 7 + 8 + 3 + 3 = 21.
// Loading indexes the field list up to this count, so it must change together with the arrays.
constexpr size_t kRecordParts = 21;
constexpr size_t kLoggedSlots = 7;

// The record's fields in record order.
std::vector<int32_t*> RecordFields(BattleCeShiModel& m) {
  // Saved records carry no field names, so the position alone gives a number its meaning.
  // Reordering or inserting a field makes existing records load into the wrong settings.
  std::vector<int32_t*> fields{&m.ceShiWeiJie,   &m.ceShiXing,     &m.ceShiMaxShenQi, &m.ceShiShouHuXingLv_0,
                               &m.ceShiCamp1Pfb, &m.ceShiCamp2Pfb, &m.ceShiMainSkiLv};
  for (int32_t& value : m.ceShiToughnessDatas) fields.push_back(&value);
  for (int32_t& value : m.camp1MainSkiIds) fields.push_back(&value);
  for (int32_t& value : m.camp2MainSkiIds) fields.push_back(&value);
  return fields;
}

}  // namespace

CeShiHeroVo::CeShiHeroVo(int32_t pos, int32_t heroCamp, std::shared_ptr<const StaticHeroVo> row, bool tiBu)
    : posId(pos), camp(heroCamp), ifTiBu(tiBu) {
  UpdateByStaticVo(std::move(row));
}

void CeShiHeroVo::UpdateByStaticVo(std::shared_ptr<const StaticHeroVo> staticVo) {
  VEYRUN_HOTFIX(&CeShiHeroVo::UpdateByStaticVo, this, staticVo);
  // The id is read before the pointer is moved away in the next step; -1 stands for no hero.
  templateId = staticVo ? staticVo->id : -1;
  staticHeroVo = std::move(staticVo);
}

void HeroCeShiBatDataVo::UpdateFenShu(double runs) {
  VEYRUN_HOTFIX(&HeroCeShiBatDataVo::UpdateFenShu, this, runs);
  // A score above 0 shows that the totals are already averages; dividing them again would shrink
  // them.
  if (fenShu > 0) return;
  // Fewer than one run has no average (and a division by 0 would turn the totals into infinities).
  if (!(runs >= 1)) {
    Engine::Debug::LogWarning("HeroCeShiBatDataVo: " + std::to_string(runs) + " runs give no averages; hero " +
                              std::to_string(heroId) + " keeps its totals");
    return;
  }
  // Kills and totals become averages before the score is taken, because the score is built from
  // both. With 6 kills and 3000 allOT_Dmg over 3 runs, the averages are 2 and 1000. The factor
  // 1.4f is slightly below 1.4 once widened, so the score is cut to 1399, not 1400.
  heroKill /= runs;
  for (int64_t* total : {&allOT_Dmg, &allOT_Heal, &all_Dmg, &all_BeDmg, &all_Heal})
    *total = static_cast<int64_t>(std::trunc(static_cast<double>(*total) / runs));
  fenShu = static_cast<int64_t>(std::trunc(GetKillPercent() * static_cast<double>(allOT_Dmg)));
}

double HeroCeShiBatDataVo::GetKillPercent() const {
  VEYRUN_HOTFIX(&HeroCeShiBatDataVo::GetKillPercent, this);
  // Single-precision factors widened to double, as the scores were always worked out.
  static constexpr float kFactors[] = {1.0f, 1.2f, 1.4f, 1.8f, 2.2f, 3.0f, 4.0f, 7.0f};
  for (int kills = 0; kills < 8; ++kills)
    if (heroKill == kills) return static_cast<double>(kFactors[kills]);
  return 4.0;
}

void BattleCeShiModel::WhenCeShiGetSaveLocalData() {
  VEYRUN_HOTFIX(&BattleCeShiModel::WhenCeShiGetSaveLocalData, this);
  const std::string text = localStorage::getItem(ceShiKey);
  if (text.empty()) {
    ceShiCamp1Pfb = 100;
    ceShiCamp2Pfb = 100;
    ceShiWeiJie = 46;
    ceShiXing = 30;
    ceShiMaxShenQi = 0;
    ceShiShouHuXingLv_0 = 0;
    ceShiMainSkiLv = 1;
    ceShiToughnessDatas.fill(0);
    camp1MainSkiIds.fill(0);
    camp2MainSkiIds.fill(0);
  } else if (const std::vector<std::string_view> parts = TextScan::Split(text, '|'); parts.size() == kRecordParts) {
    // Parsed into a separate array first, so one bad part leaves all the settings as they were.
    std::array<int32_t, kRecordParts> values{};
    for (size_t i = 0; i < kRecordParts; ++i) {
      std::string reason;
      if (!NumberParse::Int32(parts[i], values[i], &reason)) {
        Engine::Debug::LogWarning(std::string("BattleCeShiModel: the bench record's part ") + std::to_string(i) +
                                  " is " + reason + "; the record is ignored");
        values = {};
        break;
      }
      // Reached only when the last part has parsed too, so the fields are written all at once.
      if (i + 1 == kRecordParts) {
        const std::vector<int32_t*> fields = RecordFields(*this);
        for (size_t f = 0; f < kRecordParts; ++f) *fields[f] = values[f];
      }
    }
  } else {
    Engine::Debug::LogWarning("BattleCeShiModel: the bench record has " + std::to_string(parts.size()) +
                              " parts, not 21; it is ignored");
  }
  // Read whatever became of the main record; any text other than "true" means no boss.
  ceShiIfBOSS = localStorage::getItem(std::string(ceShiKey) + "IFBOSS") == "true";
}

std::string BattleCeShiModel::RecordText() const {
  VEYRUN_HOTFIX(&BattleCeShiModel::RecordText, this);
  std::string text;
  // The cast only lets the shared field list be used from a const method; the fields are read, not
  // written.
  for (const int32_t* field : RecordFields(const_cast<BattleCeShiModel&>(*this))) {
    if (!text.empty()) text += "|";
    text += std::to_string(*field);
  }
  return text;
}

void BattleCeShiModel::WhenCeShiSaveData() const {
  VEYRUN_HOTFIX(&BattleCeShiModel::WhenCeShiSaveData, this);
  // Both keys are written, matching the two reads in WhenCeShiGetSaveLocalData.
  localStorage::setItem(ceShiKey, RecordText());
  localStorage::setItem(std::string(ceShiKey) + "IFBOSS", ceShiIfBOSS ? "true" : "false");
}

std::vector<std::shared_ptr<const StaticSkillVo>> BattleCeShiModel::GetMainSkillVoListByCamp(int camp) const {
  VEYRUN_HOTFIX(&BattleCeShiModel::GetMainSkillVoListByCamp, this, camp);
  std::vector<std::shared_ptr<const StaticSkillVo>> list;
  const StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticMainSkillPool) return list;
  // Any camp other than 1 means the second one.
  const std::array<int32_t, 3>& ids = camp == 1 ? camp1MainSkiIds : camp2MainSkiIds;
  for (int32_t id : ids) {
    const StaticSkillVo* row = store->staticMainSkillPool->GetStaticDataVo(id, ceShiMainSkiLv);
    // An id without a row at the current skill level is left out, so the list may be shorter than
    // three and a place in it does not tell the slot.
    if (row) list.push_back(store->staticMainSkillPool->Hold(row));
  }
  return list;
}

bool BattleCeShiModel::GetCeShiZhanDouIfCouldStart() const {
  VEYRUN_HOTFIX(&BattleCeShiModel::GetCeShiZhanDouIfCouldStart, this);
  return !heroesCamp1.empty() && !heroesCamp2.empty();
}

std::string BattleCeShiModel::LineUpText(int32_t seed) const {
  VEYRUN_HOTFIX(&BattleCeShiModel::LineUpText, this, seed);
  std::string text = "随机数" + std::to_string(seed) + "布阵:";
  for (const auto* camp : {&heroesCamp1, &heroesCamp2})
    for (size_t slot = 0; slot < kLoggedSlots; ++slot) {
      // Slots past the end count as empty, so a camp always fills seven entries and the second
      // camp starts at the eighth. An empty slot prints "#0|0"; hero 101 at position 2 prints
      // "#101|2".
      const CeShiHeroVo* hero = slot < camp->size() ? (*camp)[slot].get() : nullptr;
      text += hero ? "#" + std::to_string(hero->templateId) + "|" + std::to_string(hero->posId) : "#0|0";
    }
  return text;
}

void BattleCeShiModel::MakeDebugLogDataString(int32_t seed) const {
  VEYRUN_HOTFIX(&BattleCeShiModel::MakeDebugLogDataString, this, seed);
  Engine::Debug::Log(LineUpText(seed));
}

}  // namespace Veyrun

#endif
