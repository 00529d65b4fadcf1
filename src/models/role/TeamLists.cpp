/*
 * Turns the two arrays of a shown team into lists of records, with one callback per element that
 * keeps or drops it.
 */
#include "models/role/TeamLists.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"

namespace Veyrun {

TeamLists::Heroes TeamLists::ReadHeroes(const Json& list, int32_t camp, const std::string& where, const char* key) {
  VEYRUN_HOTFIX(&TeamLists::ReadHeroes, list, camp, where, key);
  Heroes heroes;
  Models::ForEachElement(list, where, 0, std::string("key \"") + key + "\" element",
                         [&](const Json& element, std::string& notes) {
                           auto hero = std::make_shared<HeroVo>();
                           // Set before Update so that the camp is already in place while the
                           // element is read.
                           hero->camp = camp;
                           // Returning false before the push leaves a failed hero out, so the
                           // result can be shorter than `list` and its positions need not match.
                           if (!hero->Update(element, &notes)) return false;
                           heroes.push_back(std::move(hero));
                           return true;
                         });
  return heroes;
}

TeamLists::Skills TeamLists::ReadSkills(const Json& list, const std::string& where, const char* key) {
  VEYRUN_HOTFIX(&TeamLists::ReadSkills, list, where, key);
  Skills skills;
  Models::ForEachElement(list, where, 0, std::string("key \"") + key + "\" element",
                         [&](const Json& element, std::string& notes) {
                           // Skills are held by value, so each one is moved into the list once it
                           // has been read.
                           SkillMainLevelVo skill;
                           if (!skill.Update(element, &notes)) return false;
                           skills.push_back(std::move(skill));
                           return true;
                         });
  return skills;
}

}  // namespace Veyrun
