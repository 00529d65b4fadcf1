// Map-event timelines: when an event starts, what its tracks bind, its voice lines and sounds,
// the skip and the end.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/events/EventFixture.h"
#include "exploration/world/events/TanSuoVirtualCameraCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {
namespace {

using Engine::TimelineTargetType;

TimelineTargetType Of(TargetKind kind) { return TimelineTargetType::Of(kind); }
// Gives objects of different types one common pointer type, so they can stand beside nullptr in
// the table of expected bindings.
Engine::Object* O(Engine::Object* object) { return object; }

// A timeline of `seconds` with nothing bound but the time.
TrackSpec Length(double seconds) { return {"Length", Of(TargetKind::None), {{0, seconds, ""}}}; }

// The course shared by these tests: MakeEvent builds the timeline, Create hands it the row, scene
// and end callback, and AddCell registers cells until the number in Row's third argument is
// reached. `playable` then says that the start condition is met, and `ifPlay` that the timeline
// has really started, which a later frame decides and which fog or a tutorial step can hold back.
class CellAnimTest : public EventTest {};

// ---- Start and readiness.

TEST_F(CellAnimTest, StartTypeOneComparesTheSquaredGridDistanceWithTheThreshold) {
  struct Case {
    int32_t x, y;
    bool plays;
  };
  // The parameter is x, y and limit, the limit compared with the squared distance. From (10, 20):
  // (12, 22) gives 4 + 4 = 8, (13, 20) gives 9 and still starts, (14, 20) gives 16 and does not.
  for (const Case c : {Case{12, 22, true}, Case{13, 20, true}, Case{14, 20, false}}) {
    scene->mainCharactor->nowNode = {c.x, c.y};
    TanSuo3DCellAnim* anim = MakeEvent({Length(1)});
    anim->Create(Row(1, "10|20|9"), scene.Get(), nullptr);
    EXPECT_EQ(anim->playable, c.plays) << c.x << "," << c.y;
    Engine::Object::Destroy(anim->gameObject());
  }
  // Coming near later: the node event runs the test again.
  scene->mainCharactor->nowNode = {14, 20};
  TanSuo3DCellAnim* anim = MakeEvent({Length(1)});
  anim->Create(Row(1, "10|20|9"), scene.Get(), nullptr);
  // The event hears node events once its first frame has run, so this frame must come before the
  // CallEvent below.
  Frames(1);
  ASSERT_FALSE(anim->playable);
  scene->mainCharactor->nowNode = {12, 22};
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode);
  EXPECT_TRUE(anim->playable);
}

TEST_F(CellAnimTest, StartTypeTwoWithItsRegionOpenPlaysWhenTheLastExpectedCellRegisters) {
  // The region asked for, 5, is not the first in the list, so any open region may match and not
  // just the first.
  model->nowMap->openFogIds = {6, 5};
  TanSuo3DNPCCell* a = MakeCell("a", 1, 1, true);
  TanSuo3DNPCCell* b = MakeCell("b", 2, 1, true);
  TanSuo3DCellAnim* anim = MakeEvent({Length(2)});
  anim->Create(Row(2, "5", 2), scene.Get(), nullptr);
  anim->AddCell(a);
  EXPECT_FALSE(anim->playable);
  // While cells are still missing, those already registered stay hidden; they are all shown when
  // the last one arrives.
  EXPECT_FALSE(a->GetVisiblity());
  anim->AddCell(b);
  // The last registration runs the start check itself, with no frame in between. The timeline
  // starts in the frame after.
  EXPECT_TRUE(anim->playable);
  EXPECT_TRUE(a->GetVisiblity());
  EXPECT_TRUE(b->GetVisiblity());
  Frames(1);
  EXPECT_TRUE(anim->ifPlay);
}

