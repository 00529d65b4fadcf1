/*
 * Shows the messages of the chosen chat channel as a scrolling list and sends the line the player
 * types. Chat events and channel changes lead to ShowView, which works out where the list should
 * stand and stores that as planned_; LateUpdate then rebuilds the rows, so a burst of messages
 * within a frame costs one rebuild. Until then the plan, not the list on screen, is the true
 * position, and code that moves the list has to respect it. A hidden ChatDescSorter measures
 * messages to pick their row template and tests typed text against the height limits. The chat
 * model holds the messages and the unsent draft, and the private history is written to local
 * storage when the component is destroyed.
 */
#include "ui/main/chat/ChatComponent.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/LocalStorage.h"
#include "base/OutsideText.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "models/services/IChatScreenState.h"
#include "models/social/BiaoQingModel.h"
#include "models/social/ChatModel.h"
#include "models/social/ChatVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/chat/BiaoQingPanel.h"
#include "ui/main/chat/ChatDescSorter.h"

namespace Veyrun {

// Holds the private channel's chatSum as of its last showing. Being static it outlasts a single
// window, so reopening the chat does not by itself make old private messages count as new.
int32_t ChatComponent::lastReadPrivateMsg = 0;

namespace {

constexpr int32_t kPrivateChannel = 2;
constexpr int32_t kRecruitChannel = 4;
constexpr int32_t kPickerLayer = -99999;
constexpr int32_t kWorldChannel = 1;

// Unicode white space and the punctuation ranges a chat line is likely to hold (ASCII,
// Latin-1, general, CJK and full-width punctuation; the ASCII symbols $+<=>^`|~ are not).
struct Range {
  char32_t from;
  char32_t to;
};
// Both ends belong to a range. HasAllowedCharacter scans the table from front to back, so the
// order of the entries does not matter.
constexpr Range kAllowed[] = {
    {U'\t', U'\r'},   {U' ', U'#'},     {U'%', U'*'},     {U',', U'/'},     {U'0', U'9'},     {U':', U';'},
    {U'?', U'@'},     {U'A', U'Z'},     {U'[', U']'},     {U'_', U'_'},     {U'a', U'z'},     {U'{', U'{'},
    {U'}', U'}'},     {0x85, 0x85},     {0xA0, 0xA1},     {0xA7, 0xA7},     {0xAB, 0xAB},     {0xB6, 0xB7},
    {0xBB, 0xBB},     {0xBF, 0xBF},     {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2010, 0x2029}, {0x202F, 0x2043},
    {0x2045, 0x2051}, {0x2053, 0x205F}, {0x3000, 0x3003}, {0x3008, 0x3011}, {0x3014, 0x301F}, {0x4E00, 0x9FA5},
    {0xFE10, 0xFE19}, {0xFE30, 0xFE52}, {0xFE54, 0xFE61}, {0xFF01, 0xFF03}, {0xFF05, 0xFF0A}, {0xFF0C, 0xFF0F},
    {0xFF1A, 0xFF1B}, {0xFF1F, 0xFF20}, {0xFF3B, 0xFF3D}, {0xFF3F, 0xFF3F}, {0xFF5B, 0xFF5B}, {0xFF5D, 0xFF5D},
    {0xFF5F, 0xFF65},
};

// The code point at `i` (advanced past it); a broken sequence reads as U+FFFD, one byte long.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  // The index moves past the lead byte before any check, so a caller looping over broken text
  // still advances.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // The high bits of the lead byte tell how many bytes follow: 0xE4 shifted right by 4 is 0xE, so
  // two. A stray continuation byte matches no pattern and reads as broken, as does a sequence cut
  // off by the end of the text.
  const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
  if (extra == 0 || i + static_cast<size_t>(extra) > text.size()) return 0xFFFD;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes. For E4 BD A0 the value goes 0x4, 0x13D, 0x4F60.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Skips the following bytes only once they have proved valid; after a broken sequence reading
  // resumes at the byte behind the lead.
  i += static_cast<size_t>(extra);
  return cp;
}

size_t CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) NextCodePoint(text, i);
  return count;
}

void RemoveAll(std::string& text, char c) { text.erase(std::remove(text.begin(), text.end(), c), text.end()); }

