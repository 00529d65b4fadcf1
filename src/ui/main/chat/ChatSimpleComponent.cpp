/*
 * Draws the small chat strip that other screens carry: up to three lines with the newest
 * world-channel messages, and a button that opens the chat window. Start subscribes and fills the
 * lines once; each chat reply then runs ShowView again, which hands the newest messages to the
 * bars and stacks the bars in use. A bar sets its three labels side by side by their printed
 * widths. Visibility is decided apart from the content: CheckOpen shows the strip only when the
 * chat window is unlocked and the stored flag, cached in show, allows it.
 */
#include "ui/main/chat/ChatSimpleComponent.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/ChatModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/chat/ChatDescSorter.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun {
namespace {

// The server's own sender: its texts keep their markup.
constexpr const char* kSystemSender = "系统";

// A label of the line: its text, and the width it prints at (as a label that sizes itself to its
// text would have).
void Fill(const Engine::Ref<Ui::Label>& label, std::string text) {
  Ui::Label* l = label.Get();
  if (!l) return;
  // The new text has to be in place before printedWidth measures it; the bar's layout follows once
  // all three labels are filled.
  l->text = std::move(text);
  l->width = l->printedWidth();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ChatSimpleBar

std::string ChatSimpleBar::LimitString(std::string_view str, int32_t limit) {
  VEYRUN_HOTFIX(&ChatSimpleBar::LimitString, str, limit);
  // A byte offset that moves one whole character at a time, so a multi-byte character is not
  // split. With limit 2, "你好吗" (9 bytes) stops at 6 and gives "你好..."; with limit 3 it reaches 9
  // and comes back whole, without dots. An empty text stays empty.
  size_t at = 0;
  for (int32_t n = 0; n < limit && at < str.size(); ++n) at += Ui::Utf8Length(str, at);
  if (at >= str.size()) return std::string(str);
  return std::string(str.substr(0, at)) + "...";
}

void ChatSimpleBar::Create(std::shared_ptr<const ChatVo> vo) {
  VEYRUN_HOTFIX(&ChatSimpleBar::Create, this, vo);
  chatVo = std::move(vo);
  ShowView();
}

void ChatSimpleBar::ShowView() {
  VEYRUN_HOTFIX(&ChatSimpleBar::ShowView, this);
  if (!chatVo) return;
  const ChatVo& vo = *chatVo;
  Fill(txtChannel, "【" + ChatModel::GetChannelName(vo.chanel) + "】");
  // Cut before escaping, so the limit counts what the player wrote.
  std::string name = vo.roleName;
  std::string desc = LimitString(vo.msg, limitCharactor);
  // Other senders' markup is escaped so that it shows as typed, apart from exact emoji codes.
  if (vo.roleName != kSystemSender) {
    name = ChatDescSorter::EscapePlayerText(name);
    desc = ChatDescSorter::EscapePlayerText(desc);
  }
  Fill(txtName, name + "：");
  Fill(txtDesc, std::move(desc));
  // Taken in widgetList order, with empty references left out. This must follow the Fill calls,
  // which have just changed the widths.
  UITool::Widgets widgets;
  for (const auto& ref : widgetList)
    if (Ui::Widget* w = ref.Get()) widgets.push_back(w);
  UITool::SetWidgetLeft(fitContainer.Get(), widgets, 0);
}

Prefab::Node ChatSimpleBar::Describe() {
  VEYRUN_HOTFIX(&ChatSimpleBar::Describe);
  using namespace Prefab;
  using B = ChatSimpleBar;
  // Never wrapped: each piece is as wide as its text, and the pieces follow each other.
  auto piece = [](const char* name, Engine::Ref<Ui::Label> B::*field) {
    return std::move(Node(name).Add(Script<Ui::Label>([](Ui::Label& label) {
                                      label.overflowMethod = Ui::Label::Overflow::ResizeFreely;
                                      label.pivot = Ui::Pivot::Left;
                                      label.height = 24;
                                    }),
                                    field, &B::widgetList));
  };
  return Node("chatSimpleBar")
      .Add(Script<B>(), &ChatSimpleComponent::chatSimpleBars)
      .Add(Widget().Size(480, 30), &B::parentWidget)
      .Children({
          Node("fitContainer")
              .Add(Widget().Size(480, 30), &B::fitContainer)
              .Children({piece("txtChannel", &B::txtChannel), piece("txtName", &B::txtName),
                         piece("txtDesc", &B::txtDesc)}),
      });
}

// ---------------------------------------------------------------------------------------------
// ChatSimpleComponent

namespace {

// What the strip listens to while it lives, and who handles it.
using Heard = EventSubscription<ChatSimpleComponent>;
// Start and OnDestroy both walk this table, so what is removed is what was added.
constexpr Heard kHeard[] = {
    {Opcodes::RESPONSE_CHAT, &ChatSimpleComponent::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &ChatSimpleComponent::CheckOpen},
    {Opcodes::RESPONSE_MAINTASK, &ChatSimpleComponent::CheckOpen},
    {GameEventTypeDefine::UpdateChatSimpleComponent, &ChatSimpleComponent::OnShowSimpleChat},
};

}  // namespace

void ChatSimpleComponent::Start() {
  VEYRUN_HOTFIX(&ChatSimpleComponent::Start, this);
  SubscribeAll(this, kHeard, true);
  listening_ = true;
  Engine::Ref<ChatSimpleComponent> self(this);
  BindClick(btnChat.Get(), [self](Engine::GameObject* clicked) {
    if (ChatSimpleComponent* strip = self.Get()) strip->BtnClick(clicked);
  });
  ShowView();
  // Loads the stored flag into show and, through CheckOpen, settles the first visibility.
  OnShowSimpleChat();
}

void ChatSimpleComponent::OnDestroy() {
  VEYRUN_HOTFIX(&ChatSimpleComponent::OnDestroy, this);
  // A strip destroyed before Start ran has added no listeners, so there is nothing to remove.
  if (!listening_) return;
  SubscribeAll(this, kHeard, false);
  listening_ = false;
}

void ChatSimpleComponent::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatSimpleComponent::ShowView, this, obj);
  fitList.clear();
  // Filled from the newest message back, passing over null entries without counting them. With
  // messages 1 to 5 and maxChatCount 3 it holds 5, 4, 3. Without a model or channel it stays
  // empty, and the bars are all hidden.
  std::vector<std::shared_ptr<const ChatVo>> newest;
  const ChatModel* chat = ModelOf(&ModelSet::chatModel);
  if (const ChatChannelVo* world = chat ? chat->GetChannel(kWorldChannel) : nullptr)
    for (auto it = world->list.rbegin(); it != world->list.rend() && static_cast<int32_t>(newest.size()) < maxChatCount;
         ++it)
      if (*it) newest.push_back(*it);
  for (size_t i = 0; i < chatSimpleBars.size(); ++i) {
    ChatSimpleBar* line = chatSimpleBars[i].Get();
    if (!line) continue;
    const bool shown = i < newest.size();
    // A bar without a message is switched off and left out of fitList, so it takes no room in the
    // stack.
    line->gameObject()->SetActive(shown);
    if (!shown) continue;
    line->Create(newest[i]);
    fitList.emplace_back(line->parentWidget.Get());
  }
  UITool::Widgets widgets;
  for (const auto& ref : fitList)
    if (Ui::Widget* w = ref.Get()) widgets.push_back(w);
  UITool::SetWidgetBottom(fitContainer.Get(), widgets, 0);
}

