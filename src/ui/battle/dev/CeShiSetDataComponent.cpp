/*
 * Edits the test battle's settings: shared levels, per-camp numbers and per-camp main skills.
 * InitWhenPanelOpen copies the model into the inputs and skill slots once, and
 * UpdateSaveTheSetData copies them back when the close button is clicked, so edits stay on screen
 * until then. Both directions walk the pairs returned by Inputs, which keeps loading and saving in
 * step. A skill is changed in two clicks: a slot opens the picker and becomes the target, then a
 * picker cell fills it.
 */
#include "ui/battle/dev/CeShiSetDataComponent.h"

#if VEYRUN_DEV_TOOLS

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "framework/prefab/Prefab.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/battle/dev/BenchSteps.h"
#include "ui/battle/dev/CeShiSkillViews.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

void Show(const Engine::Ref<Ui::Input>& input, int32_t value) {
  if (Ui::Input* in = input.Get()) in->Set(std::to_string(value));
}

// The input's whole number into `value`; text that holds none leaves `value` and is logged.
void Read(const Engine::Ref<Ui::Input>& input, int32_t& value) {
  const Ui::Input* in = input.Get();
  if (!in) return;
  // Parsed into a local first, so a failed parse leaves the setting untouched and the log can
  // still print the value that is kept.
  int32_t read = 0;
  std::string reason;
  if (NumberParse::Int32(in->value(), read, &reason)) {
    value = read;
    return;
  }
  Engine::Debug::LogError("CeShiSetDataComponent: " + in->gameObject()->name() + " holds \"" + in->value() + "\" (" +
                          reason + "); the setting keeps " + std::to_string(value));
}

}  // namespace

Prefab::Node CeShiSetDataComponent::Describe() {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::Describe);
  using namespace Prefab;
  using C = CeShiSetDataComponent;
  auto input = [](const char* name, float x, float y, Engine::Ref<Ui::Input> C::*field) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(120, 40)).Add(Input(), field));
  };
  auto slots = [](const char* name, float y) {
    return std::move(
        Node(name).At(-100, y).Children({CeShiMainSkilUIlCell::Describe("mainSkiItem").Repeat(kSlotsPerCamp)}));
  };
  Node root = std::move(Node("setDataComponent").Add(Widget().Size(900, 900)).Add(Script<C>()));
  // Bound in index order because loading and saving match slot i with entry i of the camp's skill
  // ids. The names here must agree with those the repeated cells get under each camp node.
  for (int i = 0; i < kSlotsPerCamp; ++i) {
    const std::string cell = "mainSkiItem" + std::to_string(i);
    root.BindAt("camp1MainSkiItems/" + cell, &C::camp1MainSkiItems);
    root.BindAt("camp2MainSkiItems/" + cell, &C::camp2MainSkiItems);
  }
  // Shared by the binding loop and the Repeat further down, so every picker cell created is also
  // bound. Skills past the tenth in allMainSkiIds get no cell.
  constexpr int kPickerCells = 10;
  for (int i = 0; i < kPickerCells; ++i)
    root.BindAt("groupMainSkiBuild/mainSkillCell" + std::to_string(i), &C::mainSkillCells);
  root.Children({
      Node("bg").Add(Sprite().Size(900, 900)),
      input("inputCeShiLv", -300, 380, &C::inputCeShiLv),
      input("inputCeShiXing", -100, 380, &C::inputCeShiXing),
      input("inputMainSkiLv", 100, 380, &C::inputMainSkiLv),
      input("inputQiangHua1", -300, 300, &C::inputQiangHua1),
      input("inputPhyRX1", -300, 250, &C::inputPhyRX1),
      input("inputMagRX1", -100, 250, &C::inputMagRX1),
      input("inputPhyPR1", 100, 250, &C::inputPhyPR1),
      input("inputMagPR1", 300, 250, &C::inputMagPR1),
      slots("camp1MainSkiItems", 150),
      input("inputQiangHua2", -300, 50, &C::inputQiangHua2),
      input("inputPhyRX2", -300, 0, &C::inputPhyRX2),
      input("inputMagRX2", -100, 0, &C::inputMagRX2),
      input("inputPhyPR2", 100, 0, &C::inputPhyPR2),
      input("inputMagPR2", 300, 0, &C::inputMagPR2),
      slots("camp2MainSkiItems", -100),
      Node("groupMainSkiBuild")
          .At(0, -300)
          .Bind(&C::groupMainSkiBuild)
          .Children({
              CeShiMainSkillCell::Describe("mainSkillCell").Repeat(kPickerCells),
          }),
      Node("btnClose").At(400, 400).Add(Sprite().Size(80, 80)).Add(Button()).Bind(&C::btnClose),
  });
  return root;
}

// Pairs each input with the model field it edits; a camp other than 1 or 2 gives the three
// settings both camps share. A new setting added here is loaded and saved without further code.
// The pairs point into the model and this component, so they are for immediate use and not to be
// stored.
std::vector<CeShiSetDataComponent::BoundInput> CeShiSetDataComponent::Inputs(BattleCeShiModel& m, int32_t camp) {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::Inputs, this, m, camp);
  // Camp 1 uses entries 0 to 3 and camp 2 entries 4 to 7, so the container must hold at least
  // eight. The physical input of camp 2's first pair, inputPhyRX2, edits entry 4.
  auto& t = m.ceShiToughnessDatas;
  if (camp == 1)
    return {{&inputQiangHua1, &m.ceShiCamp1Pfb},
            {&inputPhyRX1, &t[0]},
            {&inputMagRX1, &t[1]},
            {&inputPhyPR1, &t[2]},
            {&inputMagPR1, &t[3]}};
  if (camp == 2)
    return {{&inputQiangHua2, &m.ceShiCamp2Pfb},
            {&inputPhyRX2, &t[4]},
            {&inputMagRX2, &t[5]},
            {&inputPhyPR2, &t[6]},
            {&inputMagPR2, &t[7]}};
  return {{&inputCeShiLv, &m.ceShiWeiJie}, {&inputCeShiXing, &m.ceShiXing}, {&inputMainSkiLv, &m.ceShiMainSkiLv}};
}

