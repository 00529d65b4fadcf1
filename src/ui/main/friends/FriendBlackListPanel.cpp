/*
 * Shows the blocked roles held in the friend model. Init draws what the model already has and also
 * asks for fresh data, so the page is filled at once and drawn again when the friend-info event
 * arrives. ShowView rebuilds all rows but puts the scroll position back, so removing one role does
 * not throw the player to the top.
 */
#include "ui/main/friends/FriendBlackListPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/friends/FriendBlackListCell.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {
namespace {

CallBackFunctionWithObject FriendsListener(FriendBlackListPanel* page) {
  return CallBackFunctionWithObject::Make(page, &FriendBlackListPanel::ShowView);
}

}  // namespace

Prefab::Node FriendBlackListPanel::Describe() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Describe);
  using namespace Prefab;
  return Node("FriendBlackListPanel")
      .Add(Script<FriendBlackListPanel>())
      .BindAt("scrollView", &FriendPage::scrollView)
      .Children({EndlessListNode("scrollView", 640, 800)});
}

void FriendBlackListPanel::Listen() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Listen, this);
  // Start and Init both call this, in either order; the flag leaves one listener, which OnDestroy
  // takes off.
  if (listening_) return;
  listening_ = true;
  EventCenter::instance().AddListener(Opcodes::RESPONSE_FRIEND_IFNO, FriendsListener(this));
}

void FriendBlackListPanel::Start() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Start, this);
  Listen();
}

void FriendBlackListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::OnDestroy, this);
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_FRIEND_IFNO, FriendsListener(this));
}

void FriendBlackListPanel::Init() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Init, this);
  // Listening comes before the request, so the answer cannot be missed. ShowView comes last
  // because it returns at once while the page is not initialised.
  Listen();
  FriendPage::Init();
  FriendPanel::SendFriend(FriendPacket::GET_ALL_DATA, "");
  ShowView();
}

void FriendBlackListPanel::Clear() {
  VEYRUN_HOTFIX(&FriendBlackListPanel::Clear, this);
  FriendPage::Clear();
}

void FriendBlackListPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendBlackListPanel::ShowView, this, obj);
  if (!init) return;
  EndlessScrollView* list = scrollView.Get();
  const FriendModel* friends = ModelOf(&ModelSet::friendModel);
  if (!list || !friends) return;
  // Must be read before Remove empties the list. Without a scroll panel a default offset is used.
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2();
  list->Remove();
  // One index serves the whole loop, instead of a search through the roles for each blocked id.
  const FriendModel::RoleIndex& roles = friends->IndexRoles();
  for (const std::string& id : friends->blacklist) {
    const std::shared_ptr<FriendVo>* found = roles.Find(id);
    // The black list holds ids only. An id without a record is logged and skipped, and the rows
    // after it are still added.
    if (!found) {
      Engine::Debug::LogWarning("FriendBlackListPanel: blocked role " + id + " has no record; no row for it");
      continue;
    }
    list->AddChild(FriendBlackListCell::kPrefabPath, Payload::Of(*found));
  }
  // An empty list has nothing to scroll, so the offset is put back only when rows were added.
  if (!list->datas.empty()) list->MoveToOffset(offset);
}

}  // namespace Veyrun
