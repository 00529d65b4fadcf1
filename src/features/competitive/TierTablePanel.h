#pragma once
// The tier table of the arena and of the weekly arena: a tab per tier (6 down to 1), the list of
// the chosen tier's steps with their points bands and season rewards, and the marker on the tab
// of the player's own tier (hidden below one point). It opens on tier 6 whatever the player's
// tier. Each screen reads its own points, tier table and row template.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class SelectGroup;
class StaticPVPPool;
struct StaticPVPVo;

class TierTablePanel : public BasePanel {
 public:
  int32_t nowType = 6;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Engine::GameObject> imgNow;
  Engine::Ref<EndlessScrollView> scrollView;

  // The table's nodes under `root` (the screen's own panel and script): close button, tabs with
  // the marker, list.
  static Prefab::Node Layout(Prefab::Node root);

 protected:
  // The tabs report a chosen tier to `onTab`; tier 6's tab is selected.
  void WireTabs(std::function<void(int32_t tier)> onTab);
  // The marker for `points` (`tier`: their row) and the rows of `nowType` from `pool`.
  void ShowTable(int32_t points, const StaticPVPVo* tier, const StaticPVPPool* pool, const char* rowPrefab);
};

// A step of the tier table: its season rewards, its points band, the mark of the player's points
// strictly inside it, its name.
class TierTableRow : public EndlessScrollBar {
 public:
  const StaticPVPVo* staticVo = nullptr;  // a row of the table the row was filled from
  std::vector<Engine::Ref<DropItem>> drops;
  Engine::Ref<Ui::Label> txtJiFen, imgRankName;
  Engine::Ref<Engine::GameObject> groupYou;

 protected:
  // Takes the tier row's copy the list gives; anything else is logged with `refusal` and leaves
  // the row as it was (false).
  bool TakeRow(const Payload& data, const char* refusal);
  // The row taken, for the player's `points`.
  void ShowRow(int32_t points);

 private:
  std::shared_ptr<const StaticPVPVo> row_;
};

}  // namespace Veyrun