// The channel shows at least one row.
bool HasRows(const ChatChannelVo* shown) {
  // Null entries do not count, because Rebuild adds no row for them.
  return shown && shown->enable &&
         std::any_of(shown->list.begin(), shown->list.end(), [](const auto& message) { return message != nullptr; });
}

float Total(const std::vector<int>& heights) {
  int64_t total = 0;
  for (int h : heights) total += h;
  return static_cast<float>(total);
}

// The top row of a vertical list of these rows at that offset, as its TopIndex finds it once the
// move there has built its rows: the first whose far edge lies below the window's top edge.
int32_t TopRow(const std::vector<int>& heights, Engine::Vector2 offset) {
  // Scrolling down makes offset.y negative. With heights 120, 145 and 182 and an offset of -130,
  // the edges are 120 and then 265; 265 is the first beyond 130, so row 1 is on top. An offset
  // past the end gives the last row, an empty list -1.
  int64_t edge = 0;
  for (size_t i = 0; i < heights.size(); ++i) {
    edge += heights[i];
    if (static_cast<float>(edge) > -offset.y) return static_cast<int32_t>(i);
  }
  return static_cast<int32_t>(heights.size()) - 1;
}

ModelSet* Models() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->models.get() : nullptr;
}

ChatModel* Chat() {
  ModelSet* models = Models();
  return models ? models->chatModel.get() : nullptr;
}

std::string OwnRoleName() {
  ModelSet* models = Models();
  return models && models->roleVo ? models->roleVo->roleName : std::string();
}

void Tip(std::string_view text) {
  if (UIManager* ui = UIManager::Instance())
    ui->CreateTipsPanel(text);
  else
    Engine::Debug::LogWarning("ChatComponent: no UI manager for the tip \"" + std::string(text) + "\"");
}

// The chat model's screen state, kept in the component's class-wide count.
class ChatComponentScreenState final : public IChatScreenState {
 public:
  void SetLastReadPrivateMsg(int32_t count) override {
    VEYRUN_HOTFIX(&ChatComponentScreenState::SetLastReadPrivateMsg, this, count);
    ChatComponent::lastReadPrivateMsg = count;
  }
};
// InstallScreenState hands out the address of this object, so it has static lifetime and outlasts
// the scope it is set in.
ChatComponentScreenState screenState;

using Subscription = EventSubscription<ChatComponent>;
// Start and OnDestroy pass this same table to SubscribeAll, so an event added here is also
// unsubscribed.
constexpr Subscription kSubscriptions[] = {
    {Opcodes::RESPONSE_CHAT, &ChatComponent::ShowView},
    {GameEventTypeDefine::FRIEND_CHAT, &ChatComponent::FriendChat},
};

}  // namespace

void ChatComponent::InstallScreenState(InstallScope& scope) {
  VEYRUN_HOTFIX(&ChatComponent::InstallScreenState, scope);
  scope.Set<ModelServices::ChatScreenStateSeam>(&screenState);
}

Prefab::Node ChatComponent::Describe() {
  VEYRUN_HOTFIX(&ChatComponent::Describe);
  using namespace Prefab;
  using C = ChatComponent;
  // The two btmPoint nodes bind to the same member, and their order is the index ResizeScrollView
  // takes: 0 for the point at -440, 1 for the one at -300 used by the private channel.
  return Node("ChatComponent")
      .Add(Script<ChatComponent>())
      .Children({
          Node("points").At(0, 0).Children({
              Node("topPoint").At(0, 420).Bind(&C::topPoint),
              Node("btmPoint0").At(0, -440).Bind(&C::btmPoints),
              Node("btmPoint1").At(0, -300).Bind(&C::btmPoints),
          }),
          Node("myScroller")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(2);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // The height of 860 is the distance from topPoint at 420 to btmPoint0 at -440, the
                // same as ResizeScrollView(0) computes.
                panel.SetBaseClipRegion({0, 0, 680, 860});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &C::myScroller)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
          Node("groupTip")
              .At(0, -400)
              .Add(Sprite().Size(160, 40))
              .Add(Button())
              .Bind(&C::groupTip)
              .Children({
                  Node("carNum").Add(Label().Size(40, 30), &C::carNum),
              }),
          Node("chatInputGroup")
              .At(0, -500)
              .Bind(&C::chatInputGroup)
              .Children({
                  Node("txtMsg")
                      .At(-60, 0)
                      .Add(Sprite().Size(480, 60))
                      .Add(Input())
                      .Children({
                          Node("Label").Add(Label().Size(470, 50)),
                      }),
                  Node("btnBiaoQing").At(220, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&C::btnBiaoQing),
                  Node("btnSend")
                      .At(300, 0)
                      .Add(Sprite().Size(90, 60))
                      .Add(Button())
                      .Bind(&C::btnSend)
                      .Children({
                          Node("Label").Add(Label("发送").Size(80, 40)),
                      }),
              }),
          ChatDescSorter::Describe().Inactive(),
      })
      .BindAt("chatInputGroup/txtMsg", &C::txtMsg)
      .BindAt("ChatDesc", &C::tempSorter);
}

