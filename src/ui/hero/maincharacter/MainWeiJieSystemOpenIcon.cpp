/*
 * Draws one icon with a name and an optional lock. Describe builds it with the lock hidden, and
 * one of the two Create overloads then fills it from a system row or a map row, through the shared
 * Fill.
 */
#include "ui/hero/maincharacter/MainWeiJieSystemOpenIcon.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using I = MainWeiJieSystemOpenIcon;

// Either widget may be missing; the other is still filled.
void Fill(I& icon, const std::string& sprite, const std::string& name) {
  if (Ui::Sprite* s = icon.imgIcon.Get()) s->spriteName = sprite;
  if (Ui::Label* l = icon.txtName.Get()) l->text = name;
}

}  // namespace

Prefab::Node MainWeiJieSystemOpenIcon::Describe() {
  VEYRUN_HOTFIX(&MainWeiJieSystemOpenIcon::Describe);
  using namespace Prefab;
  return Node("MainWeiJieSystemOpenIcon")
      .Add(Script<I>())
      .Add(Widget().Size(120, 140), &I::widget)
      .Children({
          Node("imgIcon").At(0, 20).Add(Sprite().Size(90, 90), &I::imgIcon),
          Node("txtName").At(0, -50).Add(Label().Size(120, 26), &I::txtName),
          Node("objLock").At(30, 50).Add(Sprite().Size(30, 36)).Bind(&I::objLock).Inactive(),
      });
}

void MainWeiJieSystemOpenIcon::Create(std::shared_ptr<const StaticSystemOpenVo> system, bool ifLock) {
  // The cast picks one of the two overloads, as &I::Create alone would be ambiguous. Each overload
  // has its own hotfix name for the same reason.
  VEYRUN_HOTFIX_AS(static_cast<void (I::*)(std::shared_ptr<const StaticSystemOpenVo>, bool)>(&I::Create),
                   "MainWeiJieSystemOpenIcon.Create", this, system, ifLock);
  staticSystemOpenVo = std::move(system);
  ShowObject(objLock, ifLock);
  // Reads the row through the member, because the parameter was emptied by the move above. A null
  // row leaves picture and name as they were.
  if (const StaticSystemOpenVo* row = staticSystemOpenVo.get()) Fill(*this, row->icon, row->name);
}

void MainWeiJieSystemOpenIcon::Create(std::shared_ptr<const StaticTanSuoMapVo> map) {
  VEYRUN_HOTFIX_AS(static_cast<void (I::*)(std::shared_ptr<const StaticTanSuoMapVo>)>(&I::Create),
                   "MainWeiJieSystemOpenIcon.CreateMap", this, map);
  staticTanSuoMapVo = std::move(map);
  // A map is shown without the lock; only the system overload can set it.
  ShowObject(objLock, false);
  if (const StaticTanSuoMapVo* row = staticTanSuoMapVo.get()) Fill(*this, row->fileName, row->mapName);
}

}  // namespace Veyrun
