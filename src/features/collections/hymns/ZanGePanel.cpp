/*
 * Draws the screen of one hymn and turns its clicks into confirm dialogs or a request to the
 * server. The panel's Create stores the hymn and runs the three show methods; ShowView then hands
 * a hero id to each slot and a ZanGeSkillRow to each list row, and these find level and table row
 * themselves. They share the hymn's raw pointer and write nothing to it, so new levels appear once
 * ShowView reads the model again. Slots must be filled before the panel's own dot is worked out,
 * since it is on when one of theirs is.
 */
#include "features/collections/hymns/ZanGePanel.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/hymns/ZanGeJinJieConfirmPanel.h"
#include "features/collections/hymns/ZanGeRows.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/QunXingZanGeModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {
namespace {

// One table serves both Start and OnDestroy, so whatever is added here is subscribed and
// unsubscribed alike.
constexpr EventSubscription<ZanGePanel> kPanelEvents[] = {
    {Opcodes::RESPONSE_QunXingZanGe, &ZanGePanel::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &ZanGePanel::ShowZhanLi},
};

void Tip(std::string_view text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

std::string Stage(int32_t level) { return std::to_string(level) + "阶"; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// ZanGeHeroIcon

ZanGeHeroIcon::ZanGeHeroIcon() = default;
// Defined here, where HeroVo is a complete type: the header only declares it, and the unique_ptr
// in stand_ cannot delete an incomplete type.
ZanGeHeroIcon::~ZanGeHeroIcon() = default;

Prefab::Node ZanGeHeroIcon::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ZanGeHeroIcon::Describe, name);
  using namespace Prefab;
  using C = ZanGeHeroIcon;
  return std::move(Node(name)
                       .Add(Widget().Size(130, 170), &C::widget)
                       .Add(BoxCollider({130, 170, 0}))
                       .Add(Script<C>())
                       .Children({
                           BattleResultParts::HeroIconNode("heroIcon", &C::heroIcon).At(0, 20),
                           Node("txtLevel").At(0, -60).Add(Label().Size(120, 26).Depth(4), &C::txtLevel),
                           Node("objTip").At(50, 70).Add(Sprite().Size(24, 24).Depth(6)).Bind(&C::objTip),
                       }));
}

void ZanGeHeroIcon::Start() {
  VEYRUN_HOTFIX(&ZanGeHeroIcon::Start, this);
  // The handler holds a Ref instead of a bare this, because a click may come after the slot is
  // gone; Get then gives null and the click is dropped.
  Engine::Ref<ZanGeHeroIcon> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (ZanGeHeroIcon* slot = self.Get()) slot->BtnClick(clicked);
  });
  // The flag keeps a second Start from adding the listener twice and tells OnDestroy whether there
  // is one to remove.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_PACKAGE,
                                        CallBackFunctionWithObject::Make(this, &ZanGeHeroIcon::OnCost));
  }
}

void ZanGeHeroIcon::OnDestroy() {
  VEYRUN_HOTFIX(&ZanGeHeroIcon::OnDestroy, this);
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_PACKAGE,
                                         CallBackFunctionWithObject::Make(this, &ZanGeHeroIcon::OnCost));
}

void ZanGeHeroIcon::Create(QunXingZanGeVo* hymn, int32_t heroId_) {
  VEYRUN_HOTFIX(&ZanGeHeroIcon::Create, this, hymn, heroId_);
  qunXingZanGeVo = hymn;
  heroId = heroId_;
  ShowView();
}

