/*
 * Builds the two map completion panels from one shared layout and fills in their title. Create
 * stores the map row and the optional goal row, then calls ShowView, which picks the title from
 * whichever rows are present. Start plays the opening sound on its own, so sound and title don't
 * depend on each other. The second panel inherits all of this and differs only in its name and id.
 */
#include "exploration/ui/progress/TanSuoProgressFinishPanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {
namespace {

// P is the script class put on the root. The label binds through the base class member, which
// works for the derived panel too because it inherits txtGroup. The lambda keeps `name` as a bare
// pointer, so callers must pass text that outlives the description, as both do with string
// literals.
template <class P>
Prefab::Node FinishDescription(const char* name, int32_t panelId) {
  using namespace Prefab;
  return Node(name)
      .Add(Panel(0))
      .Add(Script<P>([name, panelId](P& panel) {
        panel.panelIdString = name;
        panel.intPanelId = panelId;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 400)),
          Node("txtGroup").At(0, 60).Add(Label().Size(560, 60), &TanSuoProgressFinishPanel::txtGroup),
          Node("btnClose").At(0, -150).Add(Sprite().Size(200, 70)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      });
}

}  // namespace

void TanSuoProgressFinishPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoProgressFinishPanel::Start, this);
  BasePanel::Start();
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, kSoundChannel);
}

void TanSuoProgressFinishPanel::Create(std::shared_ptr<const StaticTanSuoMapVo> map,
                                       std::shared_ptr<const StaticTanSuoProgressVo> progress) {
  VEYRUN_HOTFIX(&TanSuoProgressFinishPanel::Create, this, map, progress);
  tanSuoMapVo = std::move(map);
  staticTanSuoProgressVo = std::move(progress);
  ShowView();
}

void TanSuoProgressFinishPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoProgressFinishPanel::ShowView, this);
  Ui::Label* label = txtGroup.Get();
  if (!label) return;
  if (!tanSuoMapVo) {
    Engine::Debug::LogError("TanSuoProgressFinishPanel: no map row; the title stays");
    return;
  }
  // A goal row takes precedence over nandu: group "A" on map "B" gives "A（B）". Without one, nandu
  // 1 gives "(地狱)B" and 0 gives "B"; any other value leaves the label's text unchanged.
  if (staticTanSuoProgressVo)
    label->text = staticTanSuoProgressVo->groupName + "（" + tanSuoMapVo->mapName + "）";
  else if (tanSuoMapVo->nandu == 1)
    label->text = "(地狱)" + tanSuoMapVo->mapName;
  else if (tanSuoMapVo->nandu == 0)
    label->text = tanSuoMapVo->mapName;
}

Prefab::Node TanSuoProgressFinishPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressFinishPanel::Describe);
  return FinishDescription<TanSuoProgressFinishPanel>("TanSuoProgressFinishPanel", PANEL_ID::TanSuoProgressFinishPanel);
}

Prefab::Node TanSuoProgressDiYuFinishPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressDiYuFinishPanel::Describe);
  return FinishDescription<TanSuoProgressDiYuFinishPanel>("TanSuoProgressDiYuFinishPanel",
                                                          PANEL_ID::TanSuoProgressDiYuFinishPanel);
}

}  // namespace Veyrun
