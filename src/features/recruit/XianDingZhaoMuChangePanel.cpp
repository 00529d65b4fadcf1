/*
 * Lets the player pick the target hero of the limited recruitment event. Start reads the event's
 * table row, whose heroId fills the large card and whose lishiId list gives the candidates;
 * ShowList filters these by race and class and refills the scroll list in rows of five. A tap on a
 * cell travels through the row's callback to OnCellClick, which asks for confirmation, sends the
 * change and closes the panel. Callbacks hold weak references, so one that arrives after the panel
 * or cell is gone does nothing to it.
 */
#include "features/recruit/XianDingZhaoMuChangePanel.h"

#include <utility>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/packets/EconomyPackets.h"
#include "features/recruit/HeroChangeParts.h"
#include "features/recruit/XianDingZhaoMuPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/HeroFilter.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/hero/HeroStaticInfoComponent.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianDingZhaoMuChangePanel;
using C = XianDingZhaoMuChangeCell;

// Cells are 120 wide, so a pitch of 130 leaves a gap of 10. Five of them span from -320 to 320,
// inside the bar's width of 660.
constexpr float kCellPitch = 130;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  return heroes ? heroes->GetStaticDataVo(id) : nullptr;
}

// Id 0 stands for a skill the hero does not have and is answered with null before the table is
// asked.
const StaticSkillVo* SkillRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSkillPool* skills = tables ? tables->staticSkillPool.get() : nullptr;
  return skills && id != 0 ? skills->GetStaticDataVo(id) : nullptr;
}

// Null when the player does not have the hero or there is no hero model; callers must handle both.
HeroVo* Owned(int32_t templateId) {
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  return heroes ? heroes->GetHeroVoByTemplateId(templateId) : nullptr;
}

// Without a current event model the first event, 1, is assumed. EventRow and the change packet
// both use this, so the table and the request name the same event.
int32_t EventModelId() {
  const XianDingZhaoMuModel* model = XianDingZhaoMuPanelBase::nowModel.Get();
  return model ? model->modelId : 1;
}

// Model 1 reads the first table and any other id the second. Only the front row counts, and the
// pointer goes into the pool's own storage, so it holds only as long as that storage does.
const StaticXianDingZhaoMuVo* EventRow() {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXianDingZhaoMuPool* pool =
      tables ? (EventModelId() == 1 ? tables->staticXianDingZhaoMuPool : tables->staticXianDingZhaoMu2Pool).get()
             : nullptr;
  return pool && !pool->datapool.empty() ? &pool->datapool.front() : nullptr;
}

}  // namespace

// Leaves out the cell's script: the bar adds it together with the field that shall refer to the
// cell. The move turns the chained reference back into a value to return.
Prefab::Node XianDingZhaoMuChangeCell::Body(const std::string& name) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangeCell::Body, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(120, 160))
                       .Add(BoxCollider({120, 160, 0}))
                       .Add(Button())
                       .Children({
                           Node("imgIcon").At(0, 20).Add(Texture().Size(110, 110), &C::imgIcon),
                           Node("txtName").At(0, -50).Add(Label().Size(120, 24), &C::txtName),
                       }));
}

// Runs once however often it is called. Create calls it directly and the engine may call it again
// later; without the flag the click would be bound twice.
void XianDingZhaoMuChangeCell::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangeCell::Start, this);
  if (started_) return;
  started_ = true;
  Engine::Ref<C> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void XianDingZhaoMuChangeCell::OnDestroy() { VEYRUN_HOTFIX(&XianDingZhaoMuChangeCell::OnDestroy, this); }

void XianDingZhaoMuChangeCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangeCell::BtnClick, this, btn);
  // An empty cell, or one filled without a callback, ignores the tap.
  if (staticHeroVo && callBack) callBack(staticHeroVo);
}

void XianDingZhaoMuChangeCell::Create(const StaticHeroVo* hero, XianDingZhaoMuChangeCallBack callBack_) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangeCell::Create, this, hero, callBack_);
  Start();  // the cell answers taps before its first frame
  staticHeroVo = hero;
  callBack = std::move(callBack_);
  ShowView();
}

void XianDingZhaoMuChangeCell::ShowView() {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangeCell::ShowView, this);
  // A null hero hides the cell, which is how a row with fewer than five heroes leaves places free.
  gameObject()->SetActive(staticHeroVo != nullptr);
  // Comes before the return for an empty cell, so that the handles of the earlier hero are dealt
  // with in that case too.
  assetHandles.NewShow();
  if (!staticHeroVo) return;
  assetHandles.LoadHeroPortrait(staticHeroVo->id, imgIcon);
  SetText(txtName, staticHeroVo->name);
}

