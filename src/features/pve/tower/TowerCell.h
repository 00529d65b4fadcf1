#pragma once
// What the level cells of the tower (WuJinCell) and of its advance trial (WuJinCell2) hold alike:
// the challenges, the weakening, the check boxes, the records drawer with its two holders, the
// rewards and the level shown. Each cell adds its own rows and income.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Texture;
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class SelfCheckBox;
class WuJinVo;

class TowerCell : public Engine::Behaviour {
 public:
  static constexpr int kItems = 4;
  static constexpr int kLevelLabels = 2;

  Engine::Ref<Engine::GameObject> btnChallenge, btnLianXuChallenge, btnHouTaiLianXu, groupHouTaiLianXu;
  Engine::Ref<Ui::Label> txtJianDesc, txtJianbuff;
  Engine::Ref<SelfCheckBox> ckeckSkipAnim, checkSkipBuZhen;
  Engine::Ref<Engine::GameObject> btnJiLuOpen, btnJiLuClose;
  Engine::Ref<Ui::TweenPosition> tpJiLu;
  // The record holders: the fastest clear and the lowest power.
  Engine::Ref<Ui::Texture> iconFast, iconZhanLi;
  Engine::Ref<Engine::GameObject> objNoFast, objNoZhanLi;
  Engine::Ref<Ui::Label> txtFastName, txtZhanLiName;
  Engine::Ref<Ui::Widget> widgetItem;
  std::vector<Engine::Ref<DropItem>> items;
  std::vector<Engine::Ref<Ui::Label>> txtLevel;
  std::shared_ptr<WuJinVo> wujinVo;
  int32_t level = 0;                                 // the level shown, with or without its row
  std::vector<Assets::AssetHandlePtr> assetHandles;  // the portraits, released with the cell
};

}  // namespace Veyrun
