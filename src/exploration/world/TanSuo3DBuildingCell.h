#pragma once
// A building of the map. Its behaviour comes with its own issue; until then it keeps what
// the scene and the joystick read.

#include <memory>

#include "exploration/world/TanSuo3DBaseCell.h"

namespace Veyrun {

class TanSuo3DBuildingCell : public TanSuo3DBaseCell {};

}  // namespace Veyrun
