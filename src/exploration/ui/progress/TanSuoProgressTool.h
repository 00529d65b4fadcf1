#pragma once
// What the progress rows, the milestone boxes and the progress tips share: the goal's counts,
// the claim request, and the completion panel that the last claim of a map opens.

#include <cstdint>
#include <memory>

namespace Veyrun {

class TanSuoMapVo;
class TanSuoModel;
class TanSuoProgressVo;
struct StaticTanSuoMapVo;
struct StaticTanSuoProgressVo;

namespace TanSuoProgressTool {

// The number of the goal's parameters; 0 without a row.
int32_t Needed(const TanSuoProgressVo& vo);
bool IsComplete(const TanSuoProgressVo& vo);
bool IsClaimed(const TanSuoMapVo& map, int32_t id);
// The row's id, or 0 (logged once per caller) without a row.
int32_t IdOf(const TanSuoProgressVo& vo);
// Sends TanSuoProgressPacket for that goal or box row.
void Send(int32_t id);
// The map row of an id, or null.
const StaticTanSuoMapVo* MapRow(int32_t mapId);
std::shared_ptr<const StaticTanSuoMapVo> HoldMapRow(const StaticTanSuoMapVo* row);
TanSuoModel* Model();
// The claim of a goal as rows and tips make it: the request, the completion panel when this
// claim completes the map (141 for a hell map, 122 for a normal one, none otherwise), the
// tracking fields let go when they followed this goal, then UpdateTanSuoTaskList.
void ClaimGoal(const TanSuoProgressVo& goal, const TanSuoMapVo& map, std::shared_ptr<const StaticTanSuoMapVo> mapRow);

}  // namespace TanSuoProgressTool

}  // namespace Veyrun
