/*
 * Builds one named node carrying a 300 by 40 widget, bound to CommonNeedResource's widget field,
 * together with that component and its standard cells.
 */
#include "ui/hero/artifact/ArtifactLayout.h"

#include "framework/prefab/PrefabSpecs.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::ArtifactLayout {

Prefab::Node CostList(const std::string& name) {
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
                       .Add(CommonNeedResource::WithStandardCells()));
}

}  // namespace Veyrun::ArtifactLayout
