#pragma once
// The limited-time activity entries on the home city hub: the three entries are the banners of
// a carousel, and a tap on any of them opens the list panel (166). The group stays hidden until
// the hero codex list is unlocked, looked at once when the component starts.

#include <cstdint>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "ui/main/activity/XianShiActiveEntries.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class AdComponent;
class HomeCityActiveCompont;
extern template class XianShiActiveEntries<HomeCityActiveCompont, Engine::Behaviour>;

class HomeCityActiveCompont : public XianShiActiveEntries<HomeCityActiveCompont, Engine::Behaviour> {
 public:
  static constexpr const char* kClassName = "HomeCityActiveCompont";
  static constexpr const char* kPortraitSuffix = "";

  // Nested in the hub panel's layout.
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Opens the list panel, whichever entry was tapped.
  void BtnClick(Engine::GameObject* btn);
  // The carousel rebuilds its pages from the entries visible now.
  void ResetLiBaoPos();
  // The group is visible only once the hero codex list (73) is unlocked.
  void OnMainTask(const Payload& unused);

  Engine::Ref<Engine::GameObject> groupView;
  Engine::Ref<AdComponent> adComponent;
  std::vector<Assets::AssetHandlePtr> assetHandles;
};

}  // namespace Veyrun
