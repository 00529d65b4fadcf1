#pragma once
// The MuShen altar: a levelled track raised by offering the spare fragments of the owned exhibits
// (those beyond what star 25 still needs). Every offerable exhibit starts selected; the screen
// previews the level and attributes the selection would reach and sends the offering, and the
// server answers with the altar's level and exp, on which the screen redraws and selects anew.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinVo;
class DropItem;
class EndlessScrollView;
struct StaticMuShenVo;

using MuShenSelect = std::function<void(const std::shared_ptr<ChenLiePinVo>& exhibit)>;

// One row of the offering list: five exhibits, empty entries after the last, and the callback.
struct MuShenItemRow {
  std::vector<std::shared_ptr<ChenLiePinVo>> exhibits;
  MuShenSelect onSelect;
};

class MuShenItemCell : public Engine::Behaviour {
 public:
  std::shared_ptr<ChenLiePinVo> chenLiePinVo;
  MuShenSelect onSelect;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> objSelect;

  static Prefab::Node Describe(const std::string& name);
  void Awake() override;
  void Start() override;
  void Create(std::shared_ptr<ChenLiePinVo> exhibit, MuShenSelect onSelect);
  // The mark follows the screen's selection.
  void ShowSelect();
  void BtnClick();
};

class MuShenItemBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/MuShenPanel/MuShenItemBar";
  static constexpr int kCells = 5;

  Engine::Ref<MuShenItemCell> cell0, cell1, cell2, cell3, cell4;

  static Prefab::Node Describe();
  // Takes a MuShenItemRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
  void ShowSelect();
};

class MuShenPanel : public BasePanel {
 public:
  // The exhibits chosen for the offering, in the order chosen.
  static std::vector<std::shared_ptr<ChenLiePinVo>> selectChenLiePins;

  std::shared_ptr<const StaticMuShenVo> nowJiTanVo;   // the current level's row
  std::shared_ptr<const StaticMuShenVo> lastJiTanVo;  // the level's row when the last offering was sent
  int64_t lastZhanLi = -1;
  Engine::Color color1{1, 1, 1, 1};  // current values
  Engine::Color color2{0, 1, 0, 1};  // gains

  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Ui::Label> txtLevel, txtProgress, txtDeltaLevel, txtGongJi, txtWuFang, txtFaFang, txtShengMing;
  Engine::Ref<Ui::Sprite> imgProgress, imgAddProgress;
  Engine::Ref<Engine::GameObject> btnXianJi, btnRule;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void ShowLevel();
  void OnSelect(const std::shared_ptr<ChenLiePinVo>& exhibit);
  void ShowZhanLi(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
