#pragma once
// The weekly final with its champion. This week's champion stays secret from the tournament's
// start until three minutes after the final is fought.

#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class XueZhanBiWuVo;
class XueZhanDianFengCell;

class XueZhanDianFeng2Cell : public Engine::Behaviour {
 public:
  static constexpr int64_t kChampionDelayMs = 180000;

  Engine::Ref<XueZhanDianFengCell> cell0;
  Engine::Ref<Engine::GameObject> group0, groupUnknow;
  Engine::Ref<Ui::Texture> icon1;
  Engine::Ref<Ui::Label> txtName1;
  std::shared_ptr<XueZhanBiWuVo> xuezhanVo;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  void OnDestroy() override;
  void ShowView();
};

}  // namespace Veyrun
