#pragma once
// The contest's peak bracket of 64, drawn from four components: one match (both players with
// portrait, name, own-side, bye and unknown markers, the connector lines towards the next round,
// and the support, already-supported and replay buttons by the round's schedule); a block of
// four matches of a round with the two next-round matches their winners play; both semi-finals
// with the final; and the final or third-place match with its winner. Every cell is fed by the
// position of a match in its round list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

class WeiMianZhanBiWuModel;
class WeiMianZhanBiWuVo;

class WeiMianZhanDianFengCell : public Bracket::MatchCellView {
 public:
  std::shared_ptr<WeiMianZhanBiWuVo> weiMianZhanBiWuVo;
  bool ifLog = false;

  // The cell's subtree under `name`; the owner adds the cell's script with its own field.
  static Prefab::Node Describe(const std::string& name, bool next);

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<WeiMianZhanBiWuVo> vo, int32_t round, bool log);
  void Show();
  void UpdateRedpoint();
  void BtnClick(Engine::GameObject* button);

 private:
  void ShowSide(int side);
};

// A block: four matches of a round and the two next-round matches their winners play. The
// next-round cells follow the block's round and offer neither replay nor support.
class WeiMianZhanDianFeng32Cell : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<WeiMianZhanDianFengCell>> cells0;
  std::vector<Engine::Ref<WeiMianZhanDianFengCell>> cells1;
  int32_t rank = 0;
  bool ifLog = false;
  std::shared_ptr<WeiMianZhanBiWuModel> biwuModel;

  static Prefab::Node Describe(const std::string& name);
  // Block `index` of round `rank` (64, 32, 16 or 8); any other round draws nothing.
  void Create(int32_t index, int32_t round, bool log, std::shared_ptr<WeiMianZhanBiWuModel> model);
};

// Both semi-finals and the final; the final offers neither replay nor support here.
class WeiMianZhanDianFeng4Cell : public Engine::Behaviour {
 public:
  Engine::Ref<WeiMianZhanDianFengCell> cell0, cell1, cell2;

  static Prefab::Node Describe(const std::string& name);
  void ShowView(const std::shared_ptr<WeiMianZhanBiWuModel>& model, bool log);
};

// The final (rank 2) or the third-place match with its winner. Live, the winner stays hidden from
// the tournament's start until three minutes after the final's battles.
class WeiMianZhanDianFeng2Cell : public Bracket::WinnerCellView {
 public:
  Engine::Ref<WeiMianZhanDianFengCell> cell0;
  std::shared_ptr<WeiMianZhanBiWuVo> xuezhanVo;
  std::shared_ptr<WeiMianZhanBiWuModel> biwuModel;
  bool ifLog = false;

  static Prefab::Node Describe(const std::string& name);
  void OnDestroy() override;
  void Create(int32_t round, std::shared_ptr<WeiMianZhanBiWuModel> model, bool log);
};

}  // namespace Veyrun
