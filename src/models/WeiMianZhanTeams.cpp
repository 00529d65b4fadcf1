/*
 * Reads a contestant's three teams from one JSON object: a power, positions and main skills per
 * team, and one hero list for all. A missing array or unreadable fixed field refuses the whole
 * object, while a bad hero or skill costs only itself. Everything is gathered in a local object
 * and moved into place last, so a refusal keeps the earlier teams.
 */
#include "models/WeiMianZhanTeams.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/HeroVo.h"
#include "models/MessageReads.h"

namespace Veyrun {
namespace {

// Built on the first call and shared by later ones. The digit in a key is the team: "z2" and "b2"
// go with the skills under "s2".
const JsonLayout<WeiMianZhanTeams>& Layout() {
  using T = WeiMianZhanTeams;
  static const JsonLayout<T> layout = JsonLayout<T>()
                                          .Int32("z1", &T::zhanli1)
                                          .Int32("z2", &T::zhanli2)
                                          .Int32("z3", &T::zhanli3)
                                          .Int32List("b1", &T::pos1)
                                          .Int32List("b2", &T::pos2)
                                          .Int32List("b3", &T::pos3);
  return layout;
}

// The result points into `json` and is valid only as long as that message is.
const Json* Array(const Json& json, const char* key, std::string* reason) {
  const Json* list = JsonFields::Find(json, key);
  if (list && list->is_array()) return list;
  if (reason) *reason = std::string("key \"") + key + "\" " + (list ? "is not an array" : "missing");
  return nullptr;
}

}  // namespace

bool WeiMianZhanTeams::ReadTeams(const Json& json, std::string_view where, int32_t code, std::string* reason) {
  VEYRUN_HOTFIX(&WeiMianZhanTeams::ReadTeams, this, json, where, code, reason);
  const Json* heroList = Array(json, "e", reason);
  const Json* skillLists[3] = {};
  const char* skillKeys[3] = {"s1", "s2", "s3"};
  if (!heroList) return false;
  // All three lists must be present, so a team without skills has to send an empty array.
  for (int i = 0; i < 3; ++i)
    if (!(skillLists[i] = Array(json, skillKeys[i], reason))) return false;
  WeiMianZhanTeams next;
  if (!Layout().Read(next, json, reason)) return false;
  Models::ForEachElement(*heroList, where, code, "hero", [&](const Json& element, std::string& why) {
    auto hero = std::make_shared<HeroVo>();
    if (!hero->Update(element, &why)) return false;
    next.heros.push_back(std::move(hero));
    return true;
  });
  // These pointers lead into `next`, so the lists must be filled before it is moved away.
  std::vector<SkillMainLevelVo>* skills[3] = {&next.skill1, &next.skill2, &next.skill3};
  for (int i = 0; i < 3; ++i) {
    Models::ForEachElement(*skillLists[i], where, code, std::string("main skill of \"") + skillKeys[i] + "\"",
                           [&](const Json& element, std::string& why) {
                             SkillMainLevelVo skill;
                             if (!skill.Update(element, &why)) return false;
                             skills[i]->push_back(std::move(skill));
                             return true;
                           });
  }
  *this = std::move(next);
  return true;
}

}  // namespace Veyrun
