// The cut-scene controller of the small walkable maps: which cell part each "Map_" output binds
// to, the start condition near a grid cell, the events every controller hears from its first
// frame, the sounds by their tags, the end of a plain and of a looping timeline, and a resuming
// timeline that goes on while hidden.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Playback.h"
#include "scenes/walkable/PickUpFixture.h"

namespace Veyrun::Testing {
namespace {

using Kind = Engine::TimelineTargetType::Kind;
using Engine::GameObject;

Engine::TimelineTargetType Of(Kind kind) { return Engine::TimelineTargetType::Of(kind); }

struct TrackDef {
  std::string name;
  Engine::TimelineTargetType type;
};

// Each test starts from the pick-up fixture's scene with the loader in its at-once mode, so a
// controller can be built and used in the same step without waiting for loads.
class Normal3DCellAnimTest : public PickUpTest {
 public:
  void SetUp() override {
    PickUpTest::SetUp();
    Start(false);
  }

  // A cut-scene object under the scene's animation layer: its tracks all `length` s long, sounds
  // below it on children tagged `soundTags` (inactive ones too).
  Normal3DCellAnim* MakeAnim(const std::vector<TrackDef>& tracks, double length = 2,
                             const std::vector<std::string>& soundTags = {}, bool ifPlay = false) {
    // The director's setup lambda below captures this shared pointer by value, so the asset stays
    // alive after this function returns.
    auto asset = std::make_shared<Engine::TimelineAsset>();
    for (const TrackDef& t : tracks) {
      auto track = std::make_shared<Engine::TrackAsset>(t.name, t.type);
      // Every clip starts at 0 and lasts `length`, so with at least one track the timeline's
      // duration is `length` itself. An empty track list gives an asset without clips, which is
      // enough for tests that never play it.
      track->clips.push_back({0, length, nullptr});
      asset->tracks.push_back(std::move(track));
    }
    using namespace Prefab;
    // The sound children are inactive, so a controller that looked only at active children would
    // find none of them. An empty tag is passed on as it is and stands for an untagged sound.
    std::vector<Node> sounds;
    for (const std::string& tag : soundTags)
      sounds.push_back(Node("sound" + tag).Tag(tag).Inactive().Add(Script<Engine::AudioSource>()));
    Node root =
        Node("cutscene")
            .Add(Script<Engine::PlayableDirector>([asset](Engine::PlayableDirector& d) { d.SetPlayableAsset(asset); }))
            .Add(Script<Normal3DCellAnim>([ifPlay](Normal3DCellAnim& a) { a.ifPlay = ifPlay; }))
            .Children(std::move(sounds));
    // The tree goes under the scene's animation layer. Null comes back when no tree was built, and
    // the callers use the result without a check.
    GameObject* go = Prefab::Build::Tree("cutscene", root, scene->animTrans.Get());
    return go ? go->GetComponent<Normal3DCellAnim>() : nullptr;
  }

  static std::shared_ptr<StaticTanSuoMapEventVo> Row(int32_t startType, std::string param = "", bool loop = false) {
    auto row = std::make_shared<StaticTanSuoMapEventVo>();
    row->id = 777;
    row->startType = startType;
    row->startParam = std::move(param);
    row->ifLoop = loop;
    return row;
  }

  // A cell of track name `track` with a turning part, a bubble anchor, a "head" deep below, an
  // animator and a skeletal animation below its model, and a material changer.
  Normal3DBaseCell* MakeCell(const std::string& track) {
    GameObject* go = GameObject::Create("cell_" + track, scene->transform());
    auto* cell = go->AddComponent<Normal3DBaseCell>();
    cell->trackName = track;
    GameObject* turning = GameObject::Create("turning", go->transform());
    // The model is made the first child of this turning part. The binding test relies on that and
    // reaches it with GetChild(0), so another child must not be added before it.
    cell->charactorTrans = turning->transform();
    GameObject* model = GameObject::Create("model", turning->transform());
    // The animator and the skeletal animation sit two levels below the cell, so a binding to them
    // only succeeds if the controller searches downwards from the cell.
    model->AddComponent<Engine::Animator>();
    model->AddComponent<Engine::SkeletonAnimation>();
    GameObject::Create("head", model->transform());
    cell->tsBubble = GameObject::Create("bubble", go->transform())->transform();
    cell->matPropChanger = go->AddComponent<MatPropChanger>();
    return cell;
  }

