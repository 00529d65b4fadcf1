#pragma once
// The search page: up to six recommendations, a search by role name and the recommendation
// refresh with its 10-second cooldown on real time.

#include "ui/main/friends/FriendPage.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "base/Payload.h"

namespace Veyrun::Engine {
class BoxCollider;
class GameObject;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Input;
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class FriendVo;

class FriendFindPanel : public FriendPage {
 public:
  static constexpr size_t kShownRecommendations = 6;
  static constexpr float kRefreshCooldown = 10;

  // Authored.
  Engine::Ref<Ui::Input> txtRoleName;
  Engine::Ref<Engine::GameObject> btnFind;
  Engine::Ref<Ui::Sprite> btnFlesh;
  Engine::Ref<Engine::BoxCollider> box;
  Engine::Ref<Ui::Label> txtTime;

  // The refresh cooldown is running.
  bool ifFrame = false;

  // The page's objects, nested in the friends window.
  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Also asks for the recommendations.
  void Init() override;
  void Clear() override;

  void BtnClick(Engine::GameObject* btn);
  // Response 1027, while the page shows: the first six recommendations.
  void ShowTuiJian(const Payload& obj);
  // Response 1042, while the page shows: the search result alone.
  void ShowFind(const Payload& obj);

 private:
  void Listen();
  // The list rebuilt with one row per record; a null one gets none.
  void ShowRows(const std::vector<std::shared_ptr<FriendVo>>& roles);
  bool listening_ = false;
};

}  // namespace Veyrun
