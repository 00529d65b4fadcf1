#pragma once
// The toast: one line on a backdrop sized to it, rising 150 units over 2.5 s and gone after its
// template's `waitTime`. The panel manager places each in one of six stacked slots. Children:
// "bg" (the backdrop) and "lbDesc".

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/ui/PublicPanels.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

// The fixed tip ids.
struct TipsId {
  static constexpr int32_t SHOP_SUCCESS = 1;
  static constexpr int32_t SHOP_FAIL = -1;
  static constexpr int32_t ITEM_NONE = 2;
  static constexpr int32_t LEVEL_NONE = 3;
  static constexpr int32_t ITEM_IN_ROLE = 4;
  static constexpr int32_t SELL_SUCCESS = 5;
  static constexpr int32_t MAKE_SUCCESS = 6;
  static constexpr int32_t RESOURCE_NONE = 7;
  static constexpr int32_t CD_ERROR = 8;
  static constexpr int32_t UP_SUCCESS = 9;
  static constexpr int32_t GOLD_NONE = 10;
  static constexpr int32_t ZHAOMU_SUCCESSS = 11;
  static constexpr int32_t USE_SUCCESS = 12;
  static constexpr int32_t BUZHEN_SUCCESS = 13;
  static constexpr int32_t CAIKUANG_SUCCESS = 14;
  static constexpr int32_t TILI_NONE = 15;
  static constexpr int32_t LUEDUO_LEVEL_10 = 16;
  static constexpr int32_t LUEDUO_SUNSHI = 17;
  static constexpr int32_t BUZHEN_NONE = 18;
  static constexpr int32_t ROLENAME_ERROR = 19;
  static constexpr int32_t CITY_REWARD = 20;
  static constexpr int32_t JJC_REWARD = 21;
};

class TipsPanel : public TipsPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/TipsPanel";
  static constexpr float kRiseTime = 2.5f;
  static constexpr float kRiseHeight = 150;
  static constexpr int32_t kPadding = 120;
  static Prefab::Node Describe();

  Engine::Ref<Ui::TweenPosition> tp;  // optional
  Engine::Ref<Ui::Label> txtDesc;
  float waitTime = 3;  // a setting of the template
  Engine::Ref<Ui::Sprite> spBg;

  void Create(const std::string& desc) override;
  void Start() override;
  void OnDestroy() override;
  void DestroyPanel(const Payload& obj);

  // "购买成功" for SHOP_SUCCESS, `desc` for every other id.
  static std::string GetTipsString(int32_t id, const std::string& desc);
};

}  // namespace Veyrun
