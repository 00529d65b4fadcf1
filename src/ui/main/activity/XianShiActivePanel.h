#pragma once
// The list of limited-time activity entries (panel 166): the visible entries stacked from the
// top in the order recruitment 2, recruitment 1, forging; a tap checks the event's window and
// unlock floor and opens its screen or explains in a tip why not.

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "ui/main/activity/XianShiActiveEntries.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

// The limited recruitment screen (110), for model 1 or 2.
class IXianDingZhaoMuTarget {
 public:
  virtual ~IXianDingZhaoMuTarget() = default;
  virtual void Create(int32_t modelId) = 0;
};

// The limited forging screen (444).
class IXianShiDaZaoTarget {
 public:
  virtual ~IXianShiDaZaoTarget() = default;
  virtual void Create() = 0;
};

class XianShiActivePanel;
extern template class XianShiActiveEntries<XianShiActivePanel, BasePanel>;

class XianShiActivePanel : public XianShiActiveEntries<XianShiActivePanel, BasePanel> {
 public:
  static constexpr const char* kClassName = "XianShiActivePanel";
  static constexpr const char* kPortraitSuffix = "A";

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn);
  // Re-stacks the visible entries when their number changed since the last stacking.
  void ResetLiBaoPos();
};

}  // namespace Veyrun
