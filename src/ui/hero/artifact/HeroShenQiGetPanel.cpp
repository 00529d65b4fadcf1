/*
 * Puts the texts of one artifact on screen and loads the 3D scene that shows its model behind
 * them. Create stores the hero and the artifact, asks the scene manager for the scene and fills
 * the labels at once, so the text never waits for the model. When the scene arrives, the load
 * callback hands it the hero. The labels are written through SetText, which passes over a label
 * that is gone.
 */
#include "ui/hero/artifact/HeroShenQiGetPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/SkillDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/artifact/HeroShenQiGetScene.h"

namespace Veyrun {
namespace {

using P = HeroShenQiGetPanel;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node HeroShenQiGetPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiGetPanel::Describe);
  using namespace Prefab;
  return Node("HeroShenQiGetPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroShenQiGetPanel";
        panel.intPanelId = PANEL_ID::HeroShenQiGetPanel;
        panel.bl3dPanel = true;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtName").At(0, 480).Add(Prefab::Label().Size(240, 40), &P::txtName),
          Node("txtShotDesc").At(0, 440).Add(Prefab::Label().Size(300, 30), &P::txtShotDesc),
          Node("txtDesc").At(0, -250).Add(Prefab::Label().Size(560, 120), &P::txtDesc),
          Node("txtSkillName").At(-200, -380).Add(Prefab::Label().Size(200, 30), &P::txtSkillName),
          Node("txtSkillDesc").At(0, -430).Add(Prefab::Label().Size(560, 80), &P::txtSkillDesc),
      });
}

void HeroShenQiGetPanel::Start() {
  VEYRUN_HOTFIX(&HeroShenQiGetPanel::Start, this);
}

void HeroShenQiGetPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenQiGetPanel::OnDestroy, this);
  // The panel keeps no pointer to the scene, so it names the scene by its id here.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::HeroShenQiGetScene);
  BasePanel::OnDestroy();
}

void HeroShenQiGetPanel::Create(HeroVo* hero, const StaticShenQiVo* artifact) {
  VEYRUN_HOTFIX(&HeroShenQiGetPanel::Create, this, hero, artifact);
  heroVo = hero;
  staticShenQiVo = artifact;
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) {
    // The scene can finish loading after the panel has closed, so the callback holds a Ref and
    // checks it. It reads heroVo on arrival, so a second Create before that gives the scene the
    // newer hero.
    Engine::Ref<P> self(this);
    scenes->CreateAsync(Scenes::HeroShenQiGetScene, [self](Engine::GameObject* scene) {
      P* panel = self.Get();
      auto* stage = scene ? scene->GetComponent<HeroShenQiGetScene>() : nullptr;
      if (panel && stage) stage->Create(panel->heroVo);
    });
  }
  ShowStatic();
}

void HeroShenQiGetPanel::ShowStatic() {
  VEYRUN_HOTFIX(&HeroShenQiGetPanel::ShowStatic, this);
  const StaticShenQiVo* artifact = staticShenQiVo;
  SetText(txtName, artifact ? artifact->name : "");
  // The brackets are added only around a real text: a desc of "x" shows "(x)", while no artifact
  // shows an empty label and not "()".
  SetText(txtShotDesc, artifact ? "(" + artifact->desc + ")" : "");
  SetText(txtDesc, artifact ? artifact->desc2 : "");
  const StaticHeroVo* row = heroVo ? heroVo->staticHeroVo() : nullptr;
  const StaticDataPool* tables = StaticDataPool::instance;
  // The lookup asks for skill level 1, whatever level the hero's artifact has. A missing hero,
  // template or table leaves skill null, which empties both skill labels below.
  const StaticSkillVo* skill = row && tables && tables->staticSkillPool
                                   ? tables->staticSkillPool->GetStaticDataVo(row->skillIdShenQi, 1)
                                   : nullptr;
  SetText(txtSkillDesc, skill ? SkillDefine::GetSkillDesc(*skill, false, UITool::ColorHex(color1),
                                                          UITool::ColorHex(color2))
                              : "");
  SetText(txtSkillName, skill ? skill->name : "");
}

}  // namespace Veyrun
