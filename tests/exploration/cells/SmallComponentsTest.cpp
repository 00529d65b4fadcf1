// The small components of the exploration map: blob shadows, map-event holders, scene effects and
// task triggers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IQualityConfig.h"
#include "core/services/StandIns.h"
#include "exploration/TanSuoWorldFixture.h"
#include "framework/prefab/Prefab.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun::Testing {
namespace {

class SmallComponentsTest : public TanSuoWorldTest {
 public:
  void TearDown() override {
    QualityConfigSeam::standIn().shadow = 0;
    TanSuoWorldTest::TearDown();
  }

  // A plane as a template makes it: its blob bound before it wakes.
  ShadowPlane* MakePlane(bool autoInit) {
    using namespace Prefab;
    Engine::GameObject* go = Build::Tree(
        "ShadowPlaneTest",
        Node("Shadow")
            .Add(Script<ShadowPlane>([autoInit](ShadowPlane& p) { p.autoInit = autoInit; }))
            .Children({Node("blob").Bind(&ShadowPlane::shadowObj)}),
        nullptr);
    return go ? go->GetComponent<ShadowPlane>() : nullptr;
  }

  static bool Shown(ShadowPlane* plane) { return plane->shadowObj->activeSelf(); }
  static void SetQuality(int quality) { QualityConfigSeam::standIn().shadow = quality; }
  static void RaiseQualityChange() { EventCenter::instance().CallEvent(GameEventTypeDefine::ShadowQualityChange); }
};

// Below quality 3 the renderer casts no shadows and the blob shows; from 3 on it hides.
TEST_F(SmallComponentsTest, ShadowPlaneShowsItsBlobOnlyBelowQualityThree) {
  struct Case {
    int quality;
    bool shown;
  };
  for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    SCOPED_TRACE(c.quality);
    SetQuality(c.quality);
    ShadowPlane* plane = MakePlane(false);
    ASSERT_NE(plane, nullptr);
    plane->Init();
    EXPECT_EQ(Shown(plane), c.shown);
    Engine::Object::DestroyImmediate(plane->gameObject());
  }
}

// Created hidden; a plane without Init and autoInit waits for a quality change, one with autoInit
// applies the rule on its first frame, and a change switches every plane at once.
TEST_F(SmallComponentsTest, ShadowPlanesStartHiddenAndSwitchTogetherOnAQualityChange) {
  SetQuality(2);
  ShadowPlane* waiting = MakePlane(false);
  ShadowPlane* automatic = MakePlane(true);
  ShadowPlane* initialised = MakePlane(false);
  ASSERT_TRUE(waiting && automatic && initialised);
  EXPECT_FALSE(Shown(waiting));
  EXPECT_FALSE(Shown(automatic));
  RunFrames(1);
  initialised->Init();
  EXPECT_FALSE(Shown(waiting));
  EXPECT_TRUE(Shown(automatic));
  EXPECT_TRUE(Shown(initialised));

  SetQuality(3);
  RaiseQualityChange();
  for (ShadowPlane* plane : {waiting, automatic, initialised}) EXPECT_FALSE(Shown(plane));
  SetQuality(1);
  RaiseQualityChange();
  for (ShadowPlane* plane : {waiting, automatic, initialised}) EXPECT_TRUE(Shown(plane));

  // A destroyed plane no longer hears the change.
  Engine::Object::Destroy(waiting->gameObject());
  RunFrames(1);
  SetQuality(3);
  RaiseQualityChange();
  EXPECT_FALSE(Shown(automatic));
}

}  // namespace
}  // namespace Veyrun::Testing
