/*
 * Acts on the sender of one chat message. Create stores the sender's message and a world position,
 * Start wires the six buttons and places the body, and BtnClick picks the action by comparing the
 * tapped object with the bound ones. The helpers behind the buttons read chatVo without testing
 * it, so BtnClick and PingBiOK return early when it is null. Blocking takes two steps, a question
 * and then PingBiOK, which chooses between a server request and the local black list.
 */
#include "ui/main/chat/ChatSubListPanel.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "models/role/RoleVo.h"
#include "models/social/ChatModel.h"
#include "models/social/ChatVo.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatPanel.h"
#include "ui/main/chat/PersonalInfoPanel.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {
namespace {

constexpr const char* kOtherServer = "该玩家不与你同服。";
// Private chat and mute say it without the full stop.
constexpr const char* kOtherServerShort = "该玩家不与你同服";

void Tip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

// serverId 0 stands for the player's own server. With any other value BtnClick answers with a tip,
// except for the block button.
bool OtherServer(const ChatVo& vo) { return vo.serverId != 0; }

// Without an entry object the packet is dropped and logged, and the caller is not told.
void Send(BasePacket& packet) {
  if (GameMain* main = GameMain::instance.Get())
    main->Send(packet);
  else
    Engine::Debug::LogError("ChatSubListPanel: no entry object to send with; nothing is sent");
}

}  // namespace

// Either condition is enough, and a model that is not there counts as not fulfilling its own. A
// game master with gm 1 passes whatever title is in use.
bool ChatSubListPanel::CanJingYan() {
  VEYRUN_HOTFIX(&ChatSubListPanel::CanJingYan);
  const ChengHaoModel* titles = ModelOf(&ModelSet::chengHaoModel);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return (titles && titles->nowUseId == kJingYanTitle) || (role && role->gm > 0);
}

// Before the start this only stores the values, and Start does the placing. Once ifSart is set,
// the body is moved here, since Start will not run again for it.
void ChatSubListPanel::Create(std::shared_ptr<ChatVo> vo, Engine::Vector3 worldPosition) {
  VEYRUN_HOTFIX(&ChatSubListPanel::Create, this, vo, worldPosition);
  chatVo = std::move(vo);
  pos = worldPosition;
  // Normally before the start; a later call still moves the body.
  if (ifSart) PlaceGroup();
}

// The click handler holds a tracked reference instead of a bare pointer, so a tap delivered after
// the menu is gone does nothing.
void ChatSubListPanel::Start() {
  VEYRUN_HOTFIX(&ChatSubListPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<ChatSubListPanel> self(this);
  for (Engine::GameObject* button :
       {btnPingBi.Get(), btnChaKan.Get(), btnAdd.Get(), btnChat.Get(), btnJingYan.Get(), btnJieJin.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (ChatSubListPanel* menu = self.Get()) menu->BtnClick(clicked);
    });
  // Presentation only: the server checks the right on every mute request.
  const bool privileged = CanJingYan();
  ShowObject(btnJingYan, privileged);
  ShowObject(btnJieJin, privileged);
  PlaceGroup();
}

// Only the body moves to the message. The full-size background is a sibling in the layout and
// stays put, so that it still catches taps beside the menu.
void ChatSubListPanel::PlaceGroup() {
  VEYRUN_HOTFIX(&ChatSubListPanel::PlaceGroup, this);
  if (Engine::GameObject* body = group.Get()) body->transform()->SetPosition(pos);
}

void ChatSubListPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ChatSubListPanel::BtnClick, this, btn);
  // The null test matters for the comparisons below: a null btn would equal the first button
  // reference that is unbound.
  if (!btn || !chatVo) return;
  const bool other = OtherServer(*chatVo);
  // No server test here, because blocking works for both kinds of sender. PingBiOK makes the
  // distinction after the player has agreed.
  if (btn == btnPingBi.Get()) {
    ConfirmRequest request;
    // The role name is written by a player, so its markup is escaped before it joins the question.
    request.desc = "是否将" + UITool::EscapeMarkup(chatVo->roleName) + "加入屏蔽名单？";
    request.OK = CallBackFunctionWithObject::Make(this, &ChatSubListPanel::PingBiOK);
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  } else if (btn == btnChaKan.Get()) {
    if (other)
      Tip(kOtherServer);
    else
      OpenCard();
  } else if (btn == btnAdd.Get()) {
    const FriendModel* friends = ModelOf(&ModelSet::friendModel);
    // The order decides which tip is seen: another server first, then a full friend list, then an
    // existing friend. Without a friend model the last test is skipped and the request goes out.
    if (other) {
      Tip(kOtherServer);
    } else if (FriendPanel::FriendsFull()) {
      Tip(FriendPanel::kFullTip);
    } else if (friends &&
               std::find(friends->friends.begin(), friends->friends.end(), chatVo->roleId) != friends->friends.end()) {
      Tip("对方已经是你的好友。");
    } else {
      SendFriend(FriendPacket::ADD_FRIEND);
      ClosePanel(this);
    }
  } else if (btn == btnChat.Get()) {
    if (other) {
      Tip(kOtherServerShort);
    } else {
      // The event goes out before the menu closes, while chatVo is certain to be there for the
      // payload.
      EventCenter::instance().CallEvent(GameEventTypeDefine::FRIEND_CHAT,
                                        ChatPanel::FriendChatPayload(ChatDefine::PRIVATE, chatVo->roleName));
      ClosePanel(this);
    }
  } else if (btn == btnJingYan.Get()) {
    if (other)
      Tip(kOtherServerShort);
    else
      SendJingYan(1, "禁言");
  } else if (btn == btnJieJin.Get()) {
    if (other)
      Tip(kOtherServer);
    else
      SendJingYan(2, "解禁");
  }
}

