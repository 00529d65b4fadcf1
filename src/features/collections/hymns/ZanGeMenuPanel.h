#pragma once
// The entry to the hero hymns: every hymn as a card, two to a row, with the total progress of all
// hymns and the whole-team attributes of all hymn hero levels. Redrawn on the hymn update (1213).

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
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
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonShuXingComponent;
class EndlessScrollView;
class QunXingZanGeVo;

// The data object of a card row: the hymns of its two cards, the second possibly none.
struct ZanGeMenuRow {
  QunXingZanGeVo* first = nullptr;
  QunXingZanGeVo* second = nullptr;
};

class ZanGeMenuCell : public Engine::Behaviour {
 public:
  QunXingZanGeVo* qunXingZanGeVo = nullptr;
  CellAssets assetHandles;
  Engine::Ref<Ui::Texture> imgBg;
  Engine::Ref<Ui::Texture> imgName;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Engine::GameObject> objTip;

  static Prefab::Node Describe(const std::string& name);
  // Null hides the card.
  void Create(QunXingZanGeVo* hymn);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  void Start() override;
};

class ZanGeMenuBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ZanGePanel/ZanGeMenuBar";

  Engine::Ref<ZanGeMenuCell> cell0;
  Engine::Ref<ZanGeMenuCell> cell1;

  static Prefab::Node Describe();
  // Takes a ZanGeMenuRow; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void Start() override;
  void OnDestroy() override;
};

class ZanGeMenuPanel : public BasePanel {
 public:
  static constexpr int kAttDisplays = 6;

  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> bottomPoint;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::GameObject> attScrollView;
  Engine::Ref<Ui::Label> txtTotalLevel;
  std::vector<Engine::Ref<CommonShuXingComponent>> shuxingComponents;

  static Prefab::Node Describe();
  // The rows of a hymn list: two hymns each, the last one's second slot empty for an odd count.
  static std::vector<ZanGeMenuRow> Rows(const std::vector<QunXingZanGeVo*>& hymns);
  void ShowView(const Payload& unused = {});
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
