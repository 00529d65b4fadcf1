// Every layer's install, ended, leaves the process as it found it: each seam on what answered
// before (its stand-in here) and each registry as it was; a second install while the first
// lives is refused and registers nothing.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/AccountServices.h"
#include "base/InstallScope.h"
#include "base/Seam.h"
#include "battle/BattleServices.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/view/ViewServices.h"
#include "framework/FrameworkInstall.h"
#include "framework/lua/XluaCallCsTool.h"
#include "models/ModelFactory.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Scene.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "player/PlayerSetup.h"
#include "support/EntryFixture.h"
#include "tables/TablesInstall.h"
#include "ui/UiInstall.h"

namespace Veyrun::Testing {
namespace {

// What a layer can register, as far as it can be read back.
struct Registrations {
  // The seams known so far, each with its name and what answers in it now.
  std::vector<Seams::State> seams;
  std::vector<std::string> prefabs;
  std::vector<XluaCallCsTool::ClassRegistrar> scriptClasses;
  // Indexed by execution code, hence the extra slot: codes start at 1 and slot 0 stays null in
  // every snapshot.
  std::array<BattleSkiUnitCenter::ExecutionMaker, BattleSkiUnitCenter::kLastExecutionCode + 1> views{};
  // Whether each hook is set, not which function it holds: one hook swapped for another looks the
  // same here. The values are compared by position, so Now() has to fill them in the same order
  // every time.
  std::vector<bool> hooks;

  // Takes the snapshot by value, so it stays as it was while layers come and go. A registry that a
  // layer newly writes to has to be read here too, or the tests below cannot notice that it was
  // left changed.
  static Registrations Now() {
    Registrations r;
    r.seams = Seams::Now();
    r.prefabs = Assets::PrefabRegistry::Paths();
    r.scriptClasses = XluaCallCsTool::AddedScriptClasses();
    for (int32_t code = 1; code <= BattleSkiUnitCenter::kLastExecutionCode; ++code)
      r.views[static_cast<size_t>(code)] = BattleSkiUnitCenter::ViewExecution(code);
    r.hooks = {Assets::PrefabRegistry::HasTreeBuilder(),
               static_cast<bool>(Ui::Events::clickSteps().feedback),
               static_cast<bool>(Ui::Events::clickSteps().checks),
               static_cast<bool>(Ui::Tweener::frameHooks().add),
               static_cast<bool>(Ui::Tweener::frameHooks().remove),
               static_cast<bool>(Ui::Label::fontLoader())};
    // The scenes count as hooks as well: each adds whether it is registered under its name.
    for (const char* scene : {"StartScene", "PreLoadScene", "BattleLoadScene", "MainScene"})
      r.hooks.push_back(Engine::SceneManager::HasScene(scene));
    return r;
  }

