/*
 * Lays out the codex hall and fills in its hero counts. Start runs its work once: it binds both
 * entry buttons to BtnClick and then calls Show, which reads the codex model and the static hero
 * table. BtnClick compares the clicked object with the bound buttons and asks the UIManager for
 * the matching panel.
 */
#include "features/collections/codex/TuJianGuanPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/TuJianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node TuJianGuanPanel::Describe() {
  VEYRUN_HOTFIX(&TuJianGuanPanel::Describe);
  using namespace Prefab;
  using P = TuJianGuanPanel;
  // Takes the target field as a member pointer so both entries share one layout. The collider
  // matches the sprite, so the whole picture takes the click; centres 340 apart and widths of 300
  // leave a gap of 40 between the two.
  const auto button = [](const char* name, float x, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name)
                         .At(x, 0)
                         .Add(Sprite().Size(300, 400).Depth(2))
                         .Add(BoxCollider({300, 400, 0}))
                         .Add(Button())
                         .Bind(field));
  };
  return Node("TuJianGuanPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) { panel.panelIdString = "TuJianGuanPanel"; }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          button("btnHuoBan", -170, &P::btnHuoBan),
          button("btnChenLiePin", 170, &P::btnChenLiePin),
          Node("LabHuoBanCountCollected")
              .At(-200, -220)
              .Add(Label().Size(80, 30).Depth(3), &P::LabHuoBanCountCollected),
          Node("LabHuoBanTotalCount").At(-130, -220).Add(Label().Size(80, 30).Depth(3), &P::LabHuoBanTotalCount),
          Node("SprRedPointHuoBan").At(-40, 180).Add(Sprite().Size(24, 24).Depth(6)).Bind(&P::SprRedPointHuoBan),
          Node("LabChenLiePinCountCollected")
              .At(140, -220)
              .Add(Label().Size(80, 30).Depth(3), &P::LabChenLiePinCountCollected),
          Node("LabChenLiePinTotalCount").At(210, -220).Add(Label().Size(80, 30).Depth(3), &P::LabChenLiePinTotalCount),
          Node("SprRedPointChenLiePin")
              .At(300, 180)
              .Add(Sprite().Size(24, 24).Depth(6))
              .Bind(&P::SprRedPointChenLiePin),
      });
}

void TuJianGuanPanel::Start() {
  VEYRUN_HOTFIX(&TuJianGuanPanel::Start, this);
  // A repeated Start returns here, before it could bind the buttons or count again.
  if (started_) return;
  started_ = true;
  Engine::Ref<TuJianGuanPanel> self(this);
  for (Engine::GameObject* button : {btnHuoBan.Get(), btnChenLiePin.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (TuJianGuanPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  Show();
}

void TuJianGuanPanel::Show() {
  VEYRUN_HOTFIX(&TuJianGuanPanel::Show, this);
  // The model and the tables may each be missing, and a missing one counts as 0. With 12 heroes
  // collected out of 80 table rows the labels read "12" and "/80"; with neither source they read
  // "0" and "/0".
  const TuJianModel* codex = ModelOf(&ModelSet::tuJianModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  const size_t heroes = tables && tables->staticHeroPool ? tables->staticHeroPool->datapool.size() : 0;
  if (Ui::Label* l = LabHuoBanCountCollected.Get()) l->text = std::to_string(codex ? codex->heroList.size() : 0);
  if (Ui::Label* l = LabHuoBanTotalCount.Get()) l->text = "/" + std::to_string(heroes);
}

void TuJianGuanPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TuJianGuanPanel::BtnClick, this, clicked);
  UIManager* ui = UIManager::Instance();
  // Rejecting a null click first keeps it from matching a button field that is itself unbound. An
  // object that is neither button opens nothing.
  if (!ui || !clicked) return;
  if (clicked == btnHuoBan.Get())
    ui->CreateAsync(PANEL_ID::HuoBanTuJianListPanel);
  else if (clicked == btnChenLiePin.Get())
    ui->CreateAsync(PANEL_ID::ChenLiePinTuJianPanel);
}

}  // namespace Veyrun
