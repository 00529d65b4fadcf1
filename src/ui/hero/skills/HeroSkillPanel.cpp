/*
 * Shows a hero's header above a stack of up to four skill bars. Create stores the hero, then fills
 * the header through ShowHero and the bars through ShowView, which is also the handler of the hero
 * info response and so runs again with each one. Start wires the artifact button and subscribes,
 * OnDestroy unsubscribes, and subscribed_ keeps the two in balance. BtnClick opens the artifact
 * screen for the same hero. The hero is held by a tracked reference, so ShowHero and ShowView
 * fetch and test it anew on each run.
 */
#include "ui/hero/skills/HeroSkillPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroVo.h"
#include "models/hero/ShenQiModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/artifact/HeroShenQiPanel.h"
#include "ui/hero/artifact/ShenQiDisplay.h"
#include "ui/hero/skills/HeroSkillBar.h"

namespace Veyrun {
namespace {

using P = HeroSkillPanel;

// Start and OnDestroy both walk this table, so an entry added here is subscribed and unsubscribed
// alike. Handlers take a Payload, which is why ShowView has a parameter it does not use.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
};

// Frame and plate sprites by quality; other qualities keep the authored ones.
struct Quality {
  int32_t color;
  const char* frame;
  const char* plate;
};
constexpr Quality kQualities[] = {
    {1, "TY_kuang_lan", "JINENG_2"},
    {2, "TY_kuang_zi", "JINENG_3"},
    {3, "TY_kuang_cheng", "JINENG_4"},
    {4, "TY_kuang_cheng", "JINENG_4"},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Takes a pointer to member so that one helper can bind each of the four bars to its own field.
Prefab::Node Bar(const char* name, Engine::Ref<HeroSkillBar> P::*field) {
  return std::move(HeroSkillBar::Body(name).Add(Prefab::Script<HeroSkillBar>(), field));
}

// Also false when the model is missing, in which case ShowView draws the artifact bar in its
// closed state.
bool OwnsArtifact(int32_t templateId) {
  const ShenQiModel* model = ModelOf(&ModelSet::shenQiModel);
  return model && std::find(model->shenqis.begin(), model->shenqis.end(), templateId) != model->shenqis.end();
}

}  // namespace

// The four bars get no position here and `widget` starts with height 0: ShowView passes the bars
// in use to SetWidgetTop for their layout. The open and closed parts of the artifact bar are
// switched there as well.
Prefab::Node HeroSkillPanel::Describe() {
  VEYRUN_HOTFIX(&HeroSkillPanel::Describe);
  using namespace Prefab;
  return Node("HeroSkillPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroSkillPanel";
        panel.intPanelId = PANEL_ID::HeroSkillPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("header").At(0, 500).Children({
              Node("imgColor1").Add(Sprite().Size(120, 120), &P::imgColor1),
              Node("imgIcon").Add(Prefab::Texture().Size(110, 110), &P::imgIcon),
              Node("imgColor2").At(200, 0).Add(Sprite().Size(300, 120), &P::imgColor2),
              Node("txtName").At(200, 30).Add(Prefab::Label().Size(240, 36), &P::txtName),
              Node("imgWeiJie").At(120, -30).Add(Sprite().Size(40, 40), &P::imgWeiJie),
              Node("txtWeiJieLevel").At(120, -30).Add(Prefab::Label().Size(40, 30), &P::txtWeiJieLevel),
              Node("txtWeiJie").At(220, -30).Add(Prefab::Label().Size(160, 30), &P::txtWeiJie),
          }),
          Node("widget")
              .At(0, 400)
              .Add(Prefab::Widget().Size(600, 0).Pivot(Ui::Pivot::Top), &P::widget)
              .Children({
                  Bar("heroSkillBar1", &P::heroSkillBar1),
                  Bar("heroSkillBar2", &P::heroSkillBar2),
                  Bar("heroSkillBar3", &P::heroSkillBar3),
                  Bar("shenQiSkillBar", &P::shenQiSkillBar)
                      .Children({
                          Node("objShenQiOpen").Bind(&P::objShenQiOpen),
                          Node("objShenQiClose").Bind(&P::objShenQiClose).Inactive().Children({
                              Node("btnShenQi")
                                  .At(0, -80)
                                  .Add(Sprite().Size(160, 50))
                                  .Add(BoxCollider({160, 50, 0}))
                                  .Add(Button())
                                  .Bind(&P::btnShenQi),
                          }),
                      }),
              }),
      });
}

void HeroSkillPanel::Start() {
  VEYRUN_HOTFIX(&HeroSkillPanel::Start, this);
  // Not the base start step: the screen is never marked as started.
  Engine::Ref<P> self(this);
  // The handler captures a tracked reference and not `this`, so a click that comes after the panel
  // is gone does nothing.
  BindClick(btnShenQi.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The flag keeps a repeated Start from subscribing twice, which would redraw the bars twice per
  // response.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroSkillPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroSkillPanel::OnDestroy, this);
  // The subscription was made with a plain `this`, so it has to be withdrawn before the object
  // goes; otherwise a later response would call into a destroyed panel.
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroSkillPanel::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroSkillPanel::Create, this, hero);
  // Set first, because both calls below read the hero from this field and not from the parameter.
  heroVo = hero;
  ShowHero();
  ShowView({});
}

