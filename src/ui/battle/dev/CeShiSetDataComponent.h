#pragma once
// The test bench's settings: level, star, strength, toughness and main skills of both camps.
// The inputs are filled from the bench settings at the first opening only; every close writes
// them all back and saves the bench record.

#if VEYRUN_DEV_TOOLS

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Input;
}

namespace Veyrun {

class BattleCeShiModel;
class CeShiMainSkillCell;
class CeShiMainSkilUIlCell;

class CeShiSetDataComponent : public Engine::Behaviour {
 public:
  static constexpr int kSlotsPerCamp = 3;
  // The component as a child of the bench screen.
  static Prefab::Node Describe();

  void Awake() override;
  // Called by the bench's settings button after showing the component.
  void InitWhenPanelOpen();
  void BtnClick(Engine::GameObject* button);
  // Reads every input into the bench settings and saves the record.
  void UpdateSaveTheSetData();
  // An empty slot asks for a main skill: the picker opens for it.
  void CallBackStartSelectMainSki(CeShiMainSkilUIlCell* slot);
  // A picker entry was chosen: the waiting slot takes it.
  void CallBackSelectMainSkill(int32_t skillId);

  Engine::Ref<Ui::Input> inputCeShiLv;
  Engine::Ref<Ui::Input> inputCeShiXing;
  Engine::Ref<Ui::Input> inputMainSkiLv;
  Engine::Ref<Ui::Input> inputQiangHua1;
  Engine::Ref<Ui::Input> inputQiangHua2;
  Engine::Ref<Ui::Input> inputPhyRX1;
  Engine::Ref<Ui::Input> inputMagRX1;
  Engine::Ref<Ui::Input> inputPhyPR1;
  Engine::Ref<Ui::Input> inputMagPR1;
  Engine::Ref<Ui::Input> inputPhyRX2;
  Engine::Ref<Ui::Input> inputMagRX2;
  Engine::Ref<Ui::Input> inputPhyPR2;
  Engine::Ref<Ui::Input> inputMagPR2;
  std::vector<Engine::Ref<CeShiMainSkilUIlCell>> camp1MainSkiItems;
  std::vector<Engine::Ref<CeShiMainSkilUIlCell>> camp2MainSkiItems;
  Engine::Ref<Engine::GameObject> groupMainSkiBuild;
  std::vector<Engine::Ref<CeShiMainSkillCell>> mainSkillCells;
  std::array<int32_t, 10> allMainSkiIds{60001, 60002, 60003, 60004, 60005, 60006, 60007, 60008, 60009, 60010};
  bool ifInit = false;
  Engine::Ref<CeShiMainSkilUIlCell> tempUseItem;
  bool ifSelectMainSkiIng = false;
  Engine::Ref<Engine::GameObject> btnClose;

 private:
  using BoundInput = std::pair<const Engine::Ref<Ui::Input>*, int32_t*>;
  // The inputs and the settings they show, in reading order: 0 the shared ones (level, star,
  // main-skill level), 1 or 2 the camp's strength and toughness.
  std::vector<BoundInput> Inputs(BattleCeShiModel& m, int32_t camp);
};

}  // namespace Veyrun

#endif
