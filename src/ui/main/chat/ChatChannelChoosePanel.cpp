/*
 * Fills a sliding list with the channels and private partners the player can switch to. Create
 * records the channel being shown, starts the slide in and rebuilds the list through ShowView,
 * which turns the pairs from Rows into ChatChannelBar rows. The ChatChannelClose event leads to
 * Hide, which slides the list back out. The choice itself is made by the rows, whose taps send
 * their own events.
 */
#include "ui/main/chat/ChatChannelChoosePanel.h"

#include <algorithm>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ZuDuiModel.h"
#include "models/social/ChatModel.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/chat/ChatChannelBar.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun {
namespace {

// BasePanel::Hide is visible here too, so the cast picks the overload that takes a payload.
constexpr auto kHide = static_cast<void (ChatChannelChoosePanel::*)(const Payload&)>(&ChatChannelChoosePanel::Hide);

CallBackFunctionWithObject CloseListener(ChatChannelChoosePanel* panel) {
  return CallBackFunctionWithObject::Make(panel, kHide);
}

// An id of -1 counts as no team, as does a missing model or team record.
bool InTeam() {
  const ZuDuiModel* team = ModelOf(&ModelSet::zuDuiModel);
  return team && team->junTuanInfoVo && team->junTuanInfoVo->id != -1;
}

}  // namespace

Prefab::Node ChatChannelChoosePanel::Describe() {
  VEYRUN_HOTFIX(&ChatChannelChoosePanel::Describe);
  using namespace Prefab;
  using P = ChatChannelChoosePanel;
  return Node("ChatChannelChoosePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChatChannelChoosePanel";
        panel.intPanelId = PANEL_ID::ChatChannelChoosePanel;
      }))
      .BindAt("slide/scroller", &P::scroller)
      .Children({
          Node("slide")
              .Add(TweenPosition({-200, 0, 0}, {0, 0, 0}).Duration(0.2f).Paused(), &P::tw)
              .Children({
                  Node("bg").Add(Sprite(ChatPanel::kAtlas, "listBg").Size(180, 600)),
                  ChatChannelBar::List("scroller", 180, 600),
              }),
      });
}

void ChatChannelChoosePanel::Start() {
  VEYRUN_HOTFIX(&ChatChannelChoosePanel::Start, this);
  BasePanel::Start();
  EventCenter::instance().AddListener(GameEventTypeDefine::ChatChannelClose, CloseListener(this));
  listening_ = true;
  // Puts the slide at its start position, 200 units to the left, so that the first PlayForward has
  // a way to go.
  if (Ui::TweenPosition* slide = tw.Get()) slide->ResetToBeginning();
}

void ChatChannelChoosePanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChatChannelChoosePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChatChannelClose, CloseListener(this));
}

void ChatChannelChoosePanel::Create(int32_t state) {
  VEYRUN_HOTFIX(&ChatChannelChoosePanel::Create, this, state);
  open = true;
  if (Ui::TweenPosition* slide = tw.Get()) slide->PlayForward();
  // Has to be set before ShowView, which passes it to Rows.
  nowState = state;
  ShowView({});
}

std::vector<std::pair<int32_t, std::string>> ChatChannelChoosePanel::Rows(int32_t state) {
  VEYRUN_HOTFIX(&ChatChannelChoosePanel::Rows, state);
  std::vector<std::pair<int32_t, std::string>> rows;
  const ChatModel* chat = ModelOf(&ModelSet::chatModel);
  if (!chat) return rows;
  if (state == ChatDefine::PRIVATE) {
    const std::string ownName = DataPool::instance ? DataPool::instance->roleName : std::string();
    std::vector<std::string> seen;
    if (const ChatChannelVo* channel = chat->GetChannel(ChatDefine::PRIVATE))
      for (const auto& message : channel->list) {
        // Partners are listed once, in the order of their first message, and the player's own
        // lines are passed over: senders A, own, B, A give the rows A and B.
        if (!message || message->roleName == ownName) continue;
        if (std::find(seen.begin(), seen.end(), message->roleName) != seen.end()) continue;
        seen.push_back(message->roleName);
        rows.emplace_back(ChatDefine::PRIVATE, message->roleName);
      }
  }
  const bool inTeam = InTeam();
  for (const auto& channel : chat->channels) {
    // The shown channel gets no plain row. While the private one is shown its partners stand above
    // instead; from another channel it appears as a plain row if enabled.
    if (!channel || channel->channelType == state || !channel->enable) continue;
    // Outside a team the group channel is left out even when it is enabled.
    if (channel->channelType == ChatDefine::GROUP_CHANEL && !inTeam) continue;
    rows.emplace_back(channel->channelType, std::string());
  }
  return rows;
}

void ChatChannelChoosePanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatChannelChoosePanel::ShowView, this, obj);
  EndlessScrollView* list = scroller.Get();
  if (!list) return;
  // The list is emptied first, or a second opening would add its rows below those of the first.
  list->Remove();
  for (const auto& [channel, name] : Rows(nowState))
    list->AddChild(ChatChannelBar::kPrefabPath, ChatPanel::FriendChatPayload(channel, name));
  list->MoveToEnd();
}

void ChatChannelChoosePanel::Hide(const Payload& obj) {
  VEYRUN_HOTFIX_AS(static_cast<void (ChatChannelChoosePanel::*)(const Payload&)>(&ChatChannelChoosePanel::Hide),
                   "ChatChannelChoosePanel.Hide", this, obj);
  // The panel is not destroyed, so Create can play the same slide forward again. The open flag
  // drops at once, without waiting for the 0.2 second slide.
  if (Ui::TweenPosition* slide = tw.Get()) slide->PlayReverse();
  open = false;
}

}  // namespace Veyrun
