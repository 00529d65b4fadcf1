#pragma once
// The preview of an exhibit at a given star, owned or not: its picture on the colour's backdrop
// with the colour's effect, its name and stars, the attributes of that star's highest level, the
// names of its set's members (owned ones in the active colour) and every tier of its set.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinStarAttBar2;
class ChenLiePinTaoZhuangData;
class CommonShuXingComponent;
struct StaticChenLiePinVo;

// One attribute line of the preview.
class ChenLiePinYuLanShuXingBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ChenLiePinPanel/ChenLiePinYuLanShuXingBar";

  Engine::Ref<Ui::Widget> widget, fitWidget;
  Engine::Ref<Engine::GameObject> bg;
  Engine::Ref<CommonShuXingComponent> att;

  static Prefab::Node Describe();
};

class ChenLiePinYuLanPanel : public BasePanel, public IExhibitPreviewTarget {
 public:
  static constexpr int kStars = 5;
  static constexpr int kMemberNames = 8;
  static constexpr int kTierRows = 6;

  std::shared_ptr<const StaticChenLiePinVo> staticChenLiePinVo;
  std::shared_ptr<ChenLiePinTaoZhuangData> taozhuangData;  // the set the last redraw showed
  int32_t nowStar = 0;
  int32_t maxStar = 5;
  Engine::Color activeColor{0.4f, 0.9f, 0.4f, 1};
  Engine::Color InactiveColor{0.6f, 0.6f, 0.6f, 1};

  Engine::Ref<Ui::Texture> imgIcon, imgColor;
  Engine::Ref<Ui::Label> txtName;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<Engine::Transform> tsShuXing, tsEft;
  std::vector<Engine::Ref<Ui::Label>> txtTaoZuangName;
  std::vector<Engine::Ref<ChenLiePinStarAttBar2>> starBars;
  Engine::Ref<Ui::Widget> widgetTaoZhuang;
  // The star selector: laid out, without behaviour.
  Engine::Ref<Engine::GameObject> btnLeft, btnRight, widgetStar;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  // The backdrop picture and the effect of a colour; both empty outside 1..4.
  static const char* BackdropOf(int32_t color);
  static const char* EffectOf(int32_t color);

  void Start() override;
  void OnDestroy() override;
  // IExhibitPreviewTarget: shows the exhibit at `maxStar`; null is logged and shows nothing.
  void Create(const StaticChenLiePinVo* exhibit) override;
  void ShowStatic();
  void ShowView();
};

}  // namespace Veyrun
