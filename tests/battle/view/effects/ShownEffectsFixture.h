#pragma once
// A shown battle with presented fighters for the effect components that fly and link: template
// objects to spawn from, effect objects built as assets are (inactive, authored, activated)
// under the effect root, and frames of one fixed step each.

#include <functional>
#include <string>
#include <vector>

#include "battle/view/ViewTestSupport.h"
#include "framework/effects/EffectTestSteps.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {

class ShownEffectsTest : public ViewTest, protected EffectTestSteps {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Show();
    Engine::Journal::Clear();
  }
  // An object that copies build from; each copy is named `name` + " copy".
  static Engine::GameObject* Template(const std::string& name) {
    Engine::GameObject* t = Engine::GameObject::Create(name);
    t->SetActive(false);
    Engine::MarkTemplate(t, [name](Engine::Transform* p) { return Engine::GameObject::Create(name + " copy", p); });
    return t;
  }
  // An effect object under the effect root carrying T, authored while inactive.
  template <class T>
  T* Effect(const std::function<void(T&)>& author = {}, const std::string& name = "Fx") {
    Engine::GameObject* go = Engine::GameObject::Create(name, view->mainFxTrs.Get());
    go->SetActive(false);
    T* t = go->AddComponent<T>();
    if (author) author(*t);
    go->SetActive(true);
    return t;
  }
  bool Listed(const SkillFxBase* fx) const {
    for (const auto& ref : view->allSkillFx)
      if (fx && ref.Get() == fx) return true;
    return false;
  }
  // The copies of `templateName` spawned since the journal was cleared.
  static std::vector<Engine::SpawnRecord> SpawnsOf(const std::string& templateName) {
    std::vector<Engine::SpawnRecord> found;
    for (const auto& s : Engine::Journal::Spawns())
      if (s.templateName == templateName) found.push_back(s);
    return found;
  }
};

}  // namespace Veyrun::Testing
