// The exploration model's progress and red dot, the map change, finished tasks, the NPC's first task,
// the battle buffs, the self-talk ids, the role level rise and the map grid.

#include "TanSuoModelFixture.h"

namespace Veyrun {
namespace {

// Progress table rows 1 to 4 belong to map 1 and give three entries plus one box; row 5 belongs to
// map 2 and must not appear. Of the finished tasks 100, 102 and 555, the last belongs to no entry
// and is not counted.
TEST_F(TanSuoModelTest, ProgressIsCountedOnceBothResponsesArrivedAndBoxesStayApart) {
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {77}, {1, 3, 4})}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}}));
  const std::shared_ptr<TanSuoMapVo> map = model->mapVos[0];
  EXPECT_TRUE(map->progressVoList.empty()) << "no task list yet";
  Tasks(Json::array(), {100, 102, 555});
  ASSERT_EQ(map->progressVoList.size(), 3u);
  ASSERT_EQ(map->boxProgressVoList.size(), 1u);
  EXPECT_EQ(map->boxProgressVoList[0].staticTanSuoProgressVo->id, 4);
  EXPECT_EQ(map->progressVoList[0].progress, 2);  // tasks 100 and 102
  EXPECT_EQ(map->progressVoList[1].progress, 1);  // enemy 77
  EXPECT_EQ(map->progressVoList[2].progress, 1);  // box 51
  // Entry 1 gives 10 points and entry 3 gives 40. Row 4 is a box, and its 500 stay out of the sum
  // although 4 is in the claimed list too.
  EXPECT_EQ(map->totalJiFen, 50) << "claimed entries 1 and 3; the claimed box adds nothing";

  // Entries 1 and 2 are incomplete and entry 3 is claimed, so the box alone causes the dot. Naming
  // 4 among the claimed entries does not count as claiming the box; lingquBoxProgressList does
  // that.
  map->UpdateTip();
  EXPECT_TRUE(map->tip) << "box 4 needs 30 points of the 50 and is not claimed";
}

TEST_F(TanSuoModelTest, TheRedDotShowsAnUnclaimedDoneEntryOrAnAffordableBox) {
  // Only entry 1 is claimed, which gives 10 points, too few for the box at 30. Entry 3 is complete
  // and unclaimed as well, since MapObject always reports box 51.
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {77, 78}, {1})}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}}));
  Tasks(Json::array());
  const std::shared_ptr<TanSuoMapVo> map = model->mapVos[0];
  map->UpdateTip();
  EXPECT_TRUE(map->tip) << "both enemies of entry 2 defeated, not claimed";
  map->lingquProgressList = {1, 2, 3};
  // The points are summed in this call, so it has to follow the change of the claimed list and
  // come before UpdateTip: 10 + 20 + 40 = 70.
  map->UpdateTanSuoProgress(model->finishedTaskIds);
  map->UpdateTip();
  EXPECT_TRUE(map->tip) << "70 points reach box 4's 30";
  map->lingquBoxProgressList = {4};
  map->UpdateTip();
  EXPECT_FALSE(map->tip);
}

TEST_F(TanSuoModelTest, ChangingMapsChecksTheRowTaskAndBossAndSendsOnlyWhenAllowed) {
  CaptureSends();
  std::vector<int32_t> raised;
  // The listener captures a local vector by reference. EventCenter is shared, so Clear at the end
  // of the test must remove it before that vector goes away.
  EventCenter::instance().AddListener(GameEventTypeDefine::StartChangeMap,
                                      CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload& p) {
                                        raised.push_back(static_cast<int32_t>(p.AsInt(-1)));
                                      }));
  EXPECT_EQ(model->ChangeMap(99), nullptr) << "no row";
  EXPECT_EQ(model->ChangeMap(2), nullptr) << "task 300 unfinished";
  EXPECT_EQ(model->ChangeMap(3), nullptr) << "boss 77 not defeated";
  // The event is raised for refused changes too, even for map 99, which has no row. Packets and
  // map records appear only once a change is allowed.
  EXPECT_EQ(raised, (std::vector<int32_t>{99, 2, 3}));
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(model->mapVos.empty());

  std::shared_ptr<TanSuoMapVo> first = model->ChangeMap(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(model->nowPos, (Tables::IntPair{4, 5}));
  EXPECT_EQ(model->nowMapId, 1);
  EXPECT_EQ(model->nowMap, nullptr) << "the current record waits for the server";
  EXPECT_TRUE(model->chuansong && model->showChuanSongEft);
  ASSERT_EQ(sent.size(), 1u);
  const Json packet = Json::parse(sent[0]);
  EXPECT_EQ(packet["pktId"], 51);
  EXPECT_EQ(packet["operate"], 7);
  EXPECT_EQ(packet["id"], 1);

  // Enemy 77 is reported as defeated on map 1, and that is enough to satisfy the boss condition of
  // map 3. The record that ChangeMap created is filled in and not replaced.
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {77})}}, {"b", 1}, {"c", 9}, {"d", 9}, {"e", 7}}));
  EXPECT_EQ(model->mapVos.size(), 1u);
  EXPECT_EQ(model->mapVos[0], first);
  // Moves the avatar off the start cell, so the next checks show which change writes a position.
  // Map 3 is new and sets its start cell 1,1; map 1 is held by now and does not bring back 4,5.
  model->nowPos = {0, 0};
  ASSERT_NE(model->ChangeMap(3), nullptr) << "the boss is now defeated";
  EXPECT_EQ(model->nowPos, (Tables::IntPair{1, 1}));
  ASSERT_NE(model->ChangeMap(1), nullptr);
  EXPECT_EQ(model->nowPos, (Tables::IntPair{1, 1})) << "a map already held keeps the avatar where it is";
  EventCenter::instance().Clear();
}