  // Reads what the director holds for one track. Bindings are keyed by the track object, not by
  // its name, which lets several tracks named "Map_a" have different targets. An index past the
  // last track throws.
  static Engine::Object* Bound(Normal3DCellAnim* anim, size_t track) {
    Engine::PlayableDirector* d = anim->director.Get();
    return d->GetGenericBinding(d->playableAsset()->tracks.at(track).get());
  }
};

// The target follows from two things, the output's name and the track's type: "Map_a" gives the
// cell's transform, its object, its animator or its changer depending on the type alone.
TEST_F(Normal3DCellAnimTest, MapOutputsBindToTheNamedCellsParts) {
  Normal3DBaseCell* a = MakeCell("a");
  Normal3DBaseCell* b = MakeCell("b");
  GameObject* model = a->charactorTrans->GetChild(0)->gameObject();
  struct Case {
    TrackDef track;
    Engine::Object* expected;
  };
  // The fallbacks matter as much as the hits. An unknown suffix such as "_other" gives the cell
  // itself, a bubble child that doesn't exist ("_nowhere") gives the plain bubble anchor, and an
  // unknown cell, an empty name or a foreign prefix leaves the track unbound.
  const std::vector<Case> cases = {
      {{"Map_a", Of(Kind::Transform)}, a->transform()},
      {{"Map_a_rotation", Of(Kind::Transform)}, a->charactorTrans.Get()},
      {{"Map_a_talkBubble", Of(Kind::Transform)}, a->tsBubble.Get()},
      {{"Map_a_talkBubble_head", Of(Kind::Transform)}, model->transform()->GetChild(0)},
      {{"Map_a_talkBubble_nowhere", Of(Kind::Transform)}, a->tsBubble.Get()},
      {{"Map_a_other", Of(Kind::Transform)}, a->transform()},
      {{"Map_a", Of(Kind::GameObject)}, a->gameObject()},
      {{"Map_a", Of(Kind::Animator)}, model->GetComponent<Engine::Animator>()},
      {{"Map_a", Engine::TimelineTargetType::Named("MatPropChanger")}, a->matPropChanger.Get()},
      {{"Map_a", Engine::TimelineTargetType::Named("SkeletonAnimation")},
       model->GetComponent<Engine::SkeletonAnimation>()},
      {{"Map_b", Of(Kind::Transform)}, b->transform()},
      {{"Map_Main", Of(Kind::Transform)}, avatar->transform()},
      {{"Map_Main", Of(Kind::GameObject)}, avatar->gameObject()},
      {{"Map_Camera", Of(Kind::Camera)}, scene->overlayCamera.Get()},
      {{"Map_Scene", Engine::TimelineTargetType::Named("TanSuo3DScene")}, scene.Get()},
      {{"Map_nobody", Of(Kind::Transform)}, nullptr},
      {{"Map_", Of(Kind::Transform)}, nullptr},
      {{"Other_a", Of(Kind::Transform)}, nullptr},
  };
  // Tracks are added in the order of the cases, so index i means the same entry in both lists in
  // the checks below.
  std::vector<TrackDef> tracks;
  for (const Case& c : cases) tracks.push_back(c.track);
  Normal3DCellAnim* anim = MakeAnim(tracks);
  // The order counts: Create hands over the row and the scene, AddCell makes the cells known, and
  // InitTrack then resolves the names against them.
  anim->Create(Row(0), scene.Get(), {});
  anim->AddCell(a);
  anim->AddCell(b);
  anim->InitTrack();
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Bound(anim, i), cases[i].expected) << cases[i].track.name;