TEST_F(CellAnimTest, StartTypeTwoWaitsForItsRegion) {
  model->nowMap->openFogIds = {6};
  TanSuo3DCellAnim* anim = MakeEvent({Length(2)});
  // Registered before Create here: the two may come in either order.
  anim->AddCell(MakeCell("a"));
  anim->Create(Row(2, "5", 1), scene.Get(), nullptr);
  // These frames let the event begin listening and show that the passing of time alone does not
  // start it.
  Frames(2);
  EXPECT_FALSE(anim->playable);
  model->nowMap->openFogIds.push_back(5);
  // Opening the region in the model changes nothing by itself; this event makes the timeline look
  // again.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoCheckUnLockFog);
  EXPECT_TRUE(anim->playable);
}

TEST_F(CellAnimTest, ACellInClosedFogHoldsTheEventUntilTheFrameAfterTheFogOpens) {
  TanSuo3DCellAnim* anim = MakeEvent({Length(2)});
  anim->Create(Row(0, ""), scene.Get(), nullptr);
  anim->AddCell(MakeCell("a", 1, 1));
  anim->AddCell(MakeCell("b", 3, 1));
  // The node on which "b" stands. One cell in closed fog is enough to hold back the whole event.
  closed = {{3, 1}};
  Frames(5);
  EXPECT_TRUE(anim->playable);
  EXPECT_FALSE(anim->ifPlay);
  // No event is sent: the fog is looked at again each frame until the timeline starts.
  closed.clear();
  Frames(1);
  EXPECT_TRUE(anim->ifPlay);
}

TEST_F(CellAnimTest, ForcePlayShowsHiddenCellsAndStartsInTheSameCheck) {
  auto row = Row(0, "", 2);
  row->forcePlay = true;
  TanSuo3DNPCCell* a = MakeCell("a", 1, 1, true);
  TanSuo3DNPCCell* b = MakeCell("b", 3, 1, true);
  // The same closed fog that holds back an ordinary event, under a cell that is also hidden. The
  // forced row overrides both.
  closed = {{3, 1}};
  TanSuo3DCellAnim* anim = MakeEvent({Length(2)});
  anim->Create(row, scene.Get(), nullptr);
  anim->AddCell(a);
  anim->AddCell(b);
  Frames(1);
  EXPECT_TRUE(a->GetVisiblity());
  EXPECT_TRUE(b->GetVisiblity());
  EXPECT_TRUE(anim->ifPlay);
}

TEST_F(CellAnimTest, AForcedTutorialStepPostponesTheStart) {
  // The third value says whether the step forces the player. The first half leaves it false to
  // show that a mere running step does not delay an event.
  guide.step = {3, 0, false};
  TanSuo3DCellAnim* free = MakeEvent({Length(2)});
  free->Create(Row(0, ""), scene.Get(), nullptr);
  free->AddCell(MakeCell("a"));
  Frames(1);
  EXPECT_TRUE(free->ifPlay) << "a step that does not force starts nothing late";

  guide.step = {3, 0, true};
  TanSuo3DCellAnim* anim = MakeEvent({Length(2)});
  anim->Create(Row(0, ""), scene.Get(), nullptr);
  anim->AddCell(MakeCell("b"));
  Frames(3);
  EXPECT_FALSE(anim->ifPlay);
  // Ending the step sends nothing to the event, which finds it gone in its next frame.
  guide.step = {};
  Frames(1);
  EXPECT_TRUE(anim->ifPlay);
}

