/*
 * Lists the applications received, one row each. Init starts listening and asks the server for the
 * friend data; the rows are built when the friend-info event reaches ShowView, which rebuilds the
 * whole list from the model.
 */
#include "ui/main/friends/FriendApplyPanel.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/social/FriendModel.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/friends/FriendApplyCell.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {
namespace {

// Adding and removing both build the listener here, so they name the same page and method.
CallBackFunctionWithObject InfoListener(FriendApplyPanel* page) {
  return CallBackFunctionWithObject::Make(page, &FriendApplyPanel::ShowView);
}

}  // namespace

Prefab::Node FriendApplyPanel::Describe() {
  VEYRUN_HOTFIX(&FriendApplyPanel::Describe);
  using namespace Prefab;
  return Node("FriendApplyPanel")
      .Add(Script<FriendApplyPanel>())
      .BindAt("scrollView", &FriendPage::scrollView)
      .Children({EndlessListNode("scrollView", 640, 800)});
}

void FriendApplyPanel::Init() {
  VEYRUN_HOTFIX(&FriendApplyPanel::Init, this);
  FriendPage::Init();
  // Init can run more than once for a page; the flag keeps a second run from adding the listener
  // twice. Listening starts before the request goes out, so its answer finds the page ready.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_FRIEND_IFNO, InfoListener(this));
  }
  FriendPanel::SendFriend(FriendPacket::GET_ALL_DATA);
}

void FriendApplyPanel::OnDestroy() {
  VEYRUN_HOTFIX(&FriendApplyPanel::OnDestroy, this);
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_FRIEND_IFNO, InfoListener(this));
}

void FriendApplyPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendApplyPanel::ShowView, this, obj);
  // The listener stays until OnDestroy, so the event can also come while the page is not
  // initialised; it is then ignored.
  if (!init) return;
  const FriendModel* model = ModelOf(&ModelSet::friendModel);
  EndlessScrollView* list = scrollView.Get();
  if (!model || !list) return;
  // The old rows go first, or each event would add the applications again below them.
  list->Remove();
  FriendPanel::AddRows(*list, FriendApplyCell::kPrefabPath, model->applyIds, model->IndexRoles(), "FriendApplyPanel");
  list->Init();
}

}  // namespace Veyrun
