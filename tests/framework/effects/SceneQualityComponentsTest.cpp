// The scene objects that follow the graphics settings: a volume's overrides switched without
// ever turning on what the scene's author left off, the blur's three permissions, a reflection
// renderer taking the factor as stored, and effects dropping their parts by the effect level.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/effects/GuassianBlur.h"
#include "framework/effects/QualityConfig.h"
#include "framework/effects/SceneQualityComponents.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::GameObject;

// A blur of a scene's own kind.
class SceneBlur final : public GuassianBlur {};

// These tests mostly write the settings' fields directly, which stores a value without pushing it
// anywhere. What reaches a scene object then comes from that object's own component. The shared
// settings are reset on both sides of every test.
class SceneQualityComponentsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Q() = QualityConfig();
  }
  void TearDown() override {
    Q() = QualityConfig();
    EngineTest::TearDown();
  }
  static QualityConfig& Q() { return QualityConfig::Instance(); }
  // Turns a pointer to any kind of override into a one-element list of the base type, so the table
  // below can treat a single override and the pair of blurs alike.
  template <class T>
  static std::vector<Engine::VolumeComponent*> Of(const std::shared_ptr<T>& one) {
    return {one.get()};
  }

  // A volume whose profile holds one override of each kind, each authored active or not.
  struct Overrides {
    std::shared_ptr<Engine::Bloom> bloom;
    std::shared_ptr<Engine::ColorAdjustments> colour;
    std::shared_ptr<Engine::Vignette> vignette;
    std::shared_ptr<Engine::Tonemapping> other;
    std::shared_ptr<GuassianBlur> blur;
    std::shared_ptr<SceneBlur> derivedBlur;
    std::vector<Engine::VolumeComponent*> All() const {
      return {bloom.get(), colour.get(), vignette.get(), other.get(), blur.get(), derivedBlur.get()};
    }
  };
  // The returned struct shares ownership of the overrides with the profile, so the raw pointers
  // from All() stay valid as long as it lives.
  static Overrides Profile(Engine::Volume& volume, bool authored) {
    volume.profile = std::make_shared<Engine::VolumeProfile>();
    Overrides o{volume.profile->Add<Engine::Bloom>(),    volume.profile->Add<Engine::ColorAdjustments>(),
                volume.profile->Add<Engine::Vignette>(), volume.profile->Add<Engine::Tonemapping>(),
                volume.profile->Add<GuassianBlur>(),     volume.profile->Add<SceneBlur>()};
    // The flags are set here, before a config component is added, so that the component finds them
    // as the scene's author would have left them.
    for (Engine::VolumeComponent* each : o.All()) each->active = authored;
    return o;
  }
  // A volume with its component, woken and past its first frame, under `parent`.
  VolumeConfigComponent* Volume(bool authored, Overrides& out, Engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create("Volume", parent);
    out = Profile(*go->AddComponent<Engine::Volume>(), authored);
    auto* component = go->AddComponent<VolumeConfigComponent>();
    // The component applies the settings by itself by the end of this frame, so a caller that
    // changes a setting or a flag afterwards has to call ChangeConfig.
    Engine::Player::Step(1.0 / 60);
    return component;
  }
};

