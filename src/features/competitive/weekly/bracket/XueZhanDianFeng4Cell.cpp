/*
 * Draws the last two rounds with three match cells, two for the semi-finals and one for the final.
 * ShowView pulls the matches from the model and lets the cells draw themselves, then takes the
 * replay and support buttons off the final.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFeng4Cell.h"

#include <utility>

#include "base/HotFix.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node XueZhanDianFeng4Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanDianFeng4Cell::Describe, name);
  using namespace Prefab;
  using F = XueZhanDianFeng4Cell;
  // The final stands at height 0, midway between the semi-finals at 160 and -160.
  return std::move(Node(name)
                       .Add(Widget().Size(680, 640))
                       .Children({
                           std::move(XueZhanDianFengCell::Describe("cell0", false)
                                         .At(-200, 160)
                                         .Add(Script<XueZhanDianFengCell>(), &F::cell0)),
                           std::move(XueZhanDianFengCell::Describe("cell1", false)
                                         .At(-200, -160)
                                         .Add(Script<XueZhanDianFengCell>(), &F::cell1)),
                           std::move(XueZhanDianFengCell::Describe("cell2", false)
                                         .At(200, 0)
                                         .Add(Script<XueZhanDianFengCell>(), &F::cell2)),
                       }));
}

void XueZhanDianFeng4Cell::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDianFeng4Cell::ShowView, this);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  // Without a model the cells keep whatever they showed before.
  if (!model) return;
  // List position decides the place: match 0 is the upper semi-final, match 1 the lower.
  if (XueZhanDianFengCell* c = cell0.Get()) c->Create(Bracket::At(model->biwu4, 0), 4);
  if (XueZhanDianFengCell* c = cell1.Get()) c->Create(Bracket::At(model->biwu4, 1), 4);
  if (XueZhanDianFengCell* c = cell2.Get()) {
    // The final is given its own round, 2, so its state follows the final's times and not those of
    // the semi-finals.
    c->Create(model->biwu2, 2);
    ShowObject(c->btnVedio, false);
    ShowObject(c->btnZhiChi, false);
    // Create has already set the red dot from the support button's earlier state, so it must be
    // updated after the hiding.
    c->UpdateRedpoint();
  }
}

}  // namespace Veyrun
