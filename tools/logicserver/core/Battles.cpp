#include "logicserver/core/Battles.h"

#include "logicserver/SampleWorldRole.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kColumns = 5;       // the battle grid's width
constexpr int32_t kLastCell = 39;     // its last cell (5 by 8)
constexpr int32_t kHp = 10;           // the hit points' attribute code
constexpr int32_t kViewRange = 300;   // how far every fighter looks for a target

// The list under `key` of a record; an empty one when it has none.
const Json& ListOf(const Json& record, const char* key) {
  static const Json kNone = Json::array();
  const auto it = record.find(key);
  return it != record.end() && it->is_array() ? *it : kNone;
}

const Json* FindById(const Json& list, const char* key, int32_t id) {
  for (const Json& item : list)
    if (item.is_object() && item.value(key, -1) == id) return &item;
  return nullptr;
}

const SampleWorld::HeroRow* HeroRowOf(int32_t id) {
  for (const SampleWorld::HeroRow& row : SampleWorld::kHeroRows)
    if (row.id == id) return &row;
  return nullptr;
}

// The level the hero record gives `skill`; 1 when it does not list it.
int32_t SkillLevel(const Json& hero, int32_t skill) {
  const Json* held = FindById(ListOf(hero, "skills"), "a", skill);
  return held ? held->value("b", 1) : 1;
}

// One fighter of `camp`, numbered `index`, standing on battle grid cell `cell`: the hero record's
// attributes and skill levels on its row's race, duty, speed, anger and skills. Null without a row.
Json Fighter(const Json& hero, const SampleWorld::HeroRow* row, int32_t camp, int32_t index, int32_t cell) {
  if (!row) return nullptr;
  Json attributes = Json::array();
  double hp = 0;
  for (const Json& att : ListOf(hero, "attProVos")) {
    if (!att.is_object()) continue;
    const double value = att.value("c", 0.0);
    attributes.push_back(Json{{"a", att.value("a", 0)}, {"b", value}, {"c", att.value("b", 0.0)}});
    if (att.value("a", 0) == kHp) hp = value;
  }
  // The normal attack's judge first, then every skill of the row.
  Json skills = Json::array();
  skills.push_back(Json{{"a", row->skills[0]}, {"b", SkillLevel(hero, row->skills[0])}});
  for (int32_t skill : row->skills) skills.push_back(Json{{"a", skill}, {"b", SkillLevel(hero, skill)}});
  const auto hitPoints = static_cast<int64_t>(hp);
  return Json{{"atbs", attributes}, {"skiVos", skills}, {"bdVos", nullptr}, {"tid", row->id}, {"camp", camp},
              {"zz", row->race}, {"index", index}, {"inithp", hitPoints}, {"hp", hitPoints}, {"gender", row->gender},
              {"duty", row->duty}, {"a", kViewRange}, {"b", static_cast<double>(row->speed)}, {"c", row->anger[0]},
              {"d", row->anger[1]}, {"e", row->anger[2]}, {"f", row->anger[3]}, {"g", 0}, {"h", 1}, {"i", index},
              {"j", row->id}, {"k", 0}, {"l", 0}, {"m", 1}, {"n", hero.value("c", 1)}, {"o", 0}, {"p", 1.0},
              {"q", 0}, {"r", 0}, {"s", cell % kColumns}, {"t", cell / kColumns}, {"u", 0}, {"v", 0}, {"w", 0},
              {"x", 0}, {"y", 0}, {"z", 0}, {"excqh", 0.0}, {"shBoss", 0}, {"star", 0}};
}

// A team as a record's side, its fighters numbered on from `nextIndex`; null when one has no row.
Json Side(const Team& team, int32_t camp, int32_t& nextIndex) {
  const Json& cells = ListOf(team, "g");
  Json fighters = Json::array();
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    if (!cells[cell].is_number_integer() || cells[cell].get<int32_t>() == 0) continue;
    const Json* hero = FindById(ListOf(team, "h"), "b", cells[cell].get<int32_t>());
    if (!hero) continue;
    // Side B faces side A on the battle grid: its formation turned by half a turn.
    const auto at = static_cast<int32_t>(cell);
    Json fighter = Fighter(*hero, HeroRowOf(hero->value("a", 0)), camp, nextIndex++, camp == kSideA ? at : kLastCell - at);
    if (fighter.is_null()) return nullptr;
    fighters.push_back(std::move(fighter));
  }
  return Json{{"a", team.value("f", 0)},
              {"b", team.value("b", std::string())},
              {"c", team.value("c", 1)},
              {"d", team.value("d", std::string())},
              {"e", team.value("e", 0)},
              {"f", cells},
              {"g", std::move(fighters)},
              {"h", ListOf(team, "i")},
              {"i", Json::array()},
              {"j", Json::array()},
              {"k", team.value("a", 0)},
              {"l", 0},
              {"m", 0}};
}

}  // namespace

Team TeamOf(Session& session, int32_t formationIndex) {
  const Json* formations = session.Record(1047);
  const Json* heroes = session.Record(1025);
  if (!formations || !heroes) return nullptr;
  const Json* formation = FindById(ListOf(*formations, "a"), "a", formationIndex);
  if (!formation) return nullptr;
  const Json& cells = ListOf(*formation, "b");
  Json placed = Json::array();
  for (const Json& cell : cells) {
    if (!cell.is_number_integer() || cell.get<int32_t>() == 0) continue;
    if (const Json* hero = FindById(ListOf(*heroes, "heros"), "b", cell.get<int32_t>())) placed.push_back(*hero);
  }
  if (placed.empty()) return nullptr;
  // The formation's main skills, at the levels the role has them.
  Json skills = Json::array();
  const Json* learned = session.Record(1208);
  for (const Json& id : ListOf(*formation, "c")) {
    if (!id.is_number_integer() || id.get<int32_t>() == 0) continue;
    const Json* skill = learned ? FindById(ListOf(*learned, "a"), "a", id.get<int32_t>()) : nullptr;
    if (skill) skills.push_back(*skill);
  }
  const Json& role = session.Role();
  Team team{{"a", role.value("jjJifen", 0)}, {"b", session.RoleName()}, {"c", role.value("h", 1)},
            {"d", session.RoleId()},        {"e", 0},                    {"f", role.value("a", 0)},
            {"g", cells},                   {"h", placed},               {"i", skills}};
  team["e"] = PowerOf(team);
  return team;
}

int64_t PowerOf(const Team& team) {
  int64_t power = 0;
  if (!team.is_object()) return 0;
  for (const Json& hero : ListOf(team, "h"))
    if (hero.is_object()) power += hero.value("j", int64_t{0});
  return power;
}

Json RecordMessage(const BattleRecord& record) {
  // Fighter 1 of each battle is the main character, whom the client adds: the teams' follow.
  int32_t next = 2;
  Json a = Side(record.teamA, kSideA, next);
  Json b = Side(record.teamB, kSideB, next);
  if (a.is_null() || b.is_null()) return nullptr;
  return Json{{"pd", 1011},
              {"a", record.battleType},
              {"b", record.seed},
              {"c", record.winner},
              {"d", std::move(a)},
              {"e", 0},
              {"f", std::move(b)},
              {"g", 0},
              {"h", RewardText(record.paidA)},
              {"i", RewardText(record.paidB)},
              {"j", 0},
              {"n", ""}};
}

}  // namespace Veyrun::StandIn