void HeroSkillPanel::ShowHero() {
  VEYRUN_HOTFIX(&HeroSkillPanel::ShowHero, this);
  const HeroVo* hero = heroVo.Get();
  const StaticHeroVo* row = hero ? hero->staticHeroVo() : nullptr;
  // No hero is passed over silently, while a hero without a template row is logged.
  if (!row) {
    if (hero)
      Engine::Debug::LogError("HeroSkillPanel: hero " + std::to_string(hero->index) + " has no template " +
                              std::to_string(hero->templateId) + "; the header stays empty");
    return;
  }
  portrait_.NewShow();
  portrait_.LoadTexture(ResourcePathStartDefine::GetHeroIcon(row->icon), imgIcon);
  SetText(txtName, row->name);
  const StaticDataPool* tables = StaticDataPool::instance;
  // The rank row is looked up by the hero's level. Its lLevel picks the badge sprite and its
  // sLevel is the number written on the badge.
  const StaticHeroWeiJieVo* rank =
      tables && tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(hero->level) : nullptr;
  if (rank) {
    SetText(txtWeiJie, rank->name);
    if (Ui::Sprite* badge = imgWeiJie.Get()) {
      badge->spriteName = AITool::GetWeiJieIcon(rank->lLevel);
      // Sizes the badge to its sprite, so the sprite name has to be set before it.
      Ui::Atlases::MakePixelPerfect(*badge);
    }
    SetText(txtWeiJieLevel, std::to_string(rank->sLevel));
  } else {
    // Only the rank part is left as it was; the quality sprites below are still set.
    Engine::Debug::LogError("HeroSkillPanel: hero " + std::to_string(hero->index) + " has no rank row " +
                            std::to_string(hero->level));
  }
  // The colours in the table are distinct, so at most one entry applies: a hero of colour 2 gets
  // "TY_kuang_zi" and "JINENG_3".
  for (const Quality& q : kQualities) {
    if (q.color != row->color) continue;
    if (Ui::Sprite* frame = imgColor1.Get()) frame->spriteName = q.frame;
    if (Ui::Sprite* plate = imgColor2.Get()) plate->spriteName = q.plate;
  }
}

void HeroSkillPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroSkillPanel::ShowView, this, unused);
  HeroVo* hero = heroVo.Get();
  const StaticHeroVo* row = hero ? hero->staticHeroVo() : nullptr;
  if (!row) return;
  // Collects the bars to be laid out, from top to bottom: active, two passives, artifact. A bar
  // left out of this list takes up no room in the stack.
  UITool::Widgets bars;
  auto add = [&bars](HeroSkillBar* bar) {
    if (bar && bar->widget) bars.push_back(bar->widget.Get());
  };
  // A skill id of 0 means the hero has no such skill, and the bar is hidden. Otherwise the bar is
  // stacked only if its Create reports success.
  if (HeroSkillBar* bar = heroSkillBar1.Get(); bar && row->skillIdZhuDong != 0) {
    bar->gameObject()->SetActive(true);
    if (bar->Create(hero, row->skillIdZhuDong)) add(bar);
  } else if (bar) {
    bar->gameObject()->SetActive(false);
  }
  // The passives follow the same rule as the active skill. With skillIdBeiDong1 at 0 and
  // skillIdBeiDong2 set, heroSkillBar2 is hidden and heroSkillBar3 moves up into its place.
  for (const auto& [field, id] : {std::pair{&P::heroSkillBar2, row->skillIdBeiDong1},
                                  std::pair{&P::heroSkillBar3, row->skillIdBeiDong2}}) {
    HeroSkillBar* bar = (this->*field).Get();
    if (!bar) continue;
    bar->gameObject()->SetActive(id != 0);
    if (id != 0 && bar->Create(hero, id)) add(bar);
  }
  if (HeroSkillBar* bar = shenQiSkillBar.Get()) {
    bar->gameObject()->SetActive(row->skillIdShenQi != 0);
    if (row->skillIdShenQi != 0) {
      const bool owned = OwnsArtifact(hero->templateId);
      ShowObject(objShenQiOpen, owned);
      ShowObject(objShenQiClose, !owned);
      // An artifact that is not owned skips Create but still gets its place, since the bar then
      // shows the closed part with the button to the artifact screen. An owned one is stacked only
      // if Create succeeds.
      if (!owned || bar->Create(hero, row->skillIdShenQi)) add(bar);
    }
  }
  UITool::SetWidgetTop(widget.Get(), bars, 0);
}

void HeroSkillPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HeroSkillPanel::BtnClick, this, clicked);
  UIManager* ui = UIManager::Instance();
  // Clicks from anything but the artifact button are ignored.
  if (!ui || clicked != btnShenQi.Get()) return;
  // Only the hero is captured, not this panel, so the artifact screen is still filled if the skill
  // list closes before it has been created. A hero that is gone by then leaves the new screen
  // unfilled.
  Engine::Ref<HeroVo> hero = heroVo;
  ui->CreateAsync(PANEL_ID::HeroShenQiPanel, [hero](Engine::GameObject* panel) {
    HeroVo* shown = hero.Get();
    // The `true` makes the search include inactive children, so the component is found even if its
    // object is switched off.
    auto* artifact = panel ? panel->GetComponentInChildren<HeroShenQiPanel>(true) : nullptr;
    if (artifact && shown) artifact->Create(shown, ShenQiDisplay::Artifact(shown->templateId));
  });
}

}  // namespace Veyrun
