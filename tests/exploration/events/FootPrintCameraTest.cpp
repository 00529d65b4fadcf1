// The avatar's footprints and footstep sounds, and the event camera take-over, over a test
// package: decal templates that say when they are made, the sounds recorded by name and
// channel, and a bare exploration scene 6 (its map load switched off) with its virtual camera.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IModelFactory.h"
#include "exploration/TestListeners.h"
#include "exploration/world/MainFootPrint.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/TanSuoVirtualCameraCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "exploration/RecordedSounds.h"
#include "support/VectorNear.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::VirtualCamera;

// The turn about the vertical axis in [0, 360).
float Yaw(const Transform* t) {
  // Adding 360 first keeps a negative angle from giving a negative remainder: -90 becomes 270, 270
  // becomes 630 and then 270, and 360 comes out as 0.
  float yaw = std::fmod(t->localRotation().eulerAngles().y + 360.0f, 360.0f);
  return yaw;
}

// A plain cell that adds nothing, used as the owner for the Init overload that takes one decal
// name and one sound name instead of lists.
class Walker : public NormalMapCell {};

// Footprint tests build an avatar with ExplorationAvatar or Feet, call Init, step, and wait for
// the decals to load into `container`. Camera tests open the scene, pose its camera, build an
// event and drive Init and Finish. What the code under test emits is collected in `sounds` and
// `locks`, which the tests compare as whole sequences, so an extra or missing entry fails.
class FootPrintCameraTest : public ScreenTest {
 protected:
  // The order matters: the prefabs are registered before StartAssets, and Start is replaced before
  // any test opens the scene.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // The replacement sits in the shared hot-fix registry, so it outlives this object unless
    // TearDown clears it.
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, [](TanSuo3DScene*) {});
    RecordSoundEffects(sounds);
    // Each decal's root is named after its kind, "print_caodi" for "caodi", so a test can tell
    // which asset was loaded, and Decals can tell prints from other children.
    for (const char* name : {"caodi", "shadi", "xuedi"})
      AddPrefab(std::string(MainFootPrint::kDecalRoot) + name, Prefab::Node(std::string("print_") + name));
    using namespace Prefab;
    // Registered under the string the scene id maps to. The camera child is also wired into the
    // scene's `virtualCamera` field, which the event centre later takes over.
    AddPrefab(SceneIds::GetSceneString(Scenes::TanSuo3DScene),
              Node("TanSuo3DScene")
                  .Add(Script<TanSuo3DScene>([](TanSuo3DScene& scene) {
                    scene.sceneIdString = "TanSuo3DScene";
                    scene.intSceneId = Scenes::TanSuo3DScene;
                  }))
                  .Children({Node("virtualCamera").Add(Script<VirtualCamera>(), &TanSuo3DScene::virtualCamera)}));
    StartAssets();
    CreateManager();
    // A true payload is stored as "held" and a false one as "free". A payload that is no bool
    // becomes "?", which matches no expectation and so fails the test instead of being skipped.
    listeners.Listen(GameEventTypeDefine::TanSuoLockView, [this](const Payload& p) {
      locks.push_back(p.IsBool() ? (p.AsBool() ? "held" : "free") : "?");
    });
  }
  // The listeners go first, so a view event raised while objects are torn down no longer reaches
  // `locks`. The model layer ends last, after the screen fixture has finished with it.
  void TearDown() override {
    listeners.Clear();
    HotFix::Registry::Instance().ClearAll();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  // The exploration avatar under a cell container, its facing holder "rotation" and a model
  // with two feet.
  MainFootPrint* ExplorationAvatar(Vector3 at, Quaternion facing) {
    // The container is moved to x 100 so that world and local positions differ: a foot at local x
    // 7 must leave its print at world x 107.
    container = GameObject::Create("itemTrans")->transform();
    container->SetLocalPosition({100, 0, 0});
    GameObject* body = GameObject::Create("avatar", container);
    body->transform()->SetLocalPosition(at);
    explorer = body->AddComponent<TanSuo3DNPCCell>();
    // The facing is put on this child and not on the body, and the feet hang below it, so they
    // swing round with the facing while the body stays unturned.
    Transform* turn = GameObject::Create("rotation", body->transform())->transform();
    turn->SetLocalRotation(facing);
    explorer->rotationTransform = turn;
    return Feet(turn);
  }
  // Adds the footprint component and two feet below `model` without calling Init, so each test
  // chooses when and how to bind it. The feet are offset in opposite directions on both x and z,
  // so a print under the wrong foot shows up in its position. The object name "charactor"
  // reappears in the logged message about a missing foot.
  MainFootPrint* Feet(Transform* model) {
    GameObject* charactor = GameObject::Create("charactor", model);
    auto* prints = charactor->AddComponent<MainFootPrint>();
    Transform* left = GameObject::Create("footL", charactor->transform())->transform();
    left->SetLocalPosition({-3, 0, 1});
    Transform* right = GameObject::Create("footR", charactor->transform())->transform();
    right->SetLocalPosition({3, 0, -1});
    prints->tsL = left;
    prints->tsR = right;
    return prints;
  }
  // Collects direct children of the container whose name starts with "print_", in child order,
  // leaving out the avatar that stands beside them. Without a container the result is empty.
  std::vector<Transform*> Decals() const {
    std::vector<Transform*> out;
    if (!container) return out;
    for (int i = 0; i < container->childCount(); ++i)
      if (container->GetChild(i)->gameObject()->name().rfind("print_", 0) == 0) out.push_back(container->GetChild(i));
    return out;
  }

  // Frames until `count` prints stand in the container.
  bool AwaitDecals(size_t count) {
    // Stops as soon as enough prints exist and accepts more than `count`. Tests that need an exact
    // number run further frames afterwards and check the size themselves.
    return RunUntil([&] { return Decals().size() >= count; });
  }

  // Creation is asynchronous, so frames run until the manager reports the scene. The result is
  // null if it never arrives or has another type, so callers check it before use.
  TanSuo3DScene* OpenScene() {
    _3DSceneManager* manager = CreateSceneManager();
    manager->CreateAsync(Scenes::TanSuo3DScene);
    RunUntil([&] { return manager->Get3DScene(Scenes::TanSuo3DScene) != nullptr; });
    return dynamic_cast<TanSuo3DScene*>(manager->Get3DScene(Scenes::TanSuo3DScene));
  }

  InstallScope modelLayer;
  TestListeners listeners;
  std::vector<std::string> sounds;
  std::vector<std::string> locks;
  // Both pointers follow the latest avatar: a second ExplorationAvatar call replaces them, and
  // Decals then looks only in the new container. They do not own their objects.
  Transform* container = nullptr;
  TanSuo3DNPCCell* explorer = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Footprints

TEST_F(FootPrintCameraTest, AStepBeforeInitLeavesNoPrintAndNoSound) {
  MainFootPrint* prints = ExplorationAvatar({0, 0, 0}, Quaternion::identity());
  prints->resourcePath = "caodi";  // even with names, nothing is bound
  prints->footprintPath = "37-zl-cd-01";
  prints->FootPrintL();
  prints->FootPrintR();
  prints->PlayMusicL();
  prints->PlayMusicR();
  EXPECT_TRUE(sounds.empty());
  // A bound step afterwards is the only print that comes.
  prints->Init(explorer, {"shadi"}, {"sand"});
  // Waiting for this print also gives time for any print wrongly requested by the earlier steps to
  // arrive. The two extra frames catch a late one, and the name "print_shadi" rules out the
  // "caodi" set by hand.
  prints->FootPrintL();
  ASSERT_TRUE(AwaitDecals(1));
  RunFrames(2);
  ASSERT_EQ(Decals().size(), 1u);
  EXPECT_EQ(Decals()[0]->gameObject()->name(), "print_shadi");
}

TEST_F(FootPrintCameraTest, TheExplorationAvatarsStepsFollowTheFootprintKind) {
  MainFootPrint* prints = ExplorationAvatar({10, 0, 20}, Quaternion::identity());
  prints->Init(explorer, {"caodi", "shadi", "xuedi"}, {"grass", "sand", "snow"});
  EXPECT_EQ(prints->resourcePath, "caodi");
  EXPECT_EQ(prints->footprintPath, "grass");
  prints->FootPrintL();
  prints->PlayMusicL();
  // Switches decal and sound together to index 2, "xuedi" and "snow". No frame has run since the
  // left step, so its print must keep the kind that was current when the step was made.
  prints->ChangeResourcePath(2);
  prints->FootPrintR();
  prints->PlayMusicR();
  ASSERT_TRUE(AwaitDecals(2));
  const std::vector<Transform*> decals = Decals();
  ASSERT_EQ(decals.size(), 2u);
  EXPECT_EQ(decals[0]->gameObject()->name(), "print_caodi");
  EXPECT_EQ(decals[1]->gameObject()->name(), "print_xuedi");
  // Under each foot (the container stands at x 100), at scale 50.
  ExpectNear(decals[0]->position(), {100 + 10 - 3, 0, 20 + 1});
  ExpectNear(decals[1]->position(), {100 + 10 + 3, 0, 20 - 1});
  EXPECT_EQ(decals[0]->localScale(), Vector3(50, 50, 50));
  EXPECT_EQ(sounds, (std::vector<std::string>{"TanSuo_SoundEffects/footprint/grassL#1",
                                              "TanSuo_SoundEffects/footprint/snowR#1"}));
}

// Valid kinds for three names are 0 to 2, so 3 is the first one past the end. In the last case
// kind 1 would fit a list, but the single-name Init supplies none.
TEST_F(FootPrintCameraTest, AKindPastTheListsOrWithoutListsChangesNothing) {
  struct Case {
    const char* what;
    bool lists;
    int32_t index;
  };
  for (const Case& c : {Case{"kind 3 of three", true, 3}, Case{"negative kind", true, -1},
                        Case{"walkable map, no lists", false, 1}}) {
    SCOPED_TRACE(c.what);
    MainFootPrint* prints = ExplorationAvatar({0, 0, 0}, Quaternion::identity());
    if (c.lists)
      prints->Init(explorer, {"caodi", "shadi", "xuedi"}, {"grass", "sand", "snow"});
    else
      prints->Init(GameObject::Create("walker")->AddComponent<Walker>(), "caodi", "37-zl-cd-01");
    // Copies taken before the call, since the fields themselves are what the call could change.
    const std::string decal = prints->resourcePath, sound = prints->footprintPath;
    prints->ChangeResourcePath(c.index);
    EXPECT_EQ(prints->resourcePath, decal);
    EXPECT_EQ(prints->footprintPath, sound);
  }
}

TEST_F(FootPrintCameraTest, AnAvatarFacing270LeavesPrintsTurned270AboutTheVerticalOnly) {
  // Facing 270 with a tilt of its facing holder: only the vertical turn reaches the print.
  MainFootPrint* prints = ExplorationAvatar({0, 0, 0}, Quaternion::Euler(15, 270, 5));
  prints->Init(explorer, {"caodi"}, {"grass"});
  prints->FootPrintL();
  ASSERT_TRUE(AwaitDecals(1));
  const Vector3 angles = Decals()[0]->localRotation().eulerAngles();
  EXPECT_NEAR(Yaw(Decals()[0]), 270, 1e-2f);
  EXPECT_NEAR(angles.x, 0, 1e-2f);
  EXPECT_NEAR(angles.z, 0, 1e-2f);
}

TEST_F(FootPrintCameraTest, TheWalkableMapAvatarLeavesTheGrassPrintTurnedByItsOwnFacing) {
  // This container stays at the origin, so the expected positions need no offset of 100.
  container = GameObject::Create("cells")->transform();
  auto* walker = GameObject::Create("walker", container)->AddComponent<Walker>();
  // The walker itself turns, with no separate facing holder. A yaw of 90 takes (x, 0, z) to (z, 0,
  // -x), which also moves the feet below it.
  walker->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  MainFootPrint* prints = Feet(walker->transform());
  prints->Init(walker, "caodi", "37-zl-cd-01");
  prints->FootPrintR();
  prints->PlayMusicL();
  ASSERT_TRUE(AwaitDecals(1));
  EXPECT_EQ(Decals()[0]->gameObject()->name(), "print_caodi");
  EXPECT_NEAR(Yaw(Decals()[0]), 90, 1e-2f);
  // The right foot at (3, 0, -1) of a model turned 90°: (-1, 0, -3) in the cells' space.
  ExpectNear(Decals()[0]->position(), {-1, 0, -3});
  EXPECT_EQ(sounds, std::vector<std::string>{"TanSuo_SoundEffects/footprint/37-zl-cd-01L#1"});
}

TEST_F(FootPrintCameraTest, NamesThatAreNoAssetKeysLeaveNoPrintAndNoSoundAndAreLogged) {
  MainFootPrint* prints = ExplorationAvatar({0, 0, 0}, Quaternion::identity());
  // Index 0 holds the unusable names and index 1 the usable ones, so the same avatar can show that
  // a refused name does not stop later steps.
  prints->Init(explorer, {"../caodi", "caodi"}, {"/etc/grass", "grass"});
  prints->FootPrintL();
  prints->PlayMusicL();
  EXPECT_TRUE(sounds.empty());
  // The next kind's print is the only one that comes.
  prints->ChangeResourcePath(1);
  prints->FootPrintL();
  ASSERT_TRUE(AwaitDecals(1));
  RunFrames(2);
  EXPECT_EQ(Decals().size(), 1u);
  EXPECT_TRUE(log->Contains("MainFootPrint: the footprint \"../caodi\" is no asset name"));
  EXPECT_TRUE(log->Contains("MainFootPrint: the footstep sound \"/etc/grass\" is no asset name"));
}

TEST_F(FootPrintCameraTest, AModelWithoutThatFootLeavesNoPrintForItAndIsLogged) {
  MainFootPrint* prints = ExplorationAvatar({0, 0, 0}, Quaternion::identity());
  prints->Init(explorer, {"caodi"}, {"grass"});
  // Cleared after Init, so the missing foot has to be noticed by the step itself. The message is
  // expected at once, before any frame runs.
  prints->tsL = nullptr;
  prints->FootPrintL();
  EXPECT_TRUE(log->Contains("MainFootPrint: charactor has no left foot; the step leaves no print"));
  // The right foot still prints: its offset (3, 0, -1) from a body at the origin of the container
  // gives world (103, 0, -1).
  prints->FootPrintR();
  ASSERT_TRUE(AwaitDecals(1));
  RunFrames(2);
  EXPECT_EQ(Decals().size(), 1u);
  ExpectNear(Decals()[0]->position(), {100 + 3, 0, -1});
}

TEST_F(FootPrintCameraTest, AModelGoneWhileThePrintLoadedLeavesNoPrint) {
  MainFootPrint* prints = ExplorationAvatar({0, 0, 0}, Quaternion::identity());
  prints->Init(explorer, {"caodi"}, {"grass"});
  prints->FootPrintL();
  // Destroyed at once, with no frame run since the step, so the model is already gone when its
  // decal finishes loading.
  Engine::Object::DestroyImmediate(prints->gameObject());
  // A second avatar's print in the same container shows the first load has come too.
  GameObject* other = GameObject::Create("other", container);
  auto* otherCell = other->AddComponent<TanSuo3DNPCCell>();
  MainFootPrint* second = Feet(other->transform());
  second->Init(otherCell, {"xuedi"}, {"snow"});
  second->FootPrintL();
  ASSERT_TRUE(AwaitDecals(1));
  RunFrames(2);
  ASSERT_EQ(Decals().size(), 1u);
  EXPECT_EQ(Decals()[0]->gameObject()->name(), "print_xuedi");
}

// ---------------------------------------------------------------------------------------------
// Event cameras

// An event template: the centre on the root, fit cameras below it.
struct EventCameras {
  // Borrowed pointers into the event's objects. `fits` keeps creation order, so fits[i] sits on
  // the object named "Cam" plus i.
  TanSuoVirtualCameraCenter* center = nullptr;
  std::vector<TanSuoVirtualCameraFit*> fits;
};

// Builds the event without calling Init, so a test can still set `sizeScale`, `finalFit` or
// `realCamera` first. With a count of 0 the centre stands alone.
EventCameras MakeEvent(int fitCount) {
  EventCameras event;
  GameObject* root = GameObject::Create("Event");
  event.center = root->AddComponent<TanSuoVirtualCameraCenter>();
  for (int i = 0; i < fitCount; ++i) {
    GameObject* cam = GameObject::Create("Cam" + std::to_string(i), root->transform());
    auto* vcam = cam->AddComponent<VirtualCamera>();
    vcam->transform()->SetLocalPosition({1.0f * i, 2, 3});
    // Differs from the 35 that PoseSceneCamera sets, so a test can tell whether the scene's lens
    // was copied onto this camera.
    vcam->fieldOfView = 10;
    auto* fit = cam->AddComponent<TanSuoVirtualCameraFit>();
    event.fits.push_back(fit);
  }
  return event;
}

// Gives the scene camera known values that the tests repeat as literals. It has to run before
// Init, which reads the lens and, for fits with `setToDefault`, the pose.
void PoseSceneCamera(VirtualCamera* camera) {
  camera->transform()->SetLocalPosition({0, 1500, -1258});
  camera->transform()->SetLocalRotation(Quaternion::Euler(50, 0, 0));
  camera->transform()->SetLocalScale({1, 1, 1});
  camera->fieldOfView = 35;
  camera->orthographicSize = 600;
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = 5000;
}

TEST_F(FootPrintCameraTest, TheCentreHoldsTheViewAndFitsEveryEventCameraToTheSceneLens) {
  TanSuo3DScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  VirtualCamera* sceneCamera = scene->virtualCamera.Get();
  ASSERT_NE(sceneCamera, nullptr);
  PoseSceneCamera(sceneCamera);
  EventCameras event = MakeEvent(2);
  event.fits[1]->sizeScale = 2;
  event.fits[1]->setToDefault = true;
  // The second fit finds its virtual camera on its own object.
  event.center->Init();
  EXPECT_EQ(locks, std::vector<std::string>{"held"});
  EXPECT_EQ(event.center->scene.Get(), scene);
  EXPECT_EQ(event.center->realCamera.Get(), sceneCamera);
  EXPECT_EQ(event.center->originOrthographicSize, 600);
  // The test never registers the fits with the centre; Init has to gather them from the objects
  // below it.
  EXPECT_EQ(event.center->fitCameras.size(), 2u);
  VirtualCamera* plain = event.fits[0]->virtualCamera.Get();
  VirtualCamera* doubled = event.fits[1]->virtualCamera.Get();
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(doubled, nullptr);
  // sizeScale 2: twice the size, the same field of view and clip planes.
  EXPECT_EQ(doubled->orthographicSize, 1200);
  EXPECT_EQ(doubled->fieldOfView, 35);
  EXPECT_EQ(doubled->nearClipPlane, 0.5f);
  EXPECT_EQ(doubled->farClipPlane, 5000);
  // This fit keeps its default scale and ends at the scene's own 600, so the doubling applies only
  // to the fit that asked for it.
  EXPECT_EQ(plain->orthographicSize, 600);
  // Without setToDefault the pose stays as authored; with it, the scene camera's.
  EXPECT_EQ(plain->transform()->localPosition(), Vector3(0, 2, 3));
  EXPECT_EQ(doubled->transform()->localPosition(), Vector3(0, 1500, -1258));
  EXPECT_NEAR(doubled->transform()->localRotation().eulerAngles().x, 50, 1e-3f);
}

TEST_F(FootPrintCameraTest, TheFinalCameraHandsItsPoseToTheSceneCameraNoneLeavesItWhereItWas) {
  TanSuo3DScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  VirtualCamera* sceneCamera = scene->virtualCamera.Get();
  PoseSceneCamera(sceneCamera);
  // Without finalFit.
  EventCameras plain = MakeEvent(1);
  plain.center->Init();
  // Moved away after Init, so a Finish that copied some camera without being told to would visibly
  // shift the scene camera.
  plain.fits[0]->transform()->SetLocalPosition({7, 7, 7});
  plain.center->Finish();
  EXPECT_EQ(sceneCamera->transform()->localPosition(), Vector3(0, 1500, -1258));
  // With finalFit: its world position, local rotation and local scale.
  EventCameras ending = MakeEvent(2);
  // Shifting the root by x 5 separates world from local position: the final camera at local (10,
  // 20, 30) must hand over (15, 20, 30).
  ending.center->transform()->SetLocalPosition({5, 0, 0});
  ending.center->finalFit = ending.fits[1];
  ending.center->Init();
  Transform* last = ending.fits[1]->transform();
  // The pose is set after Init, as a running timeline would move it, so Finish must read it at the
  // moment it is called.
  last->SetLocalPosition({10, 20, 30});
  last->SetLocalRotation(Quaternion::Euler(0, 45, 0));
  last->SetLocalScale({2, 2, 2});
  ending.center->Finish();
  ExpectNear(sceneCamera->transform()->position(), {15, 20, 30});
  EXPECT_NEAR(sceneCamera->transform()->localRotation().eulerAngles().y, 45, 1e-3f);
  EXPECT_EQ(sceneCamera->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(FootPrintCameraTest, ATemplateCameraIsTakenOverButNeverHandedBack) {
  // `scene` is known only when the centre had to find the camera: Finish then moves nothing.
  TanSuo3DScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  PoseSceneCamera(scene->virtualCamera.Get());
  EventCameras event = MakeEvent(1);
  auto* own = GameObject::Create("ownCamera")->AddComponent<VirtualCamera>();
  own->orthographicSize = 80;
  // With a camera already set, Init does not look up the scene and `scene` stays null. The lens
  // then comes from this camera, hence the size of 80 below.
  event.center->realCamera = own;
  event.center->finalFit = event.fits[0];
  event.center->Init();
  EXPECT_EQ(event.center->scene.Get(), nullptr);
  EXPECT_EQ(event.fits[0]->virtualCamera->orthographicSize, 80);
  // A final fit is set and has a distinct pose, yet the scene camera must keep (0, 1500, -1258).
  event.fits[0]->transform()->SetLocalPosition({9, 9, 9});
  event.center->Finish();
  EXPECT_EQ(scene->virtualCamera->transform()->localPosition(), Vector3(0, 1500, -1258));
}

// Finish is not called here: the release has to come from the object going away or being hidden.
TEST_F(FootPrintCameraTest, DestroyingTheTimelineObjectReleasesTheViewAlsoWhenCutShort) {
  TanSuo3DScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  EventCameras event = MakeEvent(1);
  event.center->Init();
  ASSERT_EQ(locks, std::vector<std::string>{"held"});
  Engine::Object::Destroy(event.center->gameObject());
  // Destroy is deferred, unlike DestroyImmediate, so a frame must run before the release is seen.
  // Exactly one "free" is expected for it.
  RunFrames(1);
  EXPECT_EQ(locks, (std::vector<std::string>{"held", "free"}));
  // Hidden and shown again: released on each hiding.
  EventCameras hidden = MakeEvent(0);
  hidden.center->Init();
  // Hiding releases the view during the call, so no frame is needed before the check.
  hidden.center->gameObject()->SetActive(false);
  EXPECT_EQ(locks, (std::vector<std::string>{"held", "free", "held", "free"}));
}

// OpenScene is deliberately not called, so Init finds no camera. The view is still locked, and the
// fit keeps its authored field of view of 10.
TEST_F(FootPrintCameraTest, NoOpenSceneAndNoTemplateCameraHoldsTheViewLeavesTheLensesAndIsLogged) {
  EventCameras event = MakeEvent(1);
  event.center->Init();
  EXPECT_EQ(locks, std::vector<std::string>{"held"});
  // Read from the object's own component, so the check does not rely on the fit having bound its
  // camera.
  EXPECT_EQ(event.fits[0]->gameObject()->GetComponent<VirtualCamera>()->fieldOfView, 10);
  EXPECT_TRUE(log->Contains("TanSuoVirtualCameraCenter: Event found no camera to take over"));
  event.center->Finish();  // nothing to hand back to
}

}  // namespace
}  // namespace Veyrun::Testing
