#pragma once
// Development stand-ins for the parts of a battle that come later: cast judges with the
// normal-attack rules only (one hit with one critical draw per attack), a main-skill judge
// that always finds a target, a fighter that strikes the first live enemy and falls at 0 hit
// points, and a builder of N-against-N battles. Tests and benchmarks run whole battles on
// them; the game never does.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/fighter/BaseActive.h"

namespace Veyrun {

class BattleControl;
class ISkillServices;

namespace DevBattle {

// A fighter that strikes the first live enemy of the acting order with its judges and falls
// when its hit points reach 0.
class Fighter : public BaseActive {
 public:
  void UpdateFrameLogic(int64_t nowFrame) override;
  // Takes a hit; at 0 hit points the fighter starts dying and the battle checks for a result.
  void TakeHit(int64_t damage);
  BaseActive* FirstLiveEnemy() const;

  int64_t attack = 100;
  // Percentage chance of a double hit.
  int32_t critPercent = 25;
};

// The judges of the development fighters, for battles built here.
ISkillServices& SkillServices();

struct Spec {
  int32_t perSide = 7;
  int32_t battleType = 1;
  bool ifPVP = false;
  bool ifVideo = false;
  bool withMainPlayers = true;
  // Recorded main-skill casts to replay, or none.
  const std::vector<int32_t>* useFrames = nullptr;
  const std::vector<int32_t>* useSkis = nullptr;
};

// Initialises `control` for a battle of `spec` and adds its fighters (at most 20 a side, one
// per start cell); the battle is not started. Installs this file's skill services.
void Build(BattleControl& control, const Spec& spec);

}  // namespace DevBattle
}  // namespace Veyrun

#endif
