/*
 * Runs a drawer that slides up from the bottom of the screen and switches between two lists. Start
 * measures the slide, puts the drawer at its closed end and wires the tabs and buttons. Show and
 * Close flip blOpen and move the tween, and OnSelect decides which list is active, so tab taps,
 * button taps and calls from the screen all end there. Body builds the node tree and binds the
 * fields that the other methods read.
 */
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"

#include "base/HotFix.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void BuZhenHeroSkillComponent::Start() {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::Start, this);
  ShowObject(objBg, false);
  if (Ui::TweenPosition* slide = tweenPosition.Get()) {
    const Engine::Transform* top = topPoint.Get();
    const Engine::Transform* bottom = bottomPoint.Get();
    // The two markers are children of the drawer, so their difference in its local space stays the
    // same wherever it stands. With topPoint 400 above bottomPoint, a drawer resting at y -300
    // opens at y 100. If either marker is unset, rise stays 0 and the slide does not move the
    // drawer.
    float rise = 0;
    if (top && bottom)
      rise = transform()->InverseTransformPoint(top->position()).y -
             transform()->InverseTransformPoint(bottom->position()).y;
    slide->from = transform()->localPosition();
    slide->to = slide->from + Engine::Vector3{0, rise, 0};
    slide->Sample(0);
  }
  // The callbacks below may outlive the drawer, so they hold a tracked reference and test it on
  // each call instead of capturing this.
  Engine::Ref<BuZhenHeroSkillComponent> self(this);
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->SetIndex(nowIndex);
    tabs->callBack = [self](int32_t index) {
      if (BuZhenHeroSkillComponent* drawer = self.Get()) drawer->OnSelect(index);
    };
  }
  // The tab index was set before the callback was attached, so the first list has to be chosen by
  // this direct call.
  OnSelect(nowIndex);
  for (const Engine::Ref<Engine::GameObject>* button : {&btnBuZhen, &btnSkill, &btnClose})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (BuZhenHeroSkillComponent* drawer = self.Get()) drawer->BtnClick(clicked);
    });
}

void BuZhenHeroSkillComponent::Show(int32_t type) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::Show, this, type);
  // The opening steps run once per opening. A call on an open drawer, such as Show(1) while tab 0
  // is up, goes straight to the tab change below.
  if (!blOpen) {
    blOpen = true;
    if (Ui::TweenPosition* slide = tweenPosition.Get()) slide->PlayForward();
    if (BuZhenHeroList* list = buzhenHeroList.Get()) list->UpdateView(true);
    ShowObject(objBottom, false);
    ShowObject(objBg, true);
  }
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(type);
  OnSelect(type);
}

void BuZhenHeroSkillComponent::Close() {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::Close, this);
  // BuZhenPanel::OnShowHeroInfo closes the drawer without asking whether it is open, so a second
  // Close must change nothing.
  if (!blOpen) return;
  blOpen = false;
  if (Ui::TweenPosition* slide = tweenPosition.Get()) slide->PlayReverse();
  ShowObject(objBottom, true);
  ShowObject(objBg, false);
}

void BuZhenHeroSkillComponent::CheckOpen(int32_t type) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::CheckOpen, this, type);
  if (blOpen)
    Close();
  else
    Show(type);
}

void BuZhenHeroSkillComponent::Hide(bool bl) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::Hide, this, bl);
  // Fading touches the alpha and not blOpen or the position, so CheckOpen still treats a faded
  // drawer as open.
  if (!blOpen || bl == blHide) return;
  blHide = bl;
  if (Ui::Widget* fade = tweenAlpha.Get()) fade->SetAlpha(bl ? 0.0f : 1.0f);
}

void BuZhenHeroSkillComponent::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::OnSelect, this, index);
  nowIndex = index;
  if (BuZhenHeroList* list = buzhenHeroList.Get()) list->gameObject()->SetActive(index == 0);
  // The three slots stay on screen on either tab; only the list of skills to pick from switches.
  if (BuZhenSkillList* skills = buzhenSkillList.Get()) {
    if (EndlessScrollView* choices = skills->scrollView.Get()) choices->gameObject()->SetActive(index != 0);
  }
}

void BuZhenHeroSkillComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::BtnClick, this, btn);
  // The null test matters: a null click would otherwise equal a button reference that is unset.
  if (btn && btn == btnBuZhen.Get())
    Show(0);
  else if (btn && btn == btnSkill.Get())
    Show(1);
  else if (btn && btn == btnClose.Get())
    Close();
}

Prefab::Node BuZhenHeroSkillComponent::Body(Prefab::Node drawer) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::Body, drawer);
  using namespace Prefab;
  using D = BuZhenHeroSkillComponent;
  auto button = [](const char* name, float x, float y, const char* text, Engine::Ref<Engine::GameObject> D::*field) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(120, 50)).Add(Button()).Bind(field).Children({
        Node("Label").Add(Label(text).Size(110, 40)),
    }));
  };
  // Tabs are numbered 0 and 1, at x 0 and 140, and OnSelect relies on 0 being the hero list.
  Node tabs = Node("selectGroup").At(-200, 230).Add(Script<SelectGroup>(), &D::selectGroup);
  for (int i = 0; i < 2; ++i)
    tabs.Children({Node("tab" + std::to_string(i))
                       .At(140.0f * static_cast<float>(i), 0)
                       .Add(Sprite().Size(120, 50))
                       .Add(Button())
                       .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects)});
  // The last two paths name children that the screen adds after this returns, so they must match
  // the names of those nodes.
  return std::move(drawer.Add(Widget().Size(760, 460), &D::tweenAlpha)
                       .Add(TweenPosition().Duration(0.25f).Paused(), &D::tweenPosition)
                       .Children({
                           Node("objBg").Add(Sprite().Size(760, 460)).Bind(&D::objBg),
                           tabs,
                           Node("objBottom")
                               .At(0, 0)
                               .Bind(&D::objBottom)
                               .Children({
                                   button("btnBuZhen", -140, 0, "英雄", &D::btnBuZhen),
                                   button("btnSkill", 140, 0, "技能", &D::btnSkill),
                               }),
                           button("btnClose", 320, 230, "收起", &D::btnClose)
                               .Children({Node("CloseGuideTag").Bind(&D::CloseGuideTag)}),
                           Node("topPoint").At(0, 400).Bind(&D::topPoint),
                           Node("bottomPoint").Bind(&D::bottomPoint),
                       })
                       .BindAt("BuZhenHeroList", &D::buzhenHeroList)
                       .BindAt("BuZhenSkillList", &D::buzhenSkillList));
}

}  // namespace Veyrun