// An override is active only when it was authored active and its switch allows it. Each row turns
// off one switch and expects the other overrides to stay on; the volume authored off shows that an
// allowed switch does not turn anything on.
TEST_F(SceneQualityComponentsTest, EachSwitchGovernsItsOverridesAndNeverTurnsOnWhatTheAuthorLeftOff) {
  struct Case {
    const char* what;
    std::function<void()> off;
    // The overrides the switch governs.
    std::function<std::vector<Engine::VolumeComponent*>(const Overrides&)> governed;
  };
  const Case cases[] = {
      {"bloom", [] { Q().checkBloomPost = false; }, [](const Overrides& o) { return Of(o.bloom); }},
      {"colour", [] { Q().checkColorAdjustPost = false; }, [](const Overrides& o) { return Of(o.colour); }},
      {"vignette", [] { Q().checkVignettePost = false; }, [](const Overrides& o) { return Of(o.vignette); }},
      {"other", [] { Q().checkOtherPost = false; }, [](const Overrides& o) { return Of(o.other); }},
      // The scene's own kind of blur counts as the blur.
      {"blur", [] { Q().checkGuassianBlur = false; },
       [](const Overrides& o) {
         return std::vector<Engine::VolumeComponent*>{o.blur.get(), o.derivedBlur.get()};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Everything allowed: the authored overrides on, the others off.
    Q() = QualityConfig();
    // The defaults alone would not allow everything, since bloom is off in them.
    Q().checkBloomPost = Q().checkGuassianBlur = true;
    Overrides on, off;
    VolumeConfigComponent* authoredOn = Volume(true, on);
    // The blur also depends on this flag of the volume, which is set only after the first frame
    // has been applied; hence the ChangeConfig that follows.
    authoredOn->checkGuassianBlur = true;
    authoredOn->ChangeConfig();
    VolumeConfigComponent* authoredOff = Volume(false, off);
    authoredOff->checkGuassianBlur = true;
    authoredOff->ChangeConfig();
    for (Engine::VolumeComponent* each : on.All()) EXPECT_TRUE(each->active);
    for (Engine::VolumeComponent* each : off.All()) EXPECT_FALSE(each->active);
    // The one switch off: only its override goes.
    c.off();
    // The row's `off` only changes a field, and this call carries it to the overrides.
    authoredOn->ChangeConfig();
    const std::vector<Engine::VolumeComponent*> governed = c.governed(on);
    // An override must be active exactly when it is not in the governed list. In the blur row both
    // blurs are found there and must be off, while the other four must be on.
    for (Engine::VolumeComponent* each : on.All())
      EXPECT_EQ(each->active, std::find(governed.begin(), governed.end(), each) == governed.end());
    // Back on, the authored state returns exactly.
    Q() = QualityConfig();
    Q().checkBloomPost = Q().checkGuassianBlur = true;
    authoredOn->ChangeConfig();
    for (Engine::VolumeComponent* each : on.All()) EXPECT_TRUE(each->active);
  }
}

// The three permissions are granted one at a time: the profile is authored on, then the global
// switch is set, then the volume's flag. Only with all three is the blur active.
TEST_F(SceneQualityComponentsTest, TheBlurNeedsTheAuthorTheGlobalSwitchAndTheVolumesOwnFlag) {
  auto* manager = GameObject::Create("3DSceneManager")->AddComponent<_3DSceneManager>();
  Overrides o;
  // The volume is placed under the manager because the setter reaches volumes through it. This is
  // why the last step needs no ChangeConfig.
  VolumeConfigComponent* volume = Volume(true, o, manager->transform());
  Q().SetCheckGuassianBlur(true);
  EXPECT_FALSE(o.blur->active) << "the volume's own flag is off";
  volume->checkGuassianBlur = true;
  volume->ChangeConfig();
  EXPECT_TRUE(o.blur->active);
  // The setter re-applies every volume under the manager, inactive ones included.
  volume->gameObject()->SetActive(false);
  Q().SetCheckGuassianBlur(false);
  EXPECT_FALSE(o.blur->active) << "the global switch off, even with the flag set";
}

TEST_F(SceneQualityComponentsTest, AnEmptyVolumeFieldUsesTheVolumeOnItsOwnObject) {
  // Set before the volume is made, so the result comes from the component's first frame without a
  // ChangeConfig.
  Q().checkOtherPost = false;
  Overrides own;
  Volume(true, own);
  EXPECT_FALSE(own.other->active);
  EXPECT_TRUE(own.vignette->active);
  // A field set in the asset points elsewhere: that volume is the one switched.
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  Overrides there = Profile(*elsewhere->AddComponent<Engine::Volume>(), true);
  GameObject* holder = GameObject::Create("Holder");
  // The object is kept inactive while the field is filled. Otherwise the component could wake with
  // an empty field and look for a volume on its own object, which has none.
  holder->SetActive(false);
  auto* component = holder->AddComponent<VolumeConfigComponent>();
  component->volume = elsewhere->GetComponent<Engine::Volume>();
  holder->SetActive(true);
  Engine::Player::Step(1.0 / 60);
  EXPECT_FALSE(there.other->active);
  EXPECT_TRUE(there.bloom->active == false) << "bloom is off by default";
}

// Here a factor of 0.05 arrives as 0.05, whereas QualityConfig's setter raises it to 0.1 for
// renderers already in the scene. A factor of 0 disables the renderer and leaves its multiplier at
// 0.7.
TEST_F(SceneQualityComponentsTest, AReflectionTakesTheFactorAsStoredOnItsFirstFrame) {
  struct Case {
    float factor;
    bool enabled;
    float multiplier;
  };
  for (const Case& c : {Case{0.05f, true, 0.05f}, Case{0.5f, true, 0.5f}, Case{0, false, 0.7f}}) {
    SCOPED_TRACE(c.factor);
    Q().reflectionQuality = c.factor;
    GameObject* go = GameObject::Create("Water");
    auto* renderer = go->AddComponent<Engine::PlanarReflectionRenderer>();
    renderer->renderOutputResolutionMultiplier = 0.7f;
    // Starts in the opposite state of the one expected, so the component must really switch it in
    // either direction.
    renderer->SetEnabled(!c.enabled);
    go->AddComponent<ReflectionConfigComponent>();
    Engine::Player::Step(1.0 / 60);
    EXPECT_EQ(renderer->enabled(), c.enabled);
    EXPECT_FLOAT_EQ(renderer->renderOutputResolutionMultiplier, c.multiplier);
    EXPECT_EQ(renderer->settingsApplied, 0);
  }
}

// Level 0 hides the whole effect, level 1 drops only the listed low parts, and from 2 upwards
// everything stays. The force flag overrides the level, so a forced effect at level 0 is shown
// complete.
TEST_F(SceneQualityComponentsTest, AnEffectDropsItsPartsByTheEffectLevelWhenItIsCreated) {
  struct Case {
    int32_t level;
    bool forceShow;
    bool rootShown;
    bool lowShown;
    bool otherShown;
  };
  const Case cases[] = {
      {0, false, false, false, false}, {0, true, true, true, true},  {1, false, true, false, true},
      {2, false, true, true, true},    {5, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.forceShow ? " forced" : ""));
    Q().eftQuality = c.level;
    GameObject* root = GameObject::Create("Effect");
    // The effect decides when it is activated, so its flag and its list have to be filled while
    // the root is still inactive.
    root->SetActive(false);
    GameObject* low = GameObject::Create("sparks", root->transform());
    GameObject* other = GameObject::Create("glow", root->transform());
    GameObject* deep = GameObject::Create("trail", other->transform());
    auto* effect = root->AddComponent<EftQualityComponent>();
    effect->forceShow = c.forceShow;
    // The empty entry stands for a list slot left unassigned; it must be passed over without
    // stopping the rest.
    effect->lowEfts = {low, nullptr};
    root->SetActive(true);
    // activeSelf reports an object's own flag, regardless of its parents. At level 0 the children
    // must therefore be switched off themselves and not just hidden by the root.
    EXPECT_EQ(root->activeSelf(), c.rootShown);
    EXPECT_EQ(low->activeSelf(), c.lowShown);
    EXPECT_EQ(other->activeSelf(), c.otherShown);
    EXPECT_EQ(deep->activeSelf(), c.otherShown);
    // A later change of the level reaches only effects created afterwards.
    Q().eftQuality = 0;
    // A frame passes with the level at 0, which would hide everything if the component looked at
    // the level again.
    Engine::Player::Step(1.0 / 60);
    EXPECT_EQ(low->activeSelf(), c.lowShown);
  }
}

}  // namespace
}  // namespace Veyrun