TEST_F(CellAnimTest, UnknownStartTypesAndBadStartParametersNeverStart) {
  struct Case {
    int32_t type;
    const char* param;
    bool logged;
  };
  // The avatar stands on (0, 0): a parameter read as zeros would start a type 1 at once.
  scene->mainCharactor->nowNode = {0, 0};
  // Region 0 is open on purpose: if "five" or an empty parameter were read as 0, a type 2 event
  // would start and fail the test.
  model->nowMap->openFogIds = {0, 5, 6};
  // Type 3 is unknown, and its parameter is never judged, so nothing is logged. The others have a
  // known type with too few numbers, too many, or text in place of one.
  for (const Case c : {Case{3, "", false}, Case{1, "0|0", true}, Case{1, "0|0|x", true}, Case{1, "0|0|1|2", true},
                       Case{2, "five", true}, Case{2, "", true}}) {
    // Emptied for each case, or the message of an earlier case would satisfy the check for a later
    // one.
    log->Clear();
    TanSuo3DCellAnim* anim = MakeEvent({Length(1)});
    anim->Create(Row(c.type, c.param), scene.Get(), nullptr);
    anim->AddCell(MakeCell("a"));
    // Both events that can start a waiting timeline are sent, so a bad parameter is tried on each
    // way in.
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode);
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoCheckUnLockFog);
    Frames(2);
    EXPECT_FALSE(anim->playable) << c.type << " \"" << c.param << "\"";
    EXPECT_FALSE(anim->ifPlay);
    EXPECT_EQ(log->Contains("map event 901 startParam"), c.logged) << c.param;
    Engine::Object::Destroy(anim->gameObject());
  }
}

// ---- Binding.

TEST_F(CellAnimTest, MapTracksBindByTargetNameAndExactOutputType) {
  TanSuo3DNPCCell* a = MakeCell("a");
  TanSuo3DNPCCell* b = MakeCell("b");
  // A bubble anchor named "head" deep under a's model: found depth first.
  Engine::GameObject* head = Child(Child(a->charactorObj.Get(), "body"), "head");
  auto* animator = Child(a->gameObject(), "rig")->AddComponent<Engine::Animator>();
  const TimelineTargetType transform = Of(TargetKind::Transform), object = Of(TargetKind::GameObject);
  // Were the camera null, the Map_Camera case would compare null with an unbound track and pass
  // without proving anything.
  ASSERT_NE(scene->overlayCamera.Get(), nullptr);
  ASSERT_NE(scene->cameraBrain.Get(), nullptr);
  struct Case {
    TrackSpec track;
    Engine::Object* expected;
  };
  // A name reads as "Map_", a target and an optional part. A bubble anchor that is not found falls
  // back to the bubble, as for "b", and an unknown part such as "walk" to the cell's transform. A
  // type that does not fit leaves the track unbound. The order matters, since the checks after the
  // loop use the indices 0, 1, 6 and 10.
  const std::vector<Case> cases = {
      {{"Map_a_talkBubble_head", transform, {{0, 2, ""}}}, O(head->transform())},
      {{"Map_b_talkBubble_head", transform, {}}, O(b->tsBubble.Get())},
      {{"Map_a_talkBubble", transform, {}}, O(a->tsBubble.Get())},
      {{"Map_a_rotation", transform, {}}, O(a->rotationTransform.Get())},
      {{"Map_a_walk", transform, {}}, O(a->transform())},
      {{"Map_a", transform, {}}, O(a->transform())},
      {{"Map_a", object, {}}, O(a->gameObject())},
      {{"Map_a_anim", Of(TargetKind::Animator), {}}, O(animator)},
      {{"Map_a", Of(TargetKind::Camera), {}}, O(nullptr)},
      {{"Map_a", TimelineTargetType::Named("TanSuo3DNPCCell"), {}}, O(nullptr)},
      {{"Map_Main", object, {}}, O(scene->mainCharactor->gameObject())},
      {{"Map_Camera", Of(TargetKind::Camera), {}}, O(scene->overlayCamera.Get())},
      {{"Map_Camera", object, {}}, O(nullptr)},
      {{"Map_Fog", object, {}}, O(scene->fog->gameObject())},
      {{"Map_Scene", TimelineTargetType::Named(TanSuo3DCellAnim::kSceneType), {}}, O(scene.Get())},
      {{"Map_nobody", TimelineTargetType::Named("TanSuo3DSceneX"), {}}, O(nullptr)},
      {{"Map_", object, {}}, O(nullptr)},
      {{"Battle_a", object, {}}, O(nullptr)},
  };
  std::vector<TrackSpec> tracks;
  // Tracks are added in table order, so case i is track i of the timeline.
  for (const Case& c : cases) tracks.push_back(c.track);
  TanSuo3DCellAnim* anim = MakeEvent(tracks);
  anim->Create(Row(0, "", 2), scene.Get(), nullptr);
  anim->AddCell(a);
  anim->AddCell(b);
  Frames(1);
  ASSERT_TRUE(anim->ifPlay);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(Bound(anim, i), cases[i].expected) << cases[i].track.name << " #" << i;
  EXPECT_TRUE(anim->mainCheckState);
  // The bound camera track makes the event hold the view, which is what the skip test further down
  // depends on.
  EXPECT_TRUE(anim->blLockView);

  // Unbinding a target frees every track of it, and only those.
  anim->RemoveTrack("a");
  EXPECT_EQ(Bound(anim, 0), nullptr);
  EXPECT_EQ(Bound(anim, 6), nullptr);
  EXPECT_EQ(Bound(anim, 1), b->tsBubble.Get());
  // Removing the avatar as a cell has the same effect for the target "Main", track 10.
  anim->RemoveCell(scene->mainCharactor.Get());
  EXPECT_EQ(Bound(anim, 10), nullptr);
}

