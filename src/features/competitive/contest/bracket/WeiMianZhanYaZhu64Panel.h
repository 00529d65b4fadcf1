#pragma once
// Support for the round of 64: one pick per match, all 32 sent at once for 500 diamonds after a
// confirm. Picks not yet sent live in the screen and survive scrolling and refreshes; once the
// contest state carries the submitted picks they are shown and locked. The picks go out only
// while the round's support window is open.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class BoxCollider;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class EndlessScrollView;
class SelectGroup;
class WeiMianZhanBiWuVo;

// Match number (1 to 32) to the side picked: 1, 2, or 0 for none.
using WeiMianZhanYaRecord = std::map<int32_t, int32_t>;

// What one row shows: the match, the screen's picks and the screen's change callback.
struct WeiMianZhanYaZhu64BarData {
  std::shared_ptr<WeiMianZhanBiWuVo> match;
  std::shared_ptr<WeiMianZhanYaRecord> yaRecord;
  std::function<void()> callBack;
};

class WeiMianZhanYaZhu64Bar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanYaZhuPanel/WeiMianZhanYaZhu64Bar";
  static constexpr int kHeight = 200;

  std::shared_ptr<WeiMianZhanBiWuVo> weiMianZhanBiWuVo;
  std::shared_ptr<WeiMianZhanYaRecord> yaRecord;
  std::function<void()> callBack;

  Engine::Ref<SelectGroup> selectGroup;
  std::vector<Engine::Ref<Engine::BoxCollider>> colliders;
  Engine::Ref<Engine::GameObject> btnInfo, objMe0, objMe1;
  Engine::Ref<Ui::Label> txtName0, txtName1, txtZhanLi0, txtZhanLi1, txtYaZhu0, txtYaZhu1;
  Engine::Ref<Ui::Texture> imgIcon0, imgIcon1;
  CellAssets assetHandles;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Takes a WeiMianZhanYaZhu64BarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  void Select(int32_t index);
  void BtnClick(Engine::GameObject* clicked) override;
};

class WeiMianZhanYaZhu64Panel : public BasePanel {
 public:
  static constexpr int32_t kMatches = 32;
  static constexpr int32_t kCost = 500;
  static constexpr const char* kCostText = "3|0|500";
  static constexpr const char* kMissingPicks = "尚有未选择支持的选手";
  static constexpr const char* kNoDiamonds = "钻石不足";
  static constexpr const char* kNotOpen = "不在支持时间内";
  static constexpr const char* kConfirm =
      "是否消耗 500钻石对心仪的选手进行支持，点击确定且钻石足够则支持成功。准确率大于50%即可获得 1000 钻石支持奖励。";

  std::shared_ptr<WeiMianZhanYaRecord> yaRecord = std::make_shared<WeiMianZhanYaRecord>();
  bool initYaZhu = true;

  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Ui::Label> txtYaZhu;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> btnYaZhu, btnYiZhiChi;

  static Prefab::Node Describe();
  // Whether the round of 64's support window holds the server time (both ends excluded).
  static bool WindowOpen();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void InitYaRecord();
  void OnSelectCallBack();
  void OnRoleInfo(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void OnConfirm(const Payload& unused = {});

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
