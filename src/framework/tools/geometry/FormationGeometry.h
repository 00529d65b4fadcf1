#pragma once
// What the formation-cell helpers need of the battle library: the number of lines of the
// formation map (BattleMapModel.now_L of the model set's battleBZMapModel), and the distance and angle
// between two cells as the battle geometry computes them (BattleV2, BatTool). The battle library
// installs its implementation with Veyrun::Battle::Install(); until then the stand-in answers,
// with a log line each time it is handed out: 8 lines and plain float geometry.

#include <cstdint>

#include "base/Seam.h"

namespace Veyrun {

// A cell of the formation grid: x the column, y the line, counted from 0.
struct FormationCell {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const FormationCell&, const FormationCell&) = default;
};

// A fighter on the formation grid; duty 3 marks an assault hero.
struct FormationFighter {
  int32_t x = 0;
  int32_t y = 0;
  int32_t duty = 0;
};

class IFormationGeometry {
 public:
  virtual ~IFormationGeometry() = default;
  virtual int32_t FormationLines() = 0;
  // Length of the vector from `from` to `to`.
  virtual float Distance(FormationCell from, FormationCell to) = 0;
  // BatTool.GetHuDuByTwoV2AndForw with a zero facing: the direction from `from` to `to`,
  // clockwise from +x, in radians from 0 to just under 6.283.
  virtual float Angle(FormationCell from, FormationCell to) = 0;
};

class PlainFormationGeometry;
using FormationGeometrySeam = Seam<IFormationGeometry, PlainFormationGeometry>;
extern template class Seam<IFormationGeometry, PlainFormationGeometry>;

}  // namespace Veyrun
