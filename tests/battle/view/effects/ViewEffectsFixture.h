#pragma once
// A booted entry scene with a battle view centre to register effects with, and helpers that
// make effect and model objects as assets arrive: built inactive, authored, then activated.

#include <gtest/gtest.h>

#include "battle/view/BattleFxCenter.h"
#include "framework/effects/EffectTestSteps.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {

class ViewEffectsTest : public EntryTest, protected EffectTestSteps {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    Engine::GameObject* go = Engine::GameObject::Create("BattleFxCenter");
    centre = go->AddComponent<BattleFxCenter>();
    BattleFxCenter::instance = centre;
  }
  void TearDown() override {
    if (BattleFxCenter::instance == centre) BattleFxCenter::instance = nullptr;
    EntryTest::TearDown();
  }

  bool Listed(const SkillFxBase* fx) const {
    for (const auto& ref : centre->allSkillFx)
      if (ref.Get() == fx) return true;
    return false;
  }

  BattleFxCenter* centre = nullptr;
};

}  // namespace Veyrun::Testing
