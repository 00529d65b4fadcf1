/*
 * Shows one hero's header and portrait above a scrolling list. Both Create overloads reduce their
 * argument to a template row in staticHeroVo and then call ShowView, which draws from that row
 * alone. The portrait arrives later through a load callback, while the header and list are handled
 * at once.
 */
#include "ui/hero/info/HeroGongLvePanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroStaticInfoComponent.h"

namespace Veyrun {
namespace {

using P = HeroGongLvePanel;

}  // namespace

Prefab::Node HeroGongLvePanel::Describe() {
  VEYRUN_HOTFIX(&HeroGongLvePanel::Describe);
  using namespace Prefab;
  Node root("HeroGongLvePanel");
  root.Add(Panel(0)).Add(Script<P>([](P& panel) {
    panel.panelIdString = "HeroGongLvePanel";
    panel.intPanelId = PANEL_ID::HeroGongLvePanel;
  }));
  root.Children({
      Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("texHead").At(-250, 450).Add(Prefab::Texture().Size(100, 100), &P::texHead),
      HeroStaticInfoComponent::Describe().At(0, 450),
      Node("txtRoleReview").At(0, 340).Add(Prefab::Label().Size(560, 80), &P::txtRoleReview),
      Node("myScroller")
          .At(0, -60)
          .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
            panel.SetAuthoredDepth(1);
            panel.clipping = Ui::Panel::Clipping::SoftClip;
            // The region is centred on the scroller and 600 high, so its top edge is at y 300,
            // where the Content node starts.
            panel.SetBaseClipRegion({0, 0, 620, 600});
          }))
          .Add(ScrollView())
          .Add(Script<EndlessScrollView>(), &P::myScroller)
          .Children({Node("Content").At(0, 300).Bind(&EndlessScrollView::dragObject)}),
  });
  root.BindAt("HeroStaticInfoComponent", &P::heroStaticInfoComponent);
  return root;
}

void HeroGongLvePanel::Start() {
  VEYRUN_HOTFIX(&HeroGongLvePanel::Start, this);
  // Not the base start step: the screen is never marked as started.
}

void HeroGongLvePanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroGongLvePanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void HeroGongLvePanel::Create(HeroVo* hero) {
  // Create is overloaded, so the cast selects the overload meant here, and each overload carries
  // its own name.
  VEYRUN_HOTFIX_AS(static_cast<void (P::*)(HeroVo*)>(&P::Create), "HeroGongLvePanel.Create", this, hero);
  heroVo = hero;
  // A null hero clears the row silently, while a hero without a template is logged. In both cases
  // ShowView returns before touching a widget.
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("HeroGongLvePanel: hero " + std::to_string(hero->index) + " has no template " +
                            std::to_string(hero->templateId) + "; the guide stays empty");
  ShowView();
}

void HeroGongLvePanel::Create(const StaticHeroVo* row) {
  VEYRUN_HOTFIX_AS(static_cast<void (P::*)(const StaticHeroVo*)>(&P::Create), "HeroGongLvePanel.CreateStatic", this,
                   row);
  // Drops the hero of an earlier opening, so heroVo and staticHeroVo never describe different
  // heroes.
  heroVo = nullptr;
  staticHeroVo = row;
  ShowView();
}

void HeroGongLvePanel::ShowView() {
  VEYRUN_HOTFIX(&HeroGongLvePanel::ShowView, this);
  const StaticHeroVo* row = staticHeroVo;
  if (!row) return;
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->Create(row);
  // The load can finish after the panel is gone, so the callback holds a Ref to the texture and
  // its own copy of the path.
  Engine::Ref<Ui::Texture> head = texHead;
  const std::string path = ResourcePathStartDefine::GetHeroIcon(row->icon);
  LoadForPanel(this, path, Assets::AssetKind::Texture, [head, path](const Assets::Asset* asset) {
    Ui::Texture* texture = head.Get();
    // The path is assigned only once the load has delivered a texture asset; a failed load leaves
    // the current picture in place.
    if (texture && asset && asset->As<Assets::TextureAsset>()) texture->mainTexture = path;
  });
  if (EndlessScrollView* list = myScroller.Get()) {
    // No guide entries are defined: the list is rebuilt empty.
    list->Remove();
    list->Init();
  }
}

}  // namespace Veyrun