TEST_F(CellAnimTest, ResetRotationTurnsABoundCellToTheIdentity) {
  TanSuo3DNPCCell* a = MakeCell("a");
  // Turned first, so that an angle of 0 at the end can only come from the reset.
  a->rotationTransform->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
  TanSuo3DCellAnim* anim = MakeEvent(Template({{"Map_a", Of(TargetKind::Transform), {{0, 1, ""}}}},
                                              [](TanSuo3DCellAnim& a) { a.resetRotation = true; }));
  anim->Create(Row(0, ""), scene.Get(), nullptr);
  anim->AddCell(a);
  Frames(1);
  EXPECT_NEAR(a->rotationTransform->localRotation().eulerAngles().y, 0, 1e-3f);
}

// ---- Voice lines and sounds.

class CellAnimSoundTest : public CellAnimTest {
 public:
  void SetUp() override {
    CellAnimTest::SetUp();
    Engine::GameObject* root = Engine::GameObject::Create("AudioManager");
    // Held inactive while the voice source and clips are put in, so the manager finds them when it
    // is switched on.
    root->SetActive(false);
    audio = root->AddComponent<AudioManager>();
    audio->yinxiaoSource2.emplace_back(
        Engine::GameObject::Create("voice", root->transform())->AddComponent<Engine::AudioSource>());
    for (const char* name : {"Talk/line1", "Talk/line2"})
      audio->clips[name] = std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, 6});
    root->SetActive(true);
    Frames(1);
  }
  Engine::AudioSource* voice() { return audio->yinxiaoSource2[0].Get(); }

  // An event of 10 s voicing "line1" from 2 s for 5 s and "line2" from 0.5 s for 1 s.
  TanSuo3DCellAnim* Voiced() {
    // Clips are listed out of time order on purpose, and the third has no voice name. The `true`
    // after the clips marks the track as a voiced one.
    TanSuo3DCellAnim* anim =
        MakeEvent({Length(10), {"Map_a_talkBubble", Of(TargetKind::Transform),
                                {{2, 5, "line1"}, {0.5, 1, "line2"}, {1, 1, ""}}, true}});
    anim->Create(Row(0, ""), scene.Get(), nullptr);
    anim->AddCell(MakeCell("a"));
    Frames(1);
    return anim;
  }
  AudioManager* audio = nullptr;
};