// Finds the table row for the hero's level, picks the record the icon is drawn from and ends in
// OnCost, which needs both. A hero without an entry in the hymn counts as level 0, and that level
// needs a table row too.
void ZanGeHeroIcon::ShowView() {
  VEYRUN_HOTFIX(&ZanGeHeroIcon::ShowView, this);
  if (!qunXingZanGeVo) return;
  qunXingZanGeHeroVo = qunXingZanGeVo->GetHero(heroId);
  const int32_t level = qunXingZanGeHeroVo ? qunXingZanGeHeroVo->level : 0;
  staticQunXingZanGeHeroVo = ZanGeRows::HeroRow(heroId, level);
  if (!staticQunXingZanGeHeroVo)
    Engine::Debug::LogError("ZanGeHeroIcon: hymn hero " + std::to_string(heroId) + " at level " +
                            std::to_string(level) + " has no Config/QunXingZanGeHero row; no price");
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  HeroVo* owned = heroes ? heroes->GetHeroVoByTemplateId(heroId) : nullptr;
  // A hero the player does not own still needs a record to draw, so one with just the template id
  // set is made. It lives in a member because heroVo refers to it after this method returns, and
  // it is replaced only when the slot's hero changes.
  if (!owned) {
    if (!stand_ || stand_->templateId != heroId) {
      stand_ = std::make_unique<HeroVo>();
      stand_->templateId = heroId;
    }
    owned = stand_.get();
  }
  heroVo = owned;
  if (HeroIcon* icon = heroIcon.Get()) icon->Create(owned);
  if (Ui::Label* label = txtLevel.Get()) label->text = Stage(level);
  OnCost();
}

// Works out starLevel and the dot without redrawing icon or label, so a bag update needs no full
// ShowView. It may run before Create, as the listener is added in Start.
void ZanGeHeroIcon::OnCost(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGeHeroIcon::OnCost, this, unused);
  if (!qunXingZanGeVo) return;
  const HeroVo* hero = heroVo.Get();
  // xing is the id of a star row, not the star level itself; the gate compares lLevel of that row.
  const int32_t xing = hero ? hero->xing : 0;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroShengXingVo* star =
      tables && tables->staticHeroShengXingPool ? tables->staticHeroShengXingPool->GetStaticDataVo(xing) : nullptr;
  // OnCost runs again on bag updates, so a missing star row is logged once while the slot keeps
  // its hero.
  if (!star && starLoggedFor_ != heroId) {
    starLoggedFor_ = heroId;
    Engine::Debug::LogError("ZanGeHeroIcon: no Config/HeroStar row for star id " + std::to_string(xing) + " of hero " +
                            std::to_string(heroId) + "; star level 0");
  }
  starLevel = star ? star->lLevel : 0;
  const QunXingZanGeDataVo* entry = qunXingZanGeVo->GetHero(heroId);
  const int32_t level = entry ? entry->level : 0;
  // The dot needs star gate, price row, enough resources and a level below the top. At star level
  // 10 and level 4 of 5 with the price at hand it shows; at level 5, or at star level 9, it does
  // not. The row check must stay ahead of the resource check, which dereferences the row.
  const bool shown = starLevel >= kStarGate && staticQunXingZanGeHeroVo &&
                     ResourceType::GetResourceEnough(staticQunXingZanGeHeroVo->needResources, false, 0) &&
                     level < ZanGeRows::HeroTopLevel(heroId);
  ShowObject(objTip, shown);
}

// Names the first reason that blocks an advance or opens the confirm dialog. Resources are not
// tested here, so a slot without a dot can still open it.
void ZanGeHeroIcon::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZanGeHeroIcon::BtnClick, this, clicked);
  if (clicked != gameObject() || !qunXingZanGeVo) return;
  if (starLevel < kStarGate) {
    Tip("伙伴10星才可以升级");
    return;
  }
  // A hero without table rows has top level 0, so even level 0 ends here as full.
  if (ZanGeRows::HeroLevel(*qunXingZanGeVo, heroId) >= ZanGeRows::HeroTopLevel(heroId)) {
    Tip("已满级");
    return;
  }
  ZanGeJinJieConfirmPanel::Open(heroId, qunXingZanGeVo);
}

// ---------------------------------------------------------------------------------------------
// ZanGeSkillBar

