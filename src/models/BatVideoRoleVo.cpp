/*
 * Converts one side of a battle replay from JSON and back. Update parses the fighters, skills and
 * assists into local lists, reads the plain fields through the shared layout, and only then moves
 * the lists into the object. GetJsonData writes the same keys "a" to "m", filling in two default
 * assists when the side has none. Both directions have to agree on the keys, so a new field needs
 * a change in each.
 */
#include "models/BatVideoRoleVo.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/HeroVo.h"
#include "models/services/ReplayFighters.h"

namespace Veyrun {
namespace {

// The scalar keys and the plain lists; "g", "h" and "i" are read by hand.
const JsonLayout<BatVideoRoleVo>& Layout() {
  // Built once on the first call and shared by later reads.
  static const JsonLayout<BatVideoRoleVo> layout = JsonLayout<BatVideoRoleVo>()
                                                       .Int32("a", &BatVideoRoleVo::templateId)
                                                       .Text("b", &BatVideoRoleVo::roleName)
                                                       .Int32("c", &BatVideoRoleVo::level)
                                                       .Text("d", &BatVideoRoleVo::roleId)
                                                       .Int32("e", &BatVideoRoleVo::zhanli)
                                                       .Int32List("f", &BatVideoRoleVo::poses)
                                                       .Int32List("j", &BatVideoRoleVo::zhuZhanIndexs)
                                                       .Int32("k", &BatVideoRoleVo::jifen)
                                                       .Int32("l", &BatVideoRoleVo::suoTotalBattleTime)
                                                       .Int32("m", &BatVideoRoleVo::chuShiNuQi);
  return layout;
}

// The array under `key`; null (with `reason`) when it is missing, unless optional, or no array.
bool FindArray(const Json& obj, const char* key, bool optional, const Json*& out, std::string* reason) {
  out = JsonFields::Find(obj, key);
  if (!out) {
    // A missing optional key succeeds with out left null, so the caller has to test the pointer
    // before looping. A key that is present but holds something else still fails.
    if (optional) return true;
    if (reason) *reason = std::string("key \"") + key + "\" missing";
    return false;
  }
  if (!out->is_array()) {
    if (reason) *reason = std::string("key \"") + key + "\": not an array";
    return false;
  }
  return true;
}

std::string At(const char* key, size_t i, const std::string& why) {
  // Names the exact element, for example key "g"[2]: followed by the cause.
  return std::string("key \"") + key + "\"[" + std::to_string(i) + "]: " + why;
}

std::shared_ptr<HeroVo> DefaultAssist(int32_t templateId, int32_t index) {
  auto hero = std::make_shared<HeroVo>();
  hero->InitStaticData(templateId, index, 10, 1, 0, 0, 0, 1, 1, 1);
  hero->InitStaticSkill(1, 0, 0, 0);
  return hero;
}

}  // namespace

bool BatVideoRoleVo::Update(const Json& obj, std::string* reason) {
  VEYRUN_HOTFIX(&BatVideoRoleVo::Update, this, obj, reason);
  if (!JsonFields::IsObject(obj)) {
    if (reason) *reason = "the side is not a JSON object";
    return false;
  }
  // "g" is required, while "h" and "i" may be missing; a missing one empties the matching list
  // instead of keeping its old content.
  const Json* fighters = nullptr;
  const Json* skillList = nullptr;
  const Json* assists = nullptr;
  if (!FindArray(obj, "g", false, fighters, reason) || !FindArray(obj, "h", true, skillList, reason) ||
      !FindArray(obj, "i", true, assists, reason)) {
    return false;
  }
  std::string why;
  std::vector<std::shared_ptr<IReplayFighter>> newHeros;
  for (size_t i = 0; i < fighters->size(); ++i) {
    std::shared_ptr<IReplayFighter> fighter =
        ModelServices::ReplayFighters::Get().CreateByJsonData((*fighters)[i], &why);
    // The first bad fighter ends the update, and no member has been touched yet. The fallback text
    // covers a creator that gives no cause.
    if (!fighter) {
      if (reason) *reason = At("g", i, why.empty() ? "not a fighter" : why);
      return false;
    }
    newHeros.push_back(std::move(fighter));
  }
  std::vector<SkillMainLevelVo> newSkills;
  if (skillList) {
    for (size_t i = 0; i < skillList->size(); ++i) {
      SkillMainLevelVo skill;
      if (!skill.Update((*skillList)[i], &why)) {
        if (reason) *reason = At("h", i, why);
        return false;
      }
      newSkills.push_back(std::move(skill));
    }
  }
  std::vector<std::shared_ptr<HeroVo>> newAssists;
  if (assists) {
    for (size_t i = 0; i < assists->size(); ++i) {
      auto hero = std::make_shared<HeroVo>();
      // Set before Update, so the camp is already in place while the entry is read.
      hero->camp = 1;
      if (!hero->Update((*assists)[i], &why)) {
        if (reason) *reason = At("i", i, why);
        return false;
      }
      newAssists.push_back(std::move(hero));
    }
  }
  // Comes after the lists have been parsed, so a bad element cannot leave new plain fields beside
  // old lists. The moves below cannot be refused, which makes this the last point of failure.
  if (!Layout().Read(*this, obj, reason)) return false;
  heros = std::move(newHeros);
  skills = std::move(newSkills);
  zhuZhanheros = std::move(newAssists);
  return true;
}

Json BatVideoRoleVo::GetJsonData() const {
  VEYRUN_HOTFIX(&BatVideoRoleVo::GetJsonData, this);
  Json fighters = Json::array();
  for (const std::shared_ptr<IReplayFighter>& fighter : heros) {
    // A null fighter is written as an empty object, so the fighters after it keep their positions
    // in the array.
    fighters.push_back(fighter ? fighter->GetJsonData() : Json::object());
  }
  Json skillList = Json::array();
  for (const SkillMainLevelVo& skill : skills) skillList.push_back(skill.GetJsonData());
  Json assists = Json::array();
  // A copy, because the default assists below replace the places in the output while this const
  // method leaves zhuZhanIndexs alone.
  std::vector<int32_t> places = zhuZhanIndexs;
  if (zhuZhanheros.empty()) {
    // Replays always carry two assists; the side itself keeps having none.
    assists.push_back(DefaultAssist(kDefaultAssistTemplate1, kDefaultAssistIndex1)->GetJsonData());
    assists.push_back(DefaultAssist(kDefaultAssistTemplate2, kDefaultAssistIndex2)->GetJsonData());
    // The places must match the two assists just written, so whatever zhuZhanIndexs held is not
    // used in this case.
    places = {kDefaultAssistIndex1, kDefaultAssistIndex2};
  } else {
    for (const std::shared_ptr<HeroVo>& hero : zhuZhanheros)
      assists.push_back(hero ? hero->GetJsonData() : Json::object());
  }
  Json obj = Json::object();
  obj["a"] = templateId;
  obj["b"] = roleName;
  obj["c"] = level;
  obj["d"] = roleId;
  obj["e"] = zhanli;
  obj["f"] = poses;
  obj["g"] = std::move(fighters);
  obj["h"] = std::move(skillList);
  obj["i"] = std::move(assists);
  // Writes the local copy and not the member, so that "j" agrees with the assists in "i".
  obj["j"] = places;
  obj["k"] = jifen;
  obj["l"] = suoTotalBattleTime;
  obj["m"] = chuShiNuQi;
  return obj;
}

}  // namespace Veyrun
