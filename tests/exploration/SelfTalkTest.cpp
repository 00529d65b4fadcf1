// The avatar's self-talk box on the exploration screen, driven through the screen, the server's
// task and bag answers, the avatar's node event and the injected clock: line timing, the four
// line kinds, the role name, the battle pause, the cut on a tap and the spoken ids across a
// restart of the store.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ModelBase.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IModelFactory.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/TanSuoScreenFixture.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/TanSuoSelfTalkComponent2.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/SelfTalkPause.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun::Testing {
namespace {

using S = TanSuoSelfTalkComponent2;

constexpr int32_t kTask = 501;      // a progress task: condition 2 needs 5
constexpr int32_t kBagTask = 502;   // an item task: condition 1 needs 3 of item 9001
constexpr int32_t kOnceTask = 503;  // a task with a condition of type 0
constexpr int32_t kItem = 9001;
// Id of the only speaker in the art table. Lines take it by default, so they all find a name and a
// portrait unless a test asks otherwise.
constexpr int32_t kArt = 77;

// n copies of a three-byte character: n characters, 3n bytes.
std::string Chars(int n, const char* ch = "话") {
  // Appends whole strings, so a multi-byte character is never split. The reading time goes by
  // characters, and byte counting would make it three times too long.
  std::string s;
  for (int i = 0; i < n; ++i) s += ch;
  return s;
}

// Builds one row of the talk table. The order of the arguments follows how often tests set them:
// threshold or distance text, voice and speaker can be left out, and an empty audio path means a
// line without a voice.
StaticTanSuoSelfTalkVo Line(int32_t id, int32_t task, int32_t type, std::string talk, std::string param = "",
                            std::string audio = "", int32_t art = kArt) {
  StaticTanSuoSelfTalkVo line;
  line.id = id;
  line.taskId = task;
  line.talk = std::move(talk);
  line.resourceId = art;
  line.audioPath = std::move(audio);
  line.type = type;
  line.param = std::move(param);
  return line;
}

class SelfTalkTest : public TanSuoScreenTest {
 protected:
  void SetUp() override {
    // Must be set before the base set-up runs. With loads done at once, no test has to allow for
    // an asset arriving some frames late.
    asyncLoads = false;
    TanSuoScreenTest::SetUp();
    MakeAudio();
    // Only fills a gap, so role data the models already have is kept; the name is then set in
    // either case, since lines with an ampersand need a known one.
    if (!Models().roleVo) Models().roleVo = std::make_shared<RoleVo>();
    Models().roleVo->roleName = "星河";
  }
  void AddAssets() override {
    // The flag is static and outlives a test. It is cleared here and again in TearDown, so a test
    // that stops while paused does not silence the next one.
    SelfTalkPause::pause = false;
    // The store is a real file in the test's temporary directory, which lets a test close it and
    // read the spoken ids back.
    Store::PlayerPrefs::Use(Store::PrefsStore::Open(PrefsPath()));
    main->loginName = "abc";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 3;
    main->serverVo = server;
    auto tasks = std::make_shared<StaticTanSuoTaskPool>();
    // Each condition reads type, subject and target. "1|9001|3" asks for three of item 9001, and
    // "2|0|5" for a progress of 5 with no subject.
    for (auto [id, condition] :
         {std::pair{kTask, "2|0|5"}, std::pair{kBagTask, "1|9001|3"}, std::pair{kOnceTask, "0|0|1"}}) {
      StaticTanSuoTaskVo row;
      row.id = id;
      row.condition = StaticTanSuoTaskCondition::GetList(condition);
      tasks->datapool.push_back(row);
    }
    tables->staticTanSuoTaskPool = tasks;
    // The tables and the fixture share this one pool, so rows that a test appends after SetUp are
    // the rows the box reads. They must be added before the task answer that makes them due.
    talk = std::make_shared<StaticTanSuoSelfTalkPool>();
    tables->staticTanSuoSelfTalkPool = talk;
    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    StaticTanSuoArtResourceVo speaker;
    speaker.id = kArt;
    speaker.uiResource = "hero1";
    speaker.name = "阿岚";
    art->datapool.push_back(speaker);
    tables->staticTanSuoArtResourcePool = art;
    tables->staticItemPool = std::make_shared<StaticItemPool>();
    AddAsset("music/Talk/voice5.clip", Assets::AssetKind::AudioClip, "1000 1 5000\n");
    AddAsset("PicRes/suisuinianhero/hero1.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
  }
  void TearDown() override {
    SelfTalkPause::pause = false;
    TanSuoScreenTest::TearDown();
    // Released last, so the store is still in place while the base class takes the screen down.
    Store::PlayerPrefs::Use(nullptr);
  }

  void MakeAudio() {
    Engine::GameObject* audioRoot = Engine::GameObject::Create("Audio");
    // The root stays inactive until the sources are assigned; activating it earlier would let the
    // manager wake with empty fields.
    audioRoot->SetActive(false);
    auto* audio = audioRoot->AddComponent<AudioManager>();
    audio->yinyueSource = audioRoot->AddComponent<Engine::AudioSource>();
    for (auto* list : {&audio->yinxiaoSource1, &audio->yinxiaoSource2, &audio->yinxiaoSource3})
      list->emplace_back(
          Engine::GameObject::Create("yinxiao", audioRoot->transform())->AddComponent<Engine::AudioSource>());
    audioRoot->SetActive(true);
  }

  std::string PrefsPath() const { return (temp / "prefs.db").string(); }
  TanSuoModel& Exploration() { return *Models().tanSuoModel; }

  // The screen, open, its scene bound; the box's component.
  S* OpenScreen() {
    TanSuoPanel2* panel = OpenExploration();
    if (!panel) return nullptr;
    box = panel->tanSuoSelfTalkComponent.Get();
    EXPECT_NE(box, nullptr);
    return box;
  }

  // Response 1202: the active tasks with their progress, and the finished ones.
  void RespondTasks(const std::vector<std::pair<int32_t, int32_t>>& active, const std::vector<int32_t>& finished = {}) {
    // The answer uses short keys: in each active entry a is the task id and b its progress, while
    // the outer b lists the finished ids.
    Json list = Json::array();
    for (auto [id, progress] : active) list.push_back({{"a", id}, {"b", progress}});
    Respond(Json({{"pd", 1202}, {"a", list}, {"b", finished}}).dump());
    // One frame lets the answer reach the models and the box, so callers can check the result
    // right after this returns.
    RunFrames(1);
  }
  void RespondBag(int32_t count) {
    Respond(Json({{"pd", 1003}, {"a", Json::array({{{"a", 1}, {"b", kItem}, {"c", count}}})}}).dump());
    RunFrames(1);
  }

  // The avatar steps on grid node (x, y).
  void StepOn(int32_t x, int32_t y) {
    TanSuo3DScene* scene = exploration.get()->GetComponent<TanSuoPanel2>()->tansuoMap.Get();
    TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
    // The event carries only the avatar, so its node must be updated first; listeners read the
    // position from the cell. Nothing is walked and no frame runs.
    avatar->nowNode = AStarSpace::Node(x, y);
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode,
                                      Payload::Of(Engine::Ref<TanSuo3DBaseCell>(avatar)));
  }