void ChatComponent::Start() {
  VEYRUN_HOTFIX(&ChatComponent::Start, this);
  ResizeScrollView(0);
  // The callbacks below hold a Ref and look it up when they run, so one that fires after the
  // component is gone does nothing.
  Engine::Ref<ChatComponent> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (ChatComponent* chat = self.Get()) chat->BtnClick(clicked);
  };
  for (Engine::GameObject* button : {btnSend.Get(), groupTip.Get(), btnBiaoQing.Get()}) BindClick(button, onClick);
  SubscribeAll(this, kSubscriptions, true);
  listening_ = true;
  // Remembers which model the window opened with, so that SavePrivateChat can tell it from one
  // created after a logout.
  if (ModelSet* models = Models()) openedModel_ = models->chatModel;
  if (Ui::Input* input = txtMsg.Get()) {
    // The draft is put back before the change callback is attached, so restoring it does not run
    // through UpdateChatMsg.
    if (ChatModel* chat = Chat()) input->Set(chat->chatMsg);
    input->onChange.push_back([self](const std::string& value) {
      if (ChatComponent* chat = self.Get()) chat->UpdateChatMsg(value);
    });
  }
  if (EndlessScrollView* list = myScroller.Get())
    list->moveEndCallBack = [self] {
      if (ChatComponent* chat = self.Get()) chat->OnScrollerMoveToEnd();
    };
  // An empty payload marks a call that is no message event, so ShowView does not drop it for
  // belonging to another channel.
  ShowView({});
  LoadBlackList();
}

void ChatComponent::OnDestroy() {
  VEYRUN_HOTFIX(&ChatComponent::OnDestroy, this);
  // The emoji picker's callbacks feed this component's input, so it goes when the component goes.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BiaoQingPanel);
  if (listening_)
    SubscribeAll(this, kSubscriptions, false);
  listening_ = false;
  SavePrivateChat();
}

void ChatComponent::LoadBlackList() {
  VEYRUN_HOTFIX(&ChatComponent::LoadBlackList, this);
  ChatModel* chat = Chat();
  if (!chat) return;
  chat->blackList = ReadBlackList(localStorage::getItem(BlackListKey()));
}

std::string ChatComponent::BlackListKey() {
  VEYRUN_HOTFIX(&ChatComponent::BlackListKey);
  return "blacklist" + GameMain::AccountServerKey("");
}

std::vector<std::string> ChatComponent::ReadBlackList(const std::string& text) {
  VEYRUN_HOTFIX(&ChatComponent::ReadBlackList, text);
  std::vector<std::string> entries;
  size_t start = 0;
  int index = 0;
  // The index also counts skipped entries, so a warning names the position in the stored text.
  // "A|B||C" gives A and B, a warning for entry 2, and another for the one-byte tail C.
  for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1, ++index) {
    std::string entry = text.substr(start, bar - start);
    if (entry.empty()) {
      Engine::Debug::LogWarning("ChatComponent: stored black list entry " + std::to_string(index) +
                                " is empty; skipped");
    } else if (FirstInvalidUtf8(entry) != std::string::npos) {
      Engine::Debug::LogWarning("ChatComponent: stored black list entry " + std::to_string(index) +
                                " is not valid UTF-8; skipped");
    } else {
      entries.push_back(std::move(entry));
    }
  }
  // Every entry is written with its "|": a tail without one is no entry.
  if (start < text.size())
    Engine::Debug::LogWarning("ChatComponent: stored black list ends in " + std::to_string(text.size() - start) +
                              " bytes without \"|\"; they are no entry");
  return entries;
}

