#pragma once
// The competitive modes' model tests: the model layer booted with a server clock the test sets,
// messages dispatched as the logic server's; and server objects: heroes, main skills, the
// contest's player cards and replay records.

#include <cstdint>
#include <string>
#include <vector>

#include "support/JsonInstances.h"

#include "ModelsFixture.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "models/ModelSet.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Testing {

class CompetitiveModelsTest : public ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    models = pool->models.get();
    VEYRUN_HOTFIX_FILL(&DataPool::GetServerTime, [this](DataPool*) { return now; });
  }
  // Whether the message got through to its event (every step accepted it).
  bool Dispatch(const Json& message) {
    bool raised = false;
    const int32_t code = message["pd"];
    EventCenter::instance().AddListener(
        code, CallBackFunctionWithObject::Named(nullptr, "seen", [&raised](const Payload&) { raised = true; }));
    pool->AddServerData(message.dump());
    Engine::Player::Step(1.0 / 60.0);
    EventCenter::instance().Clear();
    return raised;
  }

  ModelSet* models = nullptr;
  int64_t now = 0;
};

// A hero record with every key a message carries.
inline Json HeroObject(int32_t templateId, int32_t index) {
  Json hero = Json::parse(R"({"a":0,"b":0,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6,"i":7,
      "attProVos":[],"skills":[],"j":100,"k":8,"l":9,"n":10})");
  hero["a"] = templateId;
  hero["b"] = index;
  return hero;
}

inline Json MainSkill(int32_t id) { return {{"a", id}, {"b", 1}}; }

// The contest's team keys "e", "z1".."z3", "b1".."b3", "s1".."s3" onto `obj`.
inline Json WithTeams(Json obj, std::vector<int32_t> heroIndexes, int32_t power) {
  obj["e"] = Json::array();
  for (int32_t index : heroIndexes) obj["e"].push_back(HeroObject(1000 + index, index));
  for (int team = 1; team <= 3; ++team) {
    const std::string n = std::to_string(team);
    obj["z" + n] = power * team;
    std::vector<int32_t> cells(20, 0);
    if (!heroIndexes.empty()) cells[team - 1] = heroIndexes.front();
    obj["b" + n] = cells;
    obj["s" + n] = Json::array({MainSkill(60000 + team)});
  }
  return obj;
}

// A contest player card (1144, and a match's player object).
inline Json ContestCard(const std::string& roleId, int32_t points, int32_t power, std::vector<int32_t> heroes = {1}) {
  Json card = {{"a", 30001}, {"b", "Name " + roleId}, {"c", 60}, {"d", roleId}, {"f", points}};
  return WithTeams(std::move(card), std::move(heroes), power);
}

// One side of a replay record.
inline Json ReplaySide(const std::string& roleId) {
  return {{"a", 30002},
          {"b", "Side " + roleId},
          {"c", 50},
          {"d", roleId},
          {"e", 777},
          {"f", Json::array({0, 1})},
          {"g", Json::array({Json{{"id", 1}}})},
          {"j", Json::array()},
          {"k", 0},
          {"l", 0},
          {"m", 0}};
}

// A replay record whose side A is `roleA` and side B `roleB`.
inline Json ReplayRecord(const std::string& roleA, const std::string& roleB, int32_t winCamp = 1) {
  return {{"a", 26},      {"b", 123},
          {"c", winCamp}, {"d", ReplaySide(roleA)},
          {"e", 0.0},     {"f", ReplaySide(roleB)},
          {"g", 0.0},     {"h", ""},
          {"i", ""},      {"j", 40},
          {"n", ""}};
}

inline std::string ReplayText(const std::string& roleA, const std::string& roleB, int32_t winCamp = 1) {
  return ReplayRecord(roleA, roleB, winCamp).dump();
}

// The three replay texts of a contest fight under "c", "d", "e".
inline Json WithReplays(Json obj, const std::string& roleA, const std::string& roleB) {
  obj["c"] = ReplayText(roleA, roleB, 1);
  obj["d"] = ReplayText(roleA, roleB, 2);
  obj["e"] = ReplayText(roleA, roleB, 1);
  return obj;
}

}  // namespace Veyrun::Testing
