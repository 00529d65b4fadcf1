/*
 * Presents a won battle in two steps, the best fighter and then the result content. Create stores
 * the battle, hides the content and calls CheckBest, which picks the fighter, requests the picture
 * and either starts the 3D show or reveals the content itself. After a show, OnShowUpEnded does
 * the revealing, so both paths end in ShowView, which fills in the damage total. The battle stays
 * in a shared pointer, from which the log button later feeds the log panel.
 */
#include "features/pve/abyss/ShenYuanBattleWinPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "features/pve/PveResultParts.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/stats/BattleLogPanels.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = ShenYuanBattleWinPanel;

}  // namespace

Prefab::Node ShenYuanBattleWinPanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::Describe);
  using namespace Prefab;
  return Node("ShenYuanBattleWinPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenYuanBattleWinPanel";
        panel.intPanelId = PANEL_ID::ShenYuanBattleWinPanel;
        // CheckBest tests this flag: while it is set, a found best fighter gets the 3D show before
        // the content appears.
        panel.bl3dPanel = true;
      }))
      .Children({
          Node("objUI")
              .Bind(&P::objUI)
              .Children({
                  Node("BtnClose").At(0, -500).Add(Sprite().Size(300, 80)).Add(BoxCollider({300, 80, 0})).Add(Button()).Bind(&BasePanel::btnCloseBgs),
                  Node("imgBest").At(0, 160).Add(Texture().Size(500, 600).Depth(1), &P::imgBest),
                  Node("txtDamage").At(0, -260).Add(Label().Size(300, 40).Depth(2), &P::txtDamage),
                  Node("btnLog")
                      .At(250, -380)
                      .Add(Sprite().Size(120, 60).Depth(2))
                      .Add(BoxCollider({120, 60, 0}))
                      .Add(Button())
                      .Bind(&P::btnLog)
                      .Children({Node("Label").Add(Label("日志").Depth(3))}),
              }),
      });
}

void ShenYuanBattleWinPanel::Start() {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::Start, this);
  BasePanel::Start();
}

void ShenYuanBattleWinPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::OnDestroy, this);
  PveResultParts::CloseBattleScreens(*this);
  BasePanel::OnDestroy();
}

void ShenYuanBattleWinPanel::Create(std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::Create, this, batModel);
  battleModel = std::move(batModel);
  Engine::Ref<P> self(this);
  BindClick(btnLog.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // Must come before CheckBest, which may show the content at once; in the reverse order that
  // content would be hidden again.
  ShowObject(objUI, false);
  CheckBest();
}

bool ShenYuanBattleWinPanel::CheckBest() {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::CheckBest, this);
  // Without a battle an empty list stands in, so the choice below needs no null check of its own.
  const auto infos = battleModel ? battleModel->heroInfos() : std::vector<std::shared_ptr<BattleRoleInfo>>{};
  bestIndex = ShenYuanRules::ChooseBest(infos);
  if (bestIndex >= 0) {
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroVo* hero =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(infos[bestIndex]->heroId) : nullptr;
    if (hero) {
      const std::string path = std::string(kBestFolder) + hero->icon;
      // The load may finish after the panel has closed, so the callback holds a Ref to the texture
      // slot and not the panel; a failed load leaves the slot as it was.
      Engine::Ref<Ui::Texture> slot = imgBest;
      LoadForPanel(this, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
        if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
      });
    } else {
      Engine::Debug::LogWarning("ShenYuanBattleWinPanel: no hero row for the best fighter's template " +
                                std::to_string(infos[bestIndex]->heroId));
    }
    if (bl3dPanel) {
      // `hero` is null here when the table had no row. The show is requested all the same, and
      // revealing the content is left to OnShowUpEnded.
      PveResultParts::PlayMvpShowFor(*this, "ShenYuanBattleWinPanel", hero, &P::OnShowUpEnded);
      return true;
    }
  }
  ShowObject(objUI, true);
  ShowView();
  return false;
}

void ShenYuanBattleWinPanel::OnShowUpEnded() {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::OnShowUpEnded, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kShowSound, 1);
  ShowObject(objUI, true);
  ShowView();
}

// Adds up the damage of the fighters whose initCamp is 1, in 64 bits. With 1200 and 800 in camp 1
// and 5000 in another camp, the total is 2000. Null entries are skipped, and without a battle the
// total is 0.
void ShenYuanBattleWinPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::ShowView, this);
  int64_t total = 0;
  if (battleModel)
    for (const auto& info : battleModel->heroInfos())
      if (info && info->initCamp == 1) total += info->heroShangHai;
  if (Ui::Label* label = txtDamage.Get()) label->text = AITool::ZipNumber(total);
}

void ShenYuanBattleWinPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenYuanBattleWinPanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  if (!ui || !button || button != btnLog.Get()) return;
  // The callback gets its own share of the battle, so the log can still be filled if this panel is
  // destroyed before the log panel is ready.
  std::shared_ptr<BattleModel> battle = battleModel;
  ui->CreateAsync(PANEL_ID::BattleLogPanel, [battle](Engine::GameObject* go) {
    if (auto* log = go ? go->GetComponent<BattleLogPanel>() : nullptr) log->Create(battle);
  });
}

}  // namespace Veyrun