void ChatComponent::SavePrivateChat() {
  VEYRUN_HOTFIX(&ChatComponent::SavePrivateChat, this);
  // The history of the login the window opened in: after a logout the models are fresh ones,
  // whose empty list would wipe the saved history.
  std::shared_ptr<ChatModel> opened = openedModel_.lock();
  if (!opened) {
    Engine::Debug::LogWarning(
        "ChatComponent: the chat model of this window is gone; the private messages are not saved");
    return;
  }
  ChatModel* chat = opened.get();
  int32_t n = 0;
  // The key number rises only for messages written, so a null entry leaves no gap: the first and
  // third of three go to keys 0 and 1 when the second is null.
  for (const JsonPtr& message : chat->privateJson) {
    if (!message) continue;
    localStorage::setItem(ChatModel::PrivateChatKey(n++), message->dump());
  }
  // Keys past the count would replay an older history at the next login.
  for (; n < ChatModel::kSavedPrivateKeys; ++n) {
    const std::string key = ChatModel::PrivateChatKey(n);
    if (Store::PlayerPrefs::HasKey(key)) Store::PlayerPrefs::DeleteKey(key);
  }
}

void ChatComponent::ResizeScrollView(int32_t index) {
  VEYRUN_HOTFIX(&ChatComponent::ResizeScrollView, this, index);
  Engine::Transform* top = topPoint.Get();
  // An index without a point leaves the view as it was.
  if (!top || index < 0 || static_cast<size_t>(index) >= btmPoints.size()) return;
  Engine::Transform* bottom = btmPoints[static_cast<size_t>(index)].Get();
  EndlessScrollView* list = myScroller.Get();
  if (!bottom || !list) return;
  auto parentY = [](Engine::Transform* t) { return t->parent() ? t->parent()->localPosition().y : 0.0f; };
  // The direct parent's height is added on both sides. With the described points, index 0 gives
  // 420 + 440 = 860 and index 1 gives 420 + 300 = 720.
  const float topY = top->localPosition().y + parentY(top);
  const float bottomY = bottom->localPosition().y + parentY(bottom);
  const float height = topY - bottomY;
  Ui::Panel* panel = list->panel.Get();
  if (!panel) return;
  panel->SetBaseClipRegion({0, 0, panel->baseClipRegion().width, height});
  Engine::Transform* t = list->transform();
  const Engine::Vector3 p = t->localPosition();
  // The clip region is centred on the list, so the list sits half its height above the bottom
  // point: for index 1 that is 360 - 300 = 60, and the window spans -300 to 420.
  t->SetLocalPosition({p.x, height * 0.5f + bottom->localPosition().y, p.z});
  list->Resize();
}

void ChatComponent::FriendChat(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatComponent::FriendChat, this, obj);
  const auto* pair = obj.As<std::vector<Payload>>();
  if (!pair || pair->size() < 2 || !(*pair)[0].IsInt()) {
    Engine::Debug::LogError("ChatComponent.FriendChat: the payload is not [channel, role name]; ignored");
    return;
  }
  const auto channel = static_cast<int32_t>((*pair)[0].AsInt());
  const std::string* name = (*pair)[1].As<std::string>();
  // A second element that is no string becomes an empty name, which for the private channel means
  // the newest partner.
  ChannelChange(channel, name ? *name : std::string());
  localStorage::setItem(GameMain::AccountServerKey("") + "channelInfo", std::to_string(channel));
}

void ChatComponent::ChannelChange(int32_t channel, const std::string& roleName) {
  VEYRUN_HOTFIX(&ChatComponent::ChannelChange, this, channel, roleName);
  nowChatType = channel;
  if (channel == kPrivateChannel) {
    ResizeScrollView(1);
    // Without a given name the partner is the sender of the newest message that is not the
    // player's own. If there is none, chatRole ends up empty and Send refuses to send privately.
    std::string partner = roleName;
    ChatModel* chat = Chat();
    if (partner.empty() && chat) {
      if (ChatChannelVo* privateChannel = chat->GetChannel(kPrivateChannel)) {
        const std::string own = OwnRoleName();
        for (auto it = privateChannel->list.rbegin(); it != privateChannel->list.rend(); ++it)
          if (*it && (*it)->roleName != own) {
            partner = (*it)->roleName;
            break;
          }
      }
    }
    chatRole = partner;
  } else {
    ResizeScrollView(0);
  }
  unreadNum = 0;
  // With this flag down ShowView takes its branch to the end of the list, so a newly chosen
  // channel opens at its newest message.
  ifScrollUp = false;
  ShowView({});
}

