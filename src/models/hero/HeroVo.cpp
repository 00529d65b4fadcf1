/*
 * Reads hero, skill and gem records from JSON, writes heroes and skills back, and links heroes and
 * gems to their table rows. A full Update reads the integer keys first and the nested lists after
 * them; UpdateSimple reads a shorter form with its own key letters. InitStaticData and
 * InitStaticSkill build a hero from the tables instead of a message. Table rows are looked up on
 * demand and cached in the record, and each lookup checks the cache against the current template
 * id and table.
 */
#include "models/hero/HeroVo.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/services/IHeroRedPointTool.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace {

using P = JsonPresence;

// One attribute entry of a hero record: "b" is the increment (kept at single precision), "c"
// the value.
struct HeroAttEntry {
  int32_t code = 0;
  float addValue = 0;
  double attValue = 0;
};

const JsonLayout<HeroAttEntry>& HeroAttLayout() {
  static const JsonLayout<HeroAttEntry> layout = JsonLayout<HeroAttEntry>()
                                                     .Int32("a", &HeroAttEntry::code, P::Id)
                                                     .FloatNumber("b", &HeroAttEntry::addValue)
                                                     .Number("c", &HeroAttEntry::attValue);
  return layout;
}

const JsonLayout<SkillLevelVo>& SkillLayout() {
  // Serves both Update and GetJsonData, so a changed key alters what is read and what is written
  // together.
  static const JsonLayout<SkillLevelVo> layout = JsonLayout<SkillLevelVo>()
                                                     .Int32("a", &SkillLevelVo::templateId, P::Id)
                                                     .Int32("b", &SkillLevelVo::level)
                                                     .Bool("c", &SkillLevelVo::open);
  return layout;
}

const JsonLayout<BaoShiVo>& BaoShiLayout() {
  // Key "d" is absent because it holds the attribute list, which BaoShiVo::Update reads by itself.
  static const JsonLayout<BaoShiVo> layout = JsonLayout<BaoShiVo>()
                                                 .Int32("a", &BaoShiVo::index, P::Id)
                                                 .Int32("b", &BaoShiVo::templateId)
                                                 .Bool("c", &BaoShiVo::suo)
                                                 .Int32("e", &BaoShiVo::attId);
  return layout;
}

// The integer keys of the full record; the lists are read around it.
const JsonLayout<HeroVo>& HeroLayout() {
  // Key "m" is absent because Update works that flag out from the star count instead of reading
  // it.
  static const JsonLayout<HeroVo> layout = JsonLayout<HeroVo>()
                                               .Int32("a", &HeroVo::templateId)
                                               .Int32("b", &HeroVo::index, P::Id)
                                               .Int32("c", &HeroVo::level)
                                               .Int32("d", &HeroVo::xing)
                                               .Int32("e", &HeroVo::shouhuxing)
                                               .Int32("f", &HeroVo::shenqi)
                                               .Int32("g", &HeroVo::wuqiLevel)
                                               .Int32("h", &HeroVo::yifuLevel)
                                               .Int32("i", &HeroVo::shipinLevel)
                                               .Int32("j", &HeroVo::zhanli)
                                               .Int32("k", &HeroVo::pifuId)
                                               .Int32("l", &HeroVo::shenhua)
                                               .Int32("n", &HeroVo::getsuipianNum)
                                               .Int32("o", &HeroVo::yinglingNum, P::Optional);
  return layout;
}

const JsonLayout<HeroVo>& SimpleLayout() {
  // The letters differ from the full record: "b" is the level here but the index there, and "g" is
  // the power here but wuqiLevel there. The two layouts must not be swapped.
  static const JsonLayout<HeroVo> layout = JsonLayout<HeroVo>()
                                               .Int32("a", &HeroVo::templateId)
                                               .Int32("b", &HeroVo::level)
                                               .Int32("c", &HeroVo::xing)
                                               .Int32("d", &HeroVo::shouhuxing)
                                               .Int32("e", &HeroVo::shenqi)
                                               .Int32("f", &HeroVo::wuqiLevel)
                                               .Int32("g", &HeroVo::zhanli);
  return layout;
}