  // An id enters this list as its line starts, which makes it the tests' sign of a start. A cut
  // also adds the ids of queued lines, so after a cut it means used up, not heard.
  bool Spoken(int32_t id) {
    const std::vector<int32_t>& ids = Exploration().selfTalkId;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  // Frames until `done`; the game time then.
  double TimeWhen(const std::function<bool()>& done, int maxFrames = 900) {
    // The result is exact only to one frame, since the condition is looked at between frames. A
    // timeout is recorded as a failure and the time is still returned, so the caller goes on.
    EXPECT_TRUE(RunUntil(done, maxFrames));
    return Engine::Time::timeAsDouble();
  }

  // The pool the tables point to, kept here for appending rows.
  std::shared_ptr<StaticTanSuoSelfTalkPool> talk;
  S* box = nullptr;
};

// One frame at 60 per second, with a little room for rounding: the most that a time taken between
// frames may be off.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

TEST_F(SelfTalkTest, ALineLastsItsReadingTimeOrItsVoiceAndTheNextStartsOneSecondLater) {
  struct Case {
    const char* name;
    int chars;
    const char* voice;
    double lasts;
    bool voiceOn = true;
  };
  const std::vector<Case> cases = {
      {"30 characters, no voice", 30, "", 3.0},
      {"20 characters, a 5 s voice", 20, "voice5", 5.0},
      {"60 characters, a 5 s voice", 60, "voice5", 6.0},
      {"20 characters, the voice switched off", 20, "voice5", 2.0, false},
      {"20 characters, a voice that is missing", 20, "absent", 2.0},
  };
  ConfigVoBase& config = *DataPool::instance->configVo;
  int32_t id = 1;
  // All the lines are due at once and queue in table order, so the ids run parallel to the cases.
  // The extra line at the end gives the last case a successor whose start can be timed.
  for (const Case& c : cases) talk->datapool.push_back(Line(id++, kTask, S::kAtOnce, Chars(c.chars), "", c.voice));
  talk->datapool.push_back(Line(id, kTask, S::kAtOnce, "end"));
  OpenScreen();
  RespondTasks({{kTask, 0}});
  id = 1;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const double start = TimeWhen([&] { return Spoken(id); });
    EXPECT_TRUE(box->playing);
    // A source exists only when a clip was found and voices are switched on. The missing clip and
    // the closed switch both fall back to the reading time.
    EXPECT_EQ(static_cast<bool>(box->audioSource), c.voiceOn && c.voice == std::string("voice5"));
    const double end = TimeWhen([&] { return !box->playing; });
    // Reading takes 0.1 s per character and the longer of reading and voice wins: 20 characters
    // need 2 s, so a 5 s voice decides, while 60 characters need 6 s and outlast the same voice.
    EXPECT_NEAR(end - start, c.lasts, kFrame);
    // The switch as the next line starts.
    if (i + 1 < cases.size()) config.yinxiao2Open = cases[i + 1].voiceOn;
    // The pause counts from the end of the line, not from its start, so it is one second whatever
    // the length of the line before.
    const double next = TimeWhen([&] { return Spoken(id + 1); });
    EXPECT_NEAR(next - end, 1.0, kFrame);
    ++id;
  }
}

TEST_F(SelfTalkTest, TheBoxSlidesInWithTheFirstLineAndOutOneSecondAfterTheLast) {
  talk->datapool.push_back(Line(1, kTask, S::kAtOnce, Chars(10)));
  OpenScreen();
  Ui::TweenPosition* tween = box->tp.Get();
  EXPECT_FALSE(box->opened);
  EXPECT_EQ(tween->tweenFactor(), 0.0f) << "hidden before any line";
  RespondTasks({{kTask, 0}});
  // The box opens in the same frame that the answer is handled, and the tween's direction shows it
  // is sliding in, not merely marked as open.
  EXPECT_TRUE(box->opened);
  EXPECT_TRUE(tween->forward());
  const double end = TimeWhen([&] { return !box->playing; });
  // With nothing queued, the second that would separate two lines passes first and the box closes
  // then; the tween must now run backwards.
  const double out = TimeWhen([&] { return !box->opened; });
  EXPECT_NEAR(out - end, 1.0, kFrame);
  EXPECT_FALSE(tween->forward());
}

TEST_F(SelfTalkTest, TheRoleNameStandsForAmpersandEscapedAndCountsAsOneCharacter) {
  Models().roleVo->roleName = "[ff0000]星河";
  talk->datapool.push_back(Line(1, kTask, S::kAtOnce, Chars(9) + "&"));
  talk->datapool.push_back(Line(2, kTask, S::kAtOnce, "x"));
  OpenScreen();
  box->typewriterEffect->charsPerSecond = 100;  // typed out well within the line's second
  RespondTasks({{kTask, 0}});
  const double start = TimeWhen([&] { return Spoken(1); });
  // The name's opening bracket is followed by an empty colour pair, so the label shows "[ff0000]"
  // as text and does not take it for a colour tag.
  const std::string shown = Chars(9) + "[[ffffff][-]ff0000]星河";
  // The result is not checked here; if the text never matches, the comparison below fails and
  // prints what was shown. Fifty frames stay within the one second the line lasts.
  RunUntil([&] { return box->txtTalk->text == shown; }, 50);
  EXPECT_EQ(box->txtTalk->text, shown);
  EXPECT_EQ(box->txtName->text, "阿岚");
  EXPECT_EQ(box->icon->mainTexture, "PicRes/suisuinianhero/hero1");
  // Nine characters and the ampersand make ten, so the line lasts 1 s. Counting the ten characters
  // of the inserted name instead would give 1.9 s.
  const double end = TimeWhen([&] { return !box->playing; });
  EXPECT_NEAR(end - start, 1.0, kFrame) << "ten characters, the name counted as one";
}

TEST_F(SelfTalkTest, ThresholdLinesWaitForProgressOrTheBagAndZeroMeansTheConditionsTarget) {
  talk->datapool.push_back(Line(1, kTask, S::kThreshold, "p", "0"));
  talk->datapool.push_back(Line(2, kTask, S::kThreshold, "p3", "3"));
  talk->datapool.push_back(Line(3, kTask, S::kThreshold, "text", "abc"));
  talk->datapool.push_back(Line(4, kBagTask, S::kThreshold, "bag", "0"));
  OpenScreen();
  // Drops messages from opening the screen, so the one looked for at the end must come from
  // reading the thresholds.
  log->Clear();
  struct Step {
    int32_t progress, bag;
    std::vector<int32_t> spoken;
  };
  const std::vector<Step> steps = {
      {2, 0, {}},
      {3, 2, {2}},
      {5, 2, {1, 2, 3}},  // "abc" counts as 0: the condition's 5
      {5, 3, {1, 2, 3, 4}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.progress);
    // The bag goes first, so the task answer that follows is judged with the new item count
    // already in place.
    RespondBag(s.bag);
    RespondTasks({{kTask, s.progress}, {kBagTask, 0}});
    std::vector<int32_t> due = Exploration().selfTalkId;
    for (const StaticTanSuoSelfTalkVo& queued : box->nowTalk) due.push_back(queued.id);
    std::sort(due.begin(), due.end());
    EXPECT_EQ(due, s.spoken);
  }
  EXPECT_TRUE(log->Contains("self-talk line 3")) << "the bad threshold is logged with the line's id";
}

TEST_F(SelfTalkTest, ADistanceLineQueuesWithinItsSquaredDistanceOnceAcrossUpdates) {
  talk->datapool.push_back(Line(1, kTask, S::kDistance, "near", "10|20|4"));
  talk->datapool.push_back(Line(2, kTask, S::kDistance, "bad", "10|20"));
  talk->datapool.push_back(Line(3, kTask, S::kDistance, "bad2", "10|x|4"));
  OpenScreen();
  // Each task and bag answer makes the box read the talk table again. Six readings must leave the
  // distance line waiting once.
  for (int i = 0; i < 3; ++i) {
    RespondTasks({{kTask, i}});
    RespondBag(i);
  }
  ASSERT_EQ(box->disVo.size(), 1u) << "task and bag updates do not make it wait twice";
  EXPECT_EQ(box->disParam[0], (Engine::Vector3{10, 20, 4}));
  EXPECT_TRUE(log->Contains("self-talk line 2"));
  EXPECT_TRUE(log->Contains("self-talk line 3"));
  // Distances are squared and the limit is inclusive. From (10, 20) to (13, 20) is 9, above 4; to
  // (12, 20) is exactly 4, which is near enough.
  StepOn(13, 20);  // 9 > 4
  EXPECT_FALSE(Spoken(1));
  StepOn(12, 20);  // 4
  EXPECT_TRUE(Spoken(1));
  EXPECT_TRUE(box->disVo.empty());
  // A further task answer and a second step on the same node must not bring the line back, since
  // its id is already among the spoken ones.
  RespondTasks({{kTask, 9}});
  StepOn(12, 20);
  EXPECT_EQ(std::count(Exploration().selfTalkId.begin(), Exploration().selfTalkId.end(), 1), 1);
}

TEST_F(SelfTalkTest, FinishLinesPlayWhenTheirTaskIsFinishedAndTypeZeroTasksAreLookedAtOnce) {
  talk->datapool.push_back(Line(1, kTask, StaticTanSuoSelfTalkVo::kOnFinish, "done"));
  talk->datapool.push_back(Line(2, kOnceTask, S::kAtOnce, "once"));
  talk->datapool.push_back(Line(3, kOnceTask, S::kThreshold, "never", "1"));
  OpenScreen();
  RespondTasks({{kTask, 0}, {kOnceTask, 0}});
  EXPECT_TRUE(Spoken(2));
  EXPECT_FALSE(Spoken(1));
  // The finish line is kept under its task's id while that task is active, waiting for the answer
  // that lists the task as finished.
  ASSERT_TRUE(box->savesTalk.contains(kTask));
  RespondTasks({{kOnceTask, 9}}, {kTask});
  EXPECT_FALSE(box->savesTalk.contains(kTask));
  TimeWhen([&] { return Spoken(1); });
  EXPECT_FALSE(Spoken(3)) << "the once-looked-at task is not read again";
}

TEST_F(SelfTalkTest, NothingIsCollectedWhileABattleWinPanelHoldsThePauseAndTheDueLinesPlayWhenItCloses) {
  talk->datapool.push_back(Line(1, kTask, S::kThreshold, "five", "5"));
  OpenScreen();
  RespondTasks({{kTask, 0}});
  Engine::GameObject* winObject = Engine::GameObject::Create("BattleWinPanel");
  auto* win = winObject->AddComponent<BattleWinPanel>();
  ASSERT_TRUE(SelfTalkPause::pause) << "set as the panel wakes";
  // The progress now meets the threshold of 5, but under the pause the line must not even be
  // queued; the models still take in the answer.
  RespondTasks({{kTask, 5}});
  EXPECT_FALSE(Spoken(1));
  EXPECT_TRUE(box->nowTalk.empty());
  // Another panel closing leaves the pause.
  Engine::GameObject* otherObject = Engine::GameObject::Create("Other");
  auto* other = otherObject->AddComponent<BasePanel>();
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(other)));
  EXPECT_TRUE(SelfTalkPause::pause);
  // Closing the panel that set the pause clears it and collects the due lines within the same
  // event, from the progress already received. No new answer and no frame is needed.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(win)));
  EXPECT_FALSE(SelfTalkPause::pause);
  EXPECT_TRUE(Spoken(1));
  EXPECT_TRUE(box->playing);
}

