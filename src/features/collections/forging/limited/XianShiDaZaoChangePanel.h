#pragma once
// The limited forging target change (447): the period's featured set with the player's star
// total in it, the earlier sets the period offers again as rows of the same, and the confirmed
// change (operate 2 with the set id). The change is confirmed to the player by the forging screen
// when the event update naming the new target arrives.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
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

class ChenLiePinTaoZhuangData;
class EndlessScrollView;
struct StaticChenLiePinTaoZhuangVo;
struct StaticXianShiDaZaoVo;

using XianShiDaZaoChangeCallBack = std::function<void(std::shared_ptr<const StaticChenLiePinTaoZhuangVo>)>;

// The data of one row: the set row, the change action, the set's data.
struct XianShiDaZaoChangeRow {
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> nowTaoZhuangVo;
  XianShiDaZaoChangeCallBack callback;
  std::shared_ptr<ChenLiePinTaoZhuangData> chenLiePinTaoZhaungData;
};

class XianShiDaZaoChangePanel : public BasePanel {
 public:
  static constexpr const char* kNoNeedTip = "当前无需更换";

  const StaticXianShiDaZaoVo* benQiDaZao = nullptr;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticTaoZhuangVo;
  Engine::Ref<Engine::GameObject> btnNowChenLiePin;
  Engine::Ref<Ui::Label> txtName, txtLDesc, txtHaveStar;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<EndlessScrollView> scrollView;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  // "总星级 " with the set's star total and "/20".
  static std::string StarText(int32_t taozhuangId);

  void Start() override;
  void BtnClick(Engine::GameObject* btn);
  void Change(std::shared_ptr<const StaticChenLiePinTaoZhuangVo> set);
};

class XianShiDaZaoChangeBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/XianShiDaZaoPanel/XianShiDaZaoChangePanel/XianShiDaZaoChangeBar";

  Engine::Ref<Ui::Label> txtName, txtSDesc, txtAllStar;
  Engine::Ref<Ui::Texture> textureIcon;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> nowTaoZhuangVo;
  XianShiDaZaoChangeCallBack callback;
  std::shared_ptr<ChenLiePinTaoZhuangData> chenLiePinTaoZhaungData;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  // Takes a XianShiDaZaoChangeRow; anything else is logged and blanks the row.
  void Create(const Payload& data) override;
  void ShowView();
  // The tap calls the change with the row's set, in place of the list's row click.
  void BtnClick(Engine::GameObject* clicked) override;
};

}  // namespace Veyrun
