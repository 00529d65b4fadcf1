/*
 * Draws one chat message as a list row and answers taps on it. ChatBar::Create takes the message
 * from the payload, and Show fills one of two mirrored ChatBarViews, chosen by whether the message
 * is the player's own, and hides the other. The view sets name and rank at once, while the title
 * badge and the message layout may arrive later through callbacks. titleWidth and layoutWidth_
 * hold the two widths the bubble depends on, so it is fitted again when either changes. Taps lead
 * from ChatBar::BtnClick to the sender menu, a team application or a request about the message.
 */
#include "ui/main/chat/ChatBar.h"

#include <string_view>
#include <vector>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/NumberParse.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/defines/GameDefine.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ZuDuiModel.h"
#include "models/role/RoleVo.h"
#include "models/social/ChatVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/main/chat/ChatDescSorter.h"
#include "ui/main/chat/TeamInvitation.h"

namespace Veyrun {
namespace {

using namespace CellSources;

// The same day in two units: milliseconds for comparing server times, seconds for the remaining
// time shown in the tip.
constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kDaySeconds = 86'400;
constexpr size_t kMaxApplications = 3;
// The sender's team name on the team channel.
constexpr const char* kTeamColour = "[ffeb41]";

void Tip(std::string_view text) { UIManagerSeam::Get().CreateTipsPanel(text); }

// A label sized to its printed text, as the title line lays out widths.
void SetFitted(Ui::Label* label, std::string text) {
  if (!label) return;
  label->text = std::move(text);
  label->overflowMethod = Ui::Label::Overflow::ResizeFreely;
  // printedWidth is read after the new text is in place; read earlier it would measure the text of
  // the previous message.
  label->width = label->printedWidth();
}

// Reads the same flag that SetShown writes, so what SetShown hides is left out of the title line.
bool Shown(const Ui::Widget* widget) { return widget && widget->gameObject()->activeSelf(); }

void SetShown(Ui::Widget* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

bool IsOwnChat(const ChatVo& chatVo) {
  VEYRUN_HOTFIX(&IsOwnChat, chatVo);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // The name alone is not enough: a sender of the same name with a serverId other than 0 is
  // someone else. Without a role no message counts as own.
  return role && chatVo.serverId == 0 && chatVo.roleName == role->roleName;
}

// ---- ChatBarView ----

Prefab::Node ChatBarView::Describe(const std::string& name, bool own) {
  VEYRUN_HOTFIX(&ChatBarView::Describe, name, own);
  using namespace Prefab;
  using V = ChatBarView;
  // The portrait sits at the outer edge; the title line and the bubble grow inwards from it.
  const float side = own ? 1.f : -1.f;
  // An own message has its portrait at x 290 and the bubble's top right corner at 240; another's
  // has them mirrored at -290 and, with the top left corner, at -240.
  const Ui::Pivot edge = own ? Ui::Pivot::Right : Ui::Pivot::Left;
  const Ui::Pivot topEdge = own ? Ui::Pivot::TopRight : Ui::Pivot::TopLeft;
  return Node(name)
      .Add(Script<ChatBarView>())
      .Children({
          Node("imgHead").At(side * 290, 10).Add(Texture().Size(80, 80), &V::imgHead),
          Node("titleContainer")
              .At(side * 240, 35)
              .Add(Widget().Size(0, 30).Pivot(edge), &V::titleContainer)
              .Children({
                  Node("widgetChengHao").Add(Widget().Size(0, 30).Pivot(edge), &V::widgetChengHao),
                  Node("txtSiLiao").Add(Label().FontSize(20).Size(0, 24).Pivot(edge), &V::txtSiLiao),
                  Node("txtName").Add(Label().FontSize(22).Size(0, 26).Pivot(edge), &V::txtName),
                  Node("imgWeiJieWidget")
                      .Add(Widget().Size(40, 30).Pivot(edge), &V::imgWeiJieWidget)
                      .Children({
                          Node("imgWeiJie").Add(Sprite(ChatBar::kAtlas).Size(30, 30), &V::imgWeiJie),
                          Node("txtWeiJie").At(12, -8).Add(Label().FontSize(14).Size(16, 16), &V::txtWeiJie),
                      }),
              }),
          Node("imgBg")
              .At(side * 240, 15)
              .Add(Sprite(ChatBar::kAtlas, own ? "bubbleMe" : "bubbleHe").Size(60, 50).Pivot(topEdge), &V::imgBg),
          Node("descContainer").At(side * 260, 0).Add(Widget().Size(0, 0).Pivot(topEdge), &V::descContainer),
      });
}

void ChatBarView::Create(std::shared_ptr<ChatVo> vo) {
  VEYRUN_HOTFIX(&ChatBarView::Create, this, vo);
  chatVo = std::move(vo);
  ShowView();
}

void ChatBarView::ShowView() {
  VEYRUN_HOTFIX(&ChatBarView::ShowView, this);
  assetHandles.NewShow();
  titleWidth = 0;
  // Emptied so that PlaceTitle does not fit the bubble to the previous message's layout; the
  // bubble waits until FitBubble gets a new width.
  layoutWidth_.reset();
  if (!chatVo) return;
  // Kept in a field because PlaceTitle, LayOut and the badge callback need the side later; it has
  // to be set before any of them runs.
  own_ = IsOwnChat(*chatVo);
  ShowHead();
  ShowChengHao(own_);
  // The names are escaped so that brackets typed by a player print as text, while the colour code
  // around the team name stays live: Bob of team Owls becomes "Bob[ffeb41]<Owls>[-]".
  SetFitted(txtName.Get(), UITool::EscapeMarkup(chatVo->roleName) +
                               (chatVo->chanel == ChatDefine::GROUP_CHANEL
                                    ? kTeamColour + ("<" + UITool::EscapeMarkup(chatVo->teamName) + ">[-]")
                                    : std::string()));
  const bool siLiao = own_ && !chatVo->targetName.empty();
  // When there is no private partner the label keeps its old text and is merely hidden, which is
  // enough for PlaceTitle to skip it.
  if (siLiao) SetFitted(txtSiLiao.Get(), "与" + UITool::EscapeMarkup(chatVo->targetName) + "私聊中");
  SetShown(txtSiLiao.Get(), siLiao);
  // A level without a rank row shows no rank, and the title line closes up.
  const StaticDataPool* tables = LoadedTables();
  const StaticZhuJueWeiJieVo* rank =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(chatVo->level) : nullptr;
  SetShown(imgWeiJieWidget.Get(), rank != nullptr);
  if (rank) {
    if (Ui::Sprite* icon = imgWeiJie.Get()) icon->spriteName = AITool::GetWeiJieIcon(rank->lLevel);
    if (Ui::Label* step = txtWeiJie.Get()) step->text = std::to_string(rank->sLevel);
  }
  // Visibility and widths of the title line are settled by now, except for the badge, which
  // triggers PlaceTitle again when it arrives. This has to come before ShowDesc: a layout already
  // loaded may report its width within that call, and FitBubble compares it with titleWidth.
  PlaceTitle();
  ShowDesc();
}

void ChatBarView::ShowHead() {
  VEYRUN_HOTFIX(&ChatBarView::ShowHead, this);
  if (chatVo) assetHandles.LoadHeroPortrait(chatVo->templateId, imgHead);
}

void ChatBarView::ShowChengHao(bool blMe) {
  VEYRUN_HOTFIX(&ChatBarView::ShowChengHao, this, blMe);
  Ui::Widget* holder = widgetChengHao.Get();
  if (!holder) return;
  // The old badge is removed before it is known whether there is a new one, so a sender without a
  // title does not show the previous sender's badge.
  Tools::ClearTransFormChild(holder->transform());
  const StaticDataPool* tables = LoadedTables();
  // A chId of 0 means no title, and an id missing from the table is treated the same way.
  const StaticChengHaoVo* title =
      chatVo && chatVo->chId != 0 && tables && tables->staticChengHaoPool
          ? tables->staticChengHaoPool->GetStaticDataVo(chatVo->chId)
          : nullptr;
  SetShown(holder, title != nullptr);
  if (!title) return;
  // The holder is already active while its badge loads, so a width left from the previous badge
  // would keep an empty gap in the title line.
  holder->width = 0;
  Engine::Ref<ChatBarView> self(this);
  assetHandles.Instantiate(kTitleRoot + title->icon, holder->transform(),
                           [self, id = title->id](Engine::GameObject* badge) {
                             if (ChatBarView* view = self.Get()) view->OnChengHaoLoaded(badge, id);
                           });
}

void ChatBarView::OnChengHaoLoaded(Engine::GameObject* badge, int32_t titleId) {
  VEYRUN_HOTFIX(&ChatBarView::OnChengHaoLoaded, this, badge, titleId);
  Ui::Widget* holder = widgetChengHao.Get();
  if (!badge || !holder) return;
  badge->transform()->SetLocalScale({chengHaoScale, chengHaoScale, chengHaoScale});
  // Looked up again: the tables may have been reloaded while the badge loaded.
  const StaticDataPool* tables = LoadedTables();
  const StaticChengHaoVo* title =
      tables && tables->staticChengHaoPool ? tables->staticChengHaoPool->GetStaticDataVo(titleId) : nullptr;
  ITitleBadgeTarget* target = badge->GetComponentInChildren<ITitleBadgeTarget>(true);
  if (!title || !target) {
    Engine::Debug::LogError("ChatBarView: title badge " + std::to_string(titleId) +
                            (title ? " has no badge component" : " is no longer in the title table") + "; no badge");
  } else {
    target->Create(title, own_ ? Ui::Pivot::BottomRight : Ui::Pivot::BottomLeft, chatVo ? chatVo->chengHaoLevel : 0,
                   kChengHaoDepth);
    badge->transform()->SetLocalPosition({});
    const Ui::Widget* box = target->container();
    // The container's width counts at the badge's scale, with the fraction cut off: 125 wide at
    // scale 0.5 gives 62. A badge without a container takes no room.
    holder->width = static_cast<int>(badge->transform()->localScale().x * static_cast<float>(box ? box->width : 0));
  }
  // Also reached when the badge could not be filled in; the holder then still has the width 0 set
  // by ShowChengHao.
  PlaceTitle();
}

void ChatBarView::PlaceTitle() {
  VEYRUN_HOTFIX(&ChatBarView::PlaceTitle, this);
  Ui::Widget* container = titleContainer.Get();
  if (!container) return;
  UITool::Widgets widgets;
  auto add = [&widgets](Ui::Widget* w) {
    if (Shown(w)) widgets.push_back(w);
  };
  // The two orders mirror each other, apart from txtSiLiao, which is shown only on own messages.
  // Hidden widgets are dropped by `add`, so the line closes up without gaps.
  if (own_) {
    add(widgetChengHao.Get());
    add(txtSiLiao.Get());
    add(txtName.Get());
    add(imgWeiJieWidget.Get());
    titleWidth = UITool::SetWidgetRight(container, widgets, 0);
  } else {
    add(imgWeiJieWidget.Get());
    add(txtName.Get());
    add(widgetChengHao.Get());
    titleWidth = UITool::SetWidgetLeft(container, widgets, 0);
  }
  // The bubble is fitted again only if the layout has already reported its width. Otherwise the
  // layout's own callback does it later, using the titleWidth just stored.
  if (layoutWidth_) FitBubble(*layoutWidth_);
}

void ChatBarView::ShowDesc() {
  VEYRUN_HOTFIX(&ChatBarView::ShowDesc, this);
  // The layout loaded once lays out every message the view shows from then on.
  if (ChatDescSorter* sorter = desc_.Get()) return LayOut(*sorter);
  Ui::Widget* place = descContainer.Get();
  if (!place) return;
  Tools::ClearTransFormChild(place->transform());
  Engine::Ref<ChatBarView> self(this);
  assetHandles.Instantiate(ChatDescSorter::kPrefabPath, place->transform(), [self](Engine::GameObject* desc) {
    if (ChatBarView* view = self.Get()) view->OnDescLoaded(desc);
  });
}

void ChatBarView::OnDescLoaded(Engine::GameObject* desc) {
  VEYRUN_HOTFIX(&ChatBarView::OnDescLoaded, this, desc);
  ChatDescSorter* sorter = desc ? desc->GetComponentInChildren<ChatDescSorter>(true) : nullptr;
  if (!sorter) {
    Engine::Debug::LogError("ChatBarView: the message layout has no ChatDescSorter; the bubble keeps its size");
    return;
  }
  // Remembered so that later messages skip the load. LayOut then reads chatVo as it is now, which
  // may be a newer message than the one that started the load.
  desc_ = sorter;
  LayOut(*sorter);
}

void ChatBarView::LayOut(ChatDescSorter& layout) {
  VEYRUN_HOTFIX(&ChatBarView::LayOut, this, layout);
  if (!chatVo) return;
  layout.pivot = own_ ? Ui::Pivot::Right : Ui::Pivot::Left;
  Engine::Ref<ChatBarView> self(this);
  // Held weakly, like the view: the layout owns this callback, and the callback reads the layout's
  // size only if both still exist.
  Engine::Ref<ChatDescSorter> laidOut(&layout);
  layout.onLaidOut = [self, laidOut] {
    ChatBarView* view = self.Get();
    ChatDescSorter* s = laidOut.Get();
    if (view && s) view->FitBubble(s->size.x);
  };
  // The pivot and the callback are set before this point because Initialize may finish the layout
  // at once, and a callback attached afterwards would miss it.
  layout.AddLabels(*chatVo);
  layout.Initialize();
}

void ChatBarView::FitBubble(float layoutWidth) {
  VEYRUN_HOTFIX(&ChatBarView::FitBubble, this, layoutWidth);
  // Stored even if there is no bubble sprite; PlaceTitle uses it to repeat the fit when the title
  // line changes width.
  layoutWidth_ = layoutWidth;
  Ui::Sprite* bubble = imgBg.Get();
  if (!bubble) return;
  // The wider of the two lines wins. With a layout of 150, a title of 200 exceeds 170 and gives
  // 220, while a title of 160 does not and gives 190. At a title of exactly 170 both formulas give
  // 190, so the width does not jump.
  bubble->width = static_cast<int>(titleWidth > layoutWidth + 20 ? titleWidth + 20 : layoutWidth + 40);
}

// ---- ChatBar ----

Prefab::Node ChatBar::Describe(int type) {
  VEYRUN_HOTFIX(&ChatBar::Describe, type);
  using namespace Prefab;
  // A type outside 0 to 3 falls back to the height of type 0 instead of reading past the table.
  const int height = kHeights[type < 0 || type > 3 ? 0 : type];
  // Keeps the groups 40 below half the row's height, whatever the type: a height of 200 gives 60.
  const float top = static_cast<float>(height) / 2 - 40;
  return Node("ChatBar")
      .Add(Widget().Size(kWidth, height), &EndlessScrollBar::widget)
      .Add(BoxCollider({static_cast<float>(kWidth), static_cast<float>(height), 0}))
      .Add(Script<ChatBar>())
      .BindAt("groupMe", &ChatBar::groupMe)
      .BindAt("groupHe", &ChatBar::groupHe)
      .Children({
          std::move(ChatBarView::Describe("groupMe", true).At(0, top)),
          std::move(ChatBarView::Describe("groupHe", false).At(0, top)),
          Node("btnList")
              .At(-290, top + 10)
              .Add(Sprite(kAtlas, "btnList").Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&ChatBar::btnList),
      });
}

void ChatBar::Start() {
  VEYRUN_HOTFIX(&ChatBar::Start, this);
  EndlessScrollBar::Start();
  if (Engine::GameObject* button = btnList.Get()) {
    // Only the menu button is bound here. BtnClick also expects taps on the row's own object,
    // which have to reach it by another way than this listener.
    Engine::Ref<ChatBar> self(this);
    Ui::EventListener::Get(button)->onClick = [self](Engine::GameObject* clicked) {
      if (ChatBar* bar = self.Get()) bar->BtnClick(clicked);
    };
  }
}

void ChatBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ChatBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* vo = data.As<std::shared_ptr<ChatVo>>();
  // A payload of another type and one holding an empty pointer both end here. chatVo stays
  // untouched, so taps still act on the message that is visible.
  if (!vo || !*vo) {
    Engine::Debug::LogError("ChatBar: row data that is no chat message; the row keeps what it shows");
    return;
  }
  chatVo = *vo;
  Show();
}

void ChatBar::Show() {
  VEYRUN_HOTFIX(&ChatBar::Show, this);
  if (!chatVo) return;
  // Messages under the system's name have no sender to act on, so their menu button is hidden; it
  // is switched back on when the row is reused.
  if (Engine::GameObject* button = btnList.Get()) button->SetActive(chatVo->roleName != kSystemName);
  const bool own = IsOwnChat(*chatVo);
  ChatBarView* shown = (own ? groupMe : groupHe).Get();
  // A reused row may have shown a message of the other side before, so the other group is hidden
  // even when the wanted one is missing.
  if (ChatBarView* hidden = (own ? groupHe : groupMe).Get()) hidden->gameObject()->SetActive(false);
  if (!shown) return;
  shown->gameObject()->SetActive(true);
  shown->Create(chatVo);
}

void ChatBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChatBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // A null clicked would otherwise equal an unset btnList and open the menu.
  if (!chatVo || !clicked) return;
  if (clicked == btnList.Get()) {
    OpenMenu();
    return;
  }
  // From here on only a tap on the row's own object counts, and rows under the system's name
  // ignore it.
  if (clicked != gameObject() || chatVo->roleName == kSystemName) return;
  // Tested before msgType, and it returns in either case, so an invitation never goes on to the
  // equipment request below.
  if (TeamInvitation::Is(chatVo->msg)) {
    // Not three parts: nothing, as the layout shows such a text empty.
    if (const auto parts = TeamInvitation::Split(chatVo->msg)) ApplyInvitation(std::string(parts->teamId));
    return;
  }
  if (chatVo->msgType != ChatDefine::MSG_TYPE_EQUIP) return;
  if (GameMain* main = GameMain::instance.Get()) {
    // Only the message's id and type are sent; nothing here waits for the answer.
    GetChatInfoPacket packet;
    packet.msgId = chatVo->msgId;
    packet.msgType = chatVo->msgType;
    main->Send(packet);
  }
}

void ChatBar::ApplyInvitation(const std::string& teamId) {
  VEYRUN_HOTFIX(&ChatBar::ApplyInvitation, this, teamId);
  const ZuDuiModel* team = ModelOf(&ModelSet::zuDuiModel);
  DataPool* pool = DataPool::instance;
  if (!team || !pool) return;
  const int64_t now = pool->GetServerTime();
  // The sum stops at the largest value instead of wrapping, so a huge outGroupTime keeps the wait
  // in force rather than appearing long past. The moment exactly one day after leaving still
  // counts as waiting.
  if (IntMath::SaturatingAdd(team->outGroupTime, kDayMs) >= now) {
    // Both times are cut to whole seconds before subtracting: someone who left 36000 seconds ago
    // has -36000 + 86400 = 50400 seconds left, which is 14 hours.
    const MyDateTime left(team->outGroupTime / 1000 - now / 1000 + kDaySeconds, 0);
    Tip(std::to_string(left._hour) + "小时" + std::to_string(left._minute) + "分" + std::to_string(left._seconds) +
        "秒后才可以再次加入小队");
    return;
  }
  // An info object with id -1 means no team, just as a missing one does.
  if (team->junTuanInfoVo && team->junTuanInfoVo->id != -1) {
    Tip("你已经加入其他小队");
    return;
  }
  if (team->requestGroupIds.size() >= kMaxApplications) {
    Tip("申请列表已满");
    return;
  }
  // The packet carries this number, while the question below shows the text as it stood in the
  // invitation.
  int32_t id = 0;
  if (std::string reason; !NumberParse::Int32(teamId, id, &reason)) {
    // The third part is the server's team id; a text that is none cannot be applied to.
    Engine::Debug::LogError("ChatBar: team invitation id \"" + teamId + "\" is no integer (" + reason +
                            "); nothing is asked");
    return;
  }
  ConfirmRequest request;
  request.desc = "同时只能申请3支小队，当前已申请" + std::to_string(team->requestGroupIds.size()) + "支，是否继续申请" +
                 teamId + "小队";
  // Only the id is captured, by value, so the answer still works if this row shows another message
  // or is gone by then. GameMain is looked up at that moment for the same reason.
  request.OK = CallBackFunctionWithObject::Named(nullptr, "ChatBar.ApplyOK", [id](const Payload&) {
    if (GameMain* main = GameMain::instance.Get()) {
      ZuDuiPacket packet;
      packet.operate = ZuDuiPacket::REQUEST_IN;
      packet.param = id;
      main->Send(packet);
    }
  });
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void ChatBar::OpenMenu() {
  VEYRUN_HOTFIX(&ChatBar::OpenMenu, this);
  UIManager* ui = UIManager::Instance();
  Engine::GameObject* button = btnList.Get();
  if (!ui || !button) return;
  // Position and message are taken at the tap, since the row may scroll or be reused before the
  // menu has loaded. The shared pointer keeps the tapped message alive until the menu gets it.
  const Engine::Vector3 at = button->transform()->position();
  std::shared_ptr<ChatVo> vo = chatVo;
  ui->CreateAsync(
      PANEL_ID::ChatSubListPanel,
      [vo, at](Engine::GameObject* go) {
        IChatSubListTarget* menu = go ? go->GetComponentInChildren<IChatSubListTarget>(true) : nullptr;
        if (menu)
          menu->Create(vo, at);
        else
          Engine::Debug::LogError("ChatBar: the chat menu has no IChatSubListTarget; it shows no sender");
      },
      false, kLayerOfId);
}

}  // namespace Veyrun
