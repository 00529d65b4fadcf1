#pragma once
// The hero-spirit altar: the heroes with the most spirit points fill the open slots, five to a
// row; the altar value sets the rank with its attributes and the progress to the next rank, and
// unlocks the next slot, which the player opens with a request. The server keeps the value and
// the open slots; the screen only shows them and redraws on each altar response.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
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

class EndlessScrollView;
class HeroIcon;
class HeroVo;

// One row of the slot list: five heroes, empty entries after the last hero.
struct JiTanHeroRow {
  std::vector<std::shared_ptr<HeroVo>> heros;
};

class JiTanHeroCell : public Engine::Behaviour {
 public:
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Ui::Label> txtYingLingZhi;
  std::shared_ptr<HeroVo> heroVo;

  static Prefab::Node Describe(const std::string& name);
  void Awake() override;
  // Null for an empty cell.
  void Create(std::shared_ptr<HeroVo> heroVo);
  // Opens the hero's spirit detail.
  void BtnClick();
};

class JiTanHeroBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/JiTanPanel/JiTanHeroBar";
  static constexpr int kCells = 5;

  Engine::Ref<JiTanHeroCell> cell0, cell1, cell2, cell3, cell4;

  static Prefab::Node Describe();
  // Takes a JiTanHeroRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

class JiTanPanel : public BasePanel {
 public:
  int32_t lastOpenNum = -1;  // open slots last shown
  int64_t lastZhanLi = -1;   // total power last seen

  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Ui::Label> txtNowTotal, txtLiShiMax, txtLevel, txtsLevel, txtProgress;
  Engine::Ref<Ui::Label> txtGongJi, txtWuFang, txtFaFang, txtShengMing, txtLock;
  Engine::Ref<Ui::Sprite> imgWeiJie, imgProgress;
  Engine::Ref<Engine::GameObject> btnOpen, btnRule, groupLock;

  static Prefab::Node Describe();
  // More points first; equal points by the lower template id.
  static bool SortByYingLingNum(const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void ShowLevel();
  void ShowOpen();
  void ShowZhanLi(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