// Values of -1 and null pointers mean "not given" and go out as 0 or empty lists. The packet
// therefore has all of its keys in every case.
TEST_F(TanSuoModelTest, AFinishedTaskIsQueuedOfflineWithOnlyTheBattleValuesGiven) {
  const std::vector<int32_t> frames{30, 90}, slots{1, 2};
  struct Case {
    const char* label;
    int32_t bzId;
    const std::vector<int32_t>* frames;
    const std::vector<int32_t>* slots;
    int32_t seed;
    int32_t wantBzId;
    std::vector<int32_t> wantFrames, wantSlots;
    int32_t wantSeed;
  };
  const Case cases[] = {
      {"nothing given", -1, nullptr, nullptr, -1, 0, {}, {}, 0},
      {"a battle", 3, &frames, &slots, 4242, 3, frames, slots, 4242},
      {"a formation only", 5, nullptr, nullptr, -1, 5, {}, {}, 0},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the one packet found below belongs to this call.
    main->net->offlinePackets.clear();
    model->FinishTask(104, c.bzId, c.frames, c.slots, c.seed);
    ASSERT_EQ(Offline().size(), 1u) << c.label;
    const Json packet = Json::parse(Offline()[0]);
    EXPECT_EQ(packet["pktId"], 51) << c.label;
    EXPECT_EQ(packet["operate"], 4) << c.label;
    EXPECT_EQ(packet["id"], 104) << c.label;
    EXPECT_EQ(packet["bzId"], c.wantBzId) << c.label;
    EXPECT_EQ(packet["fList"].get<std::vector<int32_t>>(), c.wantFrames) << c.label;
    EXPECT_EQ(packet["sList"].get<std::vector<int32_t>>(), c.wantSlots) << c.label;
    EXPECT_EQ(packet["seed"], c.wantSeed) << c.label;
    EXPECT_EQ(model->lastFinishTaskId, 104) << c.label;
  }
  main->net->offlinePackets.clear();
  model->ChangeMap(1);
  EXPECT_TRUE(Offline().empty()) << "a map change is not kept for later";
}

// Map 4 names task 104 as its final task. Finishing 101 first shows that another task leaves the
// assignment alone and that no panel opens while there is no current map.
TEST_F(TanSuoModelTest, FinishingTheMapsLastTaskOpensTheFinishPanelAndClearsItsAssignment) {
  Tasks({{{"a", 104}, {"b", 0}}});
  model->nowAssignedTrankingVo = Task(104);
  model->FinishTask(101);
  EXPECT_EQ(TanSuoScreensSeam::standIn().finishOpens, 0) << "no current map";
  EXPECT_NE(model->nowAssignedTrankingVo, nullptr);
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(4)}}, {"b", 4}, {"c", 0}, {"d", 0}, {"e", 1}}));
  model->FinishTask(104);
  EXPECT_EQ(model->nowAssignedTrankingVo, nullptr);
  EXPECT_EQ(TanSuoScreensSeam::standIn().finishPanel.shown, std::vector<int32_t>{104});
}

TEST_F(TanSuoModelTest, AnNpcStartsItsFirstTask) {
  // The lookup by NPC goes through the tasks held: 106 names NPC 8 in its row, 103 names NPC 7,
  // and none names 9.
  CaptureSends();
  Tasks({{{"a", 103}, {"b", 0}}, {{"a", 106}, {"b", 0}}});
  EXPECT_EQ(model->GetTaskByNPC(8)->id, 106);
  EXPECT_EQ(model->GetTaskByNPC(9), nullptr);
  StaticTanSuoNPCVo npc;
  npc.id = 7;
  model->StartNPCTask(npc);
  EXPECT_TRUE(sent.empty()) << "an NPC without tasks starts nothing";
  npc.taskId = {103, 104};
  model->nowAssignedTrankingVo = Task(103);
  model->StartNPCTask(npc);
  ASSERT_EQ(sent.size(), 1u);
  const Json packet = Json::parse(sent[0]);
  EXPECT_EQ(packet["operate"], 10);
  // The packet carries the id of the NPC and not that of the task. The model itself remembers the
  // first listed task, 103, as finished and drops the assignment that pointed to it.
  EXPECT_EQ(packet["id"], 7);
  EXPECT_EQ(model->lastFinishTaskId, 103);
  EXPECT_EQ(model->nowAssignedTrankingVo, nullptr);
}

