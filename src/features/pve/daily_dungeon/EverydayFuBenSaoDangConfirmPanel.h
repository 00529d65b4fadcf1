#pragma once
// The sweep dialog (438): sweeps of the highest cleared level of one daily dungeon type, chosen
// with a slider, minus and plus up to the level row's own daily limit, each sweep one request.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EverydayFuBenVo;
class SelfSlideBar;
struct StaticEverydayFuBenVo;

class EverydayFuBenSaoDangConfirmPanel : public BasePanel {
 public:
  static constexpr int32_t kPreviewCells = 5;

  Engine::Ref<Engine::GameObject> btnAdd, btnMinus, btnSaoDang;
  Engine::Ref<Ui::Label> txtUseNum, txtName, txtLevel;
  Engine::Ref<SelfSlideBar> slideBar;
  Engine::Ref<Ui::Widget> itemWidget;
  std::vector<Engine::Ref<DropItem>> dropItems;
  int32_t nowUseNum = 0;
  int32_t maxNum = 1;
  int32_t singleAddNum = 1;
  std::shared_ptr<EverydayFuBenVo> everydayFuBenVo;
  std::shared_ptr<const StaticEverydayFuBenVo> staticEverydayFuBenVo;

  static Prefab::Node Describe();
  // round(value × max), halves to even, floored to a multiple of the step.
  static int32_t UseNumOf(float value, int32_t max, int32_t step);

  void Start() override;
  void Create(std::shared_ptr<EverydayFuBenVo> vo);
  void OnChanging(SelfSlideBar* bar);
  void BtnClick(Engine::GameObject* button);
  void ShowPreview();
};

}  // namespace Veyrun