TEST_F(CellAnimSoundTest, ALineEnteredLateStartsAtItsOffsetAndAPassedWindowIsNotPlayed) {
  TanSuo3DCellAnim* anim = Voiced();
  ASSERT_TRUE(anim->ifPlay);
  ASSERT_EQ(anim->audioInfo.size(), 2u) << "a clip without voice adds no line";
  // Lines keep the order of the clips, not of their times: line1, from 2 s, is entry 0 and line2,
  // from 0.5 s, is entry 1.
  EXPECT_EQ(anim->audioInfo[0].startPlayTime, 2);
  // Hidden at once: both windows go by unseen.
  anim->gameObject()->SetActive(false);
  const double hiddenAt = Director(anim)->time;
  // 210 frames at 60 a second. The 3.5 s lie beyond line2's window, 0.5 to 1.5 s, and inside
  // line1's, 2 to 7 s.
  for (int i = 0; i < 210; ++i) Frames(1);  // 3.5 s
  anim->gameObject()->SetActive(true);
  // Resumed where it would stand had it run: the hidden time on top of the hidden point.
  EXPECT_NEAR(Director(anim)->time, hiddenAt + 3.5, 0.02);
  Frames(1);
  ASSERT_TRUE(voice()->isPlaying());
  EXPECT_EQ(voice()->clip()->name, "Talk/line1");
  EXPECT_FALSE(anim->audioInfo[1].audioSource) << "the passed window of line2 is not played";
  // line1 began at 2 s, so at 3.5 s it stands at 1.5 s, plus what has been played since the object
  // was shown. The small time before the hiding is left to the tolerance.
  EXPECT_NEAR(voice()->time(), 1.5f + (Director(anim)->time - hiddenAt - 3.5), 0.05f);
  // Hidden inside the window: the line stops.
  anim->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_FALSE(voice()->isPlaying());
  // Hiding also lets go of the source, so the entry no longer claims a voice that another line may
  // be using.
  EXPECT_FALSE(anim->audioInfo[0].audioSource);
}

TEST_F(CellAnimSoundTest, TemplateSoundsTakeTheVolumeAndSwitchOfTheirTag) {
  // Different values for each channel, so a volume read from the wrong one shows in the product.
  audio->totalVolume = 0.5f;
  audio->yinyueVolume = 0.4f;
  audio->yinxiaoVolume1 = 0.3f;
  audio->yinxiaoVolume2 = 0.2f;
  ConfigVoBase& config = *DataPool::instance->configVo;
  struct Case {
    const char* tag;
    float volume;
    bool ConfigVoBase::*open;
  };
  // Volumes are the total times a channel: 0.5 * 0.2 = 0.1, 0.5 * 0.4 = 0.2 and 0.5 * 0.3 = 0.15.
  // "YinXiao1" takes its volume from the same 0.4 as "BGM" but has its own switch. An empty or
  // unknown tag takes 0.3 and the switch of "YinXiao1".
  const std::vector<Case> cases = {{"YinXiao2", 0.1f, &ConfigVoBase::yinxiao2Open},
                                   {"YinXiao1", 0.2f, &ConfigVoBase::yinxiao1Open},
                                   {"BGM", 0.2f, &ConfigVoBase::bgmOpen},
                                   {"", 0.15f, &ConfigVoBase::yinxiao1Open},
                                   {"Other", 0.15f, &ConfigVoBase::yinxiao1Open}};
  std::vector<Prefab::Node> sounds;
  for (const Case& c : cases)
    // Inactive sources count too.
    sounds.push_back(Prefab::Node(std::string("sound") + c.tag).Tag(c.tag).Inactive().Add(
        Prefab::Script<Engine::AudioSource>()));
  TanSuo3DCellAnim* anim = MakeEvent(Template({Length(2)}, {}, std::move(sounds)));
  std::vector<Engine::AudioSource*> sources;
  for (const Case& c : cases)
    sources.push_back(Tools::FindChild(anim->transform(), std::string("sound") + c.tag)
                          ->gameObject()
                          ->GetComponent<Engine::AudioSource>());
  anim->Create(Row(0, ""), scene.Get(), nullptr);
  anim->AddCell(MakeCell("a"));
  Frames(1);
  ASSERT_EQ(anim->audioSources.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NEAR(sources[i]->volume, cases[i].volume, 1e-6f) << cases[i].tag;
    EXPECT_FALSE(sources[i]->mute) << cases[i].tag;
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    // All switches go back on before one is turned off, so each round tests a single switch.
    config.yinxiao1Open = config.yinxiao2Open = config.bgmOpen = true;
    config.*cases[i].open = false;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeYinXiao);
    // A source is mute exactly when its switch is the one turned off. Switching off yinxiao1Open
    // therefore silences three: "YinXiao1", the empty tag and "Other".
    for (size_t j = 0; j < cases.size(); ++j)
      EXPECT_EQ(sources[j]->mute, cases[j].open == cases[i].open) << cases[i].tag << " off, " << cases[j].tag;
  }
  config.yinxiao1Open = config.yinxiao2Open = config.bgmOpen = true;
  // The total switch overrides the others, which are all on at this point.
  config.totalSound = false;
  anim->ChangeYinXiao();
  for (Engine::AudioSource* source : sources) EXPECT_TRUE(source->mute);
  // Put back because the settings belong to the data pool's instance and not to the event.
  config.totalSound = true;
}

