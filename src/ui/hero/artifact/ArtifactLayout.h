#pragma once
// Layout pieces the artifact screens share: a horizontal cost list.

#include <string>

#include "framework/prefab/Prefab.h"

namespace Veyrun::ArtifactLayout {

// A CommonNeedResource object named `name` with the standard cost cells.
Prefab::Node CostList(const std::string& name);

}  // namespace Veyrun::ArtifactLayout
