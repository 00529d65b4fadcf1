#pragma once
// The exhibit detail: picture, stars, the progress inside the current star, the next step's cost
// and attribute changes, and the two growth buttons (star-up inside a star, break-through at its
// last step). Both send the same request after the cost check; the server decides, and the screen
// redraws on the exhibit response, which may also open the daily exhibit diamonds.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinVo;
class CommonNeedResourceCell;
class CommonResourceCell;
class CommonShuXingDeltaComponent;
struct StaticChenLiePinStarVo;
struct StaticChenLiePinVo;

class ChenLiePinPanel : public BasePanel {
 public:
  static constexpr int kStars = 5;
  static constexpr int kCostCells = 3;
  static constexpr int kAttLines = 6;

  std::shared_ptr<const StaticChenLiePinVo> staticChenLiePinVo;
  std::shared_ptr<ChenLiePinVo> chenLiePinVo;
  const StaticChenLiePinStarVo* chenliepinStarVo = nullptr;
  bool playingAnim = false;

  Engine::Ref<Ui::Texture> imgIcon, imgColor;
  Engine::Ref<Ui::Label> txtName, txtProgress;
  std::vector<Engine::Ref<Ui::Sprite>> imgStar;
  Engine::Ref<Ui::Sprite> imgProgress;
  std::vector<Engine::Ref<CommonNeedResourceCell>> needResources;
  std::vector<Engine::Ref<CommonShuXingDeltaComponent>> deltaAttBars;
  Engine::Ref<CommonResourceCell> suiPianResource;
  Engine::Ref<Engine::GameObject> redPoint, objYuanMan, btnTiSheng, btnShengXing, btnYuLan;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<ChenLiePinVo> vo);
  void ShowView(const Payload& unused = {});
  void CheckDailyReward(const Payload& unused = {});
  void OnNotice(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void TuPo();
  void ShowAtt();

 private:
  bool listening_ = false;
  bool loggedNoRow_ = false;
  bool dailyOpening_ = false;
  CellAssets pictures_;
  ExhibitParts::Busy busy_;  // the break-through under way
};

}  // namespace Veyrun
