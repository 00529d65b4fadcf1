// The scene lighting stack: the most recently enabled setting is the one in the engine, taking one
// away applies the new top again, a new sky forces sky lighting, and the shadow cascades reach the
// pipeline with the four-cascade widths summed into positions (worked by hand per case).

#include <memory>

#include <gtest/gtest.h>

#include "framework/effects/TessarGraphicsUtil.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/SceneLighting.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/render/RenderSettingCongfig.h"
#include "scenes/render/RenderSettingManager.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::AmbientMode;
using Engine::GameObject;
using Engine::RenderSettings;

// Scene builds a setting on an inactive object, and enabling it puts it on the manager's stack;
// Applied and Stack then read back the engine's settings and the stack. Both the manager and the
// engine's settings are shared, so tests that loop destroy their object at the end of each round.
class RenderSettingCongfigTest : public Testing::EngineTest {
 protected:
  // A scene object whose setting is told apart by its fog end distance; enabled at once.
  static RenderSettingCongfig* Scene(const char* name, float fogEnd, bool enabled = true) {
    GameObject* go = GameObject::Create(name);
    // The object stays inactive while the fields are filled, because enabling is what applies
    // them; an active object would apply defaults first.
    go->SetActive(false);
    auto* config = go->AddComponent<RenderSettingCongfig>();
    config->nowSetting.enableFog = true;
    config->nowSetting.fogEndDistance = fogEnd;
    config->nowSetting.fogColor = {fogEnd / 100, 0, 0, 1};
    config->nowSetting.ambientMode = AmbientMode::Trilight;
    // Fog end and shadow distance carry the same number, so one value identifies the scene both in
    // the render settings and in the pipeline asset.
    config->nowRPSetting.shadowDistance = fogEnd;
    go->SetActive(enabled);
    return config;
  }
  static float Applied() { return RenderSettings::current().fogEndDistance; }
  // Bottom first: the last element is the applied one.
  static std::vector<RenderSettingCongfig*> Stack() {
    std::vector<RenderSettingCongfig*> out;
    for (const auto& entry : RenderSettingManager::Instance().configList) out.push_back(entry.Get());
    return out;
  }
  // Something else wrote the engine's settings since the last apply.
  static void Scribble() {
    // No scene uses -1, so a later 20 can only come from a fresh apply.
    RenderSettings::current().fogEndDistance = -1;
    Engine::RenderPipelineAsset::current().shadowDistance = -1;
  }
};

// The stack runs through [a], [a, b], [a], [a, b], [b] and empty.
TEST_F(RenderSettingCongfigTest, TheTopOfTheStackIsApplied) {
  RenderSettingCongfig* a = Scene("A", 10);
  EXPECT_EQ(Applied(), 10);
  EXPECT_TRUE(RenderSettings::current().fog);
  // An exact comparison works since 10 / 100 in float gives the same nearest value as the literal
  // 0.1f.
  EXPECT_EQ(RenderSettings::current().fogColor.r, 0.1f);
  RenderSettingCongfig* b = Scene("B", 20);
  EXPECT_EQ(Applied(), 20);
  EXPECT_EQ(Engine::RenderPipelineAsset::current().shadowDistance, 20);

  b->gameObject()->SetActive(false);
  EXPECT_EQ(Applied(), 10);
  EXPECT_EQ(Engine::RenderPipelineAsset::current().shadowDistance, 10);
  EXPECT_EQ(Stack(), (std::vector<RenderSettingCongfig*>{a}));

  // Taking away one that is not on top still applies the top again.
  b->gameObject()->SetActive(true);
  // B is on top and its 20 already applied, so without overwriting the engine's values the check
  // could not tell whether removing A applies anything.
  Scribble();
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Applied(), 20);
  EXPECT_EQ(Engine::RenderPipelineAsset::current().shadowDistance, 20);
  EXPECT_EQ(Stack(), (std::vector<RenderSettingCongfig*>{b}));

  // The last one gone: what was applied stays.
  b->gameObject()->SetActive(false);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Applied(), 20);
}

TEST_F(RenderSettingCongfigTest, AddingOneAlreadyThereMovesItToTheTop) {
  RenderSettingCongfig* a = Scene("A", 10);
  RenderSettingCongfig* b = Scene("B", 20);
  // A moves from the bottom to the top without a second entry, so disabling B afterwards must
  // leave exactly one A.
  RenderSettingManager::Instance().Add(a);
  EXPECT_EQ(Stack(), (std::vector<RenderSettingCongfig*>{b, a}));
  EXPECT_EQ(Applied(), 10);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Stack(), (std::vector<RenderSettingCongfig*>{a}));
}

