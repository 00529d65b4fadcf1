/*
 * Two confirm screens that ask before a drawn hero is swapped. Each is filled by Create with an id
 * and a callback, and its OK button closes the screen before the callback gets the id. The
 * callback of the first leads to the change panel's check, which may open the second; the second's
 * callback sends the swap. The tick box of the second writes to local storage under a key the
 * change panel reads before it asks again.
 */
#include "features/recruit/ZhaoMuChangeConfirmPanels.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "features/recruit/ZhaoMuChangePanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

// One hero icon at the given x. The script is bound to a field of the owning panel, while the
// pictures and labels below it are bound to the icon itself, so two icons in one panel don't mix.
template <class Owner>
Prefab::Node HeroIconNode(const std::string& name, Engine::Ref<HeroIcon> Owner::*field, float x) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, 60)
                       .Add(Widget().Size(110, 110), &HeroIcon::widget)
                       .Add(Script<HeroIcon>(), field)
                       .Children({
                           Node("imgColorBg").Add(Sprite().Size(110, 110), &HeroIcon::imgColorBg),
                           Node("imgIcon").Add(Texture().Size(100, 100), &HeroIcon::imgIcon),
                           Node("txtName").At(0, -40).Add(Label().Size(100, 24), &HeroIcon::txtName),
                           Node("txtStar").At(0, 40).Add(Label().Size(100, 24), &HeroIcon::txtStar),
                           Node("imgWeiJie")
                               .At(-40, 40)
                               .Add(Sprite().Size(30, 30), &HeroIcon::imgWeiJie)
                               .Children({Node("txtWeiJie").Add(Label().Size(30, 24), &HeroIcon::txtWeiJie)}),
                       }));
}

// Bound to a field of BasePanel, which lets both screens share it without a member of their own.
Prefab::Node Backdrop() {
  using namespace Prefab;
  return std::move(Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ZhaoMuChangeHeroConfirmPanel

Prefab::Node ZhaoMuChangeHeroConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuChangeHeroConfirmPanel::Describe);
  using namespace Prefab;
  using P = ZhaoMuChangeHeroConfirmPanel;
  // Left to right reads as from and to: heroIcon1 at -140 gets the drawn hero, heroIcon2 at 140
  // the replacement. Create relies on this order.
  return Node("ZhaoMuChangeHeroConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhaoMuChangeHeroConfirmPanel";
        panel.intPanelId = PANEL_ID::ZhaoMuChangeHeroConfirmPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Backdrop(),
          Node("bg").Add(Sprite().Size(560, 400)),
          Node("txtDesc").At(0, 160).Add(Label("是否替换为该英雄？").Size(500, 30)),
          HeroIconNode("heroIcon1", &P::heroIcon1, -140),
          Node("arrow").At(0, 60).Add(Sprite().Size(60, 40)),
          HeroIconNode("heroIcon2", &P::heroIcon2, 140),
          Node("btnOK")
              .At(0, -120)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnOK),
      });
}

void ZhaoMuChangeHeroConfirmPanel::Start() {
  VEYRUN_HOTFIX(&ZhaoMuChangeHeroConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<ZhaoMuChangeHeroConfirmPanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (ZhaoMuChangeHeroConfirmPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
}

// The drawn hero comes as an id and is looked up here, the replacement comes as a row. Either may
// end up null and is passed to its icon as it is.
void ZhaoMuChangeHeroConfirmPanel::Create(int32_t origin, const StaticHeroVo* change,
                                          std::function<void(int32_t)> cb_) {
  VEYRUN_HOTFIX(&ZhaoMuChangeHeroConfirmPanel::Create, this, origin, change, cb_);
  originId = origin;
  // Keeps a copy of its own, so the id read on OK and the row given to the icon don't depend on
  // how long the caller's pointer lives.
  changeVo = change ? std::make_shared<const StaticHeroVo>(*change) : nullptr;
  cb = std::move(cb_);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* drawn =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(originId) : nullptr;
  if (HeroIcon* icon = heroIcon1.Get()) icon->CreateStatic(drawn);
  if (HeroIcon* icon = heroIcon2.Get()) icon->CreateStatic(changeVo.get());
}

void ZhaoMuChangeHeroConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ZhaoMuChangeHeroConfirmPanel::BtnClick, this, btn);
  if (!btn || btn != btnOK.Get()) return;
  // Callback and id are taken into locals first, because closing may end this panel and its
  // members with it.
  std::function<void(int32_t)> chosen = cb;
  const int32_t id = changeVo ? changeVo->id : 0;
  ClosePanel(this);
  // 0 stands for no replacement, from a Create with a null row. Then OK just closes the screen.
  if (chosen && id != 0) chosen(id);
}