  // Both tracks of the avatar, the transform one and the object one, must lose their binding,
  // while the cells, the camera and the scene keep theirs.
  anim->RemoveTrack("Main");
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(Bound(anim, i), cases[i].track.name.starts_with("Map_Main") ? nullptr : cases[i].expected)
        << cases[i].track.name << " after the avatar is let go";
}

// Start type 0 is playable at once, type 1 waits for the avatar to come near a cell given as
// x|y|r, and type 2 reacts to neither creation nor movement here.
TEST_F(Normal3DCellAnimTest, StartTypesDecideWhenTheTimelineIsPlayable) {
  avatar->nowNode = {0, 0};
  struct Case {
    int32_t type;
    std::string param;
    // Expected straight after Create, while the avatar stands on (0, 0). That is a squared
    // distance of 200 from (10, 10), far outside the ranges used.
    bool atOnce;
    bool nearAfterMove;  // after the avatar stands on (12, 11)
  };
  // Squared distance from (12, 11) to (10, 10) is 5.
  const std::vector<Case> cases = {
      {0, "", true, true},         {1, "10|10|5", false, true}, {1, "10|10|4", false, false},
      {1, "12|11|0", false, true}, {1, "10|10", false, false},  {1, "a|b|c", false, false},
      {2, "3", false, false},
  };
  std::vector<Normal3DCellAnim*> anims;
  for (const Case& c : cases) {
    Normal3DCellAnim* anim = MakeAnim({});
    anim->Create(Row(c.type, c.param), scene.Get(), {});
    EXPECT_EQ(anim->playable, c.atOnce) << c.type << " " << c.param;
    anims.push_back(anim);
  }
  EXPECT_TRUE(Logged("startParam \"a|b|c\" is not three integers x|y|r"));
  // Controllers listen only from their first frame on, so without this frame the event below would
  // reach none of them.
  RunFrames(1);
  // The event carries no position. The node must be set first, because the controllers read it
  // from the avatar when they are called.
  avatar->nowNode = {12, 11};
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(anims[i]->playable, cases[i].nearAfterMove) << cases[i].type << " " << cases[i].param;
}

TEST_F(Normal3DCellAnimTest, EveryControllerHearsTheNodeAndSoundEventsFromItsFirstFrameToItsEnd) {
  auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  RunFrames(1);  // the manager reads its saved volumes on its first frame
  audio->totalVolume = 1;
  audio->yinxiaoVolume1 = 0.5f;
  avatar->nowNode = {0, 0};
  // These references turn false once their object is destroyed, which is how the end of a
  // controller is seen below.
  std::vector<Engine::Ref<Normal3DCellAnim>> anims;
  for (int i = 0; i < 3; ++i) {
    Normal3DCellAnim* anim = MakeAnim({}, 2, {"YinXiao1"});
    // The range is 2 around (5, 5). From (0, 0) the squared distance is 50, so the controller
    // waits; from (5, 6) it is 1, so it may start.
    anim->Create(Row(1, "5|5|2"), scene.Get(), {});
    anim->InitTrack();
    anims.emplace_back(anim);
  }
  auto volume = [](Normal3DCellAnim* a) { return a->audioSources.at(0)->volume; };
  avatar->nowNode = {5, 6};
  // Both the node and the volume change before the first frame, so the checks that follow would
  // notice a controller that listened too early: it would be playable and at 0.25 instead of 0.5.
  audio->yinxiaoVolume1 = 0.25f;
  // Before the first frame nothing is heard.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeYinXiao);
  for (const auto& a : anims) {
    EXPECT_FALSE(a->playable);
    EXPECT_FLOAT_EQ(volume(a.Get()), 0.5f);
  }
  // The same two events are sent again after one frame, and now all three controllers must answer,
  // not just the first or the last one created.
  RunFrames(1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalUpdateNowNode);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeYinXiao);
  for (const auto& a : anims) {
    EXPECT_TRUE(a->playable);
    EXPECT_FLOAT_EQ(volume(a.Get()), 0.25f);
  }
  // A destroyed controller hears nothing more.
  Engine::Object::Destroy(anims[0]->gameObject());
  // Destruction takes effect with the frame, so the check for the dead reference has to come after
  // it.
  RunFrames(1);
  ASSERT_FALSE(anims[0]);
  // The event must pass over the destroyed controller and still reach the two that remain, at 1 *
  // 0.75.
  audio->yinxiaoVolume1 = 0.75f;
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeYinXiao);
  EXPECT_FLOAT_EQ(volume(anims[1].Get()), 0.75f);
  EXPECT_FLOAT_EQ(volume(anims[2].Get()), 0.75f);
}