// B goes down as a child of the destroyed parent, not by a call on itself, and no frame runs
// before the checks, so its entry must leave the stack within DestroyImmediate.
TEST_F(RenderSettingCongfigTest, DestroyingTheShownSceneRestoresTheOneBelow) {
  Scene("A", 10);
  RenderSettingCongfig* b = Scene("B", 20);
  GameObject* parent = GameObject::Create("layer");
  b->gameObject()->transform()->SetParent(parent->transform());
  Engine::Object::DestroyImmediate(parent);
  EXPECT_EQ(Applied(), 10);
  EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(RenderSettingCongfigTest, OnlyANewSkyForcesSkyLighting) {
  auto sky = std::make_shared<Engine::Material>(nullptr);
  auto other = std::make_shared<Engine::Material>(nullptr);
  struct Case {
    const char* what;
    std::shared_ptr<Engine::Material> before, after;
    AmbientMode mode;
    int environmentUpdates;
  };
  // What counts is whether the sky differs from the one in the engine, and going from a sky to
  // none is a difference too.
  const Case cases[] = {
      {"the same sky", sky, sky, AmbientMode::Flat, 0},
      {"another sky", sky, other, AmbientMode::Skybox, 1},
      {"no sky after one", sky, nullptr, AmbientMode::Skybox, 1},
      {"no sky before nor after", nullptr, nullptr, AmbientMode::Flat, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderSettings::current().skybox = c.before;
    // An earlier round may have switched a material to realtime, so both start again from the same
    // flag.
    for (Engine::Material* m : {sky.get(), other.get()})
      m->globalIlluminationFlags = Engine::MaterialGlobalIlluminationFlags::EmissiveIsBlack;
    // The counter keeps growing across the rounds, so only its difference counts.
    const int updates = Engine::DynamicGI::environmentUpdates();
    RenderSettingCongfig* config = Scene("S", 10, false);
    // Flat is authored in all four cases, so a Skybox result can come only from the forcing.
    config->nowSetting.ambientMode = AmbientMode::Flat;
    config->nowSetting.ambientSkyColor = {0.25f, 0.5f, 0.75f, 1};
    config->nowSetting.skyboxMaterial = c.after;
    config->gameObject()->SetActive(true);
    EXPECT_EQ(RenderSettings::current().ambientMode, c.mode);
    // The authored colour arrives even when the mode has been replaced.
    EXPECT_EQ(RenderSettings::current().ambientSkyColor, (Engine::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(RenderSettings::current().skybox, c.after);
    EXPECT_EQ(Engine::DynamicGI::environmentUpdates() - updates, c.environmentUpdates);
    // A sky taken on lights the scene in real time; one kept is left as it is.
    if (c.after) {
      EXPECT_EQ(c.after->globalIlluminationFlags, c.environmentUpdates
                                                      ? Engine::MaterialGlobalIlluminationFlags::RealtimeEmissive
                                                      : Engine::MaterialGlobalIlluminationFlags::EmissiveIsBlack);
    }
    Engine::Object::DestroyImmediate(config->gameObject());
  }
}

TEST_F(RenderSettingCongfigTest, CascadesReachThePipeline) {
  SelfUniversalRenderPipelineSetting authored;
  authored.shadowCascadeCount = 4;
  authored.shadowDistance = 120;
  authored.cascadeBorder = 0.3f;
  authored.cascade2Split = 0.4f;
  authored.cascade3Split = {0.2f, 0.5f};
  authored.cascade4Split = {0.1f, 0.2f, 0.3f};
  struct Case {
    const char* what;
    SelfUniversalRenderPipelineSetting setting;
    int count;
    float distance, border, split2;
    Engine::Vector2 split3;
    Engine::Vector3 split4;
  };
  const Case cases[] = {
      // Widths 0.052, 0.148, 0.339: positions 0.052, 0.2, 0.539.
      {"the defaults", {}, 1, 80, 0.1f, 0.1f, {0.052f, 0.148f}, {0.052f, 0.2f, 0.539f}},
      // Widths 0.1, 0.2, 0.3: positions 0.1, 0.3, 0.6; the three-cascade splits as stored.
      {"authored", authored, 4, 120, 0.3f, 0.4f, {0.2f, 0.5f}, {0.1f, 0.3f, 0.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderSettingCongfig* config = Scene("S", 10, false);
    // The whole pipeline setting is replaced, including the shadow distance of 10 that Scene
    // wrote; this is why the default case expects 80.
    config->nowRPSetting = c.setting;
    config->gameObject()->SetActive(true);
    const Engine::RenderPipelineAsset& pipeline = Engine::RenderPipelineAsset::current();
    EXPECT_EQ(pipeline.shadowCascadeCount, c.count);
    EXPECT_FLOAT_EQ(pipeline.shadowDistance, c.distance);
    // The splits and the border are checked in the default case too, although it has just one
    // cascade: they are written whatever the count.
    EXPECT_FLOAT_EQ(TessarGraphicsUtil::CascadeBorder(), c.border);
    EXPECT_FLOAT_EQ(TessarGraphicsUtil::Cascade2Split(), c.split2);
    EXPECT_FLOAT_EQ(TessarGraphicsUtil::Cascade3Split().x, c.split3.x);
    EXPECT_FLOAT_EQ(TessarGraphicsUtil::Cascade3Split().y, c.split3.y);
    EXPECT_FLOAT_EQ(TessarGraphicsUtil::Cascade4Split().x, c.split4.x);
    EXPECT_FLOAT_EQ(TessarGraphicsUtil::Cascade4Split().y, c.split4.y);
    EXPECT_FLOAT_EQ(TessarGraphicsUtil::Cascade4Split().z, c.split4.z);
    Engine::Object::DestroyImmediate(config->gameObject());
  }
}

}  // namespace
}  // namespace Veyrun
