#pragma once
// A battle fighter shown with a model. Every override runs the logic fighter's own step first
// and lays the model on top; the logic never reads the view back.

#include "battle/fighter/BaseActive.h"

namespace Veyrun {

class NormalActive : public BaseActive {};

}  // namespace Veyrun
