#pragma once
// Every tier of one exhibit set as a list: one row per tier from the template of its state
// (passed, met exactly, still ahead), each with its requirement (owned count or stars) and the
// bonus accumulated up to it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinTaoZhuangData;
class EndlessScrollView;
struct StaticChenLiePinTaoZhuangVo;

using ChenLiePinTiers = std::vector<std::shared_ptr<const StaticChenLiePinTaoZhuangVo>>;

// The data of one list row: the set and its tiers; the row's tier is the one at its index.
struct ChenLiePinStarAttRow {
  std::shared_ptr<ChenLiePinTaoZhuangData> set;
  ChenLiePinTiers tiers;
};

// The set's tiers in table order.
ChenLiePinTiers ChenLiePinSetTiers(int32_t taozhuangId);

class ChenLiePinStarAttBar : public EndlessScrollBar {
 public:
  static constexpr int kStars = 5;
  static constexpr const char* kNowPath = "UI/ChenLiePinPanel/ChenLiePinStarAttPanel/ChenLiePinStarNowAttBar";
  static constexpr const char* kActivePath = "UI/ChenLiePinPanel/ChenLiePinStarAttPanel/ChenLiePinStarActiveAttBar";
  static constexpr const char* kInactivePath = "UI/ChenLiePinPanel/ChenLiePinStarAttPanel/ChenLiePinStarInactiveAttBar";

  std::shared_ptr<ChenLiePinTaoZhuangData> taozhuangData;
  ChenLiePinTiers list;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticChenLiePinTaoZhuangVo;

  Engine::Ref<Engine::GameObject> groupJiHuo, groupXing;
  Engine::Ref<Ui::Label> txtOwnNum, txtAtt;
  std::vector<Engine::Ref<Ui::Sprite>> imgStar;

  // One template: `name` its root, `backdrop` the sprite of its look, `stars` its star sprites.
  static Prefab::Node Describe(const std::string& name, const std::string& backdrop, int stars = kStars);

  // `data` is Payload::Of(ChenLiePinStarAttRow); anything else is logged and shows nothing.
  void Create(const Payload& data) override;
  void ShowView();
};

class ChenLiePinStarAttPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;
  std::shared_ptr<ChenLiePinTaoZhuangData> chenLiePinTaoZhuangData;

  static Prefab::Node Describe();

  // Its start keeps to itself: the base start does not run, so the started mark stays unset.
  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<ChenLiePinTaoZhuangData> data);
  void ShowView();
  // The template of a tier's row.
  static const char* TemplateOf(const ChenLiePinTaoZhuangData& set, const StaticChenLiePinTaoZhuangVo& tier);
};

}  // namespace Veyrun
