/*
 * Builds the template of a friend's row and acts on its taps. Start binds the four buttons to
 * BtnClick, and Show repaints the row from friendVo. BtnClick then opens the chat or the card,
 * asks before a deletion, or raises the duel event that the list page turns into a request. Taps
 * it has no use for go on to the base row.
 */
#include "ui/main/friends/FriendListCell.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/social/FriendVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatPanel.h"
#include "ui/main/chat/PersonalInfoPanel.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {
namespace {

constexpr Engine::Color kOnline{1, 1, 1, 1};
constexpr Engine::Color kOffline{0, 0, 0, 1};

// Without a model the task counts as unfinished, so the duel stays locked.
bool QieCuoOpen() {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  return model && std::ranges::find(model->finishedTaskIds, FriendListCell::kQieCuoTask) != model->finishedTaskIds.end();
}

// A button of the row: a sprite with its collider and a caption.
Prefab::Node RowButton(const char* name, float x, const char* caption) {
  using namespace Prefab;
  // The node's name is also the sprite's name in the shared atlas, so renaming a button changes
  // its picture.
  return std::move(Node(name).At(x, 0).Add(Sprite(BaseFriendBar::kAtlas, name).Size(80, 50)).Add(Button()).Children({
      Node("Label").Add(Label(caption).Size(70, 36)),
  }));
}

}  // namespace

Prefab::Node FriendListCell::Describe() {
  VEYRUN_HOTFIX(&FriendListCell::Describe);
  using namespace Prefab;
  using R = FriendListCell;
  std::vector<Node> children = Face();
  // Bound as a sprite, not as an object like the other three, because Show tints it; Start and
  // BtnClick therefore reach its object through gameObject().
  children.push_back(std::move(Node("btnChat")
                                   .At(60, -20)
                                   .Add(Sprite(kAtlas, "btnChat").Size(50, 50), &R::btnChat)
                                   .Add(BoxCollider({50, 50, 0}))));
  children.push_back(RowButton("btnChaKan", 130, "查看").Bind(&R::btnChaKan));
  children.push_back(RowButton("btnBattle", 210, "切磋").Bind(&R::btnBattle));
  children.push_back(RowButton("btnDelete", 290, "删除").Bind(&R::btnDelete));
  return Node("FriendListBar")
      .Add(Widget().Size(640, 110), &EndlessScrollBar::widget)
      .Add(Script<R>())
      .Add(BoxCollider({640, 110, 0}))
      .Children(std::move(children));
}

void FriendListCell::Start() {
  VEYRUN_HOTFIX(&FriendListCell::Start, this);
  BaseFriendBar::Start();
  Engine::Ref<FriendListCell> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (FriendListCell* row = self.Get()) row->BtnClick(clicked);
  };
  BindClick(btnChat ? btnChat->gameObject() : nullptr, onClick);
  for (auto* button : {&btnDelete, &btnBattle, &btnChaKan}) BindClick(button->Get(), onClick);
}

void FriendListCell::Show(const Payload& data) {
  VEYRUN_HOTFIX(&FriendListCell::Show, this, data);
  ShowFace();
  // A row without a friend is tinted as offline.
  if (Ui::Sprite* chat = btnChat.Get()) chat->color = friendVo && friendVo->online ? kOnline : kOffline;
}

void FriendListCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&FriendListCell::BtnClick, this, clicked);
  if (!clicked) return;
  const bool chat = btnChat && clicked == btnChat->gameObject();
  // The buttons act only when the row has a friend: with friendVo null even a tap on btnDelete
  // goes to the base row.
  if (!friendVo || !(chat || clicked == btnDelete.Get() || clicked == btnBattle.Get() || clicked == btnChaKan.Get())) {
    BaseFriendBar::BtnClick(clicked);
    return;
  }
  // Copied because the callbacks below run later, when the row may be gone or show someone else.
  // Chat and card go by name, deletion and duel by role id.
  const std::string name = friendVo->name;
  const std::string roleId = friendVo->roleId;
  if (chat) {
    if (!friendVo->online) {
      UIManagerSeam::Get().CreateTipsPanel(kOfflineTip);
      return;
    }
    // The window arrives through a callback and may be null or lack a ChatPanel; then no chat
    // starts.
    UIManagerSeam::Get().CreateAsync(PANEL_ID::ChatPanel, [name](Engine::GameObject* opened) {
      ChatPanel* window = opened ? opened->GetComponent<ChatPanel>() : nullptr;
      if (!window) return;
      const Payload partner = ChatPanel::FriendChatPayload(ChatDefine::PRIVATE, name);
      window->OnFriendChat(partner);
      if (ChatComponent* view = window->chatComponent.Get()) view->FriendChat(partner);
    });
  } else if (clicked == btnDelete.Get()) {
    ConfirmRequest request;
    request.desc = kDeleteQuestion;
    // The delete packet leaves only from OK; Cancel does nothing.
    request.OK = CallBackFunctionWithObject::Named(this, "FriendListCell.DeleteFriend", [roleId](const Payload&) {
      FriendPanel::SendFriend(FriendPacket::DELETE_FRIEND, roleId);
    });
    request.Cancel = CallBackFunctionWithObject::Named(this, "FriendListCell.KeepFriend", [](const Payload&) {});
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  } else if (clicked == btnBattle.Get()) {
    // The role id travels as a string because StartQieCuo turns away any other payload.
    if (QieCuoOpen())
      EventCenter::instance().CallEvent(GameEventTypeDefine::FRIEND_QieCuo, Payload(roleId));
    else
      UIManagerSeam::Get().CreateTipsPanel(QieCuoLockedTip());
  } else {
    UIManagerSeam::Get().CreateAsync(PANEL_ID::PersonalInfoPanel, [name](Engine::GameObject* opened) {
      if (PersonalInfoPanel* card = opened ? opened->GetComponent<PersonalInfoPanel>() : nullptr) card->Create(name);
    });
  }
}

std::string FriendListCell::QieCuoLockedTip() {
  VEYRUN_HOTFIX(&FriendListCell::QieCuoLockedTip);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskVo* task =
      tables && tables->staticTanSuoTaskPool ? tables->staticTanSuoTaskPool->GetStaticDataVo(kQieCuoTask) : nullptr;
  std::string line;
  if (task && !task->desc.empty()) {
    line = task->desc.front();
    static constexpr std::string_view kStop = "。";
    // Each pass removes one whole "。", counted in bytes, until none is left. "通关第一章。" becomes
    // "通关第一章", and the tip reads "完成任务：通关第一章后开启好友切磋。".
    for (size_t at; (at = line.find(kStop)) != std::string::npos;) line.erase(at, kStop.size());
  } else {
    // The tip is still built, with nothing between its two halves.
    Engine::Debug::LogError("FriendListCell: exploration task " + std::to_string(kQieCuoTask) +
                            " has no description; the duel tip names none");
  }
  return "完成任务：" + line + "后开启好友切磋。";
}

}  // namespace Veyrun
