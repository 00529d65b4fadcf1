/*
 * Describes a bare node that carries just the activity script, without children or field bindings.
 */
#include "ui/main/HomeCityActiveCompont.h"

#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node HomeCityActiveCompont::Describe() {
  using namespace Prefab;
  return Node("HomeCityActiveCompont").Add(Script<HomeCityActiveCompont>());
}

}  // namespace Veyrun
