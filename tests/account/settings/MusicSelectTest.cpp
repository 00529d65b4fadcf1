// The music row and its track list over the audio manager and local storage: "默认" follows
// the map, a track stops following, the loop marks flip the stored mode only while not
// following, and the labels and marks follow the music that plays.

#include <memory>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "account/settings/MusicSelect.h"
#include "base/LocalStorage.h"
#include "core/StaticServerListVo.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/IMusicTables.h"
#include "platform/engine/media/Audio.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Login name, underscore, server id and a fixed suffix. SetUp signs in as "alice" on server 3, so
// the prefix is "alice_3"; changing either value there means changing this literal too.
constexpr const char* kLoopKey = "alice_3backgroundMusicLoop";

// Id 2 becomes "music 2" with the resource "bgm2". SetUp registers clips for 2 and 5, so a track
// with another id also needs its clip added there. Each call makes a new record, so a test that
// compares by pointer has to use the ones kept in `tracks`.
MusicRecord Track(int32_t id) {
  return std::make_shared<const StaticMusicVo>(
      StaticMusicVo{id, "music " + std::to_string(id), "bgm" + std::to_string(id), {}});
}

class MusicSelectTest : public SettingsScreenTest {
 protected:
  // The order matters: account and server first, then the tables, then the manager, which reads
  // its play list when it starts and keeps it.
  void SetUp() override {
    SettingsScreenTest::SetUp();
    main->loginName = "alice";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 3;
    main->serverVo = server;
    MusicTablesSeam::Set(nullptr);
    tracks = {Track(2), Track(5)};
    MusicTablesSeam::standIn().playList = tracks;
    MusicTablesSeam::standIn().nowMapId = 7;
    // Map 7 maps to music 2 and is the current map, so "following the map" means track 2 in all
    // these tests.
    MusicTablesSeam::standIn().bgmIds = {{7, 2}};
    for (const char* file : {"music/bgm2.clip", "music/bgm5.clip"})
      AddAsset(file, Assets::AssetKind::AudioClip, "1000 1 4000\n");
    UsePrefab(MusicSelectPanel::kPrefabPath);
    UsePrefab(MusicSelectBar::kPrefabPath);
    Start();
    Engine::GameObject* root = Engine::GameObject::Create("AudioManager");
    // The object stays inactive until yinyueSource is assigned, so the manager goes active with
    // its audio source already in place.
    root->SetActive(false);
    audio = root->AddComponent<AudioManager>();
    audio->yinyueSource = Engine::GameObject::Create("yinyue", root->transform())->AddComponent<Engine::AudioSource>();
    root->SetActive(true);
    RunFrames(1);
    audio->CheckPlayList();
  }
  void TearDown() override {
    // The tables outlive a single test, so they are put back to empty; otherwise the next test
    // would inherit this play list and map.
    MusicTablesSeam::standIn() = StandIns::MusicTables{};
    SettingsScreenTest::TearDown();
  }
  // The music row as a layout carries it, after its first frame.
  MusicSelectComponent* Row() {
    Engine::GameObject* go = Prefab::Build::Tree("music", MusicSelectComponent::Describe("music"), ui->center.Get());
    // The list test expects its container at y -182, which is 18 above this button's -200. Moving
    // the button moves that expected value.
    go->transform()->Find("btnMusic")->SetLocalPosition({60, -200, 0});
    RunFrames(1);
    row = go->GetComponent<MusicSelectComponent>();
    return row;
  }
  // Needs Row() first, because it searches below the current row. The result says whether the
  // click landed, not whether the row reacted to it.
  bool Tap(const char* child) { return UiObject(row->gameObject()).Find(child).Click(); }
  // Waits for the panel and also for its bar 0, since the bars are built some frames after the
  // panel exists. Null means the tap failed or the panel did not come up, so callers assert on it.
  MusicSelectPanel* OpenList() {
    if (!Tap("btnMusic")) return nullptr;
    MusicSelectPanel* list = nullptr;
    RunUntil([&] {
      list = ui->GetPanelComponentById<MusicSelectPanel>(PANEL_ID::MusicSelectPanel);
      return list && list->scrollView->GetBar(0) != nullptr;
    });
    RunFrames(2);
    return list;
  }
  MusicSelectBar* Bar(MusicSelectPanel* list, int index) {
    MusicSelectBar* bar = nullptr;
    // The assignment inside the condition is intended: each poll fetches the bar again, and the
    // cast gives null while the bar is missing or of another type.
    RunUntil([&] { return (bar = dynamic_cast<MusicSelectBar*>(list->scrollView->GetBar(index))) != nullptr; });
    return bar;
  }
  // The last tip once `count` have come up; "" when they do not.
  std::string LastTip(size_t count) {
    // Tips are counted from the start of the test, not from the last call, so `count` has to
    // include the earlier ones. A test that expects no tip waits out the whole limit of 60.
    RunUntil([&] { return Tips().size() >= count; }, 60);
    const std::vector<std::string> tips = Tips();
    return tips.size() >= count ? tips.back() : "";
  }
  // Both marks are checked here and in ListMark, so with both showing or both hidden neither
  // helper is true. A false SingleMark therefore does not imply the list mark.
  bool SingleMark() const { return row->btnLoop1->activeSelf() && !row->btnLoop2->activeSelf(); }
  bool ListMark() const { return !row->btnLoop1->activeSelf() && row->btnLoop2->activeSelf(); }

