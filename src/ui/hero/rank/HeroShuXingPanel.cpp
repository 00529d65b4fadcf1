/*
 * Builds two panels and fills them. The sheet panel holds no attribute text of its own: Create
 * passes the hero, its table row and the battle type to the embedded list component. The
 * description bubble works from one attribute code, which its Create stores and its ShowView turns
 * into text.
 */
#include "ui/hero/rank/HeroShuXingPanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "ui/hero/rank/HeroShuXingListComponent.h"

namespace Veyrun {

Prefab::Node HeroShuXingPanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&HeroShuXingPanel::Describe, panelId);
  using namespace Prefab;
  using P = HeroShuXingPanel;
  // One layout serves more than one panel id. The node name and panelIdString both come from the
  // id, so they agree whichever id is asked for.
  const std::string name(PanelIds::Name(panelId));
  Node root = Node(name)
                  .Add(Panel(0))
                  .Add(Script<P>([name, panelId](P& panel) {
                    panel.panelIdString = name;
                    panel.intPanelId = panelId;
                  }))
                  .Children({
                      Node("bg").Add(Sprite().Size(560, 700)),
                      HeroShuXingListComponent::Describe(true),
                      Node("btnClose").At(250, 320).Add(Button()).Bind(&P::btnCloseBgs),
                  });
  // The sheet's node is made by the list component's own Describe, so the reference is bound by
  // name on the finished tree instead of inline as for btnClose.
  root.BindAt("HeroShuXingListComponent", &P::heroShuXingListComponent);
  return root;
}

void HeroShuXingPanel::Create(HeroVo* heroVo, int32_t battleType) {
  VEYRUN_HOTFIX(&HeroShuXingPanel::Create, this, heroVo, battleType);
  HeroShuXingListComponent* sheet = heroShuXingListComponent.Get();
  if (!sheet) return;
  // A null hero is passed on as null together with a null table row, so the component has to cope
  // with both being absent.
  sheet->Create(heroVo, heroVo ? heroVo->staticHeroVo() : nullptr, battleType);
}

Prefab::Node HeroShuXingDescPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShuXingDescPanel::Describe);
  using namespace Prefab;
  using P = HeroShuXingDescPanel;
  return Node("HeroShuXingDescPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroShuXingDescPanel";
        panel.intPanelId = PANEL_ID::HeroShuXingDescPanel;
      }))
      .Children({
          Node("btnClose").Add(Button()).Bind(&P::btnCloseBgs),
          Node("bg").Add(Sprite().Size(420, 160)),
          Node("txtDesc").Add(Label().Size(380, 130), &P::txtDesc),
      });
}

void HeroShuXingDescPanel::Create(int32_t code) {
  VEYRUN_HOTFIX(&HeroShuXingDescPanel::Create, this, code);
  // Must be set before ShowView, which takes no code of its own and reads attType.
  attType = code;
  ShowView(nullptr);
}

void HeroShuXingDescPanel::ShowView(const void* unused) {
  VEYRUN_HOTFIX(&HeroShuXingDescPanel::ShowView, this, unused);
  Ui::Label* desc = txtDesc.Get();
  if (!desc) return;
  // Both codes of a pair share one text, since the effect depends on the difference between the
  // attacker's and the target's value: 39 and 40 are the physical pair, 41 and 42 the magic pair.
  switch (attType) {
    case 39:
    case 40:
      desc->text =
          "造成物理伤害时，伤害系数会根据攻击者的“物理破韧”与被攻击者的“物理坚韧”的差值发生改变。差值为正数则增加物理伤害，"
          "差值为负则减少物理伤害，至多增加或减少80%物理伤害系数。";
      break;
    case 41:
    case 42:
      desc->text =
          "造成法术伤害时，伤害系数会根据攻击者的“法术破韧”与被攻击者的“法术坚韧”的差值发生改变。差值为正数则增加法术伤害，"
          "差值为负则减少法术伤害，至多增加或减少80%法术伤害系数。";
      break;
    default:
      break;  // other codes keep the layout's own text
  }
}

}  // namespace Veyrun
