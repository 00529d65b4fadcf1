#pragma once
// The gained-buff notices the panel manager's success notice opens: 1012 for a buff that only
// applies (icon, name, description), 1013 for one the player can use (with its use text and a
// use button that closes the notice with a tip; nothing is sent).

#include <memory>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuoGetBuffPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  std::shared_ptr<const StaticBattleBuffVo> staticBattleBuffVo;

  void Start() override;
  void OnDestroy() override;
  void Create(const StaticBattleBuffVo& row);
  void ShowView();

  static Prefab::Node Describe();
};

class TanSuoUseBuffPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtUse;
  Engine::Ref<Engine::GameObject> btnUse;
  std::shared_ptr<const StaticBattleBuffVo> staticBattleBuffVo;

  void Start() override;
  void OnDestroy() override;
  void Create(const StaticBattleBuffVo& row);
  // A `useDesc` without "|" leaves the use text empty (logged).
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
