#pragma once
// The two markers of the race trial's menu map: over the big box, after how many cleared stages
// the next box opens (hidden once every box is opened); over a race type's enter cell, a notice
// while that type is open today. Both show what held when they started or were created.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/markers/NormalMapTracking.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ShenGeShiLianBoxTrackingCell : public NormalMapTrackingCell {
 public:
  static constexpr const char* kTag = "ShenGeShiLianBoxTrackingCell";
  Engine::Ref<Ui::Label> txtNum;

  static Prefab::Node Describe();
  void Start() override;
  void ShowView();
};

class ShenGeShiLianMenuTrackingCell : public NormalMapTrackingCell {
 public:
  int32_t type = 0;  // set in the marker's layout
  Engine::Ref<Engine::GameObject> objTip;

  static std::string TagOf(int32_t type);
  static Prefab::Node Describe(int32_t type);
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
