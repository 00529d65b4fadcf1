#pragma once
// One exhibit set at a glance: its name and colour, a part label per member (owned ones
// enabled), the summed stars, and a heading with one line per tier giving its first bonus for
// the whole party and whether it is active.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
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

class ChenLiePinTaoZhuangData;
struct StaticChenLiePinTaoZhuangVo;

// A member's slot label.
class ChenLiePinTaoZhuangPart : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath =
      "UI/ChenLiePinPanel/ChenLiePinTaoZhuangShuXingPanel/ChenLiePinTaoZhuangPart";

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> objEnable, objDisable;
  Engine::Ref<Ui::Label> txtPart1, txtPart2;

  static Prefab::Node Describe();
  // The label of parts 1..8; "" for any other part, whose labels stay as they are.
  static std::string PartName(int32_t part);
  void Create(int32_t part, bool active);
};

// The heading above the tier lines: 1 the set effect (owned/members), 2 the star effect.
class ChenLiePinTaoZhuangShuXingMenuBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath =
      "UI/ChenLiePinPanel/ChenLiePinTaoZhuangShuXingPanel/ChenLiePinTaoZhuangShuXingMenuBar";

  int32_t type = 0;
  std::shared_ptr<ChenLiePinTaoZhuangData> data;
  Engine::Ref<Ui::Widget> widget, widgetXing;
  Engine::Ref<Ui::Label> txtMenu, txtTaoZhuang, txtXing;

  static Prefab::Node Describe();
  void Create(int32_t type, std::shared_ptr<ChenLiePinTaoZhuangData> set);
  void ShowView();
};

// One tier line: 1 activated by the owned count, 2 by the summed stars.
class ChenLiePinTaoZhuangShuXingBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath =
      "UI/ChenLiePinPanel/ChenLiePinTaoZhuangShuXingPanel/ChenLiePinTaoZhuangShuXingBar";

  int32_t type = 0;
  std::shared_ptr<ChenLiePinTaoZhuangData> data;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticChenLiePinTaoZhuangVo;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtAtt;
  Engine::Color colorActive{0.4f, 0.9f, 0.4f, 1};
  Engine::Color colorInactive{0.6f, 0.6f, 0.6f, 1};

  static Prefab::Node Describe();
  void Create(int32_t type, std::shared_ptr<ChenLiePinTaoZhuangData> set,
              std::shared_ptr<const StaticChenLiePinTaoZhuangVo> tier);
  void ShowView();
};

class ChenLiePinTaoZhuangShuXingPanel : public BasePanel {
 public:
  std::shared_ptr<ChenLiePinTaoZhuangData> data;
  Engine::Ref<Ui::Label> txtTaoZhuangName, txtXing;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Widget> widgetPart, widgetShuXing;
  CellAssets assetHandles;

  static Prefab::Node Describe();

  // Its start keeps to itself: the base start does not run, so the started mark stays unset.
  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<ChenLiePinTaoZhuangData> set);
  void ShowView();
  void ShowShuXing();

 private:
  void Stack();

  std::vector<Engine::Ref<Ui::Widget>> slots_;
  size_t done_ = 0;
};

}  // namespace Veyrun