TEST_F(CellAnimSoundTest, SkipEndsOnlyAnEventHoldingTheView) {
  int ends = 0;
  TanSuo3DCellAnim* plain = MakeEvent({Length(10)});
  // Both events add to the same counter, so the 1 at the end means that the plain event never
  // ended.
  plain->Create(Row(0, ""), scene.Get(), [&] { ++ends; });
  plain->AddCell(MakeCell("a"));
  Frames(1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSkipEvent);
  Frames(2);
  EXPECT_EQ(ends, 0);
  EXPECT_LT(Director(plain)->time, 1);

  // The camera track gives this event the view; with it the skip applies.
  TanSuo3DCellAnim* held =
      MakeEvent({Length(10), {"Map_Camera", Of(TargetKind::Camera), {}},
                 {"Map_b_talkBubble", Of(TargetKind::Transform), {{0, 5, "line1"}}, true}});
  held->Create(Row(0, ""), scene.Get(), [&] { ++ends; });
  held->AddCell(MakeCell("b"));
  Frames(2);
  // The line has to be heard first, or its silence after the skip would prove nothing.
  ASSERT_TRUE(voice()->isPlaying());
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSkipEvent);
  EXPECT_FALSE(voice()->isPlaying());
  // The skip moves the time to the end without ending the event there and then; the next frame
  // finds the time at its end and runs the callback.
  EXPECT_EQ(Director(held)->time, Director(held)->duration);
  Frames(1);
  EXPECT_EQ(ends, 1);
}

// ---- The end.

// The event choice panel of the tests: the event and scene it was handed.
class TestChoosePanel : public BasePanel, public TanSuo3DCellAnim::IChoosePanel {
 public:
  void Create(TanSuo3DCellAnim* anim_, TanSuo3DScene* map_) override {
    anim = anim_;
    map = map_;
    last = this;
  }
  // The panel is created when the event opens it, so the test gets hold of it here. A static
  // outlives a test, so it is cleared whenever the screens are added.
  inline static TestChoosePanel* last = nullptr;
  TanSuo3DCellAnim* anim = nullptr;
  TanSuo3DScene* map = nullptr;
};

class CellAnimEndTest : public CellAnimTest {
 public:
  void SetUp() override {
    CellAnimTest::SetUp();
    for (auto* list : {&added, &removed}) list->clear();
    HotFix::MethodSlot<&TanSuo3DBaseCell::AddMapData>().Fill([this](TanSuo3DBaseCell* c) { added.push_back(c); });
    HotFix::MethodSlot<&TanSuo3DBaseCell::RemoveMapData>().Fill([this](TanSuo3DBaseCell* c) { removed.push_back(c); });
    HotFix::MethodSlot<&TanSuoVirtualCameraCenter::Finish>().Fill([this](TanSuoVirtualCameraCenter*) { calls += "F"; });
    HotFix::MethodSlot<&TanSuoVirtualCameraCenter::Init>().Fill([this](TanSuoVirtualCameraCenter*) { calls += "I"; });
    HotFix::MethodSlot<&AudioManager::Pause>().Fill([this](AudioManager*) { calls += "P"; });
    HotFix::MethodSlot<&AudioManager::Resume>().Fill([this](AudioManager*) { calls += "R"; });
    // The music steps are called on a manager, so one must exist for P and R to be recorded.
    Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  }

