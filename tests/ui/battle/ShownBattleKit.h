#pragma once
// The parts of a shown, seeded battle that the battle screen's tests and benchmarks share, free
// of the test framework: the cells of a side, an enemy template, the formation and the replay
// record over the fixture tables of tests/fixtures/battle, those tables made to fight, the
// number template, and the identity of an end report as one line.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Veyrun {
class BatVideoRoleVo;
struct ModelSet;
class StaticEffectPool;
class StaticHeroPool;
struct BattleEndReport;
struct StaticBattleEnemyVo;
}  // namespace Veyrun

namespace Veyrun::Prefab {
class Node;
}  // namespace Veyrun::Prefab

namespace Veyrun::ShownBattleKit {

// The hero template of the fixture hero table, its stat rows of enemies and its main skill.
inline constexpr int32_t kHeroTemplate = 80300001;
inline constexpr int32_t kWolf = 2002;
inline constexpr int32_t kWolfKing = 2001;  // a boss of 6000000000 hit points
inline constexpr int32_t kMainSkill = 60001;
// The models those rows name and the view's fallback model, each at "Model/ZhanDouHeros/" + name.
inline constexpr const char* kModels[] = {"hero_jianshi", "wolf", "wolf_king", "hero003"};
inline constexpr const char* kModelRoot = "Model/ZhanDouHeros/";
inline constexpr const char* kNumberPath = "Effects/UIFX/NumberEftFxTxt";
inline constexpr const char* kMapPath = "Model/BattleMap/MHSC";
// The fighters' shadow and the effect of the fixture's effect row (plain objects will do).
inline constexpr const char* kShadowPath = "Model/ZhanDouShadow";
inline constexpr const char* kHitEffectPath = "Effects/Skills/fx/fx_a";

// Cell of fighter k (from 0) of a side of up to 10: camp 1 fills rows 0 and 1, camp 2 rows 7
// and 6 of the 5-column battle grid, five a row.
std::array<int32_t, 2> Cell(int32_t camp, int32_t k);
// A template of `count` enemies of stat row `enemy` (factor 1, skills at level 1) in the camp-2
// cells.
std::shared_ptr<StaticBattleEnemyVo> EnemyTemplate(int32_t count, int32_t enemy = kWolf, int32_t tempLateId = 5);
// The fixture tables made to fight: the hero row gets the normal attack 10001, and effect rows
// that find no target of their own hit the caster's key target, as the development battles'
// plain rows do. The pools are the caller's own copies.
void ArmTables(StaticHeroPool& heroes, StaticEffectPool& effects);
// `heroes` heroes of kHeroTemplate (indexes 1 …) in the hero model and, in their cells, in the
// current formation, which is also stored under `buzhenId`; the main skills are learned at
// level 1 and put in the formation's slots.
void UseFormation(ModelSet& models, int32_t heroes, int32_t buzhenId = 1,
                  const std::vector<int32_t>& mainSkills = {kMainSkill});
// A side of a server-resolved battle: `count` fighters of stat row `enemy` in the cells of
// `camp`, main skill kMainSkill at level 1; null when the stat row is missing. The records are
// made on a controller of their own, whose end empties the object pool's parked copies: make
// the sides before a battle warms the pool.
std::shared_ptr<BatVideoRoleVo> VideoSide(int32_t camp, int32_t count, int32_t enemy);
// The number template: twelve digit places under "Num", the three marker groups, the state
// text group.
Prefab::Node DescribeNumber();
// The items of a report a battle's identity shows, as one line: result, end frame, formation,
// anger, boss damage, every hero's template, hp and anger, boss stage, the manual casts, seed
// (not the battle's running number).
std::string Describe(const BattleEndReport& report);

}  // namespace Veyrun::ShownBattleKit
