/*
 * Shows one hero's codex progress as two cards, the stage already claimed and the next one, with a
 * button that claims the next. ShowView derives both stages from the hero's codex entry: first the
 * first-get reward, then the star rows in table order. It leaves the pending row in one of two
 * target fields, which BtnClick reads to build the packet. Claim state is not changed here; the
 * codex response redraws the panel. After a claim, ShowGroupGuide may jump to another hero,
 * relying on the red dot ShowView has just set.
 */
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"

#include <algorithm>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/codex/CodexParts.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/HeroDisplay.h"

namespace Veyrun {
namespace {

using P = HuoBanTuJianProgressPanel;
using C = HuoBanTuJianProgressCell;
using CodexParts::SetText;

// The view first, so the quick guide sees the claim button's new state.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::ShowView},
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::ShowGroupGuide},
};

// Number of quick-guide buttons Describe builds; ShowGroupGuide may show fewer.
constexpr int kQuickGuides = 3;
// Paired by index with CodexParts::kFourAtts and with the labels in txtAtts, so all three must
// keep the same order.
constexpr const char* kAttNames[] = {"生命+", "攻击+", "物防+", "法防+"};

// Empty when the tables or the pool are missing, which callers can't tell from a hero without star
// rows. The row addresses matter: Atts finds its stopping point by comparing pointers.
std::vector<const StaticTuJianHeroXingJiVo*> StarRows(int32_t heroId) {
  const StaticDataPool* t = CodexParts::Tables();
  return t && t->staticTuJianHeroXingJiPool ? t->staticTuJianHeroXingJiPool->GetStaticDataVo(heroId)
                                            : std::vector<const StaticTuJianHeroXingJiVo*>{};
}

// Null when the tables, the pool or the hero's row are missing.
const StaticTuJianHeroVo* FirstGetRow(int32_t heroId) {
  const StaticDataPool* t = CodexParts::Tables();
  return t && t->staticTuJianHeroPool ? t->staticTuJianHeroPool->GetStaticDataVo(heroId) : nullptr;
}

// The shown star count of a hero star level; -1 without a row.
int32_t StarCountOf(int32_t level) {
  // Star levels and shown star counts are different scales. Comparisons with the hero use the
  // level; this count is for drawing stars and for the tip text.
  const StaticDataPool* t = CodexParts::Tables();
  const StaticHeroShengXingVo* row =
      t && t->staticHeroShengXingPool ? t->staticHeroShengXingPool->GetStaticDataVo(level) : nullptr;
  return row ? row->lLevel : -1;
}

// Only rewardType 1 contributes attributes; a row of another type adds nothing, even if its
// attribute list is filled.
void AddAtts(std::vector<AttributeVo>& to, int32_t rewardType, const std::vector<AttributeVo>& atts) {
  if (rewardType == 1) to.insert(to.end(), atts.begin(), atts.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// HuoBanTuJianProgressCell

Prefab::Node HuoBanTuJianProgressCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressCell::Describe, name);
  using namespace Prefab;
  // The labels run downwards in steps of 30, at y -140, -170, -200 and -230. ShowView fills them
  // by index, so their order here decides which attribute each one shows.
  std::vector<Node> atts;
  for (int i = 0; i < 4; ++i)
    atts.push_back(std::move(Node("txtAtt" + std::to_string(i))
                                 .At(0, -140 - 30 * static_cast<float>(i))
                                 .Add(Label().Size(180, 28), &C::txtAtts)));
  Node cell = Node(name)
                  .Add(Widget().Size(200, 420), &C::widget)
                  .Children({
                      Node("texHero").At(0, 60).Add(Texture().Size(180, 260), &C::texHero),
                      Node("imgColor").At(0, 60).Add(Sprite().Size(190, 270).Depth(2), &C::imgColor),
                      Node("txtName").At(0, -60).Add(Label().Size(160, 28).Depth(3), &C::txtName),
                      Node("stars").At(0, 170).Children(
                          {Node("imgStar").Add(Sprite().Size(24, 24).Depth(3), &C::imgStars).Repeat(kStars)}),
                      Node("objMask").At(0, 60).Add(Sprite().Size(190, 270).Depth(4)).Bind(&C::objMask),
                  });
  cell.Children(std::move(atts));
  return cell;
}

