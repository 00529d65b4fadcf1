#pragma once
// The heroes' deification state.
// A shell until its feature lands.

#include "core/ModelBase.h"

namespace Veyrun {

class ShenHuaModel : public ModelBase {};

}  // namespace Veyrun