Prefab::Node XianDingZhaoMuChangeBar::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangeBar::Describe);
  using namespace Prefab;
  using B = XianDingZhaoMuChangeBar;
  // The order of the fields is the order from left to right: cell0 is centred at (0 - 2) * 130 =
  // -260, cell2 at 0 and cell4 at 260.
  Engine::Ref<C> B::*cells[] = {&B::cell0, &B::cell1, &B::cell2, &B::cell3, &B::cell4};
  std::vector<Node> children;
  for (int i = 0; i < P::kPerRow; ++i)
    children.push_back(
        C::Body("cell" + std::to_string(i)).At(kCellPitch * static_cast<float>(i - 2), 0).Add(Script<C>(), cells[i]));
  return Node("XianDingZhaoMuChangeBar")
      .Add(Widget().Size(660, 170), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(children));
}

// Payload of another type is logged, and the cells then get null heroes and hide themselves, so no
// heroes from an earlier row stay visible.
void XianDingZhaoMuChangeBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangeBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const XianDingZhaoMuChangeRow* row = data.As<XianDingZhaoMuChangeRow>();
  if (!row) Debug::LogError("XianDingZhaoMuChangeBar: row data that is no row of heroes; the row is empty");
  const Engine::Ref<C>* cells[] = {&cell0, &cell1, &cell2, &cell3, &cell4};
  for (size_t k = 0; k < 5; ++k)
    if (C* cell = cells[k]->Get()) cell->Create(row ? row->heros[k] : nullptr, row ? row->callBack : nullptr);
}

namespace {
// All four icons bind to the one list imgSkills, in child order, so position i in the list is
// skill i. They stand at x = -90, -30, 30 and 90. ShowNowHero and OnSkillClick rely on that order.
std::vector<Prefab::Node> SkillIcons() {
  using namespace Prefab;
  std::vector<Node> icons;
  for (int i = 0; i < 4; ++i)
    icons.push_back(std::move(Node("skill" + std::to_string(i))
                                  .At(-90.0f + 60.0f * static_cast<float>(i), 0)
                                  .Add(Texture().Size(50, 50), &P::imgSkills)
                                  .Add(BoxCollider({50, 50, 0}))
                                  .Add(Button())));
  return icons;
}
}  // namespace

// The member pointers tie the nodes to the panel's fields. The race buttons and the list node come
// from HeroChangeParts, the class buttons and the check box from HeroFilter, whose handlers Start
// connects.
Prefab::Node XianDingZhaoMuChangePanel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::Describe);
  using namespace Prefab;
  return Node("XianDingZhaoMuChangePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianDingZhaoMuChangePanel";
        panel.intPanelId = PANEL_ID::XianDingZhaoMuChangePanel;
      }))
      .Children({
          Node("BtnClose").At(300, 560).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&P::btnCloseBgs),
          Node("btnNowHero")
              .At(-420, 200)
              .Add(Widget().Size(240, 360))
              .Add(BoxCollider({240, 360, 0}))
              .Add(Button())
              .Bind(&P::btnNowHero)
              .Children({
                  Node("imgIcon").Add(Texture().Size(220, 320), &P::imgIcon),
                  Node("txtName").At(0, -150).Add(Label().Size(200, 30), &P::txtName),
                  Node("txtZhiYe").At(-60, 150).Add(Label().Size(100, 24), &P::txtZhiYe),
                  Node("txtZhongZu").At(60, 150).Add(Label().Size(100, 24), &P::txtZhongZu),
                  Node("imgZhiYe").At(-100, 150).Add(Sprite().Size(40, 40), &P::imgZhiYe),
                  Node("imgZhenYing").At(20, 150).Add(Sprite().Size(40, 40), &P::imgZhenYing),
              }),
          Node("imgSkills").At(-420, -100).Children(SkillIcons()),
          HeroFilter::Box(-280, 480).Add(Script<SelfCheckBox>(), &P::checkAll),
          Node("selectGroupZhongZu")
              .At(0, 480)
              .Add(Script<SelectGroup>(), &P::selectGroupZhongZu)
              .Children(HeroChangeParts::RaceButtons()),
          HeroFilter::Group("selectGroupZhiYe", 420, 7).Add(Script<SelectGroup>(), &P::selectGroupZhiYe),
          HeroChangeParts::ListNode(&P::scrollView),
      });
}

