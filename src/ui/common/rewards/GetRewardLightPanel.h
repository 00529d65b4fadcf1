#pragma once
// The light reward announcement (2008): lays the rewards out in rows of five only to give each
// a start point, sends them all flying at once and closes itself.

#include <cstdint>
#include <vector>

#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Assets {
struct Asset;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class GetRewardLightBar;

class GetRewardLightPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/GetRewardLightPanel";
  static constexpr int kRowSize = 5;
  static constexpr int32_t kRowHeight = 120;

  // Authored.
  Engine::Ref<Ui::Widget> rewardGroup;

  std::vector<DropVo> dropVos;

  void Create(const std::vector<DropVo>& list);
  void ShowView();
  // Sends every cell of the rows flying, destroys the rows, then closes the panel.
  void ItemFly(const std::vector<Engine::Ref<GetRewardLightBar>>& bars);
  void DestroyPanel(const Payload& obj);

  static Prefab::Node Describe();

 private:
  void PlaceRows(const Assets::Asset* rowTemplate, uint64_t layout);
  uint64_t layout_ = 0;
};

}  // namespace Veyrun