int ChatComponent::RowHeight(int32_t barType) {
  VEYRUN_HOTFIX(&ChatComponent::RowHeight, barType);
  // Types 1 to 3 index the table from 0; any other value, including the unmeasured -1, gets the
  // fourth height.
  return barType >= 1 && barType <= 3 ? kRowHeights[barType - 1] : kRowHeights[3];
}

void ChatComponent::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatComponent::ShowView, this, obj);
  ChatModel* chat = Chat();
  if (!chat) return;
  ChatChannelVo* privateChannel = chat->GetChannel(kPrivateChannel);
  const ChatVo* now = chat->nowChat.get();
  // Checked before the channel filter below, because a private message should raise the tip while
  // another channel is shown, and before lastReadPrivateMsg is brought up to date further down.
  if (now && now->chanel == kPrivateChannel && privateChannel && privateChannel->chatSum != lastReadPrivateMsg &&
      onPrivateTip)
    onPrivateTip();
  // A message event for a channel that is not shown ends here and leaves the list alone; calls
  // with an empty payload go on.
  if (!obj.IsNone() && now && now->chanel != nowChatType) return;
  ShowObject(groupTip, false);
  ChatChannelVo* shown = chat->GetChannel(nowChatType);
  if (shown) {
    // Points into the channel's own list and copies nothing, so it is valid only as long as that
    // channel is.
    items = &shown->list;
    // Adds one per call that finds a changed chatSum, however far it has moved. Storing the sum
    // afterwards keeps a repeated call without news from counting again.
    if (shown->chatSum != shown->lastChatSum && shown->enable) ++unreadNum;
    shown->lastChatSum = shown->chatSum;
  } else {
    items = nullptr;
  }
  if (nowChatType == kPrivateChannel && privateChannel) lastReadPrivateMsg = privateChannel->chatSum;
  EndlessScrollView* list = myScroller.Get();
  if (list) {
    // The list as the last rebuild left it, or as the one this frame owes will leave it.
    bool atEnd = false;
    // While a rebuild is owed, the rows on screen are outdated and asking the list would give an
    // old position. A plan that is not placed has atEnd set, so the stale lastOffset and lastIndex
    // are not used below.
    if (planned_) {
      atEnd = planned_->atEnd;
      if (planned_->placed) {
        lastOffset = planned_->offset;
        lastIndex = TopRow(planned_->heights, planned_->offset);
      }
    } else {
      atEnd = list->CheckEnd();
      if (const Ui::Panel* panel = list->panel.Get()) lastOffset = panel->clipOffset();
      lastIndex = list->TopIndex();
    }
    const size_t count = items ? items->size() : 0;
    const bool ownNewest = count > 0 && items->back() && items->back()->roleName == OwnRoleName();
    Planned next;
    // The position is held only if the list was shown before, the player has scrolled away from
    // the end, and the newest line is someone else's. The player's own new line moves the list to
    // the end.
    if (ifInitChat && !atEnd && ifScrollUp && !ownNewest) {
      const int32_t firstHeight = Place(next, shown);
      // Below kFullList a new row is added at the far end and the offset still shows the same
      // rows. From kFullList on, the first row is taken to have dropped out, so the rest moved up
      // by its height: at -500 with a dropped row of 120 the offset becomes -380. If that row was
      // itself on top, the list goes to its new first row.
      if (count < kFullList)
        Plan(next, Planned::Move::Offset, lastOffset);
      else if (lastIndex != 0)
        Plan(next, Planned::Move::Offset, {lastOffset.x, lastOffset.y + static_cast<float>(topHeight)});
      else
        Plan(next, Planned::Move::First);
      // Replaced only now, because the offset above needs the height of the previous first row.
      topHeight = firstHeight;
      // Plan may have found the end in view and cleared unreadNum through ReachedEnd, so the label
      // and the marker are set after it.
      if (Ui::Label* label = carNum.Get()) label->text = std::to_string(unreadNum);
      ShowObject(groupTip, unreadNum != 0);
    } else {
      // To the end. Where that is, and the rows' heights, matter to the next message only if the
      // list might not reach its end there: while no row is taller than the window, they are
      // measured when the rows are built.
      const float margin = list->barOffsetTop.y;
      const bool reachesEnd =
          margin >= 0 && std::ranges::max(kRowHeights) <= list->WindowLength() + margin && HasRows(shown);
      if (reachesEnd) {
        // Nothing is measured here and the plan stays unplaced; Rebuild then fills in topHeight.
        next.atEnd = true;
        ReachedEnd();
      } else {
        topHeight = Place(next, shown);
        Plan(next, Planned::Move::End);
      }
      unreadNum = 0;
      ifInitChat = true;
      ShowObject(groupTip, false);
    }
    // Replaces a plan still waiting, so the last call within a frame decides where the list goes.
    planned_ = std::move(next);
  }
  ShowObject(chatInputGroup, true);
}

