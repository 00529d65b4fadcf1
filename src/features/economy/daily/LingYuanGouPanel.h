#pragma once
// The zero-cost offer (162): the current offer bought for diamonds, and once its delay has passed
// since the purchase the refund claimed; the next offer comes only after that. The screen follows
// the purchases (response 1054) and closes itself when no offer is left. "购买成功" waits for the
// answer that shows the offer bought; a refusal shows only the server's notice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class DropItem;
struct StaticLingYuanGouVo;

class LingYuanGouPanel : public BasePanel {
 public:
  // The contents' cells of the layout.
  static constexpr int32_t kContentCells = 4;
  // The guide hand-over: after this exploration task and the first smithing game, the row of
  // that task is tapped for the player.
  static constexpr int32_t kGuideFinishedTask = 11000002;
  static constexpr int32_t kGuideRowTask = 11000000;

  static Prefab::Node Describe();
  // The delay as text: seconds below a minute, minutes below an hour, hours from there on.
  static std::string GetTimeDesc(int32_t sec);

  Engine::Ref<Engine::GameObject> groupBuy;
  Engine::Ref<Engine::GameObject> btnBuy;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> groupLingQu;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<Ui::Sprite> imgKeLingQu;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> widgetItem;
  Engine::Ref<DropItem> itemZuanShi;
  Engine::Ref<Ui::Label> txtTime;
  std::shared_ptr<const StaticLingYuanGouVo> staticLingYuanGouVo;
  int64_t targetTime = 0;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  std::shared_ptr<const StaticLingYuanGouVo> GetNowVo() const;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);
  void CheckOldAccoundGuide();

 private:
  void Listen(bool on);
  bool listening_ = false;
  int32_t buyingId_ = 0;  // the offer whose purchase is sent and not yet seen bought
};

}  // namespace Veyrun
