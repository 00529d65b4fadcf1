#pragma once
// A booted entry scene with a battle view centre to register effects with, and helpers that
// make effect and model objects as assets arrive: built inactive, authored, then activated.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/view/BattleFxCenter.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {

class ViewEffectsTest : public EntryTest {
 protected:
  // Frames of one fixed step each, so game time and fixed steps move together.
  static constexpr double kStep = 0.02;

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

  // An object named `name` carrying T, authored while inactive.
  template <class T>
  T* Make(const std::string& name = "Fx", const std::function<void(T&)>& author = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    T* t = go->AddComponent<T>();
    if (author) author(*t);
    go->SetActive(true);
    return t;
  }
  static void Steps(int n) { Engine::Player::RunFrames(n, kStep); }
  // Game seconds until `done`, at most `limit`.
  static double SecondsUntil(const std::function<bool()>& done, double limit = 10) {
    const double start = Engine::Time::timeAsDouble();
    while (!done() && Engine::Time::timeAsDouble() - start < limit) Steps(1);
    return Engine::Time::timeAsDouble() - start;
  }
  bool Listed(const SkillFxBase* fx) const {
    for (const auto& ref : centre->allSkillFx)
      if (ref.Get() == fx) return true;
    return false;
  }

  BattleFxCenter* centre = nullptr;
};

}  // namespace Veyrun::Testing
