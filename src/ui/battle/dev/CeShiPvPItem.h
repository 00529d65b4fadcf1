#pragma once
// One cell of the test bench's 40-cell grid: empty, a hero of the hero table (its own slot
// record filled) or a table enemy (no slot record, no input). A click on an empty cell asks the
// bench for a hero; a right-button click on a hero opens its attributes; a press starts a drag.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct CeShiHeroVo;
struct StaticEnemyShuXingVo;
struct StaticHeroVo;

class CeShiPvPItem : public Engine::Behaviour {
 public:
  // 100 units a cell, five to a row, from (-200, -300).
  static constexpr float kCellSize = 100;
  static constexpr float kLeft = -200;
  static constexpr float kBottom = -300;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kCamp1Cells = 20;

  // One cell, for Repeat(40) under the grid.
  static Prefab::Node Describe();

  void Awake() override;

  // Places the cell and empties it: its camp from the index, a new empty slot record.
  void Create(int32_t cell);
  // A hero, or empty with none; the slot record follows and the mark goes.
  void ShowView(std::shared_ptr<const StaticHeroVo> row);
  // A table enemy, or empty with none; the slot record is emptied either way.
  void ShowViewPVE(const StaticEnemyShuXingVo* row);
  void ChangeShowSelOrNot(bool show);
  // Shows a hero of the hero table.
  bool HasHero() const;

  void OnClick();
  void OnPress();

  int32_t posId = 0;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtAttack;
  Engine::Ref<Ui::Label> txtHp;
  Engine::Ref<Engine::GameObject> objShowSel;
  Engine::Ref<Ui::Label> txtHeroName;
  // Hero or enemy id shown; -1 empty.
  int32_t nowHeroId = -1;
  std::shared_ptr<CeShiHeroVo> ceShiHeroVo;
  int32_t initCamp = 1;
  bool ifPVE = false;

 private:
  void ShowIcon(const std::string& iconName);

  CellAssets assets_;
};

}  // namespace Veyrun

#endif
