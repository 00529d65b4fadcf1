#pragma once
// A hero introduction with a list of recommended partners. It has no screen id and no opener, and
// no table or message says whom to recommend: the list is built empty and the review is not filled.

#include <optional>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroStaticInfoComponent;

// A recommended partner: its reason and icon (nothing feeds them, so nothing is shown).
class PartnerRecommendationCell : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/PartnerIntroductionPanel/PartnerRecommendationCell";

  Engine::Ref<Ui::Label> txtReason;
  Engine::Ref<Ui::Texture> texIcon;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  void ShowView();
};

class PartnerIntroductionPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/PartnerIntroductionPanel/PartnerIntroductionPanel";

  std::optional<StaticHeroVo> staticHeroVo;
  Engine::Ref<EndlessScrollView> myScroller;
  Engine::Ref<HeroStaticInfoComponent> heroStaticInfoComponent;
  Engine::Ref<Ui::Texture> texHead;
  Engine::Ref<Ui::Label> txtRoleReview;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // A null row leaves the screen as it is.
  void Create(const StaticHeroVo* staticHeroVo);
  void ShowView();

 private:
  CellAssets head_;
};

}  // namespace Veyrun