Prefab::Node ZanGeSkillBar::Describe() {
  VEYRUN_HOTFIX(&ZanGeSkillBar::Describe);
  using namespace Prefab;
  using B = ZanGeSkillBar;
  return Node("ZanGeSkillBar")
      .Add(Widget().Size(640, 140), &EndlessScrollBar::widget)
      .Add(BoxCollider({640, 140, 0}))
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(640, 140)),
          Node("imgIcon").At(-250, 0).Add(Texture().Size(100, 100).Depth(2), &B::imgIcon),
          Node("fitName")
              .At(-40, 40)
              .Add(Widget().Size(300, 30), &B::fitName)
              .BindAt("txtSkillName", &B::fitNameList)
              .BindAt("txtLevel", &B::fitNameList)
              .Children({
                  Node("txtSkillName").Add(Label().Size(160, 30).Depth(3), &B::txtSkillName),
                  Node("txtLevel").Add(Label().Size(80, 30).Depth(3), &B::txtLevel),
              }),
          Node("txtDesc").At(-40, 0).Add(Label().Size(300, 30).Depth(3), &B::txtDesc),
          Node("txtUp").At(-40, -40).Add(Label().Size(300, 26).Depth(3), &B::txtUp),
          Node("btnLevelUp")
              .At(230, 0)
              .Add(Sprite().Size(140, 60).Depth(2))
              .Add(BoxCollider({140, 60, 0}))
              .Add(Button())
              .Bind(&B::btnLevelUp),
          Node("ptLevelUp").At(290, 25).Add(Sprite().Size(24, 24).Depth(6)).Bind(&B::ptLevelUp),
      });
}

