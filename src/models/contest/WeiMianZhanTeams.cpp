/*
 * Reads the team data of one player in two stages: a fixed layout for the plain numbers and
 * formation slots, then a walk over the hero and main-skill lists, whose elements are objects that
 * parse themselves. Problems are gathered in the caller's reason text and do not stop the read
 * once the layout has passed.
 */
#include "models/contest/WeiMianZhanTeams.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/hero/HeroVo.h"

namespace Veyrun {
namespace {

const JsonLayout<WeiMianZhanTeams>& Layout() {
  using T = WeiMianZhanTeams;
  static const JsonLayout<T> layout = JsonLayout<T>()
                                          .Int32("z1", &T::zhanli1)
                                          .Int32("z2", &T::zhanli2)
                                          .Int32("z3", &T::zhanli3)
                                          .Int32Slots("b1", &T::pos1)
                                          .Int32Slots("b2", &T::pos2)
                                          .Int32Slots("b3", &T::pos3);
  return layout;
}

}  // namespace

bool WeiMianZhanTeams::ReadTeams(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WeiMianZhanTeams::ReadTeams, this, json, reason);
  // Comes first because it is the one way to fail: the lists below are cleared only after it, so a
  // false result leaves them as they were.
  if (!Layout().Read(*this, json, reason)) return false;
  // Each list is new with every message; one the message lacks stays (noted).
  if (const Json* heroList = JsonFields::Find(json, "e"); heroList && JsonFields::IsArray(*heroList)) {
    // Cleared only once "e" is known to be an array; clearing earlier would lose the heroes when
    // the key is missing.
    heros.clear();
    Models::NoteEachElement(*heroList, "heroes", "hero", reason, [&](const Json& element, std::string& why) {
      auto hero = std::make_shared<HeroVo>();
      if (!hero->Update(element, &why)) return false;
      heros.push_back(std::move(hero));
      return true;
    });
  } else {
    JsonFields::Note(reason, heroList ? "key \"e\" is not an array" : "key \"e\" missing");
  }
  const char* skillKeys[3] = {"s1", "s2", "s3"};
  // Parallel to skillKeys, so i = 1 reads "s2" into skill2. A further team needs an entry in both
  // arrays and a higher loop bound.
  std::vector<SkillMainLevelVo>* skills[3] = {&skill1, &skill2, &skill3};
  for (int i = 0; i < 3; ++i) {
    const Json* list = JsonFields::Find(json, skillKeys[i]);
    if (!list || !JsonFields::IsArray(*list)) {
      JsonFields::Note(reason, std::string("key \"") + skillKeys[i] + "\" " + (list ? "is not an array" : "missing"));
      // Leaves this team's skills in place and goes on, so a missing "s1" does not keep "s2" and
      // "s3" from being read.
      continue;
    }
    skills[i]->clear();
    Models::NoteEachElement(*list, "main skills", std::string("main skill of \"") + skillKeys[i] + "\"", reason,
                            [&](const Json& element, std::string& why) {
                              SkillMainLevelVo skill;
                              if (!skill.Update(element, &why)) return false;
                              skills[i]->push_back(std::move(skill));
                              return true;
                            });
  }
  return true;
}

}  // namespace Veyrun