// ---------------------------------------------------------------------------------------------
// ZhaoMuChangeMaxStarConfirmPanel

Prefab::Node ZhaoMuChangeMaxStarConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuChangeMaxStarConfirmPanel::Describe);
  using namespace Prefab;
  using P = ZhaoMuChangeMaxStarConfirmPanel;
  return Node("ZhaoMuChangeMaxStarConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhaoMuChangeMaxStarConfirmPanel";
        panel.intPanelId = PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Backdrop(),
          Node("bg").Add(Sprite().Size(560, 320)),
          Node("txtDesc").At(0, 80).Add(Label("该英雄的碎片已足够升至满星，是否仍要替换？").Size(500, 60)),
          Node("checkTip")
              .At(-60, -30)
              .Add(Sprite().Size(40, 40))
              .Add(Script<SelfCheckBox>(), &P::checkTip)
              .Children({
                  Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                  Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
              }),
          Node("btnOK")
              .At(0, -120)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnOK),
      });
}

void ZhaoMuChangeMaxStarConfirmPanel::Start() {
  VEYRUN_HOTFIX(&ZhaoMuChangeMaxStarConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<ZhaoMuChangeMaxStarConfirmPanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (ZhaoMuChangeMaxStarConfirmPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (SelfCheckBox* box = checkTip.Get()) {
    // The box is set before its callback is attached, so putting it in its start state can't reach
    // OnSelect and wipe the stored tag.
    box->SetSelected(false);
    box->callback = [self](SelfCheckBox* b) {
      if (ZhaoMuChangeMaxStarConfirmPanel* panel = self.Get()) panel->OnSelect(b);
    };
  }
}

// Stores the values and touches no widget, so it may run before or after Start.
void ZhaoMuChangeMaxStarConfirmPanel::Create(int32_t id_, std::function<void(int32_t)> cb_) {
  VEYRUN_HOTFIX(&ZhaoMuChangeMaxStarConfirmPanel::Create, this, id_, cb_);
  id = id_;
  cb = std::move(cb_);
}

// Saves at once, not on OK: a player who ticks the box and then leaves by the backdrop has still
// silenced the question for the day. Unticking stores an empty string in place of the day tag. The
// key is the one OnChange of the change panel asks about.
void ZhaoMuChangeMaxStarConfirmPanel::OnSelect(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&ZhaoMuChangeMaxStarConfirmPanel::OnSelect, this, box);
  if (!box) return;
  localStorage::setItem(ZhaoMuChangePanel::MaxStarKey(),
                        box->Selected() ? TagConfirmPanel::GetDayTag() : std::string());
}

void ZhaoMuChangeMaxStarConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ZhaoMuChangeMaxStarConfirmPanel::BtnClick, this, btn);
  if (!btn || btn != btnOK.Get()) return;
  // Taken before the closing for the same reason as in the swap confirm. The id is passed on
  // without a test for 0, so Create must be given a real one.
  std::function<void(int32_t)> send = cb;
  const int32_t chosen = id;
  ClosePanel(this);
  if (send) send(chosen);
}

}  // namespace Veyrun