void ZanGeSkillBar::Start() {
  VEYRUN_HOTFIX(&ZanGeSkillBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<ZanGeSkillBar> self(this);
  BindClick(btnLevelUp.Get(), [self](Engine::GameObject* clicked) {
    if (ZanGeSkillBar* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void ZanGeSkillBar::OnDestroy() {
  VEYRUN_HOTFIX(&ZanGeSkillBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

// The base class gets the data before the type check. Skill id and hymn are then set together, so
// ShowView draws both from the same payload.
void ZanGeSkillBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ZanGeSkillBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<ZanGeSkillRow>();
  if (!row || !row->hymn) {
    Engine::Debug::LogError("ZanGeSkillBar: row data that is no hymn skill; the row is left as it was");
    return;
  }
  id = row->id;
  qunXingZanGeVo = row->hymn;
  ShowView();
}

// Looks up the rows of the current level and of the one above. At level 3 these are rows 3 and 4;
// at the top level the second is null, which hides the requirement text and the button.
void ZanGeSkillBar::ShowView() {
  VEYRUN_HOTFIX(&ZanGeSkillBar::ShowView, this);
  if (!qunXingZanGeVo) return;
  qunXingZanGeDataVo = qunXingZanGeVo->GetSkill(id);
  const int32_t level = qunXingZanGeDataVo ? qunXingZanGeDataVo->level : 0;
  staticQunXingZanGeSkillVo = ZanGeRows::SkillRow(id, level);
  nextQunXingZanGeSkillVo = ZanGeRows::SkillRow(id, level + 1);
  if (!staticQunXingZanGeSkillVo)
    Engine::Debug::LogError("ZanGeSkillBar: hymn skill " + std::to_string(id) + " at level " + std::to_string(level) +
                            " has no Config/QunXingZanGeSkill row");
  if (Ui::Label* name = txtSkillName.Get())
    name->text = staticQunXingZanGeSkillVo ? staticQunXingZanGeSkillVo->name : "";
  if (Ui::Label* label = txtLevel.Get()) label->text = Stage(level);
  std::vector<Ui::Widget*> names;
  for (const Engine::Ref<Ui::Widget>& w : fitNameList) names.push_back(w.Get());
  UITool::SetWidgetLeft(fitName.Get(), names, 0);
  if (Ui::Label* desc = txtDesc.Get()) desc->text = staticQunXingZanGeSkillVo ? staticQunXingZanGeSkillVo->desc : "";
  const bool hasNext = nextQunXingZanGeSkillVo != nullptr;
  if (Ui::Label* up = txtUp.Get()) {
    if (hasNext) up->text = "赞歌进度达到" + std::to_string(nextQunXingZanGeSkillVo->needLevel) + "可升阶";
    up->gameObject()->SetActive(hasNext);
  }
  ShowObject(btnLevelUp, hasNext);
  ShowObject(ptLevelUp, RedPointTool::QunXingZanGeSkill(*qunXingZanGeVo));
}

void ZanGeSkillBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZanGeSkillBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked || clicked != btnLevelUp.Get() || !qunXingZanGeVo || !nextQunXingZanGeSkillVo) return;
  // The requirement is on the hymn's progress, not on the skill's level: with needLevel 20, a
  // heroLevel of 19 gives the tip and 20 opens the dialog.
  if (qunXingZanGeVo->heroLevel < nextQunXingZanGeSkillVo->needLevel) {
    Tip("赞歌进度未达标");
    return;
  }
  ZanGeSkillJinJieConfirmPanel::Open(id, qunXingZanGeVo);
}

// ---------------------------------------------------------------------------------------------
// ZanGePanel

Prefab::Node ZanGePanel::Describe() {
  VEYRUN_HOTFIX(&ZanGePanel::Describe);
  using namespace Prefab;
  using P = ZanGePanel;
  Node heroes = std::move(Node("fitWidget").At(0, 300).Add(Widget().Size(660, 180), &P::fitWidget));
  std::vector<Node> slots;
  // Node name and binding use the same string, so the slots are bound in index order. ShowView
  // relies on this when it pairs slot i with entry i of the hero list.
  for (int i = 0; i < kHeroSlots; ++i) {
    const std::string name = "heroIcon" + std::to_string(i);
    heroes.BindAt(name, &P::heroIcons);
    slots.push_back(ZanGeHeroIcon::Describe(name));
  }
  heroes.Children(std::move(slots));
  Node atts = std::move(Node("shuxing").At(0, 140));
  std::vector<Node> displays;
  // Two columns: even indexes go left to x -160, odd ones right to 160, and i / 2 gives the line,
  // 40 units apart. Index 3 lands at (160, -40) and index 4 at (-160, -80).
  for (int i = 0; i < kAttDisplays; ++i) {
    const std::string name = "shuxing" + std::to_string(i);
    atts.BindAt(name + "/CommonShuXingComponent", &P::shuxingComponents);
    displays.push_back(std::move(
        Node(name).At(i % 2 == 0 ? -160 : 160, -40.0f * (i / 2)).Children({CommonShuXingComponent::Describe()})));
  }
  atts.Children(std::move(displays));
  return Node("ZanGePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZanGePanel";
        panel.intPanelId = PANEL_ID::ZanGePanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgBg").Add(Texture().Size(720, 1280), &P::imgBg),
          Node("imgName").At(0, 520).Add(Texture().Size(300, 80).Depth(2), &P::imgName),
          Node("txtName").At(0, 460).Add(Label().Size(300, 30).Depth(3), &P::txtName),
          Node("imgProgress").At(0, 420).Add(Sprite().Size(400, 20).Depth(2).Fill(0), &P::imgProgress),
          Node("txtProgress").At(0, 420).Add(Label().Size(200, 24).Depth(3), &P::txtProgress),
          std::move(heroes),
          Node("btnYiJian")
              .At(250, 200)
              .Add(Sprite().Size(160, 60).Depth(2))
              .Add(BoxCollider({160, 60, 0}))
              .Add(Button())
              .Bind(&P::btnYiJian),
          Node("ptShengJie").At(320, 225).Add(Sprite().Size(24, 24).Depth(6)).Bind(&P::ptShengJie),
          std::move(atts),
          Node("topPoint").At(0, -20).Bind(&P::topPoint),
          Node("bottomPoint").At(0, -600).Bind(&P::bottomPoint),
          std::move(EndlessListNode("scrollView", 660, 560).At(0, -300)),
      });
}

// The hymn is stored first because the show methods read the field. Pictures follow from the hymn
// and not from its levels, so the update event repeats only ShowView and loads no picture again.
void ZanGePanel::Create(QunXingZanGeVo* hymn) {
  VEYRUN_HOTFIX(&ZanGePanel::Create, this, hymn);
  qunXingZanGeVo = hymn;
  ShowView();
  ShowZhanLi();
  ShowStatic();
}

// Ignores the payload and redraws from the stored hymn, so Create and the update event can share
// it. The event may come before Create, hence the check.
void ZanGePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGePanel::ShowView, this, unused);
  if (!qunXingZanGeVo || !qunXingZanGeVo->staticQunXingZanGeVo) return;
  const StaticQunXingZanGeVo& row = *qunXingZanGeVo->staticQunXingZanGeVo;
  // Hidden first and switched on again as needed: a hymn with 3 heroes leaves slots 3 and 4 off,
  // even if an earlier hymn used them.
  for (const Engine::Ref<ZanGeHeroIcon>& slot : heroIcons)
    if (ZanGeHeroIcon* s = slot.Get()) s->gameObject()->SetActive(false);
  if (row.heroId.size() > heroIcons.size())
    Engine::Debug::LogError("ZanGePanel: hymn " + std::to_string(row.id) + " lists " +
                            std::to_string(row.heroId.size()) + " heroes for " + std::to_string(heroIcons.size()) +
                            " slots; the rest are not shown");
  std::vector<Ui::Widget*> widgets;
  // Stops at whichever runs out first, heroes or slots: 7 heroes in 5 slots show the first 5. Only
  // slots in use enter the widget list, so the centring leaves out hidden ones.
  for (size_t i = 0; i < row.heroId.size() && i < heroIcons.size(); ++i) {
    ZanGeHeroIcon* slot = heroIcons[i].Get();
    if (!slot) continue;
    slot->gameObject()->SetActive(true);
    slot->Create(qunXingZanGeVo, row.heroId[i]);
    widgets.push_back(slot->widget.Get());
  }
  UITool::SetWidgetCenter(fitWidget.Get(), widgets, true, 0);

  // Raw entries pile up here, the base list followed by those of the hymn's heroes, and Merge
  // combines them in one go before the display.
  std::vector<AttributeVo> atts = ZanGeRows::BaseAtts();
  ZanGeRows::AddHeroAtts(*qunXingZanGeVo, atts, "ZanGePanel");
  ZanGeRows::ShowAtts(shuxingComponents, ZanGeRows::Merge(std::move(atts)), "ZanGePanel");

  if (Ui::Label* name = txtName.Get()) name->text = row.desc;
  if (Ui::Label* progress = txtProgress.Get())
    progress->text = std::to_string(qunXingZanGeVo->heroLevel) + "/" + std::to_string(qunXingZanGeVo->totalLevel);
  if (Ui::Sprite* fill = imgProgress.Get())
    fill->fillAmount = ZanGeRows::Fill(qunXingZanGeVo->heroLevel, qunXingZanGeVo->totalLevel);

  // The payload type must be the one ZanGeSkillBar::Create asks for with As, or the row is refused
  // there.
  std::vector<Payload> rows;
  for (int32_t skillId : row.skillId) rows.push_back(Payload::Of(ZanGeSkillRow{skillId, qunXingZanGeVo}));
  ZanGeRows::Refill(scrollView.Get(), ZanGeSkillBar::kPrefabPath, std::move(rows));

  // Runs after the slots were filled, because their Create sets objTip. The slot's own state is
  // tested too, as a hidden slot may keep a tip switched on from an earlier hymn. activeSelf
  // ignores parents, so an inactive panel does not change the result.
  bool dot = false;
  for (const Engine::Ref<ZanGeHeroIcon>& slot : heroIcons) {
    const ZanGeHeroIcon* s = slot.Get();
    if (s && s->gameObject()->activeSelf() && s->objTip.Get() && s->objTip.Get()->activeSelf()) dot = true;
  }
  ShowObject(ptShengJie, dot);
}

// Compares the total power with that of the previous call; the first call finds -1 and only
// records a baseline. After that, 1000, 1500, 1200, 1300 opens the popup for 1000 to 1500 and for
// 1200 to 1300: a fall is stored silently and becomes the new baseline.
void ZanGePanel::ShowZhanLi(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGePanel::ShowZhanLi, this, unused);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const int64_t now = heroes ? heroes->totalZhanLi : 0;
  if (lastZhanLi != -1 && lastZhanLi < now) {
    // Copied because the popup arrives later, when lastZhanLi may already hold the new value.
    const int64_t before = lastZhanLi;
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::HeroZhanLiUpPanel, [before, now](Engine::GameObject* go) {
        if (!go) return;
        if (auto* popup = go->GetComponentInChildren<HeroZhanLiUpPanel>(true)) {
          popup->Create(before, now);
        } else if (auto* target = go->GetComponentInChildren<IHeroZhanLiUpTarget>(true)) {
          // Clamps before the cast, so a power of 3000000000 becomes 2147483647 instead of
          // wrapping to a negative number.
          const auto narrow = [](int64_t v) {
            return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
          };
          target->Create(narrow(before), narrow(now));
        }
      });
  }
  lastZhanLi = now;
}