TEST_F(Normal3DCellAnimTest, SoundsFollowTheVolumeAndSwitchOfTheirTag) {
  auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  RunFrames(1);  // the manager reads its saved volumes on its first frame
  audio->totalVolume = 0.5f;
  audio->yinyueVolume = 0.4f;
  audio->yinxiaoVolume1 = 0.3f;
  audio->yinxiaoVolume2 = 0.2f;
  // This is the shared configuration of the data pool, not a copy, so the switches changed here
  // are put back on before the test ends.
  ConfigVoBase& config = *DataPool::instance->configVo;
  struct Case {
    std::string tag;
    // The total volume times the channel's volume: 0.5 * 0.3 = 0.15, 0.5 * 0.2 = 0.1 and 0.5 * 0.4
    // = 0.2.
    float volume;
    // A pointer to the switch that mutes this sound. Comparing two of these pointers tells whether
    // two sounds share a switch.
    bool ConfigVoBase::*open;
  };
  // "YinXiao1" and untagged or other sounds follow the first sound-effect channel.
  const std::vector<Case> cases = {{"YinXiao1", 0.15f, &ConfigVoBase::yinxiao1Open},
                                   {"", 0.15f, &ConfigVoBase::yinxiao1Open},
                                   {"Other", 0.15f, &ConfigVoBase::yinxiao1Open},
                                   {"YinXiao2", 0.1f, &ConfigVoBase::yinxiao2Open},
                                   {"BGM", 0.2f, &ConfigVoBase::bgmOpen}};
  std::vector<std::string> tags;
  for (const Case& c : cases) tags.push_back(c.tag);
  Normal3DCellAnim* anim = MakeAnim({}, 2, tags);
  anim->Create(Row(0), scene.Get(), {});
  anim->InitTrack();
  RunFrames(1);
  // The equal count shows that the inactive children were collected too, and it guards the
  // indexing below.
  ASSERT_EQ(anim->audioSources.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NEAR(anim->audioSources[i]->volume, cases[i].volume, 1e-6f) << cases[i].tag;
    EXPECT_FALSE(anim->audioSources[i]->mute) << cases[i].tag;
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    // One switch is off at a time. With the first effect switch off, the first three sounds go
    // mute together while "YinXiao2" and "BGM" play on.
    config.yinxiao1Open = config.yinxiao2Open = config.bgmOpen = true;
    config.*cases[i].open = false;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeYinXiao);
    for (size_t j = 0; j < cases.size(); ++j)
      EXPECT_EQ(anim->audioSources[j]->mute, cases[j].open == cases[i].open)
          << cases[i].tag << " off, " << cases[j].tag;
  }
  config.yinxiao1Open = config.yinxiao2Open = config.bgmOpen = true;
  config.totalSound = false;
  // The handler is called directly here. With each channel's own switch on, the master switch
  // alone must mute every source.
  anim->ChangeYinXiao();
  for (const auto& source : anim->audioSources) EXPECT_TRUE(source->mute);
  config.totalSound = true;
}