// An attribute entry in the general form: "b" the value, "c" the increment.
const JsonLayout<AttributeVo>& GeneralAttLayout() {
  // The hero form has "b" and "c" the other way round, so reading an entry with the wrong layout
  // would exchange value and increment.
  static const JsonLayout<AttributeVo> layout = JsonLayout<AttributeVo>()
                                                    .Int32("a", &AttributeVo::attLogic, P::Id)
                                                    .Number("b", &AttributeVo::attValue)
                                                    .Number("c", &AttributeVo::addValue);
  return layout;
}

// Hit points, attack and the two defences are whole numbers on the hero; every other code keeps
// its fraction.
bool TruncatedCode(int32_t code) { return code == 10 || code == 12 || code == 14 || code == 18; }

bool ReadHeroAtt(AttributeVo& out, const Json& element, std::string* notes) {
  // Read into a temporary first, so a rejected entry leaves `out` as it was.
  HeroAttEntry e;
  if (!HeroAttLayout().Read(e, element, notes)) return false;
  // A value of 350.7 loses its fraction under code 12 but stays 350.7 under code 11.
  double value = TruncatedCode(e.code) ? HeroShuXingTool::Trunc32(e.attValue) : e.attValue;
  // Widening the float keeps its rounding: an increment sent as 0.1 is stored as about
  // 0.1000000015.
  out = AttributeVo(e.code, value, static_cast<double>(e.addValue));
  return true;
}

// Uses the hero form, increment in "b" and value in "c", to match ReadHeroAtt. Values already cut
// to whole numbers are written that way.
Json HeroAttJson(const AttributeVo& vo) {
  Json obj = Json::object();
  obj["a"] = vo.attLogic;
  obj["b"] = vo.addValue;
  obj["c"] = vo.attValue;
  return obj;
}

// Whether `star` has reached the last row of the star table; false without the table.
bool AtFullStars(int32_t star) {
  StaticDataPool* store = StaticDataPool::instance;
  // The empty check has to come before back(), which is undefined on an empty container.
  if (!store || !store->staticHeroShengXingPool || store->staticHeroShengXingPool->datapool.empty()) return false;
  // Relies on the last row holding the highest level. If that level were 30, a star count of 30
  // would pass and 29 would not.
  return star >= store->staticHeroShengXingPool->datapool.back().level;
}

}  // namespace

// --- SkillLevelVo ---

bool SkillLevelVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&SkillLevelVo::Update, this, data, reason);
  return SkillLayout().Read(*this, data, reason);
}

Json SkillLevelVo::GetJsonData() const {
  VEYRUN_HOTFIX(&SkillLevelVo::GetJsonData, this);
  return SkillLayout().Write(*this);
}

// --- BaoShiVo ---

bool BaoShiVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&BaoShiVo::Update, this, data, reason);
  // Only this read decides the result; trouble in the attribute list goes to `reason` and still
  // returns true.
  if (!BaoShiLayout().Read(*this, data, reason)) return false;
  Models::ReadList(data, "d", atts, P::Required, reason, [](AttributeVo& vo, const Json& element, std::string* why) {
    return GeneralAttLayout().Read(vo, element, why);
  });
  return true;
}

const StaticBaoShiVo* BaoShiVo::staticBaoShiVo() const {
  VEYRUN_HOTFIX(&BaoShiVo::staticBaoShiVo, this);
  StaticDataPool* store = StaticDataPool::instance;
  std::shared_ptr<const StaticBaoShiPool> pool = store ? store->staticBaoShiPool : nullptr;
  // Looks the row up again when none was tried yet, the id changed or another table was loaded. A
  // missing row is cached as null too, so it is not searched for on each call.
  if (!resolved_ || resolvedId_ != templateId || resolvedPool_.lock() != pool) {
    staticBaoShiVo_ = pool ? pool->Hold(pool->GetStaticDataVo(templateId)) : nullptr;
    resolvedPool_ = pool;
    resolvedId_ = templateId;
    resolved_ = true;
  }
  // The cache owns the row, so the raw pointer should not be kept across a change of template or
  // table.
  return staticBaoShiVo_.get();
}

