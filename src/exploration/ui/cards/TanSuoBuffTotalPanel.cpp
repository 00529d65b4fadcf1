/*
 * Splits the buff list by camp and places one menu bar section for each side, one below the other.
 * Create stores the list, ShowView loads the section template, and its callback replaces the old
 * sections and fills the new ones. Since a section may load its rows later and then change its
 * height, each one calls StackSections through onLaidOut. Stacking is therefore repeated, and must
 * give the right result with sections that are not filled yet.
 */
#include "exploration/ui/cards/TanSuoBuffTotalPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "exploration/ui/cards/TanSuoBuffMenuBar.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using P = TanSuoBuffTotalPanel;

void TanSuoBuffTotalPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoBuffTotalPanel::Start, this);
  BasePanel::Start();
}

void TanSuoBuffTotalPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoBuffTotalPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A template that arrives from now on carries an older serial and places nothing.
  ++showSerial_;
}

void TanSuoBuffTotalPanel::Create(std::vector<StaticBattleBuffVo> buffList_) {
  VEYRUN_HOTFIX(&TanSuoBuffTotalPanel::Create, this, buffList_);
  buffList = std::move(buffList_);
  ShowView();
}

void TanSuoBuffTotalPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoBuffTotalPanel::ShowView, this);
  // The split keeps the order of buffList within each side. The two vectors are moved into the
  // callback, so a later Create that replaces buffList does not change what this load was meant to
  // show.
  std::vector<StaticBattleBuffVo> camp1;
  std::vector<StaticBattleBuffVo> camp2;
  for (const StaticBattleBuffVo& row : buffList) {
    if (row.camp == 1)
      camp1.push_back(row);
    else if (row.camp == 2)
      camp2.push_back(row);
  }
  const uint32_t serial = ++showSerial_;
  Engine::Ref<P> self(this);
  LoadForPanel(this, TanSuoBuffMenuBar::kPrefabPath, Assets::AssetKind::Prefab,
               [self, serial, camp1 = std::move(camp1), camp2 = std::move(camp2)](const Assets::Asset* asset) {
                 P* panel = self.Get();
                 // The panel may have gone, or a newer show may have begun, while the template was
                 // loading; in both cases this result is dropped.
                 if (!panel || serial != panel->showSerial_) return;
                 Ui::Widget* box = panel->container.Get();
                 if (!asset || !box) {
                   Engine::Debug::LogError(std::string("TanSuoBuffTotalPanel: no section template ") +
                                           TanSuoBuffMenuBar::kPrefabPath + "; the panel lists nothing");
                   return;
                 }
                 // The old sections are removed only now that the new template is in, so they stay
                 // visible during the load. An entry whose section has already gone gives null and
                 // is skipped.
                 for (const auto& ref : panel->sections)
                   if (TanSuoBuffMenuBar* old = ref.Get()) Engine::Object::Destroy(old->gameObject());
                 panel->sections.clear();
                 // Both sides get a section even when one has no buffs; that section then shows
                 // its no-buff note. The pointers lead to the callback's own vectors and are used
                 // only while it runs.
                 const std::pair<int32_t, const std::vector<StaticBattleBuffVo>*> sides[] = {{1, &camp1}, {2, &camp2}};
                 Engine::Vector3 at{0, 0, 0};
                 for (const auto& [camp, rows] : sides) {
                   Engine::GameObject* copy = Tools::CreateGameObjectByObject(asset, box->transform(), at, {1, 1, 1});
                   TanSuoBuffMenuBar* section = copy ? copy->GetComponent<TanSuoBuffMenuBar>() : nullptr;
                   if (!section) continue;
                   panel->sections.emplace_back(section);
                   // Must be set before Create, because a section without buffs lays itself out
                   // inside that call and its notice would be lost. The section is already in the
                   // list by then, so StackSections counts it.
                   section->onLaidOut = [self] {
                     if (P* p = self.Get()) p->StackSections();
                   };
                   section->Create(camp, *rows);
                   const Ui::Widget* rowsOfFirst = section->container.Get();
                   // Only a provisional place for the next section: the rows may still be loading,
                   // and StackSections arranges the frames anew.
                   at = {0, -static_cast<float>(rowsOfFirst ? rowsOfFirst->height : 0), 0};
                 }
                 // Covers sections whose rows are still loading and which have not reported yet.
                 panel->StackSections();
               });
}

void TanSuoBuffTotalPanel::StackSections() {
  VEYRUN_HOTFIX(&TanSuoBuffTotalPanel::StackSections, this);
  UITool::Widgets frames;
  // The order of sections decides the order on screen. A section that is gone or has no frame is
  // left out, and the rest close up.
  for (const auto& ref : sections)
    if (TanSuoBuffMenuBar* section = ref.Get())
      if (Ui::Widget* frame = section->outsideWidget.Get()) frames.push_back(frame);
  if (Ui::Widget* box = container.Get()) UITool::SetWidgetTop(box, frames, 0);
}

Prefab::Node TanSuoBuffTotalPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoBuffTotalPanel::Describe);
  using namespace Prefab;
  // The container starts with no height and has its pivot at the top, so the sections hang down
  // from y 260. Its width of 640 is that of a section frame.
  return Node("TanSuoBuffTotalPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoBuffTotalPanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 640)),
          Node("BtnClose1").At(320, 290).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("container").At(0, 260).Add(Widget().Size(640, 0).Pivot(Ui::Pivot::Top), &P::container),
      });
}

}  // namespace Veyrun
