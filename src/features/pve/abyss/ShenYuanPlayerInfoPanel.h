#pragma once
// One abyss group member's card (38): portrait, title, name with rank badge and server, rank in
// the group, stage reached, boss damage and the heroes of the member's line-up, fetched from the
// server by role id and group and redrawn whole on every answer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroVo;
class ShenYuanMemberVo;

class ShenYuanPlayerInfoHeroBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShenYuanPanel/ShenYuanPlayerInfoHeroBar";

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor, imgWeiJie;
  Engine::Ref<Ui::Label> txtName, txtWeiJieLevel, txtWeiJie, txtZhanLi, txtStar, txtShenGe;
  std::shared_ptr<HeroVo> heroVo;
  CellAssets assetHandles;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  void ShowView();
};

class ShenYuanPlayerInfoPanel : public BasePanel {
 public:
  static constexpr const char* kTitleFolder = "PicRes/ChengHao/";
  static constexpr int32_t kTitleDepth = 50;

  static constexpr float kFitSpace = 3;

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> tsChengHao;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtName, txtWeiJieLevel, txtWeiJie, txtServer, txtRank, txtClearNum, txtDamage;
  // The name line, laid out left to right from the container's left edge.
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<Ui::Widget>> fitList;
  CellAssets assetHandles;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();

  // Runs in place of the base start.
  void Start() override;
  void OnDestroy() override;
  // Asks for the member's full record; nothing of the member shows until it arrives.
  void Create(std::shared_ptr<ShenYuanMemberVo> member);
  void ShowView(const Payload& unused);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
