/*
 * Shows a role that can be asked to be a friend, and sends the request. Show brings the button
 * back for each new record and BtnClick hides it after sending, so the button's visibility is the
 * only mark in the row that a request was made.
 */
#include "ui/main/friends/FriendFindCell.h"

#include "base/HotFix.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "models/social/FriendVo.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/friends/FriendFindRows.h"
#include "ui/main/friends/FriendFindSteps.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {

Prefab::Node FriendFindCell::Describe() {
  VEYRUN_HOTFIX(&FriendFindCell::Describe);
  return FriendFindRows::Row<FriendFindCell>("FriendFindCell", "btnSend", "btnSend", &FriendFindCell::btnSend);
}

void FriendFindCell::Start() {
  VEYRUN_HOTFIX(&FriendFindCell::Start, this);
  BaseFriendBar::Start();
  FriendFindRows::BindButton(this, btnSend.Get());
}

void FriendFindCell::Show(const Payload& data) {
  VEYRUN_HOTFIX(&FriendFindCell::Show, this, data);
  // The face is drawn first; the button then depends only on whether the row has a record.
  BaseFriendBar::Show(data);
  // A reused row object shows another role, whose request is not sent yet.
  ShowObject(btnSend, friendVo != nullptr);
}

void FriendFindCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&FriendFindCell::BtnClick, this, clicked);
  BaseFriendBar::BtnClick(clicked);
  if (!clicked || clicked != btnSend.Get() || !friendVo) return;
  // With a full friend list nothing is sent and the button stays, so the player can try again
  // after making room.
  if (FriendFindSteps::RefuseWhenFull()) return;
  FriendPanel::SendFriend(FriendPacket::ADD_FRIEND, friendVo->roleId);
  // One request per row, whatever the server answers.
  ShowObject(btnSend, false);
}

}  // namespace Veyrun
