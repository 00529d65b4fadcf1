/*
 * Builds nodes that bracket screens share and fills in the times of the round on show. The
 * builders only describe nodes, and their binds tie each one to a field of the panel or tab
 * script. ShowRoundTimes works on live objects instead, taking both the window and the printed
 * times from one calendar.
 */
#include "features/competitive/bracket/BracketScreen.h"

#include "framework/tools/text/AITool.h"
#include "framework/widgets/SelectGroup.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::Bracket {

Prefab::Node ScreenClose() {
  using namespace Prefab;
  return std::move(Node("BtnClose")
                       .At(320, 600)
                       .Add(Sprite().Size(60, 60))
                       .Add(BoxCollider({60, 60, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

// Carries a plain widget where the full-screen button has a sprite, so this node brings no image
// of its own; the collider matches the widget's 80 by 80.
Prefab::Node PopupClose(float x, float y) {
  using namespace Prefab;
  return std::move(Node("BtnClose")
                       .At(x, y)
                       .Add(Widget().Size(80, 80))
                       .Add(BoxCollider({80, 80, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

Prefab::Node BlockTab(const std::string& name, float x, int32_t value, int width) {
  using namespace Prefab;
  // The two looks lie on the same spot at the same size, and the collider shares that size, so the
  // clickable area fits either state.
  return std::move(Node(name)
                       .At(x, 0)
                       .Add(Script<SelectBtn>([value](SelectBtn& btn) { btn.index = value; }), &SelectGroup::selects)
                       .Add(BoxCollider({static_cast<float>(width), 50, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(width, 50)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(width, 50)).Bind(&SelectBtn::selected),
                       }));
}

void ShowRoundTimes(const Calendar& calendar, int32_t round, int64_t now, bool dotWanted,
                    const std::vector<Engine::Ref<Engine::GameObject>>& dots, const Engine::Ref<Ui::Label>& closeTime,
                    const Engine::Ref<Ui::Label>& battleTime) {
  const bool dot = WindowOpen(calendar, round, now) && dotWanted;
  // Each dot is set either way, so a closed window also hides dots left showing by an earlier
  // call.
  for (const auto& p : dots) ShowObject(p, dot);
  if (Ui::Label* l = closeTime.Get()) l->text = AITool::GetTimeString(calendar(round, 2));
  if (Ui::Label* l = battleTime.Get()) l->text = AITool::GetTimeString(calendar(round, 3));
}

}  // namespace Veyrun::Bracket
