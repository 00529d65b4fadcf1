#pragma once
// The friends window (screen 43): a tab group over four pages (friends, applications received,
// search and recommendations, black list) and the red dot of the applications tab. The window
// and the list page each ask for the full lists when they start, so two requests go out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "models/social/FriendModel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class FriendApplyPanel;
class EndlessScrollView;
class FriendBlackListPanel;
class FriendFindPanel;
class FriendListPanel;
class FriendPage;
class SelectGroup;

class FriendPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/FriendPanel/FriendPanel";
  // Page numbers, carried by the tab buttons.
  static constexpr int32_t FRIEND_LIST = 1;
  static constexpr int32_t APPLY_LIST = 2;
  static constexpr int32_t ADD_FRIEND = 3;
  static constexpr int32_t BLACK_LIST = 4;
  static constexpr const char* kFullTip = "好友人数已满。";

  int32_t nowList = FRIEND_LIST;

  // Authored.
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<FriendListPanel> friendListPanel;
  Engine::Ref<FriendApplyPanel> friendApplyPanel;
  Engine::Ref<FriendFindPanel> friendFindPanel;
  Engine::Ref<FriendBlackListPanel> friendBlackListPanel;
  Engine::Ref<Engine::GameObject> shenhePt;

  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;
  // Also closes the page ids, as the panel manager knows them.
  void RemovePanel() override;

  // The tab group's callback: the chosen page.
  void ChangePage(int32_t page);
  // Hides and clears every page, then shows and initialises page `nowList`.
  void ShowView();
  // RESPONSE_FRIEND_IFNO: the applications tab's dot follows the red-dot flag.
  void OnFriendInfo(const Payload& obj);

  // One friend operation to the server (no-op, logged, without a connection object).
  static void SendFriend(int32_t operate, const std::string& roleId = {});
  // The friend list has reached maxFriend (a missing model counts as not full).
  static bool FriendsFull();
  // One row of `path` per role id of `ids` with its record from `roles` (the model's, indexed);
  // an id without a record gets no row (logged under `page`). The number of rows added.
  static size_t AddRows(EndlessScrollView& list, const char* path, const std::vector<std::string>& ids,
                        const FriendModel::RoleIndex& roles, const char* page);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
