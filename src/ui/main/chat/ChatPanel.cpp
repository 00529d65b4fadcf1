/*
 * Builds the chat window's node tree and keeps its tabs, its list of private partners and the
 * switch for the small chat strips in step. A tab choice runs OnChannelChoose, which settles
 * channel and partner and sends them out as FRIEND_CHAT; the window listens to that event too, and
 * OnFriendChat writes the pair into the class-wide selection and sets the tab. The strip switch is
 * kept in the player prefs under a per-account key. BtnClick stores it and then raises
 * UpdateChatSimpleComponent, on which OnShowSimpleChat reads it back and swaps the two buttons.
 */
#include "ui/main/chat/ChatPanel.h"

#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "models/ModelSet.h"
#include "models/social/ChatModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/chat/ChatChannelBar.h"
#include "ui/main/chat/ChatComponent.h"

namespace Veyrun {
namespace {

// The window's subscriptions: added when it is created, removed with it.
using Subscription = EventSubscription<ChatPanel>;
// OnDestroy removes the listeners by this table, while Awake adds the same two pairs one by one,
// so a new event has to go into both places.
constexpr Subscription kSubscriptions[] = {
    {GameEventTypeDefine::FRIEND_CHAT, &ChatPanel::OnFriendChat},
    {GameEventTypeDefine::UpdateChatSimpleComponent, &ChatPanel::OnShowSimpleChat},
};


}  // namespace

Prefab::Node ChatPanel::Describe() {
  VEYRUN_HOTFIX(&ChatPanel::Describe);
  using namespace Prefab;
  using P = ChatPanel;
  // The template decides which channels have a tab and in which order; the code only needs a
  // tab's index to be its channel.
  auto tab = [](const char* name, int32_t index, float x, const char* text) {
    return SelectTabNode(name, index, x, ChatPanel::kAtlas, text);
  };
  auto button = [](const char* name, float x, float y, const char* text) {
    return std::move(Node(name).At(x, y).Add(Sprite(kAtlas, name).Size(140, 56)).Add(Button()).Children({
        Node("Label").Add(Label(text).Size(120, 40)),
    }));
  };
  // The BindAt paths reach nodes that other descriptions build, so they must follow the node
  // names: "groupScrollView/privateScrollView" is the child below plus the name handed to
  // ChatChannelBar::List.
  return Node("ChatPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChatPanel";
        panel.intPanelId = PANEL_ID::ChatPanel;
      }))
      .BindAt("ChatComponent", &P::chatComponent)
      .BindAt("groupScrollView/privateScrollView", &P::privateScrollView)
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").At(0, 0).Add(Sprite(kAtlas, "bg").Size(700, 1200)),
          Node("channelSelectGroup")
              .At(-200, 560)
              .Add(Script<SelectGroup>(), &P::channelSelectGroup)
              .Children({
                  tab("tabWorld", ChatDefine::WORLD, 0, "综合"),
                  tab("tabTeam", ChatDefine::GROUP_CHANEL, 160, "队伍"),
                  tab("tabPrivate", ChatDefine::PRIVATE, 320, "私聊")
                      .Children({
                          Node("privateTip").At(65, 25).Add(Sprite("", "TY_hongdian").Size(30, 30)).Bind(&P::privateTip),
                      }),
              }),
          // The recent partners, shown with the private tab (the window opens on another).
          Node("groupScrollView")
              .At(-250, 0)
              .Bind(&P::groupScrollView)
              .Inactive()
              .Children({
                  Node("bg").Add(Sprite(kAtlas, "listBg").Size(180, 1000)),
                  ChatChannelBar::List("privateScrollView", 180, 1000),
              }),
          button("btnHideSimpleChat", 250, 560, "隐藏聊天").Bind(&P::btnHideSimpleChat),
          button("btnShowSimpleChat", 250, 560, "显示聊天").Bind(&P::btnShowSimpleChat),
          ChatComponent::Describe().At(90, -20),
      });
}

