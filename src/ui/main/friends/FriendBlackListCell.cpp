/*
 * Draws a blocked role with the shared face and one button, whose tap asks the server to lift the
 * block.
 */
#include "ui/main/friends/FriendBlackListCell.h"

#include "base/HotFix.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "models/social/FriendVo.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/main/friends/FriendFindRows.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {

Prefab::Node FriendBlackListCell::Describe() {
  VEYRUN_HOTFIX(&FriendBlackListCell::Describe);
  return FriendFindRows::Row<FriendBlackListCell>("FriendBlackListCell", "btnDelete", "btnDelete",
                                                  &FriendBlackListCell::btnDelete);
}

void FriendBlackListCell::Start() {
  VEYRUN_HOTFIX(&FriendBlackListCell::Start, this);
  BaseFriendBar::Start();
  FriendFindRows::BindButton(this, btnDelete.Get());
}

void FriendBlackListCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&FriendBlackListCell::BtnClick, this, clicked);
  // The base handler sees each tap first, also those on the button handled below.
  BaseFriendBar::BtnClick(clicked);
  if (!clicked || clicked != btnDelete.Get() || !friendVo) return;
  // Only the request is sent; the row stays until the page rebuilds its list from a model that no
  // longer holds the id.
  FriendPanel::SendFriend(FriendPacket::REMOVE_BLACK, friendVo->roleId);
}

}  // namespace Veyrun
