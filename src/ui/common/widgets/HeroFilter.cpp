/*
 * Carries out the steps of a hero list's race and class filters on widgets and values that the
 * owner passes in, keeping no state of its own. The filters are written through references, with
 * -1 for no filter, and the widgets are brought in line in the same step. Passes then tests a hero
 * against the two values, while Group and Box build the matching buttons. Widget pointers may be
 * null: the values are still updated.
 */
#include "ui/common/widgets/HeroFilter.h"

#include "models/hero/HeroVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::HeroFilter {

bool Check(SelfCheckBox* box, SelectGroup* races, SelectGroup* classes, int32_t& race, int32_t& cls) {
  // The tap has already toggled the box, so an unticked box here means the user tried to clear it.
  // The filters stay as they are and the caller can skip its redraw.
  if (box && !box->Selected()) {
    box->SetSelected(true);
    return false;
  }
  race = -1;
  cls = -1;
  if (races) races->SetIndex(-1);
  if (classes) classes->SetIndex(-1);
  return true;
}

void PickRace(SelfCheckBox* box, int32_t index, int32_t& race) {
  race = index;
  if (box) box->SetSelected(false);
}

void PickClass(SelfCheckBox* box, SelectGroup* classes, int32_t index, int32_t& cls) {
  // With class 3 active, picking 3 gives -1 and picking 2 gives 2. PickRace has no such toggle.
  if (index == cls) {
    cls = -1;
    if (classes) classes->SetIndex(-1);
  } else {
    cls = index;
  }
  if (box) box->SetSelected(false);
}

void Lock(SelfCheckBox* box, SelectGroup* races, SelectGroup* classes, int32_t lock, int32_t& race, int32_t& cls) {
  if (box) box->SetEnable(false);
  if (races)
    for (const Engine::Ref<SelectBtn>& ref : races->selects)
      if (SelectBtn* btn = ref.Get()) btn->SetEnable(btn->index == lock);
  race = lock;
  cls = -1;
  if (races) races->SetIndex(lock);
  if (classes) classes->SetIndex(-1);
}

bool Passes(const HeroVo& hero, int32_t race, int32_t cls) {
  const StaticHeroVo* row = hero.staticHeroVo();
  // A missing row fails as soon as either filter is set, so `row` is not read when null.
  if (race != -1 && (!row || row->zhongzu != race)) return false;
  return cls == -1 || (row && row->duty == cls);
}

Prefab::Node Group(const char* name, float y, int buttons) {
  using namespace Prefab;
  Node node = Node(name).At(0, y);
  for (int i = 0; i < buttons; ++i)
    node.Children({Node("btn" + std::to_string(i))
                       .At(-300.0f + 80.0f * static_cast<float>(i), 0)
                       .Add(Sprite().Size(70, 40))
                       .Add(Button())
                       .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i + 1; }), &SelectGroup::selects)});
  return node;
}

Prefab::Node Box(float x, float y) {
  using namespace Prefab;
  return std::move(Node("checkAll")
                       .At(x, y)
                       .Add(Sprite().Size(60, 40))
                       .Add(BoxCollider({60, 40, 0}))
                       .Children({
                           Node("select").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::select),
                           Node("noSelect").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::noSelect),
                           Node("disable").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::disable),
                       }));
}

}  // namespace Veyrun::HeroFilter