void XianDingZhaoMuChangePanel::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::Start, this);
  BasePanel::Start();
  // The row must be set before StartFilter is given ShowList, which takes its candidates from it.
  // Without a row the panel still opens, with an empty list and an unfilled card.
  staticXianDingZhaoMuVo = EventRow();
  if (!staticXianDingZhaoMuVo) Debug::LogError("XianDingZhaoMuChangePanel: the event table has no row; no candidates");
  staticHeroVo = staticXianDingZhaoMuVo ? HeroRow(staticXianDingZhaoMuVo->heroId) : nullptr;
  Engine::Ref<P> self(this);
  BindClick(btnNowHero.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The index is captured by value, so a tap tells OnSkillClick which skill it was.
  for (size_t i = 0; i < imgSkills.size(); ++i)
    if (Ui::Texture* icon = imgSkills[i].Get())
      BindClick(icon->gameObject(), [self, i](Engine::GameObject*) {
        if (P* panel = self.Get()) panel->OnSkillClick(static_cast<int32_t>(i));
      });
  HeroFilter::Bind(this);
  HeroChangeParts::StartFilter(*this, &P::ShowList);
  ShowNowHero();
}

void XianDingZhaoMuChangePanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::OnCheck, this, box);
  // A false answer from Check leaves the list as it stands; otherwise the filter values passed in
  // are used for the refill.
  if (!HeroFilter::Check(box, selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), nowZhongZu, nowZhiYe)) return;
  ShowList();
}

void XianDingZhaoMuChangePanel::OnSelectZongZu(int32_t index) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::OnSelectZongZu, this, index);
  HeroFilter::PickRace(checkAll.Get(), index, nowZhongZu);
  ShowList();
}

// The class group is passed along with the check box, unlike in OnSelectZongZu, and the list is
// rebuilt from the whole candidate row, not from what was shown before.
void XianDingZhaoMuChangePanel::OnSelectZhiYe(int32_t index) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::OnSelectZhiYe, this, index);
  HeroFilter::PickClass(checkAll.Get(), selectGroupZhiYe.Get(), index, nowZhiYe);
  ShowList();
}

void XianDingZhaoMuChangePanel::ShowList() {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::ShowList, this);
  // Rebuilt from nothing in table order. Id 0 is an unused slot and skipped silently, while an id
  // without a hero row is logged and skipped, so shown_ holds no null pointers.
  shown_.clear();
  if (staticXianDingZhaoMuVo)
    for (int32_t id : staticXianDingZhaoMuVo->lishiId) {
      if (id == 0) continue;
      const StaticHeroVo* hero = HeroRow(id);
      if (!hero) {
        Debug::LogWarning("XianDingZhaoMuChangePanel: candidate " + std::to_string(id) +
                          " is not in the hero table; skipped");
        continue;
      }
      if (HeroChangeParts::Passes(*hero, nowZhongZu, nowZhiYe)) shown_.push_back(hero);
    }
  Engine::Ref<P> self(this);
  // Carries what the rows have in common, the callback; Refill gets it together with the heroes,
  // and the bar passes a row's callback on to its cells.
  XianDingZhaoMuChangeRow blank;
  blank.callBack = [self](const StaticHeroVo* hero) {
    if (P* panel = self.Get()) panel->OnCellClick(hero);
  };
  HeroChangeParts::Refill(scrollView.Get(), XianDingZhaoMuChangeBar::kPrefabPath, shown_, blank);
}

// The hero shown is the one from the event table, not the model's nowHeroId; BtnClick compares the
// two.
void XianDingZhaoMuChangePanel::ShowNowHero() {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::ShowNowHero, this);
  const StaticHeroVo* hero = staticHeroVo;
  if (!hero) return;
  assetHandles_.NewShow();
  assetHandles_.LoadHeroPortrait(hero->id, imgIcon);
  SetText(txtName, hero->name);
  SetText(txtZhiYe, HeroStaticInfoComponent::GetZhiYeName(hero->duty));
  SetText(txtZhongZu, ZhenYingDefine::GetZhongZuName(hero->zhongzu));
  if (Ui::Sprite* icon = imgZhiYe.Get()) {
    icon->spriteName = HeroStaticInfoComponent::GetZhiYeIcon(hero->duty);
    Ui::Atlases::MakePixelPerfect(*icon);
  }
  if (Ui::Sprite* icon = imgZhenYing.Get()) icon->spriteName = HeroStaticInfoComponent::GetZhenYingIcon(hero->zhongzu);
  // The rows keep the order of the icons: three skills at 0 to 2 and skillIdShenQi at 3.
  // OnSkillClick opens a different page for that last one.
  staticSkillVo1 = SkillRow(hero->skillIdZhuDong);
  staticSkillVo2 = SkillRow(hero->skillIdBeiDong1);
  staticSkillVo3 = SkillRow(hero->skillIdBeiDong2);
  staticSkillVo4 = SkillRow(hero->skillIdShenQi);
  // The skill icons have handles separate from the portrait's. A skill without a row starts no
  // load, so its icon is left alone.
  skillIcons_.NewShow();
  const StaticSkillVo* skills[] = {staticSkillVo1, staticSkillVo2, staticSkillVo3, staticSkillVo4};
  for (size_t i = 0; i < 4 && i < imgSkills.size(); ++i)
    if (skills[i]) skillIcons_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(skills[i]->icon), imgSkills[i]);
}

