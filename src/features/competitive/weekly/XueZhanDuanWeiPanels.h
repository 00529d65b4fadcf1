#pragma once
// The weekly arena's tiers: the animated show of a tier change after a battle (points before
// against points now) and the tier table, one tab per tier and one row per tier step.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/TierChangePanel.h"
#include "features/competitive/TierTablePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class SelectGroup;
struct StaticPVPVo;

class XueZhanDuanWeiChangePanel : public TierChangePanel {
 public:
  static Prefab::Node Describe();

  void OnDestroy() override;
  void ShowView(const Payload& unused = {}) override;

 protected:
  void Close() override;
};

class XueZhanDuanWeiInfoBar : public TierTableRow {
 public:
  static constexpr const char* kPrefabPath =
      "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanDuanWeiInfoPanel/XueZhanDuanWeiInfoBar";

  static Prefab::Node Describe();
  // Takes the tier row's copy; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void Show();
};

class XueZhanDuanWeiInfoPanel : public TierTablePanel {
 public:
  static Prefab::Node Describe();
  void Start() override;
  void OnSelect(int32_t page);
  void ShowView();
};

}  // namespace Veyrun
