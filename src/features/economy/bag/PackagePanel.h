#pragma once
// The bag screen (1026): one tab per item category (the tab's index is the `subType` it lists),
// the items of the shown category five to a row in at least eight rows, and the props tab's red
// dot. A bag update (1003) rebuilds the grid where the player left it; a tab switch starts at the
// top. Entries whose item row is missing are logged and left out.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "features/economy/bag/PackageBar.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;

class PackagePanel : public BasePanel {
 public:
  // The grid never has fewer rows than this.
  static constexpr size_t kMinRows = 8;

  // Authored.
  Engine::Ref<Engine::GameObject> ptDaoJu;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<EndlessScrollView> scrollView;

  int32_t nowIndex = 1;
  bool moveTop = true;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void OnSelect(int32_t index);
  // Also the bag update's handler; the argument is ignored.
  void ShowView(const Payload& unused = {});
  // The rows of category `subType`, in bag order.
  static std::vector<PackageRow> Rows(int32_t subType);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
