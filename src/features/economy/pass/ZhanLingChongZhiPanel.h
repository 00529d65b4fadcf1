#pragma once
// The paid track of the battle pass (169): recharge item 25, paid in plane crystals, with every
// paid reward of the pass. With too few crystals the dialog shows the crystal pack that covers
// the shortfall and its button points the goal guide there; with enough it goes through the
// common crystal-spend question. The track counts as bought only when the server's 1225 (or a
// 1054 after it) reports it: then "购买成功" shows and the dialog closes.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
struct StaticChongZhiJieJingVo;
struct StaticChongZhiVo;

class ZhanLingChongZhiPanel : public BasePanel {
 public:
  static constexpr int32_t kItemId = 25;
  static constexpr int kRewardCells = 12;
  static constexpr int kBars = 6;
  static constexpr const char* kBought = "购买成功";

  std::shared_ptr<const StaticChongZhiVo> nowStaticChongZhiVo;
  std::shared_ptr<const StaticChongZhiJieJingVo> nowStaticChongZhiJieJingVo;
  Engine::Ref<Engine::Transform> nowChongZhiCellTrans;

  // Authored. Bar i stands for crystal pack i + 1.
  Engine::Ref<Ui::Label> txtPrice;
  Engine::Ref<Engine::GameObject> btnBuy;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> itemWidget;
  std::vector<Engine::Ref<Engine::GameObject>> barList;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(const StaticChongZhiVo& staticChongZhiVo);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  void ShowGuide(const Payload& unused);
  // 1225 or 1054: the purchase is done once the pass reports the track.
  void OnAnswer(const Payload& unused);

 private:
  void Listen(bool on);
  bool listening_ = false;
  // A track already held when the dialog opened is no purchase of this dialog.
  bool paidAtOpen_ = false;
};

}  // namespace Veyrun