  // What answers in `seam` now: null for its stand-in, and for a seam never set before.
  const void* SeamNow(const void* seam) const {
    for (const Seams::State& s : seams)
      if (s.seam == seam) return s.current;
    return nullptr;
  }
  // The seams whose answer differs from `before`'s, by name.
  std::vector<std::string> SeamsChangedSince(const Registrations& before) const {
    std::vector<std::string> changed;
    for (const Seams::State& s : seams)
      if (s.current != before.SeamNow(s.seam)) changed.push_back(s.name);
    return changed;
  }
  // Compares the seams by the names of the changed ones, so a failure prints which seam was left
  // behind instead of bare pointers.
  void ExpectAsIn(const Registrations& before) const {
    EXPECT_EQ(SeamsChangedSince(before), std::vector<std::string>{});
    EXPECT_EQ(prefabs, before.prefabs);
    EXPECT_EQ(scriptClasses, before.scriptClasses);
    EXPECT_EQ(views, before.views);
    EXPECT_EQ(hooks, before.hooks);
  }
};

// A row of the parameterized tests. `name` has to equal the name the layer claims in InstallScope,
// since it is compared with scope.layer() and looked up with Claimed(); `refusal` is the log line
// of a second install.
struct Layer {
  const char* name;
  const char* refusal;
  InstallScope (*install)();
};

// GoogleTest finds this by argument-dependent lookup and prints the layer's name in its messages;
// without it a Layer is shown as raw bytes.
void PrintTo(const Layer& layer, std::ostream* os) { *os << layer.name; }

constexpr Layer kLayers[] = {
    {"framework", "Framework::Install: the framework layer is installed already; nothing registered",
     &Framework::Install},
    {"tables", "Tables::Install: the tables layer is installed already; nothing registered", &Tables::Install},
    {"models", "Models::Install: the models layer is installed already; nothing registered", &Models::Install},
    {"battle", "Battle::Install: the battle layer is installed already; nothing registered", &Battle::Install},
    {"battle view", "BattleView::Install: the battle view layer is installed already; nothing registered",
     &BattleView::Install},
    {"ui", "UiLayer::Install: the ui layer is installed already; nothing registered", &UiLayer::Install},
    {"account", "Account::Install: the account layer is installed already; nothing registered", &Account::Install},
};

// EntryTest brings the test base class, so the parameter comes in through WithParamInterface and
// not through TestWithParam, which would add a second base.
class LayerScopesTest : public EntryTest, public ::testing::WithParamInterface<Layer> {};

TEST_P(LayerScopesTest, TheEndOfALayersScopePutsEverySeamAndRegistryBack) {
  const Registrations before = Registrations::Now();
  InstallScope scope = GetParam().install();
  // An assertion that stops the test: a refused scope has installed nothing, and the checks after
  // it would say nothing about the layer.
  ASSERT_FALSE(scope.Refused());
  EXPECT_EQ(scope.layer(), GetParam().name);
  EXPECT_FALSE(Registrations::Now().SeamsChangedSince(before).empty()) << "the layer answers in a seam";
  // Ended by hand, because the scope would otherwise still be alive when the registries are
  // compared.
  scope.End();
  Registrations::Now().ExpectAsIn(before);
  EXPECT_FALSE(InstallScope::Claimed(GetParam().name));
}

TEST_P(LayerScopesTest, ASecondInstallWhileTheFirstLivesIsRefusedAndRegistersNothing) {
  // Set up ahead of both installs, so that the count of 1 covers the whole test: the first install
  // must not log the refusal either.
  Engine::LogRecorder log;
  InstallScope first = GetParam().install();
  const Registrations installed = Registrations::Now();
  InstallScope second = GetParam().install();
  EXPECT_TRUE(second.Refused());
  EXPECT_EQ(log.Count(GetParam().refusal), 1u);
  Registrations::Now().ExpectAsIn(installed);
  // A refused scope owns nothing, so ending it must leave the first install's registrations
  // standing.
  second.End();
  Registrations::Now().ExpectAsIn(installed);
  first.End();
  EXPECT_FALSE(GetParam().install().Refused()) << "installed again once the first scope ended";
}

INSTANTIATE_TEST_SUITE_P(EveryLayer, LayerScopesTest, ::testing::ValuesIn(kLayers),
                         [](const ::testing::TestParamInfo<Layer>& info) {
                           // GoogleTest allows letters, digits and underscores in a parameter's
                           // name, so "battle view" becomes "battle_view".
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

class PlayerLayersTest : public EntryTest {};

TEST_F(PlayerLayersTest, ThePlayersListInstallsEveryLayerAndItsEndUndoesThemAll) {
  const Registrations before = Registrations::Now();
  InstallScope layers = PlayerHost::InstallLayers();
  // Goes by kLayers, so a layer added to the player's list needs a row there to be checked by
  // name, here and after the end.
  for (const Layer& layer : kLayers) EXPECT_TRUE(InstallScope::Claimed(layer.name)) << layer.name;
  const Registrations installed = Registrations::Now();
  EXPECT_FALSE(installed.SeamsChangedSince(before).empty());
  EXPECT_GT(installed.prefabs.size(), before.prefabs.size());
  EXPECT_NE(installed.views, before.views);
  EXPECT_NE(installed.hooks, before.hooks);
  EXPECT_GT(installed.scriptClasses.size(), before.scriptClasses.size());
  layers.End();
  Registrations::Now().ExpectAsIn(before);
  for (const Layer& layer : kLayers) EXPECT_FALSE(InstallScope::Claimed(layer.name)) << layer.name;
}

}  // namespace
}  // namespace Veyrun::Testing
