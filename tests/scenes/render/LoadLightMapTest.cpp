// Baked light maps re-attached when a scene is instantiated: the scene-wide list replaced with
// the scene's pairs, each renderer given back its index and scale-offset, the renderers sharing a
// light map static-batched on the first frame under the first of them; bad asset data skipped
// with a line naming the scene object, the rest applied; and the authoring capture's walk.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/SceneLighting.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "scenes/render/LoadLightMap.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::GameObject;
using Engine::LightmapSettings;
using Engine::MeshRenderer;
using Engine::StaticBatchingUtility;
using Engine::Texture2D;
using Engine::Vector4;

// Builds small scenes under an inactive root, activates them and reads the outcome from
// engine-wide state: the light-map list, the static batches and the log. Pieces and textures have
// to be in place before activation, because that is when light maps and renderer values are
// applied; batches appear only once frames run. The last test goes the other way and captures
// infos from a hierarchy that is already lit.
class LoadLightMapTest : public Testing::EngineTest {
 protected:
  // Told apart by address.
  Texture2D colour0, colour1, dir0, dir1;

  // An inactive scene root holding the component; activating it instantiates the scene.
  static LoadLightMap* SceneRoot() {
    GameObject* root = GameObject::Create("BattleMap_01");
    root->SetActive(false);
    return root->AddComponent<LoadLightMap>();
  }
  // Adds a child renderer together with its info. The order of these calls is the order of infos,
  // which decides the order of the batches and the root of each.
  static MeshRenderer* Piece(LoadLightMap* owner, const char* name, int index, Vector4 scaleOffset) {
    GameObject* go = GameObject::Create(name, owner->transform());
    auto* renderer = go->AddComponent<MeshRenderer>();
    owner->infos.push_back({renderer, index, scaleOffset});
    return renderer;
  }
  static std::vector<std::string> Names(const Engine::StaticBatch& batch) {
    std::vector<std::string> out;
    // A batch entry whose object has been destroyed shows up as a name of its own instead of being
    // dereferenced.
    for (const auto& object : batch.objects) out.push_back(object ? object->name() : "<gone>");
    return out;
  }
};

TEST_F(LoadLightMapTest, AnInstantiatedSceneBringsItsLightMapsAndBatchesByIndex) {
  Texture2D stale;
  // Three old pairs against the scene's two: appending would leave five and overwriting in place
  // three, so a size of two proves replacement.
  LightmapSettings::SetLightmaps({{&stale, &stale}, {&stale, &stale}, {&stale, &stale}});
  LoadLightMap* scene = SceneRoot();
  scene->lightmapColorTextures = {&colour0, &colour1};
  scene->lightmapDirTextures = {&dir0, &dir1};
  // Index 1 comes first and again last, with 0 between them. That separates grouping by first
  // appearance (rock and wall, then floor) from grouping by ascending index or by neighbours.
  MeshRenderer* rock = Piece(scene, "rock", 1, {0.5f, 0.5f, 0, 0.5f});
  MeshRenderer* floor = Piece(scene, "floor", 0, {0.25f, 0.25f, 0.75f, 0});
  MeshRenderer* wall = Piece(scene, "wall", 1, {0.5f, 0.5f, 0.5f, 0.5f});

  scene->gameObject()->SetActive(true);
  const auto& list = LightmapSettings::lightmaps();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].lightmapColor, &colour0);
  EXPECT_EQ(list[0].lightmapDir, &dir0);
  EXPECT_EQ(list[1].lightmapColor, &colour1);
  EXPECT_EQ(list[1].lightmapDir, &dir1);
  EXPECT_EQ(rock->lightmapIndex, 1);
  EXPECT_EQ(rock->lightmapScaleOffset, (Vector4{0.5f, 0.5f, 0, 0.5f}));
  EXPECT_EQ(floor->lightmapIndex, 0);
  EXPECT_EQ(floor->lightmapScaleOffset, (Vector4{0.25f, 0.25f, 0.75f, 0}));
  EXPECT_EQ(wall->lightmapIndex, 1);
  EXPECT_TRUE(StaticBatchingUtility::batches().empty()) << "batching waits for the first frame";

  Engine::Player::RunFrames(2);
  const auto& batches = StaticBatchingUtility::batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(Names(batches[0]), (std::vector<std::string>{"rock", "wall"}));
  EXPECT_EQ(batches[0].root.Get(), rock->gameObject());
  EXPECT_EQ(Names(batches[1]), (std::vector<std::string>{"floor"}));
  EXPECT_EQ(batches[1].root.Get(), floor->gameObject());
}

TEST_F(LoadLightMapTest, NoInfosMakeNoBatches) {
  LoadLightMap* scene = SceneRoot();
  scene->lightmapColorTextures = {&colour0};
  scene->lightmapDirTextures = {&dir0};
  scene->gameObject()->SetActive(true);
  Engine::Player::RunFrames(2);
  // The light maps are applied even though no renderer refers to them.
  EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);
  EXPECT_TRUE(StaticBatchingUtility::batches().empty());
}

