#pragma once
// Around the arena: the victory and defeat screens after an arena battle (new tier, score
// change, rewards; the defeat screen's ways to grow stronger), the season result that claims
// last season's reward, and the tier overview with one tab per tier.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/TierTablePanel.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class SelectGroup;
struct StaticPVPVo;

// The parts both battle-result screens show.
class PVPResultPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> groupInfo;
  Engine::Ref<Engine::GameObject> groupLoad;
  Engine::Ref<Ui::Label> txtJiFen;
  Engine::Ref<Ui::Label> txtJiFenAdd;
  std::vector<Engine::Ref<Ui::Widget>> jifenList;
  Engine::Ref<Ui::Widget> widgetJiFen;
  Engine::Ref<Ui::Sprite> imgRank;
  Engine::Ref<Ui::Label> txtRankLevel;
  Engine::Ref<Ui::Label> txtDuanWei;
  Engine::Ref<Engine::GameObject> btnOK;

  void OnDestroy() override;

 protected:
  // The score line and the tier of the current score.
  void ShowScore(int32_t shown, const std::string& change);
};

class PVPWinPanel : public PVPResultPanel {
 public:
  Engine::Ref<Ui::Label> txtLianSheng;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> dropWidget;

  static Prefab::Node Describe();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

class PVPFailPanel : public PVPResultPanel {
 public:
  Engine::Ref<Engine::GameObject> btnHeroList;
  Engine::Ref<Engine::GameObject> btnChenLiePin;
  Engine::Ref<Engine::GameObject> btnMainSkill;
  Engine::Ref<Engine::GameObject> btnBuZhen;
  Engine::Ref<Engine::GameObject> btnZhaoMu;

  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* clicked);
};

class PVPSeasonResultPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> objBefore;
  Engine::Ref<Ui::Sprite> imgRank0;
  Engine::Ref<Ui::Label> txtRankLevel0;
  Engine::Ref<Ui::Label> imgRankName0;
  Engine::Ref<Ui::Label> txtJiFen0;
  Engine::Ref<Engine::GameObject> objNow;
  Engine::Ref<Ui::Sprite> imgRank1;
  Engine::Ref<Ui::Label> txtRankLevel1;
  Engine::Ref<Ui::Label> imgRankName1;
  Engine::Ref<Ui::Label> txtJiFen1;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> dropWidget;
  Engine::Ref<Ui::Widget> rewardGroup;
  Engine::Ref<Engine::GameObject> btnGet;

  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* clicked);
};

// Unfilled besides the table's row: the tier icon and step.
class DuanWeiCell : public TierTableRow {
 public:
  static constexpr const char* kPrefabPath = "UI/PVPPanel/DuanWeiCell";

  Engine::Ref<Ui::Sprite> imgRank;
  Engine::Ref<Ui::Label> txtRankLevel;

  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  // Takes the tier row's copy; anything else is logged and leaves the cell as it was.
  void Create(const Payload& data) override;
};

class PVPDuanWeiInfoPanel : public TierTablePanel {
 public:
  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  void OnTab(int32_t tier);
  void ShowView();
};

}  // namespace Veyrun
