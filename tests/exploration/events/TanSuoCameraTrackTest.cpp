// The exploration camera track over the exploration scene: it moves and zooms the scene's
// virtual camera, locks the view before it takes the camera's pose, and puts the pose back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TestListeners.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/events/TanSuoCameraTrack.h"
#include "framework/effects/timeline/OneTrackDirector.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Testing::EvaluateAt;

using Engine::Vector3;

// A scene of the game that derives from the exploration scene.
class DerivedScene final : public TanSuo3DScene {};

class TanSuoCameraTrackTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Inactive: the scene never wakes or loads a map; the track needs only its virtual camera.
    root = Engine::GameObject::Create("TanSuo3DScene");
    root->SetActive(false);
    Engine::GameObject* rig = Engine::GameObject::Create("CameraRig", root->transform());
    rig->transform()->SetLocalPosition({0, 1000, 0});
    Engine::GameObject* lens = Engine::GameObject::Create("VirtualCamera", rig->transform());
    lens->transform()->SetLocalPosition({10, 20, 30});
    virtualCamera = lens->AddComponent<Engine::VirtualCamera>();
    virtualCamera->orthographicSize = 640;
  }
  void TearDown() override {
    listeners.Clear();
    EngineTest::TearDown();
  }

  template <class Scene>
  Scene* AddScene() {
    Scene* scene = root->AddComponent<Scene>();
    scene->virtualCamera = virtualCamera;
    return scene;
  }

  Engine::PlayableDirector* Director(const CameraClipSettings& settings) {
    track = std::make_shared<TanSuoCameraTrack>("Camera");
    auto clip = std::make_shared<TanSuoCameraClipAsset>();
    static_cast<CameraClipSettings&>(clip->template_) = settings;
    track->clips = {{0, 2, clip}};
    return Testing::OneTrackDirector(track);
  }
  Vector3 localPosition() const { return virtualCamera->transform()->localPosition(); }

  Engine::GameObject* root = nullptr;
  Engine::VirtualCamera* virtualCamera = nullptr;
  std::shared_ptr<TanSuoCameraTrack> track;
  Testing::TestListeners listeners;
};

TEST_F(TanSuoCameraTrackTest, TheViewIsLockedBeforeThePoseIsRecordedAndFreedAfterItIsPutBack) {
  auto* scene = AddScene<TanSuo3DScene>();
  std::vector<bool> locks;
  // As the scene does on the lock: its follow stops where it stands, here a new pose.
  listeners.Listen(GameEventTypeDefine::TanSuoLockView, [&](const Payload& p) {
    locks.push_back(p.AsBool());
    if (p.AsBool()) {
      virtualCamera->transform()->SetLocalPosition({50, 60, 70});
      virtualCamera->orthographicSize = 600;
    }
  });
  // From the recorded pose to the origin, zooming to twice the recorded size.
  Engine::PlayableDirector* director = Director({.changePos = true,
                                                 .fromDefaultPos = true,
                                                 .endPos = {0, 0, 0},
                                                 .changeSize = true,
                                                 .startSize = 1,
                                                 .endSize = 2});
  director->SetGenericBinding(track.get(), scene);
  EvaluateAt(director, 0.5);
  EXPECT_EQ(locks, std::vector<bool>{true});
  EXPECT_EQ(localPosition(), (Vector3{37.5f, 45, 52.5f}));
  EXPECT_FLOAT_EQ(virtualCamera->orthographicSize, 750);

  director->Stop();
  EXPECT_EQ(locks, (std::vector<bool>{true, false}));
  EXPECT_EQ(localPosition(), (Vector3{50, 60, 70}));
  EXPECT_FLOAT_EQ(virtualCamera->orthographicSize, 600);
}

TEST_F(TanSuoCameraTrackTest, OnlyTheExplorationSceneOrADerivedOneIsTaken) {
  auto* scene = AddScene<DerivedScene>();
  std::vector<bool> locks;
  listeners.Listen(GameEventTypeDefine::TanSuoLockView, [&](const Payload& p) { locks.push_back(p.AsBool()); });
  Engine::PlayableDirector* director = Director({.changePos = true, .startPos = {2, 2, 2}, .endPos = {2, 2, 2}});
  // An engine camera is not the track's kind: nothing happens, and the next frame tries again.
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  director->SetGenericBinding(track.get(), camera);
  EvaluateAt(director, 0.5);
  EXPECT_TRUE(locks.empty());
  EXPECT_EQ(localPosition(), (Vector3{10, 20, 30}));

  director->SetGenericBinding(track.get(), scene);
  EvaluateAt(director, 0.5);
  EXPECT_EQ(locks, std::vector<bool>{true});
  EXPECT_EQ(localPosition(), (Vector3{2, 2, 2}));
  EXPECT_FLOAT_EQ(virtualCamera->orthographicSize, 640) << "no size clip";
}

}  // namespace
}  // namespace Veyrun