void ChatSimpleComponent::OnShowSimpleChat(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatSimpleComponent::OnShowSimpleChat, this, obj);
  show = ChatPanel::SimpleChatShown();
  CheckOpen();
}

void ChatSimpleComponent::CheckOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatSimpleComponent::CheckOpen, this, obj);
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  // Without the unlock model the strip counts as unlocked, so only the stored flag decides.
  const bool unlocked = !unlocks || unlocks->CheckOpen(PANEL_ID::ChatPanel);
  ShowObject(objChat, unlocked && show);
}

void ChatSimpleComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ChatSimpleComponent::BtnClick, this, btn);
  if (!btn || btn != btnChat.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Left visible while a 3D screen is open: the strip's hosts include 3D scenes.
  ui->CreateAsync(
      PANEL_ID::ChatPanel,
      [](Engine::GameObject* opened) {
        if (BasePanel* panel = opened ? opened->GetComponent<BasePanel>() : nullptr) panel->hideWhenShow3D = false;
      },
      false, kLayerOfId);
}

Prefab::Node ChatSimpleComponent::Describe() {
  VEYRUN_HOTFIX(&ChatSimpleComponent::Describe);
  using namespace Prefab;
  using S = ChatSimpleComponent;
  // Three bars of height 30 fill the 90-high container exactly, and its bottom-left pivot at
  // (-240, -45) centres that 480 by 90 area on the button. Another bar would need more height
  // here.
  return Node("ChatSimpleComponent")
      .Add(Script<S>())
      .Children({
          Node("objChat").Bind(&S::objChat).Children({
              Node("bg").Add(Sprite(ChatPanel::kAtlas, "chatSimpleBg").Size(500, 100)),
              Node("btnChat").Add(Widget().Size(500, 100)).Add(BoxCollider({500, 100, 0})).Add(Button()).Bind(&S::btnChat),
              Node("fitContainer")
                  .At(-240, -45)
                  .Add(Widget().Size(480, 90).Pivot(Ui::Pivot::BottomLeft), &S::fitContainer)
                  .Children({ChatSimpleBar::Describe().Repeat(3)}),
          }),
      });
}

}  // namespace Veyrun
