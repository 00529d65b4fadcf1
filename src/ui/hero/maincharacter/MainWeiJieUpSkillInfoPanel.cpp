/*
 * Builds the node tree of a small pop-up around one skill card: a 1280 by 720 button behind the
 * card, bound as a close background, and a position node that holds the card. The card stays
 * unfilled by this code until Create passes it a skill.
 */
#include "ui/hero/maincharacter/MainWeiJieUpSkillInfoPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/mainskill/MainSkillBar.h"

namespace Veyrun {

Prefab::Node MainWeiJieUpSkillInfoPanel::Describe() {
  VEYRUN_HOTFIX(&MainWeiJieUpSkillInfoPanel::Describe);
  using namespace Prefab;
  using P = MainWeiJieUpSkillInfoPanel;
  Node root = Node("MainWeiJieUpSkillInfoPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "MainWeiJieUpSkillInfoPanel";
                    panel.intPanelId = PANEL_ID::MainWeiJieUpSkillInfoPanel;
                    panel.useDestroyTween = false;
                  }))
                  .Children({
                      Node("BtnClose")
                          .Add(Widget().Size(1280, 720))
                          .Add(BoxCollider({1280, 720, 0}))
                          .Add(Button())
                          .Bind(&BasePanel::btnCloseBgs),
                      Node("setPosObj").Bind(&BasePanel::setPosObj).Children({MainSkillBar::Describe()}),
                  });
  // The path repeats the nesting above and takes the card's own node name, so renaming that node
  // cannot break the binding.
  root.BindAt("setPosObj/" + MainSkillBar::Describe().name(), &P::mainSkillBar);
  return root;
}

void MainWeiJieUpSkillInfoPanel::Create(const SkillMainLevelVo& vo) {
  VEYRUN_HOTFIX(&MainWeiJieUpSkillInfoPanel::Create, this, vo);
  // The row is stored first, so it is kept even when no card is bound.
  skillMainLevelVo = vo;
  if (MainSkillBar* bar = mainSkillBar.Get()) bar->Create(skillMainLevelVo);
}

}  // namespace Veyrun
