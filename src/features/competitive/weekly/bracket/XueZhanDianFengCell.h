#pragma once
// One match of the weekly peak bracket: both players with portrait, name, weakening, own-side
// marker, bye and undrawn markers, the connector lines towards the next round, and the support,
// already-supported and replay buttons by the round's schedule. A next-round preview cell is
// drawn plain. The bracket blocks feed it by list position.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/competitive/bracket/BracketSchedule.h"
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

class XueZhanDianFengCell : public Engine::Behaviour {
 public:
  static constexpr const char* kLine = "XUEZHAN_57a";
  static constexpr const char* kWinLine = "XUEZHAN_57";
  static constexpr const char* kDecidedBg = "XUEZHAN_55";
  static constexpr const char* kPendingBg = "XUEZHAN_69";
  static constexpr const char* kPlainBg = "XUEZHAN_56";
  static constexpr int kLines = 2;

  // The round of the last replay asked for; the replay result titles the round by it.
  static int32_t replayRank;

  bool next = false;
  Engine::Ref<Engine::GameObject> btnZhiChi, btnYiZhiChi, btnVedio, group0, group1;
  Engine::Ref<Ui::Texture> icon0, icon1;
  Engine::Ref<Ui::Label> txtName0, txtName1, txtBuff0, txtBuff1;
  Engine::Ref<Ui::Sprite> imgBg0, imgBg1;
  Engine::Ref<Engine::GameObject> groupBuff0, groupBuff1, objMe0, objMe1, redpoint;
  std::vector<Engine::Ref<Ui::Sprite>> lineUp, lineDown;
  Engine::Ref<Engine::GameObject> objLunKong0, objLunKong1, objUnknow0, objUnknow1;
  std::shared_ptr<XueZhanBiWuVo> xueZhanBiWuVo;
  int32_t rank = 0;
  CellAssets assetHandles;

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
