// AITool: the cell the formation screen draws the selected hero's line to. Only lines 0 to 3
// are worked on; line marks cover lines 0 to 8 (a fighter beyond them is not marked).

#include <algorithm>
#include <array>

#include "base/HotFix.h"
#include "framework/tools/geometry/FormationGeometry.h"
#include "framework/tools/text/AITool.h"

namespace Veyrun {
namespace {

// Serves both as a fighter's duty and as the mark of a line holding such a fighter; the leap
// search relies on the mark 3 written below being this value.
constexpr int32_t kAssault = 3;
constexpr int32_t kLastWorkedLine = 3;
constexpr size_t kMarkedLines = 9;

}  // namespace

// For an assault hero, marks the lines of the hero's own column and tries a leap first. Without a
// leap, and for other heroes, the answer is the nearest enemy.
FormationCell AITool::GetShowPosWhenHeroBuZhen(bool ifTuXi, FormationCell pos,
                                               const std::vector<FormationFighter>& enemyPos,
                                               const std::vector<FormationFighter>& ourPoses, bool& retBl) {
  VEYRUN_HOTFIX(&AITool::GetShowPosWhenHeroBuZhen, ifTuXi, pos, enemyPos, ourPoses, retBl);
  if (pos.y > kLastWorkedLine) return pos;
  retBl = false;
  if (ifTuXi) {
    std::array<int32_t, kMarkedLines> marks{};
    auto mark = [&marks](int32_t line, int32_t value) {
      if (line >= 0 && line < static_cast<int32_t>(marks.size())) marks[static_cast<size_t>(line)] = value;
    };
    // Assault enemies leave no mark, so their lines count as empty. Own fighters are marked second
    // and replace an enemy's mark on the same line.
    for (const FormationFighter& enemy : enemyPos)
      if (enemy.x == pos.x && enemy.duty != kAssault) mark(enemy.y, 1);
    for (const FormationFighter& own : ourPoses)
      if (own.x == pos.x) mark(own.y, own.duty == kAssault ? 3 : 2);
    FormationCell r = GetShowPosesWhenBuZhenOfTuXi(pos, marks);
    // An unchanged cell means that no leap was found.
    if (r != pos) {
      retBl = true;
      return r;
    }
  }
  return GetShowPosesWhenHeroBuZhen(pos, enemyPos);
}

FormationCell AITool::GetShowPosesWhenBuZhenOfTuXi(FormationCell pos, std::span<int32_t> lineInts) {
  VEYRUN_HOTFIX(&AITool::GetShowPosesWhenBuZhenOfTuXi, pos, lineInts);
  // Lines past the marks' end cannot be leapt into: the list only describes the lines it has.
  const int32_t lines = std::min(FormationGeometrySeam::Get().FormationLines(), static_cast<int32_t>(lineInts.size()));
  const int32_t searched = std::min(kLastWorkedLine + 1, static_cast<int32_t>(lineInts.size()));
  for (int32_t i = lines - 1; i >= 0; --i) {
    if (lineInts[static_cast<size_t>(i)] != 0) continue;
    for (int32_t j = 0; j < searched; ++j) {
      if (lineInts[static_cast<size_t>(j)] != kAssault) continue;
      lineInts[static_cast<size_t>(j)] = 0;
      lineInts[static_cast<size_t>(i)] = kAssault;
      // A line vacated by an earlier leap can come up as empty later in the walk. The maximum
      // keeps the hero from being sent back to it: the result is then `pos` itself, which the
      // caller reads as no leap.
      if (j == pos.y) return {pos.x, std::max(pos.y, i)};
      break;
    }
  }
  return pos;
}

FormationCell AITool::GetShowPosesWhenHeroBuZhen(FormationCell pos, const std::vector<FormationFighter>& enemyPoses) {
  VEYRUN_HOTFIX(&AITool::GetShowPosesWhenHeroBuZhen, pos, enemyPoses);
  if (enemyPoses.empty()) return pos;
  // A lone enemy is the target whatever its duty or distance.
  if (enemyPoses.size() == 1) return {enemyPoses[0].x, enemyPoses[0].y};
  std::vector<const FormationFighter*> candidates;
  for (const FormationFighter& enemy : enemyPoses)
    if (enemy.duty != kAssault) candidates.push_back(&enemy);
  // Assault enemies become candidates when there is nobody else to aim at.
  if (candidates.empty())
    for (const FormationFighter& enemy : enemyPoses) candidates.push_back(&enemy);
  IFormationGeometry& geometry = FormationGeometrySeam::Get();
  // These starting values act as ceilings: if every candidate is farther than 9999, `pos` comes
  // back.
  float bestDistance = 9999;
  float bestAngle = 9;
  FormationCell answer = pos;
  for (const FormationFighter* candidate : candidates) {
    const FormationCell cell{candidate->x, candidate->y};
    const float distance = geometry.Distance(pos, cell);
    const float angle = geometry.Angle(pos, cell);
    // The shorter distance wins, and the smaller angle decides between equal distances. Distances
    // 2, 2, 3 with angles 0.5, 0.2, 0 select the second candidate; a full tie keeps the one
    // earlier in the list.
    if (distance < bestDistance) {
      answer = cell;
      bestDistance = distance;
      bestAngle = angle;
    } else if (distance == bestDistance && angle < bestAngle) {
      answer = cell;
      bestAngle = angle;
    }
  }
  return answer;
}

}  // namespace Veyrun