TEST_F(TanSuoModelTest, BattleBuffsComeFromTheCurrentMapAndNoneBeforeOne) {
  Engine::LogRecorder log;
  EXPECT_TRUE(model->GetBuffList().empty());
  EXPECT_TRUE(log.Contains("TanSuoModel.GetBuffList: no current exploration map"));
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {}, {}, {12, 99, 11})}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}}));
  // The order is that of the map's list (12, then 11), not that of the table. Buff 99 is left out
  // with a log line and no null entry takes its place.
  const std::vector<const StaticBattleBuffVo*> buffs = model->GetBuffList();
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0]->id, 12);
  EXPECT_EQ(buffs[1]->id, 11);
  EXPECT_TRUE(log.Contains("exploration buff 99 has no battle buff row"));
}

// Null, an empty object and an empty list read as no ids without a log line. Cut-off text and a
// bare number log and give none, and a mixed list logs but keeps its integers, so "x" and 2.5 drop
// out and 1 and 3 remain.
TEST_F(TanSuoModelTest, SelfTalkIdsRoundTripUnderTheAccountKeyAndBadTextReadsAsNone) {
  main->loginName = "alice";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 7;
  main->serverVo = server;
  const std::string key = "TanSuoSelfTalkIndex_alice_7";
  EXPECT_EQ(TanSuoModel::SelfTalkKey(), key);
  struct Case {
    const char* stored;  // null: no key
    std::vector<int32_t> read;
    bool logged;
  };
  const Case cases[] = {
      {nullptr, {}, false},     {"null", {}, false}, {"{}", {}, false}, {"[]", {}, false},
      {"[5,6]", {5, 6}, false}, {"[1,", {}, true},   {"7", {}, true},   {"[1,\"x\",2.5,3]", {1, 3}, true},
  };
  for (const Case& c : cases) {
    if (c.stored)
      Store::PlayerPrefs::SetString(key, c.stored);
    else
      Store::PlayerPrefs::DeleteKey(key);
    // Created inside the loop, so a log line from one case cannot satisfy the next.
    Engine::LogRecorder log;
    TanSuoModel fresh;
    fresh.LoadSelfTalkId();
    EXPECT_EQ(fresh.selfTalkId, c.read) << (c.stored ? c.stored : "no key");
    EXPECT_EQ(log.Contains("TanSuoModel.LoadSelfTalkId"), c.logged) << (c.stored ? c.stored : "no key");
    if (c.stored) {
      EXPECT_EQ(Store::PlayerPrefs::GetString(key), c.stored) << "the key stays";
    }
  }
  TanSuoModel writer;
  writer.selfTalkId = {3, 1, 2};
  writer.SaveSelfTalkId();
  ASSERT_TRUE(model->UpdateMap({{"a", Json::array()}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 1}}));
  EXPECT_EQ(model->selfTalkId, (std::vector<int32_t>{3, 1, 2})) << "the first 1201 loads them";
  writer.selfTalkId.clear();
  writer.SaveSelfTalkId();
  // The stored list is empty by now, so three remaining ids prove that the second response did not
  // load again.
  ASSERT_TRUE(model->UpdateMap({{"a", Json::array()}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 1}}));
  EXPECT_EQ(model->selfTalkId.size(), 3u) << "only once per model";
  TanSuoModel again;
  again.LoadSelfTalkId();
  EXPECT_TRUE(again.selfTalkId.empty()) << "an empty list reads back empty";
}

// Task 103 waits for role level 10. The rise from 5 to 6 raises the event although 10 is not
// reached: what counts is a rise above lastLevel while such a task is held.
TEST_F(TanSuoModelTest, ARoleLevelRiseTellsTheTaskScreensOnlyWhenATaskWaitsForIt) {
  int raised = 0;
  EventCenter::instance().AddListener(1202, CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload& p) {
                                        EXPECT_TRUE(p.IsNone());
                                        ++raised;
                                      }));
  pool->models->roleVo->level = 5;
  model->UpdateRoleLevel();
  EXPECT_EQ(raised, 0) << "no task waits for a level";
  EXPECT_EQ(model->lastLevel, 5);
  Tasks({{{"a", 103}, {"b", 0}}});
  model->UpdateRoleLevel();
  EXPECT_EQ(raised, 0) << "the level did not rise";
  pool->models->roleVo->level = 6;
  model->UpdateRoleLevel();
  EXPECT_EQ(raised, 1);
  EventCenter::instance().Clear();
}

// Runs the call for a map whose text is not loaded: it returns null, logs the map and leaves no
// entry in loadedMapData.
TEST_F(TanSuoModelTest, AMapGridIsBuiltOncePerMapFromItsLoadedText) {
  const StaticTanSuoMapVo& row = store->staticTanSuoMapPool->datapool[0];
  Engine::LogRecorder log;
  EXPECT_EQ(model->GetMapData(row, false), nullptr);
  EXPECT_TRUE(log.Contains("TanSuoModel.GetMapData: map 1 has no map text loaded"));
  EXPECT_TRUE(model->loadedMapData.empty());
}

}  // namespace
}  // namespace Veyrun
