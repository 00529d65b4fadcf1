#pragma once
// The compact group ranking of the entry screen: fixed cells for the player's own list, the
// other list and the members who have not fought, refreshed on every 1209 and 1210; and the
// ranking cell it is made of.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ShenYuanGroup;
class ShenYuanMemberVo;

// The marks a member shows for a rank kind: 0 the kept list is the player's, 1 the promoted
// list is, 2 the whole group (last week).
struct ShenYuanRankMarks {
  bool weiCanZhan = false;
  bool canZhan = false;
  bool sheng = false;
  bool weiSheng = false;
  bool rankShown = false;
  int32_t rank = 0;  // 0 while hidden
  // Neither a not-fought nor a promoted-in-kept-view member opens a card.
  bool Tappable() const { return !weiCanZhan && !sheng; }
};
ShenYuanRankMarks RankMarks(const ShenYuanGroup& group, const ShenYuanMemberVo& member, int32_t rankType);

class ShenYuanRankingCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> objMe, objCanZhan, objWeiCanZhan, objSheng, objWeiSheng;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtRank, txtClearNum, txtDamage;

  std::shared_ptr<ShenYuanMemberVo> shenYuanMemberVo;
  int32_t rankType = 0;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  // The hero portrait of a template onto `target`; a template missing from the table leaves it.
  static void LoadPortrait(CellAssets& assets, int32_t templateId, Engine::Ref<Ui::Texture> target);

  void Start() override;
  void Create(int32_t rankType, std::shared_ptr<ShenYuanMemberVo> member);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

class ShenYuanRankingComponent : public Engine::Behaviour {
 public:
  static constexpr int kOwnCells = 6;
  static constexpr int kOtherCells = 6;
  static constexpr int kWeiCanZhanCells = 6;
  static constexpr float kEmptyHeight = 60;

  std::vector<Engine::Ref<ShenYuanRankingCell>> cells, bottomCells, weiCanZhanCells;
  Engine::Ref<Ui::Widget> shengWidget, weiCanZhanWidget, WCZLabelsWidget, bottomWidget;
  Engine::Ref<Ui::Label> txtWeiCanZhan;

  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused);
  void ShowWeiCanZhan();

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
