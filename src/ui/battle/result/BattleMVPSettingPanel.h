#pragma once
// The MVP display setting (screen 2037): the owned heroes five to a row, behind an entry that
// stands for the battle's actual MVP, filtered by race and class; tapping a hero asks, then
// stores it as the hero the result show presents after every battle (BattleMVPSetting).
// Children: "checkAll", "selectGroupZhongZu", "selectGroupZhiYe", "scrollView".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EndlessScrollView;
class HeroIcon;
class HeroVo;
class SelectGroup;
class SelfCheckBox;

// One row: five heroes (null where the row is short) and the panel's redraw.
struct BattleMVPSettingRow {
  static constexpr int kPerRow = 5;
  std::array<std::shared_ptr<HeroVo>, kPerRow> heroes;
  std::function<void()> onFinish;
};

class BattleMVPSettingCell : public Engine::Behaviour {
 public:
  static constexpr const char* kActualMvpName = "战斗实际 MVP";

  Engine::Ref<Engine::GameObject> objDefault;    // stands for the actual MVP
  Engine::Ref<Engine::GameObject> objNowSelect;  // the current choice
  Engine::Ref<HeroIcon> heroIcon;
  std::shared_ptr<HeroVo> heroVo;
  std::function<void()> onFinish;

  void Start() override;
  void Create(std::shared_ptr<HeroVo> hero, std::function<void()> redraw);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

class BattleMVPSettingBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/BattlePanel/BattleResultPanel/BattleResultMVPComponent/BattleMVPSettingBar";
  static Prefab::Node Describe();

  // Takes a BattleMVPSettingRow; anything else is logged and leaves every cell empty.
  void Create(const Payload& data) override;

  std::vector<Engine::Ref<BattleMVPSettingCell>> cells;
};

class BattleMVPSettingPanel : public BasePanel {
 public:
  static Prefab::Node Describe();
  // The stored choice while the client runs; -1 the actual MVP.
  static int32_t nowIndex;

  void Awake() override;
  void Start() override;
  // The select-all box was tapped (a tap toggles it first).
  void OnCheck(SelfCheckBox* box);
  void OnSelectZongZu(int32_t index);
  void OnSelectZhiYe(int32_t index);
  void ShowView();
  // The entry for the actual MVP, then the owned heroes that pass the filters in the common
  // hero order, five to a row.
  std::vector<BattleMVPSettingRow> Rows() const;

  Engine::Ref<SelfCheckBox> checkAll;
  Engine::Ref<SelectGroup> selectGroupZhongZu;  // button index = race code
  Engine::Ref<SelectGroup> selectGroupZhiYe;    // button index = class code
  Engine::Ref<EndlessScrollView> scrollView;
  int32_t nowZhongZu = -1;
  int32_t nowZhiYe = -1;
};

}  // namespace Veyrun