int32_t ChatComponent::Place(Planned& plan, ChatChannelVo* shown) {
  VEYRUN_HOTFIX(&ChatComponent::Place, this, plan, shown);
  plan.placed = true;
  if (!shown || !shown->enable) return 0;
  // Heights are collected for the messages Rebuild makes rows of, in the same order, so an index
  // into them is a row index.
  for (const std::shared_ptr<ChatVo>& message : shown->list)
    if (message) plan.heights.push_back(RowHeight(MeasureOnce(*message)));
  // The loop has measured the first message by now, so its barType is set. A null first entry,
  // like an empty or disabled channel, gives 0.
  return !shown->list.empty() && shown->list.front() ? RowHeight(shown->list.front()->barType) : 0;
}

void ChatComponent::Plan(Planned& plan, Planned::Move move, Engine::Vector2 target) {
  VEYRUN_HOTFIX(&ChatComponent::Plan, this, plan, move, target);
  plan.move = move;
  plan.target = target;
  EndlessScrollView* list = myScroller.Get();
  if (!list) return;
  if (move != Planned::Move::Offset) {
    // A move to a row of an empty list stays where it is: at the start, as emptied.
    if (plan.heights.empty()) {
      plan.offset = {};
      plan.atEnd = true;
      return;
    }
    const size_t row = move == Planned::Move::End ? plan.heights.size() - 1 : 0;
    int64_t before = 0;
    for (size_t i = 0; i < row; ++i) before += plan.heights[i];
    // A row starts where the heights before it end. For 120, 145 and 182 the last row starts at
    // 265, so with no top margin the target is -265.
    target = {0, -static_cast<float>(before) - list->barOffsetTop.y};
  }
  const float total = Total(plan.heights);
  const float window = list->WindowLength();
  plan.offset = EndlessScrollView::ClampOffset(target, total, window, true);
  // The end is in view when the window's lower edge reaches the total height: a window of 300 at
  // offset -147 ends at 447, which is all of 120 + 145 + 182.
  plan.atEnd = window - plan.offset.y >= total;
  if (plan.atEnd) ReachedEnd();
}

void ChatComponent::LateUpdate() {
  VEYRUN_HOTFIX(&ChatComponent::LateUpdate, this);
  // The engine calls LateUpdate after the frame's updates, so plans made during those are carried
  // out in the same frame.
  if (planned_) Rebuild();
}

void ChatComponent::Rebuild() {
  VEYRUN_HOTFIX(&ChatComponent::Rebuild, this);
  if (!planned_) return;
  // Taken out and cleared before the work, so a plan made while the rows are being built survives
  // for the next LateUpdate.
  const Planned plan = std::move(*planned_);
  planned_.reset();
  EndlessScrollView* list = myScroller.Get();
  if (!list) return;
  list->Remove();
  ChatModel* chat = Chat();
  ChatChannelVo* shown = chat ? chat->GetChannel(nowChatType) : nullptr;
  if (!plan.placed) {
    Planned rows;
    topHeight = Place(rows, shown);  // what the burst left unmeasured: its last rows
  }
  if (shown && shown->enable)
    for (const std::shared_ptr<ChatVo>& message : shown->list)
      if (message) AddScrollBar(message);
  switch (plan.move) {
    case Planned::Move::End: list->MoveToEnd(); break;
    case Planned::Move::Offset: list->MoveToOffset(plan.target); break;
    case Planned::Move::First: list->MoveToIndex(0); break;
  }
}

void ChatComponent::MoveListToEnd() {
  VEYRUN_HOTFIX(&ChatComponent::MoveListToEnd, this);
  // With a rebuild owed, moving the current rows would be lost when they are removed, so the plan
  // is changed instead.
  if (planned_)
    Plan(*planned_, Planned::Move::End);
  else if (EndlessScrollView* list = myScroller.Get())
    list->MoveToEnd();
}