// Index 3 opens the page that works on a hero record, and 0 to 2 the page that works on a skill
// row. Any other index, or a skill without a row, does nothing.
void XianDingZhaoMuChangePanel::OnSkillClick(int32_t index) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::OnSkillClick, this, index);
  UIManager* ui = UIManager::Instance();
  if (!ui || !staticHeroVo) return;
  const int32_t heroId = staticHeroVo->id;
  if (index == 3) {
    if (!staticSkillVo4) return;
    // The page needs a record even for a hero the player lacks, so one with just the template id
    // is made, once, and reused on later taps.
    if (!Owned(heroId) && !unowned_) {
      unowned_ = std::make_shared<HeroVo>();
      unowned_->templateId = heroId;
    }
    // The shared pointer is captured so that the record lives until the page is created, even if
    // this panel is closed first.
    std::shared_ptr<HeroVo> record = unowned_;
    ui->CreateAsync(PANEL_ID::HeroShenQiSkillInfoPanel, [heroId, record](Engine::GameObject* go) {
      auto* page = go ? go->GetComponent<HeroShenQiSkillInfoPanelBase>() : nullptr;
      // Looked up again when the page arrives: a hero gained in the meantime is shown with its
      // real record.
      HeroVo* hero = Owned(heroId);
      if (page) page->Create(hero ? hero : record.get());
    });
    return;
  }
  const StaticSkillVo* skills[] = {staticSkillVo1, staticSkillVo2, staticSkillVo3};
  if (index < 0 || index > 2 || !skills[index]) return;
  const StaticSkillVo* row = skills[index];
  ui->CreateAsync(PANEL_ID::HeroSkillInfoPanel, [heroId, row](Engine::GameObject* go) {
    auto* page = go ? go->GetComponent<HeroSkillInfoPanelBase>() : nullptr;
    if (!page) return;
    // The page is shown with the skill open at level 1, whether or not the hero is owned; Owned
    // may pass null for the hero.
    SkillLevelVo level;
    level.open = true, level.templateId = row->id, level.level = 1;
    page->Create(Owned(heroId), level, *row, 0);
  });
}

void XianDingZhaoMuChangePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::BtnClick, this, btn);
  if (!btn || btn != btnNowHero.Get() || !staticHeroVo) return;
  const XianDingZhaoMuModel* model = XianDingZhaoMuPanelBase::nowModel.Get();
  // If the hero on the card is already the target, a tip replaces the question and nothing is
  // sent. Otherwise the card acts like a tap on a candidate.
  if (model && model->nowHeroId == staticHeroVo->id) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kNoNeedTip);
    return;
  }
  OnCellClick(staticHeroVo);
}

void XianDingZhaoMuChangePanel::OnCellClick(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&XianDingZhaoMuChangePanel::OnCellClick, this, hero);
  UIManager* ui = UIManager::Instance();
  if (!hero || !ui) return;
  ConfirmRequest request;
  request.desc = "招募目标即将更换为" + hero->name + "，是否确认？";
  request.exceptGuide = true;
  // The id is copied so that the callback does not depend on the hero pointer, and the panel is
  // held weakly because the answer may come after it has closed.
  const int32_t heroId = hero->id;
  Engine::Ref<P> self(this);
  request.OK =
      CallBackFunctionWithObject::Named(this, "XianDingZhaoMuChangePanel.Change", [self, heroId](const Payload&) {
        GameMain* main = GameMain::instance.Get();
        if (!main) {
          Debug::LogError("XianDingZhaoMuChangePanel: no entry object; the change to " + std::to_string(heroId) +
                          " is not sent");
          return;
        }
        // The event id is read when the player confirms, not when the question opens.
        XianDingZhaoMuPacket pkt(EventModelId());
        pkt.operate = XianDingZhaoMuPacket::OPERATE_REPLACE_HERO;
        pkt.id = heroId;
        main->Send(pkt);
        // The tip follows the send directly, without waiting for a reply. The panel is closed last
        // and only if it still exists; the send does not depend on it.
        if (UIManager* manager = UIManager::Instance()) manager->CreateTipsPanel(kChangedTip);
        if (P* panel = self.Get()) ClosePanel(panel);
      });
  ui->CreateConfirmPanel(std::move(request));
}

}  // namespace Veyrun