  // An event of 1 s with a camera take-over, two cells, the music paused while it plays.
  TanSuo3DCellAnim* TwoCells(int32_t finishType) {
    // "a" alone has a track. "b" is registered but bound to nothing, yet it has to be taken off
    // the map and given back along with "a".
    TanSuo3DCellAnim* anim = MakeEvent(
        Template({Length(1), {"Map_a", Of(TargetKind::GameObject), {}}}, [](TanSuo3DCellAnim& a) { a.pauseBGM = true; },
                 {Prefab::Node("cameraCenter")
                      .Add(Prefab::Script<TanSuoVirtualCameraCenter>(), &TanSuo3DCellAnim::cameraCenter)}));
    auto row = Row(0, "", 2);
    row->finishType = finishType;
    a = MakeCell("a");
    b = MakeCell("b");
    anim->Create(row, scene.Get(), [this] { calls += "C"; });
    anim->AddCell(a);
    anim->AddCell(b);
    return anim;
  }

  std::vector<TanSuo3DBaseCell*> added, removed;
  std::string calls;
  TanSuo3DNPCCell* a = nullptr;
  TanSuo3DNPCCell* b = nullptr;
};

TEST_F(CellAnimEndTest, APlainEndReleasesTheCellsCallsBackResumesTheMusicAndHandsTheCameraOn) {
  Engine::Ref<TanSuo3DCellAnim> anim(TwoCells(0));
  Frames(1);
  ASSERT_TRUE(anim->ifPlay);
  EXPECT_EQ(calls, "PI");
  // Both cells leave the map's data when the event starts; they are added back at its end.
  EXPECT_EQ(removed, (std::vector<TanSuo3DBaseCell*>{a, b}));
  EXPECT_TRUE(added.empty());
  // 1 + 55 = 56 frames are 0.93 s, short of the length of 1 s; seven more make 63 frames, 1.05 s.
  Frames(55);
  EXPECT_EQ(calls, "PI") << "not ended before its duration";
  Frames(7);
  EXPECT_EQ(calls, "PICRF");
  EXPECT_EQ(added, (std::vector<TanSuo3DBaseCell*>{a, b}));
  EXPECT_FALSE(anim) << "destroyed at the end of the frame";
}

class CellAnimChoiceTest : public CellAnimEndTest {
 public:
  void AddScreens() override {
    // Cleared for each test, so a panel left from an earlier one cannot be taken for this one's.
    TestChoosePanel::last = nullptr;
    AddScreen(PANEL_ID::TanSuoMapEventChoosePanel,
              ScreenBuilder<TestChoosePanel>({.name = "TanSuoMapEventChoosePanel",
                                              .intPanelId = PANEL_ID::TanSuoMapEventChoosePanel,
                                              .useDestroyTween = false}));
  }
};

TEST_F(CellAnimChoiceTest, AChoiceEndOpensPanel32AndLeavesTheCellsBound) {
  Engine::Ref<TanSuo3DCellAnim> anim(TwoCells(1));
  // 70 frames are 1.17 s, past the end of the event, which stays alive because the panel still
  // works with it.
  Frames(70);
  ASSERT_TRUE(anim);
  TestChoosePanel* panel = TestChoosePanel::last;
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->anim, anim.Get());
  EXPECT_EQ(panel->map, scene.Get());
  EXPECT_EQ(calls, "PI") << "no callback, no music, no camera hand-over";
  EXPECT_TRUE(added.empty());
  // The track keeps its cell, since the event is not over until the choice is made.
  EXPECT_EQ(Bound(anim.Get(), 1), a->gameObject());
}

