/*
 * Gives the default answers for map cells: a plain cell is no resource, teleport, NPC, enemy or
 * walker, and has no task or enemy row. Derived kinds override the queries that apply to them, and
 * often need to override a pair: a kind that only claims to be a resource still reports its box as
 * not enabled.
 */
#include "ui/common/widgets/MapCells.h"

#include "base/HotFix.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

bool TanSuoMapCell::IsResourceCell() const {
  VEYRUN_HOTFIX(&TanSuoMapCell::IsResourceCell, this);
  return false;
}

bool TanSuoMapCell::GetBoxEnabled() {
  VEYRUN_HOTFIX(&TanSuoMapCell::GetBoxEnabled, this);
  return false;
}

bool TanSuoMapCell::IsAutoCollect() const {
  VEYRUN_HOTFIX(&TanSuoMapCell::IsAutoCollect, this);
  return false;
}

bool TanSuoMapCell::IsChuanSongCell() const {
  VEYRUN_HOTFIX(&TanSuoMapCell::IsChuanSongCell, this);
  return false;
}

// Unlike the other yes-or-no defaults this one is true, so a kind that overrides only
// IsChuanSongCell counts as usable at once.
bool TanSuoMapCell::CheckChuanSong() {
  VEYRUN_HOTFIX(&TanSuoMapCell::CheckChuanSong, this);
  return true;
}

bool TanSuoMapCell::IsNPCCell() const {
  VEYRUN_HOTFIX(&TanSuoMapCell::IsNPCCell, this);
  return false;
}

// Null is a normal answer here, so callers must test it before reading the row.
const StaticTanSuoTaskVo* TanSuoMapCell::MiaoShaTaskRow() const {
  VEYRUN_HOTFIX(&TanSuoMapCell::MiaoShaTaskRow, this);
  return nullptr;
}

bool TanSuoMapCell::IsEnemyCell() const {
  VEYRUN_HOTFIX(&TanSuoMapCell::IsEnemyCell, this);
  return false;
}

const StaticTanSuoEnemyVo* TanSuoMapCell::MiaoShaEnemyRow() const {
  VEYRUN_HOTFIX(&TanSuoMapCell::MiaoShaEnemyRow, this);
  return nullptr;
}

bool NormalMapCell::IsResourceCell() const {
  VEYRUN_HOTFIX(&NormalMapCell::IsResourceCell, this);
  return false;
}

bool NormalMapCell::IsWalker() const {
  VEYRUN_HOTFIX(&NormalMapCell::IsWalker, this);
  return false;
}

bool NormalMapCell::IsRushing() const {
  VEYRUN_HOTFIX(&NormalMapCell::IsRushing, this);
  return false;
}

void NormalMapCell::Rush() {
  VEYRUN_HOTFIX(&NormalMapCell::Rush, this);
  // The map framework's walkers dash; a bare cell stays put.
}

}  // namespace Veyrun