TEST_F(LoadLightMapTest, ABadInfoIsSkippedAndTheRestApply) {
  Engine::LogRecorder log;
  LoadLightMap* scene = SceneRoot();
  scene->lightmapColorTextures = {&colour0, &colour1};
  scene->lightmapDirTextures = {&dir0, &dir1};
  MeshRenderer* good = Piece(scene, "good", 1, {1, 1, 0, 0});
  // With two light maps the valid indices are 0 and 1, so 2 is the first one out of range.
  MeshRenderer* past = Piece(scene, "past", 2, {0.5f, 0.5f, 0, 0});
  MeshRenderer* gone = Piece(scene, "gone", 0, {0.5f, 0.5f, 0, 0});
  // The info stays in the list while its renderer is gone. It sits before a good one, so the test
  // also shows that the walk goes on after it.
  Engine::Object::DestroyImmediate(gone->gameObject());
  MeshRenderer* after = Piece(scene, "after", 0, {0.5f, 0.5f, 0.5f, 0});

  scene->gameObject()->SetActive(true);
  Engine::Player::RunFrames(2);
  EXPECT_EQ(good->lightmapIndex, 1);
  EXPECT_EQ(after->lightmapIndex, 0);
  EXPECT_EQ(after->lightmapScaleOffset, (Vector4{0.5f, 0.5f, 0.5f, 0}));
  // -1 and the scale-offset {1, 1, 0, 0} are what the renderer held before; a skipped info writes
  // neither.
  EXPECT_EQ(past->lightmapIndex, -1) << "kept as it was";
  EXPECT_EQ(past->lightmapScaleOffset, (Vector4{1, 1, 0, 0}));
  EXPECT_EQ(log.Count("LoadLightMap on \"BattleMap_01\": the light-map info of \"past\" names light map 2, past the "
                      "scene's 2 light maps; skipped"),
            1u);
  EXPECT_EQ(log.Count("LoadLightMap on \"BattleMap_01\": a light-map info whose renderer is gone"), 1u);

  const auto& batches = StaticBatchingUtility::batches();
  // Neither the out-of-range piece nor the destroyed one gets into a batch.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(Names(batches[0]), (std::vector<std::string>{"good"}));
  EXPECT_EQ(Names(batches[1]), (std::vector<std::string>{"after"}));
}

TEST_F(LoadLightMapTest, UnevenTextureArraysKeepEveryColourLightMap) {
  struct Case {
    const char* what;
    std::vector<const Texture2D*> colours, directions;
    // One entry per colour light map: a missing direction becomes null, a surplus one is dropped.
    std::vector<const Texture2D*> expectedDirections;
  };
  const Case cases[] = {
      {"fewer directions", {&colour0, &colour1}, {&dir0}, {&dir0, nullptr}},
      {"more directions", {&colour0}, {&dir0, &dir1}, {&dir0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder for each case, so the count of one below covers this case alone.
    Engine::LogRecorder log;
    LoadLightMap* scene = SceneRoot();
    scene->lightmapColorTextures = c.colours;
    scene->lightmapDirTextures = c.directions;
    MeshRenderer* floor = Piece(scene, "floor", 0, {0.5f, 0.5f, 0, 0});
    scene->gameObject()->SetActive(true);
    const auto& list = LightmapSettings::lightmaps();
    ASSERT_EQ(list.size(), c.colours.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].lightmapColor, c.colours[i]);
      EXPECT_EQ(list[i].lightmapDir, c.expectedDirections[i]);
    }
    EXPECT_EQ(floor->lightmapIndex, 0);
    // The prefix is shared by the component's messages here, so one match means one line for the
    // whole mismatch and no other complaint.
    EXPECT_EQ(log.Count("LoadLightMap on \"BattleMap_01\": "), 1u);
    EXPECT_TRUE(log.Contains("direction textures"));
    Engine::Object::DestroyImmediate(scene->gameObject());
  }
}

TEST_F(LoadLightMapTest, TheCaptureWalksEveryStaticActiveRendererDepthFirst) {
  // The second pair has no direction texture. The capture must keep the null, so that both arrays
  // stay aligned by index.
  LightmapSettings::SetLightmaps({{&colour0, &dir0}, {&colour1, nullptr}});
  LoadLightMap* scene = SceneRoot();
  scene->gameObject()->isStatic = true;
  scene->gameObject()->AddComponent<MeshRenderer>();  // the component's own object is not walked
  auto add = [](GameObject* parent, const char* name, bool isStatic, bool active, int index) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->isStatic = isStatic;
    // An index below -1 makes an object without a renderer; -1 itself still adds one, holding no
    // light map.
    if (index >= -1) {
      auto* renderer = go->AddComponent<MeshRenderer>();
      renderer->lightmapIndex = index;
      renderer->lightmapScaleOffset = {0.5f, 0.5f, static_cast<float>(index), 0};
    }
    go->SetActive(active);
    return go;
  };
  GameObject* root = scene->gameObject();
  GameObject* a = add(root, "a", true, true, 0);
  GameObject* moving = add(a, "moving", false, true, 1);
  // A static child of a moving parent: the parent is left out, but the walk still goes down
  // through it.
  add(moving, "under-moving", true, true, 1);
  GameObject* hidden = add(root, "hidden", true, false, 0);
  // Active by its own flag under an inactive parent, and still captured: the object's own flag
  // counts, not the state of its parents.
  add(hidden, "under-hidden", true, true, 1);
  add(root, "no-renderer", true, true, -2);
  add(root, "last", true, true, -1);

  // Despite its name, this call fills the component: both texture arrays from the current
  // scene-wide list, and infos from the renderers below it.
  scene->SettingLightMapToNull();
  EXPECT_EQ(scene->lightmapColorTextures, (std::vector<const Texture2D*>{&colour0, &colour1}));
  EXPECT_EQ(scene->lightmapDirTextures, (std::vector<const Texture2D*>{&dir0, nullptr}));
  std::vector<std::string> names;
  for (const LightMapInfo& info : scene->infos) {
    names.push_back(info.renderer->gameObject()->name());
    EXPECT_EQ(info.lightmapIndex, info.renderer->lightmapIndex);
    EXPECT_EQ(info.lightmapScaleOffset, info.renderer->lightmapScaleOffset);
  }
  // "moving" is not static, "hidden" is inactive and "no-renderer" has nothing to record. "last"
  // stays in although its index is -1.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "under-moving", "under-hidden", "last"}));
}

}  // namespace
}  // namespace Veyrun