TEST_F(CellAnimEndTest, AChoiceWhosePanelCannotOpenEndsAsAPlainEnd) {
  // No screen is registered for 32.
  Engine::Ref<TanSuo3DCellAnim> anim(TwoCells(1));
  Frames(70);
  // The same string as for a plain end: with no panel to finish the event later, callback, music,
  // camera and cells are all dealt with here.
  EXPECT_EQ(calls, "PICRF");
  EXPECT_EQ(added, (std::vector<TanSuo3DBaseCell*>{a, b}));
  EXPECT_TRUE(log->Contains("choice panel of map event 901 could not open"));
  EXPECT_FALSE(anim);
}

TEST_F(CellAnimEndTest, TheEndWaitsWhileTheObjectIsHidden) {
  Engine::Ref<TanSuo3DCellAnim> anim(TwoCells(0));
  Frames(31);
  // Hidden at 0.5 s for 0.6 s: back past its end, it ends on its first frame.
  anim->gameObject()->SetActive(false);
  // 31 + 36 = 67 frames make 1.12 s, past the length of 1 s, yet nothing may end while the object
  // is hidden.
  Frames(36);
  EXPECT_EQ(calls, "PI");
  anim->gameObject()->SetActive(true);
  // Showing the object moves the time past the end at once; the end itself is handled in the frame
  // that follows.
  EXPECT_GT(Director(anim.Get())->time, 1);
  Frames(1);
  EXPECT_EQ(calls, "PICRF");
}

TEST_F(CellAnimEndTest, ALoopingEventGoesWithItsLastCell) {
  TanSuo3DCellAnim* raw = MakeEvent({Length(1)});
  Engine::Ref<TanSuo3DCellAnim> anim(raw);
  auto row = Row(0, "", 3);
  row->ifLoop = true;
  raw->Create(row, scene.Get(), nullptr);
  std::vector<TanSuo3DNPCCell*> three = {MakeCell("a"), MakeCell("b"), MakeCell("c")};
  for (TanSuo3DNPCCell* cell : three) raw->AddCell(cell);
  Frames(1);
  ASSERT_TRUE(anim->ifPlay);
  EXPECT_TRUE(removed.empty()) << "a looping event keeps its cells on the map";
  // Two seconds, so the timeline of 1 s has gone round more than once.
  Frames(120);
  EXPECT_TRUE(anim) << "a loop never ends by itself";
  EXPECT_LT(Director(anim.Get())->time, 1);
  Engine::Object::Destroy(three[0]->gameObject());
  Engine::Object::Destroy(three[1]->gameObject());
  // Destroyed objects go at the end of the frame, so the count of lost cells is read after it.
  Frames(1);
  EXPECT_TRUE(anim);
  // Two of the three expected cells are gone; the event stays until the count reaches all of them.
  EXPECT_EQ(anim->destroyNum, 2);
  Engine::Object::Destroy(three[2]->gameObject());
  // Two frames: one in which the last cell goes, and one for the event that goes because of it.
  Frames(2);
  EXPECT_FALSE(anim);
}

TEST_F(CellAnimEndTest, AReenabledLoopResumesAtTheHiddenPointPlusTheTimeAwayModuloItsLength) {
  TanSuo3DCellAnim* anim = MakeEvent({Length(1)});
  auto row = Row(0, "");
  row->ifLoop = true;
  anim->Create(row, scene.Get(), nullptr);
  anim->AddCell(MakeCell("a"));
  // About 0.2 s into the loop, away from both its ends, so the sum below wraps at a clear point.
  Frames(13);
  anim->gameObject()->SetActive(false);
  const double point = anim->disableTimePoint;
  EXPECT_NEAR(point, Director(anim)->time, 1e-9);
  Frames(150);  // 2.5 s
  anim->gameObject()->SetActive(true);
  // 2.5 s away is two full rounds and a half: 0.2 + 2.5 = 2.7, which modulo 1 is 0.7, the hidden
  // point plus 0.5.
  EXPECT_NEAR(Director(anim)->time, point + 0.5, 1e-3);
  EXPECT_TRUE(Director(anim)->playing);
}

}  // namespace
}  // namespace Veyrun::Testing
