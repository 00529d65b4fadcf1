#pragma once
// The forced-update prompt (screen 1071): its one button opens the update of this build: the
// iOS store page (setting "service.iosStoreUrl") on the iOS store build, the games platform's
// own update on its Android package, else the row's page. Pages open only through UrlTool's
// http(s) check; whether the prompt can be closed is its asset's affair.

#include <memory>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

struct StaticUpdateUrlVo;

class CheckUpdatePanel : public BasePanel {
 public:
  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> btnOK;
  std::shared_ptr<const StaticUpdateUrlVo> staticUpdateUrlVo;

  void Start() override;
  void Create(std::shared_ptr<const StaticUpdateUrlVo> row);
  void BtnClick(Engine::GameObject* button);
};

}  // namespace Veyrun