// --- HeroVo ---

bool HeroVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&HeroVo::Update, this, data, reason);
  // A false return stops here, before the flags and lists are touched.
  if (!HeroLayout().Read(*this, data, reason)) return false;
  ifSimple = false;
  // Must follow the layout read, because it depends on the star count just received.
  shouhuxingOpen = AtFullStars(xing);
  Models::ReadList(data, "attProVos", atts, P::Required, reason, ReadHeroAtt);
  Models::ReadList(data, "skills", skills, P::Required, reason,
                   [](SkillLevelVo& vo, const Json& element, std::string* why) { return vo.Update(element, why); });
  // Optional, unlike the two lists above, so a record may come without gems.
  Models::ReadList(data, "baoshis", baoshis, P::Optional, reason,
                   [](BaoShiVo& vo, const Json& element, std::string* why) { return vo.Update(element, why); });
  return true;
}

bool HeroVo::UpdateSimple(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&HeroVo::UpdateSimple, this, data, reason);
  if (!SimpleLayout().Read(*this, data, reason)) return false;
  // Marks the record as partly filled: the index, the attributes, the skills and the gems keep
  // whatever they held before.
  ifSimple = true;
  return true;
}

// Writes the letters of the full record, so the output can go back through Update. The gem list is
// not part of it.
Json HeroVo::GetJsonData() const {
  VEYRUN_HOTFIX(&HeroVo::GetJsonData, this);
  Json obj = Json::object();
  obj["a"] = templateId;
  obj["b"] = index;
  obj["c"] = level;
  obj["d"] = xing;
  obj["e"] = shouhuxing;
  obj["f"] = shenqi;
  obj["g"] = wuqiLevel;
  obj["h"] = yifuLevel;
  obj["i"] = shipinLevel;
  Json attList = Json::array();
  for (const AttributeVo& vo : atts) attList.push_back(HeroAttJson(vo));
  obj["attProVos"] = std::move(attList);
  Json skillList = Json::array();
  for (const SkillLevelVo& vo : skills) skillList.push_back(vo.GetJsonData());
  obj["skills"] = std::move(skillList);
  obj["j"] = zhanli;
  obj["k"] = pifuId;
  obj["l"] = shenhua;
  // The derived flag is written for the reader of this JSON; Update ignores it and computes its
  // own.
  obj["m"] = shouhuxingOpen;
  obj["n"] = getsuipianNum;
  obj["o"] = yinglingNum;
  return obj;
}

void HeroVo::InitStaticData(int32_t templateId_, int32_t index_, int32_t weijie, int32_t xing_, int32_t shenqi_,
                            int32_t shenhua_, int32_t shouhuxing_, int32_t equipLevel1, int32_t equipLevel2,
                            int32_t equipLevel3) {
  VEYRUN_HOTFIX(&HeroVo::InitStaticData, this, templateId_, index_, weijie, xing_, shenqi_, shenhua_, shouhuxing_,
                equipLevel1, equipLevel2, equipLevel3);
  // Set before the attributes are computed, because staticHeroVo() finds the row by this id.
  templateId = templateId_;
  index = index_;
  level = weijie;
  xing = xing_;
  shenqi = shenqi_;
  shenhua = shenhua_;
  shouhuxing = shouhuxing_;
  wuqiLevel = equipLevel1;
  yifuLevel = equipLevel2;
  shipinLevel = equipLevel3;
  // Replaces the whole attribute list. The power in zhanli is not recomputed here.
  atts = HeroShuXingTool::GetHeroShuXing(staticHeroVo(), weijie, xing_, shenqi_, shenhua_, shouhuxing_, equipLevel1,
                                         equipLevel2, equipLevel3);
}

