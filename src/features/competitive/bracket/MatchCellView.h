#pragma once
// What a match cell of any knockout bracket holds: the sprites it draws with and the objects of
// both sides and its buttons, as MatchCell.h lays them out. Each bracket's cell adds its match.

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun::Bracket {

class MatchCellView : public Engine::Behaviour {
 public:
  static constexpr const char* kLine = "XUEZHAN_57a";
  static constexpr const char* kWinLine = "XUEZHAN_57";
  static constexpr const char* kDecidedBg = "XUEZHAN_55";
  static constexpr const char* kPendingBg = "XUEZHAN_69";
  static constexpr const char* kPlainBg = "XUEZHAN_56";
  static constexpr int kLines = 2;

  // A next-round preview: drawn plain, without lines or buttons.
  bool next = false;
  Engine::Ref<Engine::GameObject> btnZhiChi, btnYiZhiChi, btnVedio, group0, group1;
  Engine::Ref<Ui::Texture> icon0, icon1;
  Engine::Ref<Ui::Label> txtName0, txtName1, txtBuff0, txtBuff1;
  Engine::Ref<Ui::Sprite> imgBg0, imgBg1;
  Engine::Ref<Engine::GameObject> groupBuff0, groupBuff1, objMe0, objMe1, redpoint;
  std::vector<Engine::Ref<Ui::Sprite>> lineUp, lineDown;
  Engine::Ref<Engine::GameObject> objLunKong0, objLunKong1, objUnknow0, objUnknow1;
  int32_t rank = 0;
  CellAssets assetHandles;
};

// A final beside its winner: the winner's portrait and name, or an unknown marker. Live, the
// winner stays secret until this long after the final's battles.
class WinnerCellView : public Engine::Behaviour {
 public:
  static constexpr int64_t kChampionDelayMs = 180000;

  Engine::Ref<Engine::GameObject> group0, groupUnknow;
  Engine::Ref<Ui::Texture> icon1;
  Engine::Ref<Ui::Label> txtName1;
  CellAssets assetHandles;
};

}  // namespace Veyrun::Bracket
