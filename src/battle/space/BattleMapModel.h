#pragma once
// The size of a battle field and its grid, built from one row of the battle-map table: the one
// door through which fighters, skill targeting and skills ask position questions; each is
// forwarded to the mesh. A battle has its own model, bound to it; the formation screens keep
// one without a battle (the model set's battleBZMapModel) for the map's size.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ModelBase.h"

namespace Veyrun {

class AstarNavMesh;
class BaseActive;
class BattleControl;
class BattleV2;

class BattleMapModel : public ModelBase {
 public:
  BattleMapModel();
  ~BattleMapModel() override;

  // Loads a map for a battle; loading the id already loaded changes nothing. A missing id, or
  // a row that is not a whole 5-wide grid of 8 or 9 rows, is logged and keeps the loaded map.
  void CreateInitMapData(int32_t mapId, BattleControl* battleControl);
  // The same without a battle, for the formation screens.
  void CreateInitBuZhenMapData(int32_t mapId);
  // Whether the scratch cell list holds the cell as walkable; it is empty outside a load.
  bool ThisFloorIfOpen(int32_t t_x, int32_t t_y);
  void OnClear();

  // Position questions; each answers a new vector unless the mesh says otherwise.
  std::shared_ptr<BattleV2> GetOkPosByTowActor(BaseActive* atk, BaseActive* target);
  // The same answer written into `step`, for callers that only compare and copy it; a
  // replaced GetOkPosByTowActor is asked instead.
  void GetOkPosByTowActorInto(BaseActive* atk, BaseActive* target, BattleV2& step);
  // False when the next step toward any target leaves the fighter where it stands, because its
  // body fits on no cell around it (the mesh's CouldStep); true whenever the next-step questions
  // are replaced, so that they are still asked.
  bool CouldStep(BaseActive* atk);
  std::shared_ptr<BattleV2> GetOkPosByTowPosWhenNoWay(const std::shared_ptr<BattleV2>& onlyInt2,
                                                      const BattleV2& enemyInt2);
  std::shared_ptr<BattleV2> GetJumpTargetByStartPos(const BattleV2& startPos, int32_t camp, bool ifGameStart);
  std::shared_ptr<BattleV2> GetJumpLuoDiPosByTowActor(BaseActive* atk, BaseActive* target);
  std::shared_ptr<BattleV2> GetPosMaxNeighborNumByCamp(int32_t camp);
  std::shared_ptr<BattleV2> GetZhaoHuanPosByActor(const BattleV2& intV2, const BattleV2& fow);
  std::shared_ptr<BattleV2> GetGreatAOEPosByEnemyCamp(int32_t camp, const BattleV2& atkPos, int32_t skiDes);
  std::shared_ptr<BattleV2> GetMinDesFreePos(const BattleV2& oldPos, const BattleV2& oldfow);
  std::shared_ptr<BattleV2> GetOkPosByCampInLastPos(int32_t camp);

  // While one lives, its maker promises that no fighter joins, leaves, moves or changes state,
  // camp, duty or body, so the questions asked meanwhile share one reading of the fighters.
  class FightersHeld {
   public:
    explicit FightersHeld(BattleMapModel& model);
    ~FightersHeld();
    FightersHeld(const FightersHeld&) = delete;
    FightersHeld& operator=(const FightersHeld&) = delete;

   private:
    AstarNavMesh* mesh_;
  };

  int32_t now_W = 5;
  int32_t now_L = 8;
  // (x, y, passable) cells, filled only while a mesh is being built.
  std::vector<std::array<int32_t, 3>> nowMapData;
  std::unique_ptr<AstarNavMesh> navMesh;
  int32_t nowUseMapId = -1;
  std::shared_ptr<BattleV2> putV2;

 private:
  void Load(int32_t mapId, BattleControl* battleControl);
  void NextStep(BaseActive* atk, BaseActive* target, BattleV2& step);
};

}  // namespace Veyrun
