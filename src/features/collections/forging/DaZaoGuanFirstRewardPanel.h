#pragma once
// The new-exhibit show (2016): the exhibit in its set's colour, its star-1 team attributes, the
// set's members owned and missing, the tier rows, the activation popup when the set completes,
// and the hand-off to the daily diamonds. Also the screens the exhibit model asks for its queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "models/services/IChenLiePinScreens.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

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

class InstallScope;
class ChenLiePinStarAttBar2;
class ChenLiePinTaoZhuangData;
class ChenLiePinVo;
struct StaticChenLiePinTaoZhuangVo;
struct StaticChenLiePinVo;

// One member of the shown exhibit's set: white when owned, black when missing.
class DaZaoGuanFirstRewardTaoZhuangCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  std::shared_ptr<const StaticChenLiePinVo> staticChenLiePinVo;
  std::shared_ptr<ChenLiePinVo> chenLiePinVo;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  void Create(std::shared_ptr<const StaticChenLiePinVo> row, std::shared_ptr<ChenLiePinVo> owned);
  void OnDestroy() override;
};

class DaZaoGuanFirstRewardPanel : public BasePanel, public IDaZaoGuanFirstRewardPanel {
 public:
  static constexpr int kMemberCells = 4;
  static constexpr int kTierRows = 4;
  static constexpr const char* kLinePath = "UI/DaZaoGuanPanel/DaZaoGuanRewardShuXingCell";

  std::shared_ptr<ChenLiePinVo> chenLiePinVo;
  std::shared_ptr<ChenLiePinTaoZhuangData> taoZhuangData;
  std::vector<std::shared_ptr<const StaticChenLiePinTaoZhuangVo>> taozhuangAttList;
  std::function<void()> destroyCallBack;

  Engine::Ref<Ui::Label> txtName, txtTaoZhuangName, txtYiShouJi;
  Engine::Ref<Ui::Texture> imgIcon, imgColor;
  Engine::Ref<Ui::Widget> widgetShuXing, widgetTaoZhuang;
  std::vector<Engine::Ref<DaZaoGuanFirstRewardTaoZhuangCell>> taozhuangcells;
  std::vector<Engine::Ref<ChenLiePinStarAttBar2>> starBars;
  Engine::Ref<Engine::Transform> tsEft;
  CellAssets showAssets;
  // The attribute lines made for the star-1 row.
  std::vector<Engine::Ref<Engine::GameObject>> lines;

  static Prefab::Node Describe();
  // The one line of a star-1 attribute.
  static Prefab::Node DescribeLine();
  // The show's screens and the model's seam answer while the scope lasts.
  static void Install(InstallScope& scope);

  void Create(std::shared_ptr<ChenLiePinVo> vo, std::function<void()> destroyCallBack) override;
  void ShowView();
  void ShowAttributes();
  void CheckAttributes();
  void OnPnClose(const Payload& closed);
  void OnDestroy() override;

 private:
  void ListenClose(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