int32_t ChatComponent::MeasureOnce(ChatVo& chatVo) {
  VEYRUN_HOTFIX(&ChatComponent::MeasureOnce, this, chatVo);
  // The result is kept in the message, so laying out the text is paid for once however often the
  // list is rebuilt.
  if (chatVo.barType != -1) return chatVo.barType;
  float h = 0;
  if (ChatDescSorter* sorter = tempSorter.Get()) {
    sorter->AddLabels(chatVo);
    // Read before CutToHeight, which shortens displayText; the warning reports both sizes.
    const size_t whole = sorter->displayText.size();
    if (sorter->CutToHeight(kMaxSendHeight)) {
      chatVo.shownBytes = static_cast<int64_t>(sorter->displayText.size());
      Engine::Debug::LogWarning("ChatComponent: a line from \"" + EscapeForLog(chatVo.roleName) + "\" of " +
                                std::to_string(whole) + " bytes lays out higher than a player may send; shown cut to " +
                                std::to_string(chatVo.shownBytes) + " bytes");
    }
    h = sorter->GetSize().y;
  }
  // A height equal to a limit still belongs to the smaller type. Without a sorter the height stays
  // 0 and the message becomes type 1.
  chatVo.barType = h <= kBarTypeLimits[0] ? 1 : h <= kBarTypeLimits[1] ? 2 : h <= kBarTypeLimits[2] ? 3 : 4;
  return chatVo.barType;
}

void ChatComponent::AddScrollBar(const std::shared_ptr<ChatVo>& chatVo) {
  VEYRUN_HOTFIX(&ChatComponent::AddScrollBar, this, chatVo);
  if (!chatVo) return;
  const int32_t measured = MeasureOnce(*chatVo);
  const int32_t type = measured >= 1 && measured <= 3 ? measured : 4;
  if (EndlessScrollView* list = myScroller.Get()) list->AddChild(kRowPaths[type - 1], Payload::Of(chatVo));
}

void ChatComponent::OnScrollerMoveToEnd() {
  VEYRUN_HOTFIX(&ChatComponent::OnScrollerMoveToEnd, this);
  EndlessScrollView* list = myScroller.Get();
  // Runs whenever the list reports the end of a move. Stopping short of the end sets ifScrollUp,
  // which makes ShowView hold the position when others write.
  if (list && list->CheckEnd())
    ReachedEnd();
  else
    ifScrollUp = true;
}

void ChatComponent::ReachedEnd() {
  VEYRUN_HOTFIX(&ChatComponent::ReachedEnd, this);
  ShowObject(groupTip, false);
  unreadNum = 0;
  ifScrollUp = false;
}

void ChatComponent::UpdateChatMsg(const std::string& obj) {
  VEYRUN_HOTFIX(&ChatComponent::UpdateChatMsg, this, obj);
  // The draft lives in the model, so a window opened later can show it again in Start.
  if (ChatModel* chat = Chat()) chat->chatMsg = obj;
}

void ChatComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ChatComponent::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnSend.Get()) {
    Send();
  } else if (btn == groupTip.Get()) {
    MoveListToEnd();
    ShowObject(groupTip, false);
    unreadNum = 0;
  } else if (btn == btnBiaoQing.Get()) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    Engine::Ref<ChatComponent> self(this);
    ui->CreateAsync(
        PANEL_ID::BiaoQingPanel,
        [self](Engine::GameObject* go) {
          BiaoQingPanel* picker = go ? go->GetComponent<BiaoQingPanel>() : nullptr;
          // Creation finishes later and may yield no object or one without the picker component;
          // then nothing is wired up.
          if (!picker) return;
          picker->Create(
              [self](const StaticBiaoQingVo& row) {
                if (ChatComponent* chat = self.Get()) chat->AddBiaoQing(row);
              },
              [self] {
                if (ChatComponent* chat = self.Get()) chat->BiaoQingClose();
              });
        },
        false, kPickerLayer);
  }
}

