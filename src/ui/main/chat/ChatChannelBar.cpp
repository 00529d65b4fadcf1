/*
 * Draws one row for a channel or a private partner and reports taps on it. Row data enters through
 * Create, which fills the channel and name and hands over to Show for the texts and the marker.
 * The selected look comes from ChatPanel's current channel and role, not from the row, so the rows
 * listen for PrivateChatChannelChange and compare themselves anew. A tap changes nothing in the
 * row directly; it sends events and the look follows from them.
 */
#include "ui/main/chat/ChatChannelBar.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "models/ModelSet.h"
#include "models/bosses/ZuDuiModel.h"
#include "models/social/ChatModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun {
namespace {

// Start and OnDestroy both build their listener here, so the one removed names the same row and
// method as the one added.
CallBackFunctionWithObject ChangeListener(ChatChannelBar* row) {
  return CallBackFunctionWithObject::Make(row, &ChatChannelBar::PrivateChatChannelChange);
}

// Whether the newest message of the private channel came from `name`.
bool SentNewest(const std::string& name) {
  // A missing model or channel, an empty list and a null last entry count as no. With messages
  // from A, then B, the answer is yes for B and no for A.
  const ChatModel* chat = ModelOf(&ModelSet::chatModel);
  const ChatChannelVo* channel = chat ? chat->GetChannel(ChatDefine::PRIVATE) : nullptr;
  return channel && !channel->list.empty() && channel->list.back() && channel->list.back()->roleName == name;
}

}  // namespace

Prefab::Node ChatChannelBar::Describe() {
  VEYRUN_HOTFIX(&ChatChannelBar::Describe);
  using namespace Prefab;
  using R = ChatChannelBar;
  return Node("ChatChannelBar")
      .Add(Widget().Size(170, 70), &EndlessScrollBar::widget)
      .Add(Script<R>())
      .Add(BoxCollider({170, 70, 0}))
      .Children({
          Node("objSelect").Add(Sprite(ChatPanel::kAtlas, "bar_s").Size(170, 70)).Bind(&R::objSelect).Children({
              Node("txtName1").Add(Label().Size(150, 40), &R::txtName1),
          }),
          Node("objUnSelect").Add(Sprite(ChatPanel::kAtlas, "bar_ns").Size(170, 70)).Bind(&R::objUnSelect).Children({
              Node("txtName2").Add(Label().Size(150, 40), &R::txtName2),
          }),
          Node("objTip").At(75, 25).Add(Sprite("", "TY_hongdian").Size(24, 24)).Bind(&R::objTip).Inactive(),
      });
}

Prefab::Node ChatChannelBar::List(const std::string& name, int width, int height) {
  VEYRUN_HOTFIX(&ChatChannelBar::List, name, width, height);
  return EndlessListNode(name, width, height);
}

void ChatChannelBar::Start() {
  VEYRUN_HOTFIX(&ChatChannelBar::Start, this);
  EndlessScrollBar::Start();
  EventCenter::instance().AddListener(GameEventTypeDefine::PrivateChatChannelChange, ChangeListener(this));
  listening_ = true;
}

void ChatChannelBar::OnDestroy() {
  VEYRUN_HOTFIX(&ChatChannelBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
  // A row destroyed before its Start ran has registered nothing, so there is nothing to remove.
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PrivateChatChannelChange, ChangeListener(this));
}

void ChatChannelBar::Create(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatChannelBar::Create, this, obj);
  EndlessScrollBar::Create(obj);
  // The pair is read into locals first, so data that fails to parse cannot leave a new channel
  // beside an old name.
  int32_t channel = 0;
  std::string name;
  if (!ChatPanel::ReadFriendChat(obj, channel, name)) {
    Engine::Debug::LogError("ChatChannelBar: row data that is no [channel, role name] pair; the row keeps what it holds");
    return;
  }
  chatType = channel;
  roleName = std::move(name);
  Show();
}

void ChatChannelBar::Show() {
  VEYRUN_HOTFIX(&ChatChannelBar::Show, this);
  std::string text = ChatDefine::GetChatChannelName(chatType);
  bool tip = false;
  if (chatType == ChatDefine::GROUP_CHANEL) {
    const ZuDuiModel* team = ModelOf(&ModelSet::zuDuiModel);
    // Team names are player-written: shown as typed, never as markup.
    text = team && team->junTuanInfoVo ? UITool::EscapeMarkup(team->junTuanInfoVo->name) : std::string();
  } else if (chatType == ChatDefine::PRIVATE && !roleName.empty()) {
    text = UITool::EscapeMarkup(roleName);
    tip = SentNewest(roleName);
  }
  // Both labels get the text, so a later change of selection needs to toggle just the two look
  // objects.
  for (const auto* label : {&txtName1, &txtName2})
    if (Ui::Label* l = label->Get()) l->text = text;
  // Every look is filled here: a recycled row may have shown another partner.
  ShowObject(objTip, tip);
  // Called directly because a row filled now would otherwise wait for the next event to get its
  // look; the handler does not read its payload.
  PrivateChatChannelChange({});
}

void ChatChannelBar::PrivateChatChannelChange(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatChannelBar::PrivateChatChannelChange, this, obj);
  const bool selected = ChatPanel::nowSelectChannel == ChatDefine::PRIVATE && ChatPanel::nowSelectRole == roleName;
  ShowObject(objSelect, selected);
  ShowObject(objUnSelect, !selected);
}

void ChatChannelBar::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&ChatChannelBar::BtnClick, this, goObj);
  EndlessScrollBar::BtnClick(goObj);
  // The choice goes out before the request to redraw. The rows read ChatPanel's selection at the
  // moment they are asked, so in the opposite order they could still compare against the previous
  // partner.
  EventCenter::instance().CallEvent(GameEventTypeDefine::FRIEND_CHAT, ChatPanel::FriendChatPayload(chatType, roleName));
  EventCenter::instance().CallEvent(GameEventTypeDefine::PrivateChatChannelChange);
}

}  // namespace Veyrun
