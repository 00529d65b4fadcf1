/*
 * Shows a hero's artifact skill in a popup: icon, name, two descriptions and a stack of bars for
 * the skill's level rows. Create looks up the table rows and ShowView redraws from them; the icon
 * and the bar prefab load asynchronously and are checked against show_ on arrival. The description
 * block and the bars share height_ as a running offset: each is placed at -height_ and then adds
 * its own height, so they do not overlap whichever comes first. Both buttons end in GoToPage,
 * which leads to the artifact page and does not itself open the artifact.
 */
#include "ui/hero/artifact/HeroShenQiSkillInfoPanel.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/artifact/ShenQiDisplay.h"

namespace Veyrun {
namespace {

using P = HeroShenQiSkillInfoPanel;
using B = HeroShenQiSkillInfoBar;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// A missing label counts as 0, so the height sums below need no null checks.
int LabelHeight(const Engine::Ref<Ui::Label>& label) { return label.Get() ? label.Get()->height : 0; }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, since an empty string is found at
  // each position and the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Null means there is no detail screen to switch pages on: ShowView then hides both buttons, and
// GoToPage creates the screen itself.
HeroPanel* OpenDetail() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->GetPanelComponentById<HeroPanel>(PANEL_ID::HeroPanel) : nullptr;
}

}  // namespace

Prefab::Node HeroShenQiSkillInfoBar::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoBar::Describe);
  using namespace Prefab;
  // The top pivot lets the bar grow downwards when ShowView sets its height. The y of txtUnlock is
  // just a starting value, which ShowView replaces on a locked row.
  return Node("HeroShenQiSkillInfoBar")
      .Add(Prefab::Widget().Size(560, 100).Pivot(Ui::Pivot::Top), &B::uiWidget)
      .Add(Script<B>())
      .Children({
          Node("txtLevel").At(-220, -20).Add(Prefab::Label().Size(100, 30), &B::txtLevel),
          Node("txtTitle").At(-100, -20).Add(Prefab::Label().Size(200, 30), &B::txtTitle),
          Node("txtDesc").At(0, -40).Add(Prefab::Label().Size(520, 40), &B::txtDesc),
          Node("txtUnlock").At(-200, -80).Add(Prefab::Label().Size(300, 30), &B::txtUnlock),
      });
}

bool HeroShenQiSkillInfoBar::Locked(const HeroVo* hero, const StaticSkillVo& row) {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoBar::Locked, hero, row);
  const int32_t level = hero ? hero->shenqi : 0;
  // The first skill level comes with the artifact itself and ignores openLevel. Later rows compare
  // with it: for openLevel 10, artifact level 9 is locked and 10 is open. No hero counts as level
  // 0, which locks the first row as well.
  if (row.level <= 1) return level == 0;
  return level < row.openLevel;
}

// Both pointers are stored bare, so the hero and the row must stay alive while the bar may redraw.
// The frame height is set before this returns, which OnRowsLoaded relies on to place the next bar.
void HeroShenQiSkillInfoBar::Create(HeroVo* hero, const StaticSkillVo* row) {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoBar::Create, this, hero, row);
  heroVo = hero;
  staticSkillVo = row;
  ShowView();
}