// Shows the first-get stage. A null row means the stage before any claim: the card is masked and
// its attributes come out empty. The star row is cleared because Atts and ShowView test it first,
// and a leftover one would win.
void HuoBanTuJianProgressCell::Create(const StaticHeroVo* hero, const StaticTuJianHeroVo* row) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressCell::Create, this, hero, row);
  staticHeroVo = hero;
  staticTuJianHeroVo = row;
  staticTuJianHeroXingJiVo = nullptr;
  ShowView();
}

// Shows a star stage, clearing the first-get row so that a null star row gives a masked card
// instead of the card's previous stage.
void HuoBanTuJianProgressCell::CreateXing(const StaticHeroVo* hero, const StaticTuJianHeroXingJiVo* row) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressCell::CreateXing, this, hero, row);
  staticHeroVo = hero;
  staticTuJianHeroVo = nullptr;
  staticTuJianHeroXingJiVo = row;
  ShowView();
}

// Attributes are cumulative for a star stage and single for the first-get stage. With star rows A,
// B, C and B shown, the sum is first-get + A + B; C is left out. With neither row set, the list is
// empty.
std::vector<AttributeVo> HuoBanTuJianProgressCell::Atts() const {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressCell::Atts, this);
  std::vector<AttributeVo> atts;
  if (staticTuJianHeroXingJiVo && staticHeroVo) {
    if (const StaticTuJianHeroVo* first = FirstGetRow(staticHeroVo->id))
      AddAtts(atts, first->rewardType, first->rewardAtts);
    for (const StaticTuJianHeroXingJiVo* row : StarRows(staticHeroVo->id)) {
      AddAtts(atts, row->rewardType, row->rewardAtts);
      // Breaks after adding, so the shown row itself counts. The match is by address, so the row
      // must come from the same pool StarRows reads.
      if (row == staticTuJianHeroXingJiVo) break;
    }
  } else if (staticTuJianHeroVo) {
    AddAtts(atts, staticTuJianHeroVo->rewardType, staticTuJianHeroVo->rewardAtts);
  }
  return HeroShuXingTool::CombineAtts(atts);
}

void HuoBanTuJianProgressCell::ShowView() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressCell::ShowView, this);
  assetHandles.NewShow();
  if (staticHeroVo) {
    SetText(txtName, staticHeroVo->name);
    assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(staticHeroVo->icon), texHero);
    const std::vector<std::string> frames = CodexParts::CardFrames(staticHeroVo->color);
    if (!frames.empty())
      if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = frames[0];
  }
  // Masked only when the card has no row of either kind.
  ShowObject(objMask, !staticTuJianHeroXingJiVo && !staticTuJianHeroVo);
  // A first-get or masked card has 0 stars. A star row whose level isn't in the star table gives
  // -1, which blanks the star sprites below instead of asking for a sprite.
  const int32_t n = staticTuJianHeroXingJiVo ? StarCountOf(staticTuJianHeroXingJiVo->level) : 0;
  for (size_t k = 0; k < imgStars.size(); ++k)
    if (Ui::Sprite* star = imgStars[k].Get())
      star->spriteName = n < 0 ? "" : HeroDisplay::StarSprite(static_cast<int32_t>(k), n);
  const std::vector<AttributeVo> atts = Atts();
  for (size_t i = 0; i < txtAtts.size() && i < std::size(kAttNames); ++i)
    SetText(txtAtts[i], kAttNames[i] + NumberFormat::General(CodexParts::AttValue(atts, CodexParts::kFourAtts[i])));
}

// ---------------------------------------------------------------------------------------------
// HuoBanTuJianProgressPanel

