/*
 * Converts one side of a replay to and from its JSON record. Reading has two stages: a shared
 * layout takes the scalars and plain lists, then fighters, main skills and assists go element by
 * element through their own readers. Writing emits the same keys, so a written record can be read
 * back, except that a side without assists gains two default ones on the way.
 */
#include "models/records/BatVideoRoleVo.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/hero/HeroVo.h"
#include "models/services/IReplayFighters.h"

namespace Veyrun {
namespace {

// The scalar keys and the plain lists; "g", "h" and "i" are read by hand.
const JsonLayout<BatVideoRoleVo>& Layout() {
  static const JsonLayout<BatVideoRoleVo> layout = JsonLayout<BatVideoRoleVo>()
                                                       .Int32("a", &BatVideoRoleVo::templateId)
                                                       .Text("b", &BatVideoRoleVo::roleName)
                                                       .Int32("c", &BatVideoRoleVo::level)
                                                       .Text("d", &BatVideoRoleVo::roleId)
                                                       .Int32("e", &BatVideoRoleVo::zhanli)
                                                       .Int32Slots("f", &BatVideoRoleVo::poses)
                                                       .Int32List("j", &BatVideoRoleVo::zhuZhanIndexs)
                                                       .Int32("k", &BatVideoRoleVo::jifen)
                                                       .Int32("l", &BatVideoRoleVo::suoTotalBattleTime)
                                                       .Int32("m", &BatVideoRoleVo::chuShiNuQi);
  return layout;
}

// InitStaticData runs first because the skills are taken from the template it is given. The values
// are weijie 10, xing 1, equipment levels of 1 and an active skill at level 1, with the rest at 0.
std::shared_ptr<HeroVo> DefaultAssist(int32_t templateId, int32_t index) {
  auto hero = std::make_shared<HeroVo>();
  hero->InitStaticData(templateId, index, 10, 1, 0, 0, 0, 1, 1, 1);
  hero->InitStaticSkill(1, 0, 0, 0);
  return hero;
}

}  // namespace

bool BatVideoRoleVo::Update(const Json& obj, std::string* reason) {
  VEYRUN_HOTFIX(&BatVideoRoleVo::Update, this, obj, reason);
  // A record that is no object is refused here, before a list is touched, so false leaves the
  // whole side as it was.
  if (!Layout().Read(*this, obj, reason)) return false;
  Models::ReadList(obj, "g", heros, JsonPresence::Required, reason,
                   [](std::shared_ptr<IReplayFighter>& fighter, const Json& element, std::string* why) {
                     fighter = ModelServices::ReplayFightersSeam::Get().CreateByJsonData(element, why);
                     // Gives the omission a cause when the factory returns null without naming
                     // one; a cause it did name is kept.
                     if (!fighter && why && why->empty()) *why = "not a fighter";
                     return fighter != nullptr;
                   });
  // Without "h" or "i" the side has no main skills or assists.
  if (!Models::ReadList(
          obj, "h", skills, JsonPresence::Optional, reason,
          [](SkillMainLevelVo& skill, const Json& element, std::string* why) { return skill.Update(element, why); }) &&
      !JsonFields::Find(obj, "h"))
    skills.clear();
  // As with "h" above, Find tells two cases apart when nothing was read: an absent "i" clears the
  // old assists, while one that is present but unreadable keeps them.
  if (!Models::ReadList(obj, "i", zhuZhanheros, JsonPresence::Optional, reason,
                        [](HeroVo& hero, const Json& element, std::string* why) {
                          // Set ahead of the read, so the lent mark is in place when the hero's
                          // own reader runs.
                          hero.camp = 1;
                          return hero.Update(element, why);
                        }) &&
      !JsonFields::Find(obj, "i"))
    zhuZhanheros.clear();
  return true;
}

Json BatVideoRoleVo::GetJsonData() const {
  VEYRUN_HOTFIX(&BatVideoRoleVo::GetJsonData, this);
  Json fighters = Json::array();
  for (const std::shared_ptr<IReplayFighter>& fighter : heros) {
    // A null fighter becomes an empty object, so the fighters after it keep their positions in
    // "g".
    fighters.push_back(fighter ? fighter->GetJsonData() : Json::object());
  }
  Json skillList = Json::array();
  for (const SkillMainLevelVo& skill : skills) skillList.push_back(skill.GetJsonData());
  Json assists = Json::array();
  // A copy, because the places may be replaced below while the side's own list has to stay
  // unchanged.
  std::vector<int32_t> places = zhuZhanIndexs;
  if (zhuZhanheros.empty()) {
    // Replays always carry two assists; the side itself keeps having none.
    assists.push_back(DefaultAssist(kDefaultAssistTemplate1, kDefaultAssistIndex1)->GetJsonData());
    assists.push_back(DefaultAssist(kDefaultAssistTemplate2, kDefaultAssistIndex2)->GetJsonData());
    // The places follow the order of the two assists pushed above, the first at 1 and the second
    // at 3; places the side held without assists are not written.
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
  obj["j"] = places;
  obj["k"] = jifen;
  obj["l"] = suoTotalBattleTime;
  obj["m"] = chuShiNuQi;
  return obj;
}

}  // namespace Veyrun
