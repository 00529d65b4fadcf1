#pragma once
// One match of the weekly peak bracket: both players with portrait, name, weakening, own-side
// marker, bye and undrawn markers, the connector lines towards the next round, and the support,
// already-supported and replay buttons by the round's schedule. A next-round preview cell is
// drawn plain. The bracket blocks feed it by list position.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/bracket/MatchCellView.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class XueZhanBiWuVo;

class XueZhanDianFengCell : public Bracket::MatchCellView {
 public:
  // The round of the last replay asked for; the replay result titles the round by it.
  static int32_t replayRank;

  std::shared_ptr<XueZhanBiWuVo> xueZhanBiWuVo;

  // The cell's subtree under `name`; the owner adds the cell's script with its own field.
  static Prefab::Node Describe(const std::string& name, bool next);
  // The weekly calendar and the server clock the cells and screens follow.
  static Bracket::Calendar Calendar();
  static int64_t Now();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round);
  void Show();
  void UpdateRedpoint();
  void BtnClick(Engine::GameObject* button);

 private:
  void ShowSide(int side);
};

}  // namespace Veyrun