  MusicList tracks;
  AudioManager* audio = nullptr;
  MusicSelectComponent* row = nullptr;
};

// The row is built once and the list is opened anew per case. An empty play list still gives the
// "默认" entry, and the null between tracks 2 and 5 is dropped instead of leaving a gap.
TEST_F(MusicSelectTest, TheListDropsFromTheButtonWithDefaultFirstAndNoEmptyEntry) {
  struct Case {
    MusicList playList;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {{}, {"默认"}},
      {{Track(2), nullptr, Track(5)}, {"默认", "music 2", "music 5"}},
  };
  ASSERT_NE(Row(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.size());
    // What the list reads when it opens; the manager keeps the list it read at start.
    MusicTablesSeam::standIn().playList = c.playList;
    MusicSelectPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const auto& record : list->scrollView->datas)
      if (const auto* data = record->data.As<MusicSelectRow>()) names.push_back(data->record->name);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(list->tsContainer->transform()->localPosition().y, -182);
    // The panel must be gone before the next case, because the list takes its entries when it
    // opens.
    ui->Destroy(PANEL_ID::MusicSelectPanel);
    RunFrames(2);
  }
}

// Two starting points: from track 5 the choice has to switch to the map's track 2, while from
// track 2 the same record must simply go on playing.
TEST_F(MusicSelectTest, DefaultFollowsTheMapWithoutRestartingItsMusic) {
  for (int32_t playing : {5, 2}) {
    SCOPED_TRACE(playing);
    audio->SetChangeWithMap(false);
    audio->PlayPlayList(Payload(playing));
    // Starts in list mode so that the later change to "true" is caused by choosing "默认" and not a
    // leftover value.
    localStorage::setItem(kLoopKey, "false");
    ASSERT_NE(Row(), nullptr);
    EXPECT_EQ(row->txtMusicName->text, "music " + std::to_string(playing));
    EXPECT_TRUE(ListMark());
    const auto before = audio->nowPlay;
    MusicSelectPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    MusicSelectBar* followMap = Bar(list, 0);
    ASSERT_NE(followMap, nullptr);
    // Entry 0 is unmarked because following was turned off above, even in the round where the
    // playing track is also the map's.
    EXPECT_FALSE(followMap->objSelect->activeSelf());
    ASSERT_TRUE(UiObject(followMap->gameObject()).Click());
    EXPECT_TRUE(audio->changeWithMap);
    ASSERT_NE(audio->nowPlay, nullptr);
    EXPECT_EQ(audio->nowPlay->id, 2);
    // For track 5 the id check is enough. For track 2 the id would match after a restart too, so
    // the pointer is compared.
    if (playing == 2) {
      EXPECT_EQ(audio->nowPlay, before) << "the map's music was not restarted";
    }
    EXPECT_EQ(localStorage::getItem(kLoopKey), "true");
    EXPECT_EQ(row->txtMusicName->text, "默认");
    EXPECT_TRUE(SingleMark());
    EXPECT_EQ(LastTip(1), "已更改背景音乐。");
    RunFrames(2);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MusicSelectPanel));
    // Removes this round's row, so the next Row() builds a fresh one that reads its label and
    // marks from the new state.
    Engine::Object::Destroy(row->gameObject());
    RunFrames(1);
  }
}

