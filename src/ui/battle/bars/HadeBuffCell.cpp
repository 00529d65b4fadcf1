/*
 * Builds a small square buff cell as a node tree and fills it on request. Describe binds the three
 * child widgets to the fields that UpdateBuffVo then writes, and the cell keeps no buff data of
 * its own.
 */
#include "ui/battle/bars/HadeBuffCell.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"

namespace Veyrun {

Prefab::Node HadeBuffCell::Describe() {
  VEYRUN_HOTFIX(&HadeBuffCell::Describe);
  using namespace Prefab;
  return Node("HadeBuffCell")
      .Add(Widget().Size(18, 18))
      .Add(Script<HadeBuffCell>())
      .Children({
          Node("sprite_Col").Add(Sprite(BattlePanel::kAtlas, "buffdi").Size(18, 18), &HadeBuffCell::sprite_Col),
          Node("labelId").Add(Label().FontSize(10).Depth(1), &HadeBuffCell::labelId),
          Node("labelNum").At(6, -6).Add(Label().FontSize(10).Depth(2), &HadeBuffCell::labelNum),
      });
}

void HadeBuffCell::UpdateBuffVo(int32_t id, int32_t buffId, bool ifZengYi, int32_t ceng) {
  VEYRUN_HOTFIX(&HadeBuffCell::UpdateBuffVo, this, id, buffId, ifZengYi, ceng);
  // A hidden cell keeps its old texts and place; the next call with another buffId turns it on and
  // rewrites them.
  if (buffId == -1) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (Ui::Label* label = labelId.Get()) label->text = std::to_string(buffId);
  if (Ui::Label* label = labelNum.Get()) label->text = ceng == 0 ? std::string() : std::to_string(ceng);
  if (Ui::Sprite* colour = sprite_Col.Get())
    colour->color = ifZengYi ? Engine::Color{0, 1, 0, 1} : Engine::Color{1, 0, 0, 1};
  // Slots are 20 apart from x 8, so slot 0 sits at 8 and slot 3 at 68; an 18-wide cell leaves a
  // gap of 2.
  transform()->SetLocalPosition({static_cast<float>(id * 20 + 8), 0, 0});
}

}  // namespace Veyrun