void HeroShenQiSkillInfoBar::ShowView() {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoBar::ShowView, this);
  const StaticSkillVo* row = staticSkillVo;
  if (!row) return;
  SetText(txtLevel, "等级" + std::to_string(row->level));
  const bool locked = Locked(heroVo, *row);
  // c1 colours the body text and c2 the highlighted parts. A locked row gives both the same grey,
  // so the highlights disappear.
  std::string c1, c2;
  int extra = 0;
  if (locked) {
    if (Ui::Label* title = txtTitle.Get()) title->color = colorGrey;
    c1 = c2 = UITool::ColorHex(colorGrey);
    std::string unlock = kFirstLevelLock;
    if (row->level > 1) {
      // The level row for openLevel supplies the two parts of the shown level: lLevel, worded by
      // GetWeiJie, and sLevel, printed as a number. Without that row the text falls back to
      // "(神器解锁)".
      const StaticHeroShenQiUpVo* step = ShenQiDisplay::Row(row->openLevel);
      if (!step)
        Engine::Debug::LogError("HeroShenQiSkillInfoBar: skill " + std::to_string(row->id) + " level " +
                                std::to_string(row->level) + " names artifact level " +
                                std::to_string(row->openLevel) + " without a level row");
      unlock = "(神器" + (step ? AITool::GetWeiJie(step->lLevel) + std::to_string(step->sLevel) : std::string()) +
               "解锁)";
    }
    if (Ui::Label* label = txtUnlock.Get()) {
      label->gameObject()->SetActive(true);
      label->text = unlock;
      const Engine::Vector3 at = label->transform()->localPosition();
      const float descY = txtDesc.Get() ? txtDesc.Get()->transform()->localPosition().y : 0.0f;
      label->transform()->SetLocalPosition({at.x, descY - static_cast<float>(LabelHeight(txtDesc)) - 3, at.z});
      extra = label->height + 3;
    }
  } else {
    if (Ui::Label* title = txtTitle.Get()) title->color = zhudongColor;
    if (Ui::Label* label = txtUnlock.Get()) label->gameObject()->SetActive(false);
    c1 = UITool::ColorHex(zhudongColor);
    c2 = UITool::ColorHex(colorGreen);
  }
  // Higher rows describe themselves through nextDesc, where [] marks the start of a highlight; the
  // closing [-] ends a colour. A nextDesc of "a[]b" becomes "[c1]a[c2]b[-]", with the hex values
  // in place of c1 and c2.
  if (row->level <= 1)
    SetText(txtDesc, SkillDefine::GetSkillDesc(*row, false, c1, c2));
  else
    SetText(txtDesc, "[" + c1 + "]" + Replace(row->nextDesc, "[]", "[" + c2 + "]") + "[-]");
  if (Ui::Widget* frame = uiWidget.Get()) frame->height = extra + LabelHeight(txtDesc) + baseHeight;
}

Prefab::Node HeroShenQiSkillInfoPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoPanel::Describe);
  using namespace Prefab;
  // btnOpen and btnGo sit on the same spot, so no more than one may be active at a time, and
  // ShowView keeps to that. The bars are created under tsEft, beside widgetDesc in the same frame,
  // so one offset serves both.
  return Node("HeroShenQiSkillInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroShenQiSkillInfoPanel";
        panel.intPanelId = PANEL_ID::HeroShenQiSkillInfoPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgIcon").At(0, 420).Add(Prefab::Texture().Size(128, 128), &P::imgIcon),
          Node("txtName").At(0, 330).Add(Prefab::Label().Size(300, 40), &P::txtName),
          Node("tsSkillEffect")
              .At(0, 300)
              .Add(Prefab::Widget().Size(560, 0).Pivot(Ui::Pivot::Top), &P::tsSkillEffect)
              .Children({
                  Node("tsEft").Bind(&P::tsEft),
                  Node("widgetDesc")
                      .Add(Prefab::Widget().Size(560, 50).Pivot(Ui::Pivot::Top), &P::widgetDesc)
                      .Children({
                          Node("txtDesc1").At(0, -10).Add(Prefab::Label().Size(520, 30), &P::txtDesc1),
                          Node("txtDesc2").At(0, -45).Add(Prefab::Label().Size(520, 60), &P::txtDesc2),
                      }),
              }),
          Node("btnOpen").At(0, -500).Add(Sprite().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Bind(&P::btnOpen),
          Node("btnGo").At(0, -500).Add(Sprite().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Bind(&P::btnGo),
      });
}

