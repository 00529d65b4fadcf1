/*
 * Describes a bare node with the button group's script attached and nothing beneath it.
 */
#include "ui/main/MainBtnGroup.h"

#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node MainBtnGroup::Describe() {
  using namespace Prefab;
  return Node("MainBtnGroup").Add(Script<MainBtnGroup>());
}

}  // namespace Veyrun