TEST_F(MusicSelectTest, ATrackStopsFollowingAndTheMarksThenFlipTheStoredMode) {
  ASSERT_NE(Row(), nullptr);
  EXPECT_TRUE(SingleMark());
  EXPECT_EQ(localStorage::getItem(kLoopKey), "true");
  MusicSelectPanel* list = OpenList();
  ASSERT_NE(list, nullptr);
  // Index 0 is "默认", 1 is track 2 and 2 is track 5.
  MusicSelectBar* five = Bar(list, 2);
  ASSERT_NE(five, nullptr);
  ASSERT_TRUE(UiObject(five->gameObject()).Click());
  EXPECT_FALSE(audio->changeWithMap);
  // Holds by pointer because the manager was given the very records kept in `tracks`.
  EXPECT_EQ(audio->nowPlay, tracks[1]);
  EXPECT_EQ(row->txtMusicName->text, "music 5");
  EXPECT_TRUE(SingleMark());

  struct Step {
    const char* mark;
    const char* stored;
    const char* tip;
    bool single;
  };
  // Counts the tip from choosing the track, so the loop below waits for the second and then the
  // third tip and cannot match an old one.
  size_t tips = LastTip(1).empty() ? 0 : 1;  // the list's own tip
  // The order is fixed by what is visible: btnLoop1 shows in single mode and its tap leads to list
  // mode, which shows btnLoop2 for the way back.
  for (const Step& s :
       {Step{"btnLoop1", "false", "已切换为列表循环。", false}, Step{"btnLoop2", "true", "已切换为单曲循环。", true}}) {
    SCOPED_TRACE(s.mark);
    ASSERT_TRUE(Tap(s.mark));
    EXPECT_EQ(localStorage::getItem(kLoopKey), s.stored);
    EXPECT_EQ(LastTip(++tips), s.tip);
    EXPECT_EQ(SingleMark(), s.single);
    EXPECT_EQ(ListMark(), !s.single);
  }
}

TEST_F(MusicSelectTest, MarksIgnoreTapsWhileFollowingTheMap) {
  ASSERT_NE(Row(), nullptr);
  ASSERT_TRUE(audio->changeWithMap);
  // The click itself succeeds; what is tested is that the handler leaves the stored mode, the
  // marks and the tips alone.
  ASSERT_TRUE(Tap("btnLoop1"));
  EXPECT_EQ(localStorage::getItem(kLoopKey), "true");
  EXPECT_TRUE(SingleMark());
  EXPECT_EQ(LastTip(1), "");
}

TEST_F(MusicSelectTest, TheLabelAndTheRowMarkFollowTheMusicThatStarts) {
  audio->SetChangeWithMap(false);
  audio->PlayPlayList(Payload(5));
  ASSERT_NE(Row(), nullptr);
  audio->PlayPlayList(Payload(2));
  EXPECT_EQ(row->txtMusicName->text, "music 2");
  MusicSelectPanel* list = OpenList();
  ASSERT_NE(list, nullptr);
  // "默认" is unmarked since the map is not followed, and track 2 at index 1 is the one playing.
  const std::vector<bool> marked = {false, true, false};
  for (int i = 0; i < 3; ++i) {
    MusicSelectBar* bar = Bar(list, i);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objSelect->activeSelf(), marked[i]) << i;
  }
  audio->SetChangeWithMap(true);
  audio->PlayPlayList(Payload(5));
  // While following, the label stays "默认" whichever track starts, here 5 and not the map's 2.
  EXPECT_EQ(row->txtMusicName->text, "默认");
}

}  // namespace
}  // namespace Veyrun::Testing