void HeroShenQiSkillInfoPanel::Start() {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // Both buttons share one handler, and BtnClick tells them apart by object. The Ref turns a click
  // that arrives after the panel is gone into a no-op.
  for (const Engine::Ref<Engine::GameObject>* button : {&btnOpen, &btnGo})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
}

void HeroShenQiSkillInfoPanel::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoPanel::Create, this, hero);
  heroVo = hero;
  staticShenQiVo = hero ? ShenQiDisplay::Artifact(hero->templateId) : nullptr;
  const StaticHeroVo* row = hero ? hero->staticHeroVo() : nullptr;
  const StaticDataPool* tables = StaticDataPool::instance;
  // The skill is reached through the hero's template row and its skillIdShenQi. A missing link
  // gives null instead of stopping, and ShowView then shows an empty name and loads no bars.
  staticSkillVo = row && tables && tables->staticSkillPool ? tables->staticSkillPool->GetStaticDataVo(row->skillIdShenQi)
                                                           : nullptr;
  if (hero && !staticSkillVo)
    Engine::Debug::LogError("HeroShenQiSkillInfoPanel: no artifact skill for template " +
                            std::to_string(hero->templateId));
  ShowView({});
}

void HeroShenQiSkillInfoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoPanel::ShowView, this, unused);
  // Raised before either load starts, so callbacks from an earlier show no longer match and cannot
  // add their icon or bars to this one.
  const uint64_t show = ++show_;
  // The old bars go and height_ restarts at 0; otherwise the new bars would be stacked below those
  // of the last show.
  for (const Engine::Ref<HeroShenQiSkillInfoBar>& bar : bars)
    if (bar) Engine::Object::Destroy(bar->gameObject());
  bars.clear();
  height_ = 0;
  if (Ui::Label* name = txtName.Get()) {
    name->text = staticSkillVo ? staticSkillVo->name : "";
    // Switched off and on so that it measures the new text.
    name->gameObject()->SetActive(false);
    name->gameObject()->SetActive(true);
  }
  Engine::Ref<P> self(this);
  if (staticShenQiVo) {
    const std::string path = ResourcePathStartDefine::GetShenQiIcon(staticShenQiVo->icon);
    LoadForPanel(this, path, Assets::AssetKind::Texture, [self, path, show](const Assets::Asset* asset) {
      P* panel = self.Get();
      const auto* picture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
      Ui::Texture* icon = panel ? panel->imgIcon.Get() : nullptr;
      // The panel may be gone, redrawn for another hero, or the load may have failed; in each case
      // the icon stays as it is. Otherwise it takes the picture's own size, not the 128 by 128 of
      // the layout.
      if (!panel || show != panel->show_ || !picture || !icon) return;
      icon->mainTexture = path;
      icon->width = static_cast<int>(picture->width);
      icon->height = static_cast<int>(picture->height);
    });
  }
  if (staticSkillVo)
    LoadForPanel(this, HeroShenQiSkillInfoBar::kPrefabPath, Assets::AssetKind::Prefab,
                 [self, show](const Assets::Asset* asset) {
                   if (P* panel = self.Get()) panel->OnRowsLoaded(show, asset);
                 });
  SetText(txtDesc1, staticShenQiVo ? "(" + staticShenQiVo->desc + ")" : "");
  SetText(txtDesc2, staticShenQiVo ? staticShenQiVo->desc2 : "");
  if (Ui::Widget* block = widgetDesc.Get()) {
    // The block grows with txtDesc2, which is why that label gets its text first.
    block->height = descBaseHeight + LabelHeight(txtDesc2);
    block->transform()->SetLocalPosition({0, -height_, 0});
    height_ += static_cast<float>(block->height);
  }
  if (Ui::Widget* frame = tsSkillEffect.Get()) frame->height = static_cast<int>(height_);
  // Buttons only while the hero detail screen is open.
  const bool detail = OpenDetail() != nullptr;
  // With the detail screen open, btnGo needs both the open rule and a level above 0; any other
  // case shows btnOpen. A hero at level 0 who meets the rule gets btnOpen in colour, and one who
  // does not gets it in grey.
  const bool may = heroVo && ShenQiDisplay::MeetsOpenRule(*heroVo);
  const bool open = heroVo && heroVo->shenqi > 0;
  ShowObject(btnGo, detail && may && open);
  ShowObject(btnOpen, detail && !(may && open));
  if (Engine::GameObject* button = btnOpen.Get()) AITool::SetImgGrey(button, !may);
}

