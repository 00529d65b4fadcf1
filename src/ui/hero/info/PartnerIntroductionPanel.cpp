/*
 * Shows a hero's introduction: the shared info header, the head picture and a scroll list. Create
 * keeps the hero row and calls ShowView, which passes the row on to the header, loads the head
 * picture and rebuilds the list. PartnerRecommendationCell lays out an icon and a reason text for
 * one list row, and its Create puts nothing into them.
 */
#include "ui/hero/info/PartnerIntroductionPanel.h"

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroStaticInfoComponent.h"

namespace Veyrun {

Prefab::Node PartnerRecommendationCell::Describe() {
  VEYRUN_HOTFIX(&PartnerRecommendationCell::Describe);
  using namespace Prefab;
  using B = PartnerRecommendationCell;
  return Node("PartnerRecommendationCell")
      .Add(Prefab::Widget().Size(500, 100), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("texIcon").At(-190, 0).Add(Prefab::Texture().Size(90, 90), &B::texIcon),
          Node("txtReason").At(50, 0).Add(Prefab::Label().Size(360, 80), &B::txtReason),
      });
}

void PartnerRecommendationCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&PartnerRecommendationCell::Create, this, data);
  ShowView();
}

void PartnerRecommendationCell::ShowView() { VEYRUN_HOTFIX(&PartnerRecommendationCell::ShowView, this); }

Prefab::Node PartnerIntroductionPanel::Describe() {
  VEYRUN_HOTFIX(&PartnerIntroductionPanel::Describe);
  using namespace Prefab;
  using P = PartnerIntroductionPanel;
  // The header node is made by HeroStaticInfoComponent's own Describe, so its reference is bound
  // from the parent by node name rather than on the child.
  return Node("PartnerIntroductionPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) { panel.panelIdString = "PartnerIntroductionPanel"; }))
      .BindAt("HeroStaticInfoComponent", &P::heroStaticInfoComponent)
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          HeroStaticInfoComponent::Describe().At(0, 300),
          Node("texHead").At(-400, 300).Add(Prefab::Texture().Size(100, 100), &P::texHead),
          Node("txtRoleReview").At(0, 180).Add(Prefab::Label().Size(800, 80), &P::txtRoleReview),
          Node("myScroller")
              .At(0, -80)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // The Content node sits at 200, half of this 400 height, so the list's origin lies
                // on the window's top edge.
                panel.SetBaseClipRegion({0, 0, 520, 400});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::myScroller)
              .Children({Node("Content").At(0, 200).Bind(&EndlessScrollView::dragObject)}),
      });
}

void PartnerIntroductionPanel::Start() {
  VEYRUN_HOTFIX(&PartnerIntroductionPanel::Start, this);
  BasePanel::Start();
}

void PartnerIntroductionPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PartnerIntroductionPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void PartnerIntroductionPanel::Create(const StaticHeroVo* row) {
  VEYRUN_HOTFIX(&PartnerIntroductionPanel::Create, this, row);
  if (!row) {
    Engine::Debug::LogError("PartnerIntroductionPanel.Create: no hero row; the screen is left as it is");
    return;
  }
  // The row is copied, so a later ShowView works without the caller's pointer.
  staticHeroVo = *row;
  ShowView();
}

void PartnerIntroductionPanel::ShowView() {
  VEYRUN_HOTFIX(&PartnerIntroductionPanel::ShowView, this);
  // Before the first successful Create there is no hero, and nothing on the screen is touched.
  if (!staticHeroVo) return;
  // The header gets the address of the panel's own copy, which the next Create overwrites in
  // place.
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->Create(&*staticHeroVo);
  head_.NewShow();
  head_.LoadTexture(ResourcePathStartDefine::GetHeroIcon(staticHeroVo->icon), texHead);
  // Nothing names the partners to recommend: the list is rebuilt with no rows.
  if (EndlessScrollView* list = myScroller.Get()) {
    list->Remove();
    list->Init();
  }
}

}  // namespace Veyrun