void ChatSubListPanel::PingBiOK(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatSubListPanel::PingBiOK, this, obj);
  if (!chatVo) return;
  Tip("添加成功。");
  if (!OtherServer(*chatVo)) {
    SendFriend(FriendPacket::ADD_BLACK);
    ClosePanel(this);
    return;
  }
  // The server cannot block across servers: the block is this device's, and the menu stays.
  ChatModel* chat = ModelOf(&ModelSet::chatModel);
  if (!chat) return;
  // An entry is the server number, "#" and the role name: a sender "Ann" of server 3 becomes
  // "3#Ann". The number keeps players of the same name on different servers apart.
  chat->blackList.push_back(std::to_string(chatVo->serverId) + "#" + chatVo->roleName);
  SaveBlackList();
}

// Rewrites the stored text from the whole list each time. The entries "3#Ann" and "5#Bob" are
// stored as "3#Ann|5#Bob|", and an empty list stores an empty text.
void ChatSubListPanel::SaveBlackList() {
  VEYRUN_HOTFIX(&ChatSubListPanel::SaveBlackList, this);
  const ChatModel* chat = ModelOf(&ModelSet::chatModel);
  if (!chat) return;
  std::string text;
  for (const std::string& entry : chat->blackList) {
    // A "|" inside would split the entry when it is read back.
    if (entry.find('|') != std::string::npos) {
      Engine::Debug::LogWarning("ChatSubListPanel: black list entry with \"|\" is kept for this login, not stored");
      continue;
    }
    text += entry + "|";
  }
  localStorage::setItem(ChatComponent::BlackListKey(), text);
}

// Loading the card is asynchronous, so the callback carries its own copy of the name and does not
// reach into the menu for it. The menu stays open until the callback runs and is then closed,
// whether or not the card opened.
void ChatSubListPanel::OpenCard() {
  VEYRUN_HOTFIX(&ChatSubListPanel::OpenCard, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("ChatSubListPanel: no panel manager; the card is not opened");
    return;
  }
  Engine::Ref<ChatSubListPanel> self(this);
  ui->CreateAsync(
      PANEL_ID::PersonalInfoPanel,
      [self, name = chatVo->roleName](Engine::GameObject* go) {
        PersonalInfoPanel* card = go ? go->GetComponent<PersonalInfoPanel>() : nullptr;
        if (card)
          card->Create(name);
        else
          Engine::Debug::LogError("ChatSubListPanel: the player card did not open; nothing is asked");
        if (ChatSubListPanel* menu = self.Get()) ClosePanel(menu);
      },
      false, kCardLayer);
}

// Needs a chatVo. The sender is named by role id here, while the card and the private chat go by
// role name.
void ChatSubListPanel::SendFriend(int32_t operate) {
  VEYRUN_HOTFIX(&ChatSubListPanel::SendFriend, this, operate);
  FriendPanel::SendFriend(operate, chatVo->roleId);
}

// operate is 1 to mute and 2 to unmute, and done is the matching end of the tip: 1 with "禁言" for
// "Ann" shows "已将Ann禁言". The tip follows the sending and does not wait for an answer.
void ChatSubListPanel::SendJingYan(int32_t operate, const char* done) {
  VEYRUN_HOTFIX(&ChatSubListPanel::SendJingYan, this, operate, done);
  JingYanPacket packet;
  packet.roleId = chatVo->roleId;
  packet.operate = operate;
  Send(packet);
  // Copied before ClosePanel, so that the tip below does not depend on the menu still holding its
  // message.
  const std::string name = chatVo->roleName;
  ClosePanel(this);
  Tip("已将" + UITool::EscapeMarkup(name) + done);
}

Prefab::Node ChatSubListPanel::Describe() {
  VEYRUN_HOTFIX(&ChatSubListPanel::Describe);
  using namespace Prefab;
  using P = ChatSubListPanel;
  // The name serves both as node name and as sprite name in the chat atlas, so renaming a button
  // also changes the picture it asks for. The rows below are 60 apart and 56 high, which leaves a
  // gap of 4.
  auto button = [](const char* name, float y, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name)
                         .At(0, y)
                         .Add(Sprite(ChatBar::kAtlas, name).Size(180, 56))
                         .Add(BoxCollider({180, 56, 0}))
                         .Add(Button())
                         .Bind(field));
  };
  return Node("ChatSubListPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChatSubListPanel";
        panel.intPanelId = PANEL_ID::ChatSubListPanel;
      }))
      .Children({
          // A tap beside the menu closes it.
          Node("bg").Add(Widget().Size(2000, 2000)).Add(BoxCollider({2000, 2000, 0})).Bind(&BasePanel::btnCloseBgs),
          Node("group")
              .Add(Sprite(ChatBar::kAtlas, "menuBg").Size(200, 370).Pivot(Ui::Pivot::TopLeft))
              .Bind(&P::group)
              .Children({
                  button("btnPingBi", -35, &P::btnPingBi),
                  button("btnChaKan", -95, &P::btnChaKan),
                  button("btnAdd", -155, &P::btnAdd),
                  button("btnChat", -215, &P::btnChat),
                  button("btnJingYan", -275, &P::btnJingYan),
                  button("btnJieJin", -335, &P::btnJieJin),
              }),
      });
}

}  // namespace Veyrun