void HeroVo::InitStaticSkill(int32_t zhudongLevel, int32_t beiDongLevel1, int32_t beiDongLevel2, int32_t shenQiLevel) {
  VEYRUN_HOTFIX(&HeroVo::InitStaticSkill, this, zhudongLevel, beiDongLevel1, beiDongLevel2, shenQiLevel);
  // Needs templateId to be set already, for example by InitStaticData.
  const StaticHeroVo* hero = staticHeroVo();
  if (!hero) {
    Engine::Debug::LogError("HeroVo.InitStaticSkill: hero template " + std::to_string(templateId) +
                            " not in the hero table; no skills added");
    return;
  }
  // Appends to skills without clearing it, so the list should be empty beforehand. Each skill is
  // added as open.
  auto add = [this](int32_t id, int32_t lv) { skills.push_back(SkillLevelVo{id, lv, true, 0}); };
  add(hero->skillIdZhuDong, zhudongLevel);
  add(hero->skillIdBeiDong1, beiDongLevel1);
  add(hero->skillIdBeiDong2, beiDongLevel2);
  add(hero->skillIdShenQi, shenQiLevel);
}

double HeroVo::GetAttributeByAtbType(int32_t atbType) const {
  VEYRUN_HOTFIX(&HeroVo::GetAttributeByAtbType, this, atbType);
  double sum = 0;
  for (const AttributeVo& vo : atts)
    if (vo.attLogic == atbType) sum += vo.attValue;
  return sum;
}

void HeroVo::UpdateTip() {
  VEYRUN_HOTFIX(&HeroVo::UpdateTip, this);
  // Each flag is a fresh answer from the tool about the record as it stands, so call this again
  // after the hero changes. The qingyi flag is refreshed only by UpdateQingYiTip.
  IHeroRedPointTool& tool = ModelServices::HeroRedPointToolSeam::Get();
  weiJieTip = tool.HeroWeiJie(*this);
  starTip = tool.HeroStar(*this);
  shenqiTip = tool.HeroShenQiUp(*this);
  shenhuaTip = tool.HeroShenHua(*this);
  equipTip = tool.HeroEquip(*this);
  shouhuxingTip = tool.HeroShouHuXing(*this);
  baoshiTip = tool.BaoShi(*this);
}

void HeroVo::UpdateQingYiTip() {
  VEYRUN_HOTFIX(&HeroVo::UpdateQingYiTip, this);
  qingyiTip = ModelServices::HeroRedPointToolSeam::Get().HeroQingYi(*this);
}

std::shared_ptr<const StaticHeroVo> HeroVo::HoldStaticHeroVo() const {
  VEYRUN_HOTFIX(&HeroVo::HoldStaticHeroVo, this);
  StaticDataPool* store = StaticDataPool::instance;
  // Holding the table as a shared pointer keeps it alive through the lookup, even if the store
  // switches to another one.
  std::shared_ptr<const StaticHeroPool> pool = store ? store->staticHeroPool : nullptr;
  // The row follows the id: a record whose template changed must not keep the old row.
  if (!resolved_ || resolvedId_ != templateId || resolvedPool_.lock() != pool) {
    staticHeroVo_ = pool ? pool->Hold(pool->GetStaticDataVo(templateId)) : nullptr;
    resolvedPool_ = pool;
    resolvedId_ = templateId;
    resolved_ = true;
  }
  // The caller shares ownership, so the row stays usable after this record moves to another
  // template.
  return staticHeroVo_;
}

const StaticHeroVo* HeroVo::staticHeroVo() const {
  VEYRUN_HOTFIX(&HeroVo::staticHeroVo, this);
  // The temporary shared pointer ends with this statement; the copy in staticHeroVo_ keeps the row
  // alive for the caller.
  return HoldStaticHeroVo().get();
}

}  // namespace Veyrun
