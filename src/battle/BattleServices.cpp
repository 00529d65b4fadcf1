/*
 * Gathers the battle library's installers into one scope and supplies the formation geometry
 * itself. Geometry converts formation cells to BattleV2 and leaves the arithmetic to BattleV2 and
 * BatTool, so the framework reaches battle code only through the seam.
 */
#include "battle/BattleServices.h"

#include "battle/BattleFxReads.h"
#include "battle/core/BattleModelCopies.h"
#include "battle/fighter/LegacyBattleRecords.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/skills/SkillLibrary.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleMapModels.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/tools/geometry/FormationGeometry.h"
#include "models/ModelSet.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Battle {
namespace {

BattleV2 V2(FormationCell cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

class Geometry final : public IFormationGeometry {
 public:
  // The lines of the formation screen's map; 8, a fresh map's, when there is none yet.
  int32_t FormationLines() override {
    // Each link of the chain is tested, so a query made before the pool, its models or the map
    // model exist gets the fallback and an error in the log instead of a null dereference.
    if (DataPool::instance && DataPool::instance->models && DataPool::instance->models->battleBZMapModel)
      return DataPool::instance->models->battleBZMapModel->now_L;
    Engine::Debug::LogError("formation geometry: no formation map model; using 8 lines");
    return 8;
  }
  // The receiver is the target cell and the argument the starting cell.
  float Distance(FormationCell from, FormationCell to) override { return V2(to).Jian3(V2(from))->magnitude(); }
  float Angle(FormationCell from, FormationCell to) override {
    return BatTool::GetHuDuByTwoV2AndForw(BattleV2(0, 0), V2(from), V2(to));
  }
};

void InstallGeometry(InstallScope& scope) {
  // The seam stores this address, so the object must outlive the call.
  static Geometry geometry;
  scope.Set<FormationGeometrySeam>(&geometry);
}

void InstallRecordScripts(InstallScope& scope) { AddScriptClasses(scope, &LegacyBattleRecords::RegisterScripts); }

}  // namespace

// The caller must keep the returned scope for as long as the battle services are needed.
InstallScope Install() {
  // None of the parts reads what another installs.
  return InstallScope::Layer("Battle::Install", "battle",
                             {&InstallGeometry, &InstallFxReads, &InstallReplayFighters, &InstallBattleMapModels,
                              &InstallBattleModelCopies, &Skills::Install, &InstallRecordScripts});
}

}  // namespace Veyrun::Battle