TEST_F(Normal3DCellAnimTest, APlainTimelineEndsItsCellsAfterItsDurationAndGoes) {
  Normal3DBaseCell* a = MakeCell("a");
  int ends = 0;
  // A reference instead of a raw pointer, because the controller destroys itself at its end and is
  // still asked about afterwards.
  const Engine::Ref<Normal3DCellAnim> anim(MakeAnim({{"Map_a", Of(Kind::Transform)}}, 2));
  anim->Create(Row(0), scene.Get(), [&] { ++ends; });
  anim->AddCell(a);
  RunFrames(1);
  anim->PlayAnim();
  EXPECT_TRUE(anim->director->playing);
  EXPECT_TRUE(a->playingEvent);
  EXPECT_TRUE(a->checkingState);
  // Stops two frames short of the 2 s duration. The next three frames cross the end by one, so an
  // end that comes early or late by more than that fails.
  Seconds(2 - 2 * kFrame);
  EXPECT_EQ(ends, 0);
  Seconds(3 * kFrame);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(a->playingEvent);
  EXPECT_FALSE(a->checkingState);
  // The end callback runs before the object is gone; the destruction needs one more frame.
  RunFrames(1);
  EXPECT_FALSE(anim) << "destroyed on finish";
}

TEST_F(Normal3DCellAnimTest, ALoopingTimelineLoopsAndGoesWithTheLastOfItsCells) {
  Normal3DBaseCell* a = MakeCell("a");
  Normal3DBaseCell* b = MakeCell("b");
  int ends = 0;
  const Engine::Ref<Normal3DCellAnim> anim(MakeAnim({{"Map_a", Of(Kind::Transform)}}, 1));
  // The loop flag of the row, not the asset, makes the director wrap.
  anim->Create(Row(0, "", true), scene.Get(), [&] { ++ends; });
  anim->AddCell(a);
  anim->AddCell(b);
  RunFrames(1);
  anim->PlayAnim();
  EXPECT_EQ(anim->director->extrapolationMode, Engine::DirectorWrapMode::Loop);
  EXPECT_FALSE(a->playingEvent) << "a loop does not hold its cells";
  // Three full rounds of the 1 s timeline pass without the end callback being called.
  Seconds(3);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(anim->director->playing);
  // One cell is left, so the loop must go on; only the loss of the second cell ends it.
  Engine::Object::Destroy(a->gameObject());
  RunFrames(1);
  EXPECT_TRUE(anim);
  Engine::Object::Destroy(b->gameObject());
  // Two frames, one for the cell to go and one for the controller to follow it.
  RunFrames(2);
  EXPECT_FALSE(anim);
}

TEST_F(Normal3DCellAnimTest, AResumingTimelineGoesOnWhileHiddenAndEndsOnTime) {
  Normal3DBaseCell* a = MakeCell("a");
  int ends = 0;
  // The last argument sets ifPlay, which makes the timeline count the time it spends hidden.
  const Engine::Ref<Normal3DCellAnim> anim(MakeAnim({{"Map_a", Of(Kind::Transform)}}, 4, {}, true));
  anim->Create(Row(0), scene.Get(), [&] { ++ends; });
  anim->AddCell(a);
  RunFrames(1);
  anim->PlayAnim();
  Seconds(1);
  anim->gameObject()->SetActive(false);
  // The time is taken just after hiding, so the check after showing again measures the hidden
  // stretch alone: about 1 s becomes about 2.5 s.
  const double hiddenAt = anim->director->time;
  Seconds(1.5f);
  EXPECT_EQ(ends, 0) << "no end while hidden";
  anim->gameObject()->SetActive(true);
  EXPECT_NEAR(anim->director->time, hiddenAt + 1.5, 0.02);
  // 1 s played, 1.5 s hidden: the end comes 1.5 s later.
  Seconds(1.5f - 3 * kFrame);
  EXPECT_EQ(ends, 0);
  // Three frames were held back and four are added, so the end must fall within this short window
  // around the full 4 s.
  Seconds(4 * kFrame);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
