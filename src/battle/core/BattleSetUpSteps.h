#pragma once
// The steps the set-ups share (BattleSetUps*.cpp only): records are built first, so that a
// set-up whose source is broken refuses before anything is added; then the battle grid and the
// centre are reset, the camps added in order, the main players made and the battle started.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleRoleVo.h"

namespace Veyrun {

class BatVideoRoleVo;
class BuZhenVo;
struct ModelSet;

namespace SetUps {

// Camp 2's initiative bonus in template and test battles.
inline constexpr float kInitiative = 0.5f;

// A built record and the loaded model of its start cell (or none).
struct Built {
  std::shared_ptr<BattleRoleVo> vo;
  Engine::GameObject* model = nullptr;
};

// How the boss records of a camp are registered.
enum class Bosses { None, FirstThenSecondary, Silent, EveryWithEvent };

ModelSet* Models();
// Logs the refusal with set-up, type and what is missing.
void Refuse(const BattleControl& control, const char* setUp, const std::string& what);

// Camp 2 from template t, numbered from 1, each with the initiative bonus.
bool BuildEnemies(BattleControl& control, const char* setUp, const StaticBattleEnemyVo& t,
                  const BattleControl::ModelsByCell* models, std::vector<Built>& out);
// Camp 1 from a formation in its order, numbered from `next`, the heroes from the hero model.
bool BuildHeroes(BattleControl& control, const char* setUp, const BuZhenVo& f, int32_t next,
                 const BattleControl::ModelsByCell* models, std::vector<Built>& out);
// Copies of a record side's fighters, each anger capped at its maximum when `capAnger`.
bool CopyRecords(const BattleControl& control, const char* setUp, const BatVideoRoleVo& side, bool capAnger,
                 const BattleControl::ModelsByCell* models, std::vector<Built>& out);
// The saved formation of that id, or null (logged) when the server sent none.
std::shared_ptr<BuZhenVo> StoredFormation(const BattleControl& control, const char* setUp, int32_t buzhenId);

// No boss yet; the battle grid and the centre reset, with the rules and the recorded main-skill uses.
void Begin(BattleControl& control, bool pvp, const std::vector<int32_t>* frames = nullptr,
           const std::vector<int32_t>* slots = nullptr);
// Adds the records in order (with their models when `withModels`), registering bosses as
// `bosses` says; returns the side's summed showing attack.
int32_t AddSide(BattleControl& control, const std::vector<Built>& side, bool withModels, Bosses bosses = Bosses::None);
// The main player of `camp` on those skills (none: the formation's own), with the side's attack
// and then the start anger.
std::shared_ptr<BattleRoleVo> AddMainPlayer(BattleControl& control, int32_t camp, int32_t buzhenId,
                                            const BattleRoleVo::MainSkills* skills, int32_t attack, int32_t anger);
// Raises BattleCreateBattleUI and starts with that seed (0: a fresh one).
void StartNow(BattleControl& control, int32_t seed);
// Marks every fighter added and starts once their models are there.
void StartWhenLoaded(BattleControl& control);

}  // namespace SetUps
}  // namespace Veyrun
