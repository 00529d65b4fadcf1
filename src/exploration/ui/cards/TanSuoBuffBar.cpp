/*
 * Fills one list row from a battle buff handed over as a payload, and describes the two row
 * templates, which differ in their root name alone. Create stores the row and calls ShowView,
 * which writes the texts at once and asks assetHandles for the icon. Each show starts with
 * NewShow, so a picture asked for by an earlier show cannot land on a row that now stands for
 * another buff.
 */
#include "exploration/ui/cards/TanSuoBuffBar.h"

#include <string>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

const char* TanSuoBuffBar::BarPath(int32_t camp) {
  VEYRUN_HOTFIX(&TanSuoBuffBar::BarPath, camp);
  return camp == 1 ? kSelfBarPath : kEnemyBarPath;
}

void TanSuoBuffBar::Start() {
  VEYRUN_HOTFIX(&TanSuoBuffBar::Start, this);
  EndlessScrollBar::Start();
}

void TanSuoBuffBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoBuffBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
  // The loads of earlier shows must not land on a row that is going.
  assetHandles.NewShow();
}

void TanSuoBuffBar::Create(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoBuffBar::Create, this, obj);
  EndlessScrollBar::Create(obj);
  if (const StaticBattleBuffVo* row = obj.As<StaticBattleBuffVo>()) {
    staticBattleBuffVo = std::make_shared<const StaticBattleBuffVo>(*row);
  } else {
    Engine::Debug::LogError("TanSuoBuffBar: row data that is no battle buff row; the row is empty");
    // Without the reset, a row used before would go on to show its former buff in ShowView.
    staticBattleBuffVo.reset();
  }
  ShowView();
}

void TanSuoBuffBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoBuffBar::ShowView, this);
  assetHandles.NewShow();
  const StaticBattleBuffVo* row = staticBattleBuffVo.get();
  if (Ui::Label* name = txtName.Get()) name->text = row ? row->name : std::string();
  if (Ui::Label* desc = txtDesc.Get()) desc->text = row ? row->desc : std::string();
  // Cleared before the load, since a buff without an icon starts none and would otherwise keep the
  // former picture.
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  if (row && !row->icon.empty())
    assetHandles.LoadTexture(ResourcePathStartDefine::GetTanSuoBuff(row->icon + "2"), imgIcon);
}

Prefab::Node TanSuoBuffBar::Describe(bool enemy) {
  VEYRUN_HOTFIX(&TanSuoBuffBar::Describe, enemy);
  using namespace Prefab;
  // The widget is 110 high and the background 104, so rows stacked edge to edge show a gap of 6.
  return Node(enemy ? "TanSuoBuffEnemyBar" : "TanSuoBuffSelfBar")
      .Add(Widget().Size(600, 110), &EndlessScrollBar::widget)
      .Add(Script<TanSuoBuffBar>())
      .Children({
          Node("bg").Add(Sprite().Size(600, 104)),
          Node("imgIcon").At(-240, 0).Add(Texture().Size(90, 90), &TanSuoBuffBar::imgIcon),
          Node("txtName").At(60, 28).Add(Label().Size(440, 30).FontSize(24), &TanSuoBuffBar::txtName),
          Node("txtDesc").At(60, -16).Add(Label().Size(440, 56), &TanSuoBuffBar::txtDesc),
      });
}

}  // namespace Veyrun
