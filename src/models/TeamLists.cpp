/*
 * Turns JSON lists of heroes and main skills into typed lists for a team. Each element is parsed
 * by its own Update; a refused one is logged with its key, index and reason and left out, so one
 * bad element does not cost the rest of the list.
 */
#include "models/TeamLists.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

void LogSkipped(const std::string& where, const char* key, size_t position, const std::string& reason) {
  Engine::Debug::LogError(where + ": key \"" + key + "\" element " + std::to_string(position) + " skipped: " + reason);
}

}  // namespace

TeamLists::Heroes TeamLists::ReadHeroes(const Json& list, int32_t camp, const std::string& where, const char* key) {
  VEYRUN_HOTFIX(&TeamLists::ReadHeroes, list, camp, where, key);
  Heroes heroes;
  // Counts input elements, not results: if the second of three is refused, the log names element 1
  // and the result holds two heroes.
  size_t position = 0;
  for (const Json& element : list) {
    auto hero = std::make_shared<HeroVo>();
    hero->camp = camp;
    std::string reason;
    if (hero->Update(element, &reason))
      heroes.push_back(std::move(hero));
    else
      LogSkipped(where, key, position, reason);
    ++position;
  }
  return heroes;
}

TeamLists::Skills TeamLists::ReadSkills(const Json& list, const std::string& where, const char* key) {
  VEYRUN_HOTFIX(&TeamLists::ReadSkills, list, where, key);
  Skills skills;
  size_t position = 0;
  for (const Json& element : list) {
    SkillMainLevelVo skill;
    std::string reason;
    if (skill.Update(element, &reason))
      skills.push_back(std::move(skill));
    else
      LogSkipped(where, key, position, reason);
    ++position;
  }
  return skills;
}

}  // namespace Veyrun