void ChatPanel::Awake() {
  VEYRUN_HOTFIX(&ChatPanel::Awake, this);
  BasePanel::Awake();
  EventCenter::instance().AddListener(GameEventTypeDefine::FRIEND_CHAT,
                                      CallBackFunctionWithObject::Make(this, &ChatPanel::OnFriendChat));
  listening_ = true;
  // The class-wide choice follows the tab the window opens on: a partner or channel left over
  // from the last opening would keep the private marker silent and a partner row selected.
  nowSelectChannel = ChatDefine::WORLD;
  nowSelectRole.clear();
  ShowObject(privateTip, false);
  if (ChatModel* chat = ModelOf(&ModelSet::chatModel)) chat->InitPrivateRoleList();
  // The callbacks hold this reference instead of a bare pointer and test it on each call, so one
  // that fires after the window is gone does nothing.
  Engine::Ref<ChatPanel> self(this);
  if (SelectGroup* tabs = channelSelectGroup.Get()) {
    // Set before callBack is assigned, so choosing the opening tab here cannot reach
    // OnChannelChoose and sends no FRIEND_CHAT.
    tabs->SetIndex(ChatDefine::WORLD);
    tabs->callBack = [self](int32_t index) {
      if (ChatPanel* panel = self.Get()) panel->OnChannelChoose(index);
    };
  }
  if (ChatComponent* view = chatComponent.Get())
    view->onPrivateTip = [self] {
      if (ChatPanel* panel = self.Get()) panel->OnPrivateTip();
    };
  auto onClick = [self](Engine::GameObject* clicked) {
    if (ChatPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnHideSimpleChat.Get(), onClick);
  BindClick(btnShowSimpleChat.Get(), onClick);
  EventCenter::instance().AddListener(GameEventTypeDefine::UpdateChatSimpleComponent,
                                      CallBackFunctionWithObject::Make(this, &ChatPanel::OnShowSimpleChat));
  // Both buttons sit on the same spot (250, 560), so one of them has to be hidden from the start.
  OnShowSimpleChat({});
}

void ChatPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChatPanel::OnDestroy, this);
  // Runs ahead of the early return, so the base class is torn down even when no listener was
  // added.
  BasePanel::OnDestroy();
  if (!listening_) return;
  listening_ = false;
  SubscribeAll(this, kSubscriptions, false);
}

// The private tab falls to the first partner in the model's list; with no model or an empty list
// the partner stays empty. Any other tab hides the list and clears the partner, so a private name
// never goes out with a public channel.
void ChatPanel::OnChannelChoose(int32_t index) {
  VEYRUN_HOTFIX(&ChatPanel::OnChannelChoose, this, index);
  nowSelectChannel = index;
  std::string partner;
  if (index == ChatDefine::PRIVATE) {
    ChatModel* chat = ModelOf(&ModelSet::chatModel);
    const std::vector<std::string> none;
    const std::vector<std::string>& partners = chat ? chat->privateRoleList : none;
    if (!partners.empty()) partner = partners.front();
    nowSelectRole = partner;
    ShowObject(groupScrollView, true);
    if (EndlessScrollView* list = privateScrollView.Get()) {
      // Read before Remove empties the list and put back after the refill, so choosing the tab
      // again keeps the scroll position.
      const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2();
      list->Remove();
      for (const std::string& name : partners)
        list->AddChild(ChatChannelBar::kPrefabPath, FriendChatPayload(ChatDefine::PRIVATE, name));
      list->MoveToOffset(offset);
    }
    ShowObject(privateTip, false);
  } else {
    ShowObject(groupScrollView, false);
    nowSelectRole.clear();
  }
  // Outside the private tab the name is empty; ReadFriendChat accepts that, so the payload is
  // still valid.
  EventCenter::instance().CallEvent(GameEventTypeDefine::FRIEND_CHAT, FriendChatPayload(index, partner));
}

