#pragma once
// The base of every friends-window row: a role's portrait (dark while offline), name, rank and
// title icon. Each row class adds its own buttons and may redraw in Show.

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class FriendVo;

class BaseFriendBar : public EndlessScrollBar {
 public:
  // Friend rows show the rank of a higher level as this one's.
  static constexpr int32_t kRankLevelCap = 140;
  static constexpr const char* kAtlas = "FriendPanelAtlas";

  // Authored.
  Engine::Ref<Ui::Texture> icon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtLevel;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Texture> imgChengHao;

  // Every load of the row, released with it; only the latest record's loads change it.
  CellAssets assetHandles;
  std::shared_ptr<FriendVo> friendVo;

  // `data` is Payload::Of(std::shared_ptr<FriendVo>); anything else is logged and shows nothing.
  void Create(const Payload& data) override;
  virtual void Show(const Payload& data);
  std::shared_ptr<FriendVo> GetFriendVo() const { return friendVo; }

  // The main character's rank of `level` on the three widgets (each may be null): the row of
  // the level capped at 140, or of 140 when the table has no row for it; nothing (logged) when
  // neither row exists.
  static void ShowRank(int32_t level, Ui::Sprite* imgWeiJie, Ui::Label* txtWeiJieLevel, Ui::Label* txtLevel);

  // The face every row template shares (portrait, name, rank, title icon), bound to these
  // fields; a row template adds these nodes and its own.
  static std::vector<Prefab::Node> Face();
  // A row's captioned button, cut from the friends atlas under its own name.
  static Prefab::Node ButtonNode(const char* name, float x, float y, const char* caption);

 protected:
  // The portrait and the name, rank and title of the record; the tint follows `online`.
  void ShowFace();
  // Each object's taps go to BtnClick (objects that are not set are passed over).
  void BindButtons(std::initializer_list<Engine::GameObject*> buttons);
};

}  // namespace Veyrun