void HeroShenQiSkillInfoPanel::OnRowsLoaded(uint64_t show, const Assets::Asset* asset) {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoPanel::OnRowsLoaded, this, show, asset);
  // The show number also guarantees that staticSkillVo is still the skill the prefab was requested
  // for, provided it changes through Create.
  if (show != show_ || !asset || !staticSkillVo) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticSkillPool) return;
  for (const StaticSkillVo* row : tables->staticSkillPool->GetStaticDataVoList(staticSkillVo->id)) {
    // Bars follow the order of the table list. If height_ is 110 and the first bar is 100 high,
    // that bar sits at -110 and the next one at -210.
    Engine::GameObject* made = Tools::CreateGameObjectByObject(asset, tsEft.Get(), {0, -height_, 0}, {1, 1, 1});
    auto* bar = made ? made->GetComponent<HeroShenQiSkillInfoBar>() : nullptr;
    if (!bar) continue;
    // Create has to run before the height is read below, because the bar works out its frame
    // height while drawing its row.
    bar->Create(heroVo, row);
    bars.emplace_back(bar);
    if (Ui::Widget* frame = bar->uiWidget.Get()) height_ += static_cast<float>(frame->height);
  }
}

// Takes the short way when the detail screen is open: this popup closes and that screen turns to
// the artifact page, keeping its current hero. Otherwise the main panel is switched first and the
// detail screen is created for this hero.
void HeroShenQiSkillInfoPanel::GoToPage() {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoPanel::GoToPage, this);
  if (HeroPanel* detail = OpenDetail()) {
    ClosePanel(this);
    detail->ChangePage(HeroPanel::kShenQiPage);
    return;
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(int32_t{3}));
  UIManager* ui = UIManager::Instance();
  // The callback runs later, when heroVo may no longer be valid, so it carries the template id by
  // value and looks the hero up again. Without a hero the id is 0.
  const int32_t templateId = heroVo ? heroVo->templateId : 0;
  if (!ui) return;
  ui->CreateAsync(PANEL_ID::HeroPanel, [templateId](Engine::GameObject* panel) {
    HeroPanel* detail = panel ? panel->GetComponent<HeroPanel>() : nullptr;
    HeroModel* heroes = ModelOf(&ModelSet::heroModel);
    HeroVo* owned = heroes ? heroes->GetHeroVoByTemplateId(templateId) : nullptr;
    // A hero that the model does not hold leaves the new screen without a Create call or a page
    // change.
    if (!detail || !owned) return;
    // The hero is set before the page is changed, so the artifact page opens on a screen that
    // already knows whom to show.
    detail->Create(owned);
    detail->ChangePage(HeroPanel::kShenQiPage);
  });
}

void HeroShenQiSkillInfoPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&HeroShenQiSkillInfoPanel::BtnClick, this, button);
  // Without this check a null button would equal a btnOpen that is itself null, and the click
  // would be taken for a real one.
  if (!button) return;
  if (button == btnOpen.Get()) {
    // The grey set in ShowView does not keep this handler from running, so the rule is tested
    // again here; a hero who fails it gets a tip and the popup stays. btnGo needs no such test,
    // being shown just when the rule was met.
    if (!heroVo || !ShenQiDisplay::MeetsOpenRule(*heroVo)) {
      if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kOpenTip);
      return;
    }
    GoToPage();
  } else if (button == btnGo.Get()) {
    GoToPage();
  }
}

}  // namespace Veyrun