Prefab::Node HuoBanTuJianProgressPanel::Describe() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::Describe);
  using namespace Prefab;
  std::vector<Node> guides;
  // The order built here is the index BtnQuickGuideClick uses to look up the hero.
  for (int i = 0; i < kQuickGuides; ++i)
    guides.push_back(std::move(Node("btnQuickGuide" + std::to_string(i))
                                   .Add(Widget().Size(120, 120), &P::widgetQuickGuides)
                                   .Add(BoxCollider({120, 120, 0}))
                                   .Add(Button())
                                   .Bind(&P::btnQuickGuide)
                                   .Children({CodexParts::GuideIconNode(&P::heroIcons)})));
  Node root = Node("HuoBanTuJianProgressPanel").Add(Panel(0)).Add(Script<P>([](P& panel) {
    panel.panelIdString = "HuoBanTuJianProgressPanel";
    panel.intPanelId = PANEL_ID::HuoBanTuJianProgressPanel;
  }));
  // btnLingQu and btnYiLingQu share the position (0, -200), so ShowView has to show one and hide
  // the other in each state it draws.
  root.Children({
      Node("BtnClose")
          .At(320, 600)
          .Add(Sprite().Size(60, 60))
          .Add(BoxCollider({60, 60, 0}))
          .Add(Button())
          .Bind(&BasePanel::btnCloseBgs),
      Node("fitWidget")
          .At(0, 200)
          .Add(Widget().Size(628, 420), &P::fitWidget)
          .Children({
              HuoBanTuJianProgressCell::Describe("cell1").Add(Script<C>(), &P::huoBanTuJianProgressCell1),
              Node("groupArrow").Add(Sprite().Size(60, 40)).Bind(&P::groupArrow),
              HuoBanTuJianProgressCell::Describe("cell2").Add(Script<C>(), &P::huoBanTuJianProgressCell2),
          }),
      Node("txtProgress").At(0, 480).Add(Label().Size(120, 30), &P::txtProgress),
      Node("btnLingQu")
          .At(0, -200)
          .Add(Sprite().Size(200, 70))
          .Add(BoxCollider({200, 70, 0}))
          .Add(Button())
          .Bind(&P::btnLingQu)
          .Children({Node("redpoint").At(90, 30).Add(Sprite().Size(24, 24)).Bind(&P::redpoint)}),
      Node("btnYiLingQu").At(0, -200).Add(Sprite().Size(200, 70)).Bind(&P::btnYiLingQu),
      Node("groupQuickGuide")
          .At(0, -480)
          .Bind(&P::groupQuickGuide)
          // The quick-guide buttons; the post-defeat coaching points at the first of `btnQuickGuide`.
          .Children({Node("widgetQuickGuide")
                         .Add(Widget().Size(400, 120), &P::widgetQuickGuide)
                         .Children({Node("btnQuickGuide").Children(std::move(guides))})}),
  });
  return root;
}

void HuoBanTuJianProgressPanel::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::Start, this);
  BasePanel::Start();
  // The handlers capture a Ref and check it on each click, so a click whose panel no longer
  // resolves does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The flag keeps a repeated Start from subscribing twice and tells OnDestroy whether there is
  // anything to undo.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  for (const auto& button : btnQuickGuide)
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnQuickGuideClick(clicked);
    });
}

void HuoBanTuJianProgressPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  BasePanel::OnDestroy();
}

void HuoBanTuJianProgressPanel::Create(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::Create, this, hero);
  if (!hero) {
    Engine::Debug::LogError("HuoBanTuJianProgressPanel: no hero row to show; the panel is unchanged");
    return;
  }
  // heroVo is looked up only here, while the codex entry is fetched again on each ShowView.
  staticHeroVo = hero;
  heroVo = Engine::Ref<HeroVo>(CodexParts::Owned(hero->id));
  // Must come before ShowGroupGuide, which reads the red dot set here.
  ShowView();
  ShowGroupGuide();
}

// Centres the cards in fitWidget. With both false only the first card is placed, so it sits in the
// middle instead of leaving a gap for the hidden second one.
void HuoBanTuJianProgressPanel::Layout(bool both) {
  std::vector<Ui::Widget*> cells;
  for (const auto* cell : {&huoBanTuJianProgressCell1, &huoBanTuJianProgressCell2}) {
    if (cell == &huoBanTuJianProgressCell2 && !both) break;
    if (HuoBanTuJianProgressCell* c = cell->Get())
      if (Ui::Widget* w = c->widget.Get()) cells.push_back(w);
  }
  UITool::SetWidgetCenter(fitWidget.Get(), cells, true, kSpacing);
}

void HuoBanTuJianProgressPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::ShowView, this, unused);
  // A codex response can arrive after Start has subscribed but before Create has set a hero.
  if (!staticHeroVo) return;
  const StaticHeroVo* hero = staticHeroVo;
  // Switched back on at each redraw, because the all-claimed state below hides it.
  ShowObject(groupArrow, true);
  tuJianHeroVo = CodexParts::Entry(hero->id);
  CodexParts::ShowGained();
  SetText(txtProgress, std::to_string(CodexParts::Percent(tuJianHeroVo)) + "%");
  HuoBanTuJianProgressCell* cell1 = huoBanTuJianProgressCell1.Get();
  HuoBanTuJianProgressCell* cell2 = huoBanTuJianProgressCell2.Get();
  const HeroVo* owned = heroVo.Get();
  const auto setCell2 = [this](bool shown) {
    if (HuoBanTuJianProgressCell* c = huoBanTuJianProgressCell2.Get()) c->gameObject()->SetActive(shown);
  };
  // First-get not claimed yet: the left card is masked and the right one shows what the first-get
  // row gives. Star rows are not considered until newReward is set, whatever the hero's star
  // level.
  if (!tuJianHeroVo || !tuJianHeroVo->newReward) {
    targetHeroVo = FirstGetRow(hero->id);
    targetHeroXingJiVo = nullptr;
    if (cell1) cell1->Create(hero, nullptr);
    if (cell2) cell2->Create(hero, targetHeroVo);
    setCell2(true);
    Layout(true);
    ShowObject(btnYiLingQu, false);
    ShowObject(btnLingQu, true);
    // Grey for a hero not owned; BtnClick answers a click in this state with a tip and sends
    // nothing.
    AITool::SetImgGrey(btnLingQu.Get(), owned == nullptr);
    ShowObject(redpoint, owned != nullptr);
    return;
  }
  const std::vector<const StaticTuJianHeroXingJiVo*> rows = StarRows(hero->id);
  const StaticTuJianHeroXingJiVo* next = nullptr;
  // First-get claimed but no star yet: the left card shows the first-get row and the first star
  // row is next.
  if (tuJianHeroVo->xingList.empty()) {
    next = rows.empty() ? nullptr : rows.front();
    if (cell1) cell1->Create(hero, FirstGetRow(hero->id));
    // Logged once per hero, since ShowView runs again on each codex response.
    if (rows.empty() && std::find(loggedNoStars_.begin(), loggedNoStars_.end(), hero->id) == loggedNoStars_.end()) {
      loggedNoStars_.push_back(hero->id);
      Engine::Debug::LogError("HuoBanTuJianProgressPanel: hero " + std::to_string(hero->id) +
                              " has no codex star rows; shown as all claimed");
    }
  } else {
    // The last element is taken as the current stage, so the order of xingList matters. If it ends
    // in 5 and the rows have levels 4, 5, 6, the left card shows row 5 and row 6 is next; if row 5
    // ends the table, nothing is next.
    const int32_t last = tuJianHeroVo->xingList.back();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [last](const StaticTuJianHeroXingJiVo* r) { return r->level == last; });
    // A claimed level with no row leaves next null, so the left card is masked and the panel takes
    // the all-claimed state.
    if (found == rows.end()) {
      if (cell1) cell1->CreateXing(hero, nullptr);
    } else {
      if (cell1) cell1->CreateXing(hero, *found);
      next = found + 1 == rows.end() ? nullptr : *(found + 1);
    }
  }
  if (cell2) cell2->CreateXing(hero, next);
  // BtnClick tests targetHeroVo first, so leaving it set would send the first-get claim again in
  // place of the star claim.
  targetHeroVo = nullptr;
  targetHeroXingJiVo = next;
  // No row left to claim: one centred card, no arrow, and the claimed mark in place of the button.
  if (!next) {
    ShowObject(groupArrow, false);
    setCell2(false);
    ShowObject(btnLingQu, false);
    ShowObject(btnYiLingQu, true);
    ShowObject(redpoint, false);
    Layout(false);
    return;
  }
  setCell2(true);
  ShowObject(btnLingQu, true);
  ShowObject(btnYiLingQu, false);
  // Compares star levels, not shown star counts. For a row of level 7, a hero at 6 gets a grey
  // button and no dot; at 7 the button lights and the dot appears. BtnClick applies the same limit
  // before sending.
  const bool reached = owned && owned->xing >= next->level;
  AITool::SetImgGrey(btnLingQu.Get(), !reached);
  ShowObject(redpoint, reached);
  Layout(true);
}

