#pragma once
// The drop-rate preview (394): five sections from the top grade "SS" down to "C", each with its
// letter, caption, the grade's total rate and a two-column grid of its heroes with portrait, name
// and rate, all from the drop-rate table. Each section knows its height only once its cells are
// built, so the sections are stacked when every one of them is complete.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroIcon;
class HeroVo;
struct StaticBoxShowVo;

class BoxShowCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ZhaoMuPanel/BoxShowPanel/BoxShowCell";

  // Authored.
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Ui::Label> imgName;
  Engine::Ref<Ui::Label> txtRate;

  const StaticBoxShowVo* staticBoxShowVo = nullptr;
  // The record the portrait shows, made for the purpose.
  std::shared_ptr<HeroVo> heroVo;

  static Prefab::Node Describe();
  void Create(const StaticBoxShowVo* data);
  void Show();
};

class BoxShowBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ZhaoMuPanel/BoxShowPanel/BoxShowBar";
  static constexpr float kCellWidth = 275;
  static constexpr float kCellHeight = 110;
  static constexpr int kRowHeight = 116;

  // Authored.
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Sprite> imgBgCol;
  Engine::Ref<Ui::Label> txtSum;
  Engine::Ref<Ui::Widget> txtContainer;
  Engine::Ref<Ui::Widget> container;
  Engine::Ref<Ui::Widget> container0;
  Engine::Ref<Ui::Widget> widThis;
  Engine::Ref<Ui::Widget> bg;

  int32_t color = 0;
  CellAssets assetHandles;
  // Runs once the cells are built and the section has its height.
  std::function<void()> onShown;
  bool shown = false;

  static Prefab::Node Describe();
  // The rate text as a number: every "%" removed, read as a decimal; 0 (logged) when it is not
  // a finite number.
  static float ReadRate(const StaticBoxShowVo& row);
  void Create(int32_t color);
  void Show();

 private:
  void OnCellsReady(const CellAssets::Copier& copy);
};

class BoxShowPanel : public BasePanel {
 public:
  static constexpr int32_t kGrades[] = {5, 4, 3, 2, 1};

  // Authored.
  Engine::Ref<Ui::Widget> container;

  std::vector<Engine::Ref<BoxShowBar>> bars;
  CellAssets loads;

  static Prefab::Node Describe();
  void Start() override;
  void Show();

 private:
  void OnBarsReady(const CellAssets::Copier& copy);
  void Stack();
};

}  // namespace Veyrun
