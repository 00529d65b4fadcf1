/*
 * Draws one goal group as a row with a name, a claimed count, a bar and a finish mark. Create
 * unpacks the payload into fields and calls ShowView, which recounts the claimed goals from the
 * shared map state. A tap goes back to the owner through the callback with the group's id.
 */
#include "exploration/ui/progress/TanSuoProgressMenuBar.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using M = TanSuoProgressMenuBar;

Prefab::Node TanSuoProgressMenuBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressMenuBar::Describe);
  using namespace Prefab;
  return Node("TanSuoProgressMenuBar")
      .Add(Widget().Size(660, 60), &EndlessScrollBar::widget)
      .Add(BoxCollider({660, 60, 0}))
      .Add(Script<M>())
      .Children({
          Node("txtName").At(-200, 0).Add(Label().Size(240, 40), &M::txtName),
          Node("imgProgress").At(60, 0).Add(Sprite().Size(200, 16), &M::imgProgress),
          Node("txtProgress").At(220, 0).Add(Label().Size(100, 30), &M::txtProgress),
          Node("objFinish").At(290, 0).Add(Sprite().Size(40, 40)).Bind(&M::objFinish),
      });
}

void TanSuoProgressMenuBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoProgressMenuBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<TanSuoProgressMenuBarData>();
  // Checked before any field is assigned, so a bad payload can't leave a mix of old and new goals
  // in the row.
  if (!row || !row->tanSuoMapVo) {
    Engine::Debug::LogError("TanSuoProgressMenuBar: row data that is no goal group; the row is left as it was");
    return;
  }
  tanSuoProgressVos = row->tanSuoProgressVos;
  tanSuoMapVo = row->tanSuoMapVo;
  callback = row->callback;
  ShowView();
}

void TanSuoProgressMenuBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoProgressMenuBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // The id comes from the first goal, so the goals handed in must all belong to one group. An
  // empty group, or a first goal without its table row, has no id to report and the tap goes no
  // further than the base class.
  if (callback && !tanSuoProgressVos.empty() && tanSuoProgressVos.front().staticTanSuoProgressVo)
    callback(tanSuoProgressVos.front().staticTanSuoProgressVo->groupId);
}

void TanSuoProgressMenuBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoProgressMenuBar::ShowView, this);
  if (!tanSuoMapVo) return;
  const auto* first = tanSuoProgressVos.empty() ? nullptr : tanSuoProgressVos.front().staticTanSuoProgressVo.get();
  if (Ui::Label* l = txtName.Get()) l->text = first ? first->groupName : std::string();
  const auto goals = static_cast<int32_t>(tanSuoProgressVos.size());
  const auto claimed = static_cast<int32_t>(std::count_if(
      tanSuoProgressVos.begin(), tanSuoProgressVos.end(), [&](const TanSuoProgressVo& vo) {
        return TanSuoProgressTool::IsClaimed(*tanSuoMapVo, TanSuoProgressTool::IdOf(vo));
      }));
  if (Ui::Label* l = txtProgress.Get()) l->text = std::to_string(claimed) + "/" + std::to_string(goals);
  // The cast makes this a float division; in integers 3 of 4 would give 0 instead of 0.75. A group
  // without goals gets an empty bar and no division by zero.
  if (Ui::Sprite* s = imgProgress.Get()) s->fillAmount = goals > 0 ? static_cast<float>(claimed) / goals : 0.0f;
  ShowObject(objFinish, claimed >= goals);
}

}  // namespace Veyrun
