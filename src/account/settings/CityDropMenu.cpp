/*
 * Shows a drop-down list of provinces or of one province's cities and announces the entry the
 * player taps. CityDropMenuPanel::Create only stores the menu type and province, so it has to run
 * before ShowView, which picks the names and adds one CityDropMenuBar per name. A tapped bar sends
 * its entry out as a DropMenuEvent and does not call the panel.
 */
#include "account/settings/CityDropMenu.h"

#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

void CityDropMenuPanel::Create(const std::string& tp, const std::string& province) {
  VEYRUN_HOTFIX(&CityDropMenuPanel::Create, this, tp, province);
  menuType = tp;
  name1 = province;
}

void CityDropMenuPanel::ShowView() {
  VEYRUN_HOTFIX(&CityDropMenuPanel::ShowView, this);
  const StaticDataPool* tables = CellSources::LoadedTables();
  const StaticCitySetPool* pool = tables ? tables->staticCitySetPool.get() : nullptr;
  // Points into the loaded table, so no names are copied. It stays null when the tables or the
  // province's row are missing.
  const std::vector<std::string>* names = nullptr;
  if (menuType == DropMenuVo::kProvinces) {
    if (pool) names = &pool->cityname1;
  } else if (menuType == DropMenuVo::kCities) {
    const StaticCitySetVo* row = pool ? pool->GetStaticDataVo(name1) : nullptr;
    if (row) names = &row->name2;
  } else {
    // An unknown menu type leaves the list untouched, whereas a known type without names still
    // reaches Init with no rows added.
    return;
  }
  EndlessScrollView* list = endlessScrollView.Get();
  if (!list) return;
  // Each row carries menuType as well, so that a receiver of the event can tell a province from a
  // city.
  if (names)
    for (const std::string& name : *names)
      list->AddChild(CityDropMenuBar::kPrefabPath, Payload::Of(DropMenuVo{name, menuType}));
  list->Init();
}

Prefab::Node CityDropMenuPanel::Describe() {
  VEYRUN_HOTFIX(&CityDropMenuPanel::Describe);
  using namespace Prefab;
  return Node("CityDropMenuPanel")
      .Add(Panel(0))
      .Add(Script<CityDropMenuPanel>())
      .Children({
          Node("endlessScrollView")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // As wide as a row, which is 300 by 60; a height of 400 has room for six whole
                // rows and part of a seventh.
                panel.SetBaseClipRegion({0, 0, 300, 400});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &CityDropMenuPanel::endlessScrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

void CityDropMenuBar::Create(const Payload& obj) {
  VEYRUN_HOTFIX(&CityDropMenuBar::Create, this, obj);
  EndlessScrollBar::Create(obj);
  const DropMenuVo* record = obj.As<DropMenuVo>();
  if (!record) {
    Engine::Debug::LogError("CityDropMenuBar: row data that is no menu entry; the row is left as it was");
    return;
  }
  // Copied because BtnClick needs the entry later, when this payload may be gone.
  data = *record;
  if (Ui::Label* label = txtName.Get()) label->text = data.name;
}

void CityDropMenuBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&CityDropMenuBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  EventCenter::instance().CallEvent(GameEventTypeDefine::DropMenuEvent, Payload::Of(data));
}

Prefab::Node CityDropMenuBar::Describe() {
  VEYRUN_HOTFIX(&CityDropMenuBar::Describe);
  using namespace Prefab;
  return Node("CityDropMenuBar")
      .Add(Widget().Size(300, 60), &EndlessScrollBar::widget)
      .Add(Script<CityDropMenuBar>())
      .Add(BoxCollider({300, 60, 0}))
      .Children({Node("txtName").Add(Label(), &CityDropMenuBar::txtName)});
}

}  // namespace Veyrun