void ZanGePanel::ShowStatic() {
  VEYRUN_HOTFIX(&ZanGePanel::ShowStatic, this);
  if (!qunXingZanGeVo || !qunXingZanGeVo->staticQunXingZanGeVo) return;
  // Both pictures come from one icon name: icon "3" loads QunXingZanGe/3 as background and
  // QunXingZanGe/3a as name picture.
  const std::string& icon = qunXingZanGeVo->staticQunXingZanGeVo->icon;
  pictures_.NewShow();
  pictures_.LoadTexture(ResourcePathStartDefine::GetPicRes("QunXingZanGe/" + icon), imgBg);
  pictures_.LoadTexture(ResourcePathStartDefine::GetPicRes("QunXingZanGe/" + icon + "a"), imgName);
}

// Sends a single request when at least one slot shows a dot. No level is changed here; the screen
// follows when the update event calls ShowView.
void ZanGePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZanGePanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnYiJian.Get() || !qunXingZanGeVo || !qunXingZanGeVo->staticQunXingZanGeVo) return;
  bool any = false;
  for (const Engine::Ref<ZanGeHeroIcon>& slot : heroIcons) {
    const ZanGeHeroIcon* s = slot.Get();
    // activeInHierarchy also requires the slot above the tip to be active, so a tip left on in a
    // hidden slot does not count.
    if (s && s->objTip.Get() && s->objTip.Get()->activeInHierarchy()) any = true;
  }
  const std::vector<int32_t>& heroIds = qunXingZanGeVo->staticQunXingZanGeVo->heroId;
  if (!any || heroIds.empty()) {
    Tip("没有可以升级的赞歌");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ZanGePanel: no entry object; the one-key advance is not sent");
    return;
  }
  // The packet carries the hymn's first hero, whichever slot has the dot.
  QunXingZanGeHeroPacket packet;
  packet.heroId = heroIds.front();
  packet.operate = 1;
  main->Send(packet);
}

void ZanGePanel::Start() {
  VEYRUN_HOTFIX(&ZanGePanel::Start, this);
  BasePanel::Start();
  ZanGeRows::FitList(scrollView.Get(), topPoint.Get(), bottomPoint.Get(), 0);
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kPanelEvents, true);
  }
  Engine::Ref<ZanGePanel> self(this);
  BindClick(btnYiJian.Get(), [self](Engine::GameObject* clicked) {
    if (ZanGePanel* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void ZanGePanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZanGePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A panel destroyed before its Start has nothing subscribed and skips this.
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kPanelEvents, false);
  }
}

}  // namespace Veyrun