float ChatComponent::Measure(std::string& msg, bool except) {
  VEYRUN_HOTFIX(&ChatComponent::Measure, this, msg, except);
  ChatDescSorter* sorter = tempSorter.Get();
  if (!sorter) return 0;
  // The text is laid out as a throwaway message, so measuring touches no message of the model.
  ChatVo probe;
  probe.chanel = kWorldChannel;
  probe.msg = msg;
  sorter->AddLabels(probe);
  if (except) {
    ModelSet* models = Models();
    // A static empty list lets the choice below yield a reference in both cases, without copying
    // the model's list.
    static const std::vector<int32_t> kNone;
    const BiaoQingModel* emoji = models ? models->biaoQingModel.get() : nullptr;
    msg = sorter->Except(emoji ? emoji->jieSuoList : kNone);
  }
  return sorter->GetSize().y;
}

bool ChatComponent::HasAllowedCharacter(const std::string& text) {
  VEYRUN_HOTFIX(&ChatComponent::HasAllowedCharacter, text);
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    // One code point within the ranges is enough: "~a" passes, while "~~" and an empty text do
    // not. Broken bytes read as U+FFFD, which lies outside the table.
    for (const Range& r : kAllowed)
      if (cp >= r.from && cp <= r.to) return true;
  }
  return false;
}

void ChatComponent::Send() {
  VEYRUN_HOTFIX(&ChatComponent::Send, this);
  Ui::Input* input = txtMsg.Get();
  std::string text = input ? input->value() : std::string();
  // Tests the line as typed. A line of spaces passes here, since the space is in the table, and is
  // stopped by the empty check once the spaces are removed.
  if (!HasAllowedCharacter(text)) return Tip("聊天内容不能输入特殊符号。");
  RemoveAll(text, ' ');
  RemoveAll(text, '&');
  GameMain* main = GameMain::instance.Get();
  if (main && main->platId != 0) {
    const StaticDataPool* tables = StaticDataPool::instance;
    if (tables) text = ReplaceString(text, tables->pbzList);
  }
  // Also rewrites the text through Except, so the check for an empty line has to come after it.
  const float h = Measure(text, true);
  if (h > kMaxSendHeight) return Tip("内容过长。");
  if (text.empty()) return Tip("聊天内容不能为空。");
  if (nowChatType == kRecruitChannel) return Tip("请前往冒险小队系统发送邀请");
  std::string target;
  if (nowChatType == kPrivateChannel) {
    if (chatRole.empty()) return Tip("没有设置私聊对象。");
    target = chatRole;
  }
  if (!main) {
    Engine::Debug::LogError("ChatComponent: no entry object to send the line with");
    return;
  }
  ChatPacket packet;
  packet.msg = text;
  packet.targetRoleName = target;
  packet.chanel = nowChatType;
  main->Send(packet);
  // Cleared only after sending; the returns above leave the typed line in place for the player to
  // change.
  if (input) input->Set("");
}

std::string ChatComponent::ReplaceString(const std::string& str, const std::vector<std::string>& stringList) {
  VEYRUN_HOTFIX(&ChatComponent::ReplaceString, str, stringList);
  std::string text = str;
  for (const std::string& word : stringList) {
    // An empty word would match at the same place without end, because the search would not
    // advance.
    if (word.empty() || text.find(word) == std::string::npos) continue;
    // Stars are counted in characters, not bytes: a word of two Chinese characters takes six bytes
    // and becomes two stars.
    const std::string stars(CountCodePoints(word), '*');
    std::string out;
    size_t start = 0;
    // Matches do not overlap: "aa" in "aaa" gives "**a". Words later in the list search the text
    // with earlier stars already in it.
    for (size_t at; (at = text.find(word, start)) != std::string::npos; start = at + word.size())
      out.append(text, start, at - start).append(stars);
    out.append(text, start, std::string::npos);
    text = std::move(out);
  }
  return text;
}

void ChatComponent::AddBiaoQing(const StaticBiaoQingVo& row) {
  VEYRUN_HOTFIX(&ChatComponent::AddBiaoQing, this, row);
  Ui::Input* input = txtMsg.Get();
  if (!input) return;
  // The emoji's text is tried on a copy, so one that makes the line too high leaves the input as
  // it was.
  std::string text = input->value() + row.chatString;
  if (Measure(text, false) > kMaxBiaoQingHeight) return Tip("内容过长。");
  input->Set(std::move(text));
}

void ChatComponent::BiaoQingClose() { VEYRUN_HOTFIX(&ChatComponent::BiaoQingClose, this); }

}  // namespace Veyrun