TEST_F(SelfTalkTest, ATapCutsTheLineAndTheQueuedLinesAreNeverSpoken) {
  for (int32_t id = 1; id <= 4; ++id)
    talk->datapool.push_back(Line(id, kTask, S::kAtOnce, Chars(20), "", id == 1 ? "voice5" : ""));
  OpenScreen();
  RespondTasks({{kTask, 0}});
  ASSERT_TRUE(box->playing);
  // The first line has left the queue because it is being spoken; the other three wait.
  ASSERT_EQ(box->nowTalk.size(), 3u);
  // Taken before the cut, so that afterwards the test can ask this very source whether the voice
  // stopped.
  Engine::AudioSource* voice = box->audioSource.Get();
  ASSERT_NE(voice, nullptr);
  ASSERT_TRUE(voice->isPlaying());
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSelfTalkCutDown, Payload());
  EXPECT_FALSE(box->playing);
  EXPECT_FALSE(box->opened);
  EXPECT_TRUE(box->nowTalk.empty());
  EXPECT_FALSE(voice->isPlaying());
  // The queued lines are recorded as spoken although nobody heard them. That is what keeps the
  // later task answer from queuing them again.
  EXPECT_EQ(Exploration().selfTalkId, (std::vector<int32_t>{1, 2, 3, 4}));
  // Eight seconds at 60 frames, far more than the one-second pause after which a line left in the
  // queue would have started.
  RunFrames(60 * 8);
  EXPECT_FALSE(box->playing) << "nothing else is spoken";
  RespondTasks({{kTask, 1}});
  EXPECT_FALSE(box->playing);
}