void HuoBanTuJianProgressPanel::ShowGroupGuide(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::ShowGroupGuide, this, unused);
  const size_t shown =
      CodexParts::ShowGroupGuide("HuoBanTuJianProgressPanel", btnQuickGuide, heroIcons, groupQuickGuide, staticHeroVos);
  std::vector<Ui::Widget*> widgets;
  // Only the shown buttons are centred, so fewer guides still sit in the middle.
  for (size_t i = 0; i < shown && i < widgetQuickGuides.size(); ++i)
    if (Ui::Widget* w = widgetQuickGuides[i].Get()) widgets.push_back(w);
  UITool::SetWidgetCenter(widgetQuickGuide.Get(), widgets, true, 0);
  if (!checkNext) return;
  // Cleared before the jump, because BtnQuickGuideClick calls Create, which comes back into this
  // method. Left set, it could carry on from hero to hero.
  checkNext = false;
  Engine::GameObject* dot = redpoint.Get();
  // Jumps only when this hero has nothing more to claim. While the dot is on, the panel stays so
  // that the next stage can be claimed here.
  if (shown > 0 && !btnQuickGuide.empty() && (!dot || !dot->activeSelf())) BtnQuickGuideClick(btnQuickGuide[0].Get());
}

void HuoBanTuJianProgressPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::BtnClick, this, clicked);
  if (!staticHeroVo || !clicked || clicked != btnLingQu.Get()) return;
  const HeroVo* owned = heroVo.Get();
  UIManager* ui = UIManager::Instance();
  TuJianGuanHeroPacket packet;
  int32_t rewardType = 0;
  const std::vector<AttributeVo>* atts = nullptr;
  // At most one target is set. With neither, as after the last star row, the click ends without a
  // packet.
  if (targetHeroVo) {
    if (!owned) {
      if (ui) ui->CreateTipsPanel("获得伙伴：" + staticHeroVo->name + "后可以领取");
      return;
    }
    packet.operate = TuJianGuanHeroPacket::Active;
    packet.id = targetHeroVo->heroId;
    packet.param = 0;
    rewardType = targetHeroVo->rewardType;
    atts = &targetHeroVo->rewardAtts;
  } else if (targetHeroXingJiVo) {
    if (!owned || owned->xing < targetHeroXingJiVo->level) {
      // The tip names the shown star count, not the level. A level missing from the star table
      // gives -1, raised to 0 for the text.
      const int32_t stars = StarCountOf(targetHeroXingJiVo->level);
      if (ui)
        ui->CreateTipsPanel(staticHeroVo->name + "升至" + std::to_string(std::max(stars, 0)) + "星后可领取");
      return;
    }
    packet.operate = TuJianGuanHeroPacket::Star;
    packet.param = targetHeroXingJiVo->level;
    packet.id = targetHeroXingJiVo->heroId;
    rewardType = targetHeroXingJiVo->rewardType;
    atts = &targetHeroXingJiVo->rewardAtts;
  } else {
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("HuoBanTuJianProgressPanel: no entry object; the claim is not sent");
    return;
  }
  main->Send(packet);
  // Set only once a claim has been sent; the next ShowGroupGuide uses it up.
  checkNext = true;
  // Same rule as AddAtts: only rewardType 1 carries attributes. They are appended, so a second
  // claim adds to those still held in the model.
  if (rewardType == 1 && atts)
    if (TuJianModel* codex = CodexParts::Codex())
      codex->lastLingQuAtts.insert(codex->lastLingQuAtts.end(), atts->begin(), atts->end());
}

void HuoBanTuJianProgressPanel::BtnQuickGuideClick(Engine::GameObject* pressed) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressPanel::BtnQuickGuideClick, this, pressed);
  const int i = CodexParts::IndexOf(btnQuickGuide, pressed);
  // The button's index is also the hero's index in staticHeroVos, as filled by the last
  // ShowGroupGuide. An unknown button or an index past the list is ignored.
  if (i < 0 || static_cast<size_t>(i) >= staticHeroVos.size()) return;
  const StaticHeroVo* hero = CodexParts::HeroRow(staticHeroVos[static_cast<size_t>(i)]);
  if (!hero) return;
  // The codex page, if found, and the stage are moved to the new hero before this panel, so all of
  // them show the same one.
  if (UIManager* ui = UIManager::Instance())
    if (auto* page = ui->GetPanelComponentById<HuoBanTuJianPanel>(PANEL_ID::HuoBanTuJianPanel))
      page->Create(hero, CodexParts::DestroyStage(), true);
  CodexParts::ShowOnStage(hero, true);
  Create(hero);
}

}  // namespace Veyrun