void ChatPanel::OnFriendChat(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatPanel::OnFriendChat, this, obj);
  int32_t channel = 0;
  std::string name;
  if (!ReadFriendChat(obj, channel, name)) {
    Engine::Debug::LogError("ChatPanel: FRIEND_CHAT without a [channel, role name] payload; ignored");
    return;
  }
  // Both class-wide values are in place before the tab group is touched, so code run from SetIndex
  // already sees the new pair.
  nowSelectChannel = channel;
  nowSelectRole = name;
  if (SelectGroup* tabs = channelSelectGroup.Get()) tabs->SetIndex(channel);
}

// The marker stays off while the private tab is chosen, and OnChannelChoose clears it when the
// player goes there.
void ChatPanel::OnPrivateTip() {
  VEYRUN_HOTFIX(&ChatPanel::OnPrivateTip, this);
  if (nowSelectChannel != ChatDefine::PRIVATE) ShowObject(privateTip, true);
}

void ChatPanel::OnShowSimpleChat(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatPanel::OnShowSimpleChat, this, obj);
  const bool shown = SimpleChatShown();
  ShowObject(btnHideSimpleChat, shown);
  ShowObject(btnShowSimpleChat, !shown);
}

void ChatPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ChatPanel::BtnClick, this, btn);
  if (!btn) return;
  // Hiding asks first and changes nothing until OK; showing takes effect at once.
  if (btn == btnHideSimpleChat.Get()) {
    ConfirmRequest request;
    request.desc = kHideQuestion;
    request.OK = CallBackFunctionWithObject::Named(this, "ChatPanel.HideSimpleChat", [](const Payload&) {
      // Stored before the event goes out, because OnShowSimpleChat ignores the payload and rereads
      // the flag.
      SetSimpleChatShown(false);
      EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateChatSimpleComponent, {});
    });
    request.Cancel = CallBackFunctionWithObject::Named(this, "ChatPanel.KeepSimpleChat", [](const Payload&) {});
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  } else if (btn == btnShowSimpleChat.Get()) {
    UIManagerSeam::Get().CreateTipsPanel(kShownTip);
    SetSimpleChatShown(true);
    EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateChatSimpleComponent, {});
  }
}

std::string ChatPanel::SimpleChatKey() {
  VEYRUN_HOTFIX(&ChatPanel::SimpleChatKey);
  // Login "amy" on server 7 gives "amy_7_ShowSimpleChat", so two accounts on one device keep
  // separate choices.
  return GameMain::AccountServerKey() + kSimpleChatSuffix;
}

bool ChatPanel::SimpleChatShown() {
  VEYRUN_HOTFIX(&ChatPanel::SimpleChatShown);
  return Store::PlayerPrefs::GetInt(SimpleChatKey(), 1) == 1;
}

void ChatPanel::SetSimpleChatShown(bool shown) {
  VEYRUN_HOTFIX(&ChatPanel::SetSimpleChatShown, shown);
  Store::PlayerPrefs::SetInt(SimpleChatKey(), shown ? 1 : 0);
  Store::PlayerPrefs::Save();
}

Payload ChatPanel::FriendChatPayload(int32_t channel, const std::string& roleName) {
  VEYRUN_HOTFIX(&ChatPanel::FriendChatPayload, channel, roleName);
  return Payload::Of(std::vector<Payload>{Payload(channel), Payload(roleName)});
}

bool ChatPanel::ReadFriendChat(const Payload& obj, int32_t& channel, std::string& roleName) {
  VEYRUN_HOTFIX(&ChatPanel::ReadFriendChat, obj, channel, roleName);
  const auto* list = obj.As<std::vector<Payload>>();
  // The size is tested before the entries are indexed, and their types before they are read below.
  if (!list || list->size() != 2 || !(*list)[0].IsInt() || !(*list)[1].IsString()) return false;
  const int64_t value = (*list)[0].AsInt();
  // The boxed integer is read as 64 bits, so 2147483648, one past INT32_MAX, is refused here
  // instead of being narrowed to a different channel by the cast.
  if (value < INT32_MIN || value > INT32_MAX) return false;
  channel = static_cast<int32_t>(value);
  roleName = (*list)[1].AsString();
  return true;
}

}  // namespace Veyrun