TEST_F(SelfTalkTest, SpokenIdsSurviveARestartOfTheStore) {
  talk->datapool.push_back(Line(1, kTask, S::kAtOnce, "a"));
  talk->datapool.push_back(Line(2, kTask, S::kAtOnce, "b"));
  OpenScreen();
  RespondTasks({{kTask, 0}});
  ASSERT_TRUE(Spoken(1));
  // The cut marks the second line as spoken too, so both ids are due to be in the store without
  // waiting for the lines to finish.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSelfTalkCutDown, Payload());
  ASSERT_TRUE(Spoken(2));
  // The first store is let go before the file is opened again, so the ids read below come from the
  // file and not from an object still in memory.
  Store::PlayerPrefs::Use(nullptr);
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(PrefsPath()));
  // A fresh model starts without the ids held by the screen's model, so whatever it lists after
  // loading was read from the store.
  TanSuoModel restarted;
  restarted.LoadSelfTalkId();
  EXPECT_EQ(restarted.selfTalkId, (std::vector<int32_t>{1, 2}));
}

// The dump is recorded from the code's own output (VEYRUN_WRITE_GOLDENS=1): it only detects a
// change. The values it must hold are pinned above: the name, the portrait and the typed line.
TEST_F(SelfTalkTest, TheBoxWithALineMatchesItsDump) {
  talk->datapool.push_back(Line(1, kTask, S::kAtOnce, "前面好像有人&"));
  OpenScreen();
  box->typewriterEffect->charsPerSecond = 100;
  RespondTasks({{kTask, 0}});
  // Waits for both the typing and the slide to finish, since a dump taken during either would
  // depend on the frame. The two checks that follow report which one was not done.
  RunUntil([&] { return box->txtTalk->text == "前面好像有人星河" && !box->tp->isPlaying(); }, 50);
  EXPECT_EQ(box->txtTalk->text, "前面好像有人星河");
  EXPECT_EQ(box->tp->tweenFactor(), 1.0f);
  ExpectDump(exploration.Find("groupUI/tanSuoSelfTalkComponent"), "TanSuoSelfTalk-box.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