void CeShiSetDataComponent::Awake() {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::Awake, this);
  BindClick(btnClose.Get(), [this](Engine::GameObject* clicked) { BtnClick(clicked); });
}

void CeShiSetDataComponent::InitWhenPanelOpen() {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::InitWhenPanelOpen, this);
  // Later openings keep what the inputs and slots already show; the model is not read again.
  if (ifInit) return;
  ifInit = true;
  ShowObject(groupMainSkiBuild, false);
  Engine::Ref<CeShiSetDataComponent> self(this);
  // Stops at the shorter list, so surplus picker cells are left without a skill or a callback.
  for (size_t i = 0; i < mainSkillCells.size() && i < allMainSkiIds.size(); ++i)
    if (CeShiMainSkillCell* cell = mainSkillCells[i].Get())
      cell->Create(allMainSkiIds[i], [self](int32_t id) {
        if (CeShiSetDataComponent* me = self.Get()) me->CallBackSelectMainSkill(id);
      });
  // One handler serves both camps, since the clicked slot passes itself along.
  auto onSlot = [self](CeShiMainSkilUIlCell* slot) {
    if (CeShiSetDataComponent* me = self.Get()) me->CallBackStartSelectMainSki(slot);
  };
  for (const auto& slot : camp1MainSkiItems)
    if (CeShiMainSkilUIlCell* s = slot.Get()) s->Create(1, onSlot);
  for (const auto& slot : camp2MainSkiItems)
    if (CeShiMainSkilUIlCell* s = slot.Get()) s->Create(2, onSlot);
  BattleCeShiModel* m = BenchSteps::Settings();
  if (!m) return;
  // Pass 0 covers the shared settings, which have no skill slots, hence the early continue. The
  // passes touch separate fields, so their order does not affect the result.
  for (int32_t camp : {0, 2, 1}) {
    for (auto [input, value] : Inputs(*m, camp)) Show(*input, *value);
    if (camp == 0) continue;
    const auto& slots = camp == 1 ? camp1MainSkiItems : camp2MainSkiItems;
    const auto& ids = camp == 1 ? m->camp1MainSkiIds : m->camp2MainSkiIds;
    for (size_t i = 0; i < slots.size() && i < ids.size(); ++i)
      if (CeShiMainSkilUIlCell* s = slots[i].Get()) s->UpdateView(ids[i]);
  }
}

void CeShiSetDataComponent::CallBackStartSelectMainSki(CeShiMainSkilUIlCell* slot) {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::CallBackStartSelectMainSki, this, slot);
  // Clicking another slot while the picker is open just moves the target to that slot.
  tempUseItem = slot;
  ShowObject(groupMainSkiBuild, true);
  ifSelectMainSkiIng = true;
}

void CeShiSetDataComponent::CallBackSelectMainSkill(int32_t skillId) {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::CallBackSelectMainSkill, this, skillId);
  // A picker click counts only after a slot has been chosen, and one choice ends the selection.
  if (!ifSelectMainSkiIng) return;
  // The model is not written here; the choice reaches it when the slot's mainSkiId is collected on
  // saving.
  if (CeShiMainSkilUIlCell* slot = tempUseItem.Get()) slot->UpdateView(skillId);
  ifSelectMainSkiIng = false;
  ShowObject(groupMainSkiBuild, false);
}

void CeShiSetDataComponent::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::BtnClick, this, button);
  if (!button || button != btnClose.Get()) return;
  gameObject()->SetActive(false);
  ShowObject(groupMainSkiBuild, false);
  UpdateSaveTheSetData();
}

void CeShiSetDataComponent::UpdateSaveTheSetData() {
  VEYRUN_HOTFIX(&CeShiSetDataComponent::UpdateSaveTheSetData, this);
  BattleCeShiModel* m = BenchSteps::Settings();
  if (!m) return;
  for (int32_t camp : {0, 2, 1}) {
    // Each input is read on its own: if one holds "12" and the next "abc", the first is stored as
    // 12, the second keeps its old value with a log entry, and the rest are still read.
    for (auto [input, value] : Inputs(*m, camp)) Read(*input, *value);
    if (camp == 0) continue;
    const auto& slots = camp == 1 ? camp1MainSkiItems : camp2MainSkiItems;
    auto& ids = camp == 1 ? m->camp1MainSkiIds : m->camp2MainSkiIds;
    // An unbound slot is skipped, leaving its stored id as it was.
    for (size_t i = 0; i < slots.size() && i < ids.size(); ++i)
      if (const CeShiMainSkilUIlCell* s = slots[i].Get()) ids[i] = s->mainSkiId;
  }
  // Called once, after all three passes, so the model already holds the complete set of settings.
  m->WhenCeShiSaveData();
}

}  // namespace Veyrun

#endif
