// The hero model: the hero messages, the total power, the whole attributes, written records, the
// template row, short forms and red dots.

#include "HeroModelFixture.h"

namespace Veyrun {
namespace {

TEST_F(HeroModelTest, FirstMessageFillsWithoutQueueingLaterNewHeroesAreQueued) {
  ASSERT_TRUE(model->Update(Message({HeroJson(1, 300), HeroJson(2, 200), HeroJson(3, 100)}, 4)));
  EXPECT_TRUE(model->init);
  EXPECT_EQ(model->chongzhiTime, 4);
  EXPECT_EQ(Indexes(model->heros), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(model->newHeros.empty());

  // Hero 2 is already held and only changes, while hero 9 is new after the first fill, so it alone
  // is queued. The queue shares its object with heros, which is why both pointers match.
  ASSERT_TRUE(model->Update(Message({HeroJson(2, 250), HeroJson(9, 50, kOtherHero)})));
  EXPECT_EQ(Indexes(model->heros), (std::vector<int32_t>{1, 2, 3, 9}));
  ASSERT_EQ(Indexes(model->newHeros), (std::vector<int32_t>{9}));
  EXPECT_EQ(model->newHeros[0].get(), model->GetHeroVoByIndex(9));

  // A reward tip takes its hero out of the queue.
  EXPECT_EQ(model->GetNewHeroVo(kHero), nullptr);
  // The search goes by template, not index. The call before finds nothing and leaves the queue as
  // it is; this one returns hero 9 and removes it.
  EXPECT_EQ(model->GetNewHeroVo(kOtherHero).get(), model->GetHeroVoByIndex(9));
  EXPECT_TRUE(model->newHeros.empty());
}

TEST_F(HeroModelTest, EmptyFirstMessageStillEndsTheFirstFill) {
  // If the first fill ended only once a hero arrived, hero 1 in the next message would count as
  // part of it and not be queued.
  ASSERT_TRUE(model->Update(Message({})));
  ASSERT_TRUE(model->Update(Message({HeroJson(1, 10)})));
  EXPECT_EQ(Indexes(model->newHeros), (std::vector<int32_t>{1}));
}

TEST_F(HeroModelTest, KnownIndexChangesTheHeroInPlaceAndResorts) {
  ASSERT_TRUE(model->Update(Message({HeroJson(1, 100), HeroJson(2, 200), HeroJson(3, 100)})));
  // Equal power keeps first-arrival order.
  EXPECT_EQ(Indexes(model->heros), (std::vector<int32_t>{2, 1, 3}));
  HeroVo* three = model->GetHeroVoByIndex(3);

  // Hero 3 rises from last to first. The pointer taken before has to stay good, so the update
  // writes into the held object and sorting moves only the shared pointers.
  ASSERT_TRUE(model->Update(Message({HeroJson(3, 500)})));
  EXPECT_EQ(Indexes(model->heros), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(model->GetHeroVoByIndex(3), three);
  EXPECT_EQ(three->zhanli, 500);
  // All three heroes share this template, so the lookup returns the first in the sorted list, now
  // the strongest.
  EXPECT_EQ(model->GetHeroVoByTemplateId(kHero), three);
  EXPECT_EQ(model->GetHeroVoByTemplateId(kMissingHero), nullptr);
  EXPECT_EQ(model->totalZhanLi, 800);
}

TEST_F(HeroModelTest, TotalPowerCountsTheStrongest21) {
  struct Case {
    int32_t count;
    int64_t total;
  };
  // Hero i has power i: the strongest 21 of 30 are 10 to 30.
  const Case cases[] = {{30, (10 + 30) * 21 / 2}, {21, 21 * 22 / 2}, {5, 15}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    HeroModel fresh;
    std::vector<Json> list;
    // Heroes arrive weakest first. A model that cut at 21 before sorting would add up 1 to 21 and
    // report 231 for 30 heroes in place of 420.
    for (int32_t i = 1; i <= c.count; ++i) list.push_back(HeroJson(i, i));
    ASSERT_TRUE(fresh.Update(Message(list)));
    EXPECT_EQ(fresh.totalZhanLi, c.total);
    // The case without heroes is left out here, as front() on an empty list is undefined.
    if (c.count) {
      EXPECT_EQ(fresh.heros.front()->zhanli, c.count);
    }
  }
}

TEST_F(HeroModelTest, WholeAttributesForHitPointsAttackAndDefences) {
  struct Case {
    int32_t code;
    double value;
    double expected;
  };
  // Codes 10, 12, 14 and 18 lose their fraction, the others keep it. The cut goes towards zero:
  // -1234.9 becomes -1234, where rounding down would give -1235.
  const Case cases[] = {
      {10, 1234.9, 1234},   {12, 99.99, 99},      {14, 0.5, 0},     {18, 7.7, 7},
      {10, -1234.9, -1234}, {16, 1234.9, 1234.9}, {11, 12.5, 12.5}, {34, 3.25, 3.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Json hero = HeroJson(1, 0);
    hero["attProVos"] = Json::array({{{"a", c.code}, {"b", 0.1}, {"c", c.value}}});
    HeroVo vo;
    ASSERT_TRUE(vo.Update(hero));
    ASSERT_EQ(vo.atts.size(), 1u);
    EXPECT_EQ(vo.atts[0].attLogic, c.code);
    EXPECT_EQ(vo.atts[0].attValue, c.expected);
    // The added value is held at float precision, so the expected number is the float nearest to
    // 0.1; comparing with the double 0.1 would fail.
    EXPECT_EQ(vo.atts[0].addValue, static_cast<double>(0.1f));
    EXPECT_EQ(vo.GetAttributeByAtbType(c.code), c.expected);
  }
}

TEST_F(HeroModelTest, OptionalSpiritCountAndGems) {
  HeroVo vo;
  Json first = HeroJson(1, 0);
  first["o"] = 6;
  first["baoshis"] = Json::array({Gem(41, 501), Gem(42, 502)});
  ASSERT_TRUE(vo.Update(first));
  ASSERT_EQ(vo.baoshis.size(), 2u);
  EXPECT_EQ(vo.baoshis[1].index, 42);
  EXPECT_EQ(vo.baoshis[1].atts, (std::vector<AttributeVo>{{12, 30, 1}}));
  EXPECT_EQ(vo.baoshis[1].attId, 7);

  // Absent and empty differ: without baoshis the gems 41 and 42 stay, with an empty list they go.
  // A list that is present replaces the old one as a whole, so 43 ends up alone.
  struct Case {
    const char* name;
    Json extra;  // keys added to the record
    int32_t yinglingNum;
    std::vector<int32_t> gems;
  };
  const Case cases[] = {
      {"absent keys keep their values", Json::object(), 6, {41, 42}},
      {"empty gem list clears", {{"baoshis", Json::array()}}, 6, {}},
      {"present keys replace", {{"o", 2}, {"baoshis", Json::array({Gem(43, 501)})}}, 2, {43}},
      {"a gem without its key is skipped", {{"baoshis", Json::array({Json{{"b", 501}}, Gem(44, 502)})}}, 6, {44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroVo held;
    ASSERT_TRUE(held.Update(first));
    Json next = HeroJson(1, 0);
    for (auto& [k, v] : c.extra.items()) next[k] = v;
    std::string notes;
    ASSERT_TRUE(held.Update(next, &notes));
    EXPECT_EQ(held.yinglingNum, c.yinglingNum);
    std::vector<int32_t> gems;
    for (const BaoShiVo& g : held.baoshis) gems.push_back(g.index);
    EXPECT_EQ(gems, c.gems);
    // Compares two booleans: the note has to be exactly this text in the case that ends with gem
    // 44, and must not be in the others.
    EXPECT_EQ(notes == "key \"baoshis\" element 0 skipped: key \"a\" missing", c.gems == std::vector<int32_t>{44})
        << notes;
  }
}

TEST_F(HeroModelTest, GuardianStarOpensAtFullStars) {
  // The record carries no m key, so the flag has to come from comparing d with the star table:
  // closed at 4, open at 5 and still open at 6.
  for (int32_t xing : {kLastStar - 1, kLastStar, kLastStar + 1}) {
    Json hero = HeroJson(1, 0);
    hero["d"] = xing;
    HeroVo vo;
    ASSERT_TRUE(vo.Update(hero));
    EXPECT_EQ(vo.shouhuxingOpen, xing >= kLastStar) << xing;
  }
}

TEST_F(HeroModelTest, WrittenRecordReadsBackTheSameValues) {
  HeroVo vo;
  Json in = HeroJson(7, 4321);
  in["d"] = kLastStar;
  in["o"] = 3;
  // Reading 0.3 rounds it to a float once; reading the written value again gives the same float,
  // so the atts lists can be compared whole. 55.9 is cut to 55 before it is written.
  in["attProVos"] = Json::array({{{"a", 10}, {"b", 0.3}, {"c", 55.9}}, {{"a", 16}, {"b", 1.5}, {"c", 2.75}}});
  in["baoshis"] = Json::array({Gem(41, 501)});
  ASSERT_TRUE(vo.Update(in));

  Json out = vo.GetJsonData();
  std::vector<std::string> keys;
  for (auto& [k, v] : out.items()) keys.push_back(k);
  // The order of the keys is checked along with their names. The flag m is written although the
  // input lacked it, and baoshis is not written at all, so the record read back has no gems.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "attProVos", "skills", "j",
                                            "k", "l", "m", "n", "o"}));
  EXPECT_EQ(out["m"], true);

  HeroVo back;
  ASSERT_TRUE(back.Update(out));
  EXPECT_EQ(back.templateId, vo.templateId);
  EXPECT_EQ(back.index, 7);
  EXPECT_EQ(back.level, vo.level);
  EXPECT_EQ(back.xing, vo.xing);
  EXPECT_EQ(back.shouhuxing, vo.shouhuxing);
  EXPECT_EQ(back.shenqi, vo.shenqi);
  EXPECT_EQ(back.wuqiLevel, vo.wuqiLevel);
  EXPECT_EQ(back.yifuLevel, vo.yifuLevel);
  EXPECT_EQ(back.shipinLevel, 7);
  EXPECT_EQ(back.atts, vo.atts);
  EXPECT_EQ(back.atts[0].attValue, 55);
  EXPECT_EQ(back.atts[1].addValue, 1.5);
  ASSERT_EQ(back.skills.size(), 1u);
  EXPECT_EQ(back.skills[0].templateId, 10011);
  EXPECT_EQ(back.skills[0].level, 2);
  EXPECT_TRUE(back.skills[0].open);
  EXPECT_EQ(back.zhanli, 4321);
  EXPECT_EQ(back.pifuId, vo.pifuId);
  EXPECT_EQ(back.shenhua, vo.shenhua);
  EXPECT_EQ(back.shouhuxingOpen, true);
  EXPECT_EQ(back.getsuipianNum, vo.getsuipianNum);
  EXPECT_EQ(back.yinglingNum, 3);
  EXPECT_TRUE(back.baoshis.empty());
}

// A hero merges by its index "b", a skill by "a" and a gem by "a": an element without its id is
// skipped; another key that cannot be read keeps its value (a new record its default), with a
// log line; only a message that is no object is refused.
TEST_F(HeroModelTest, APartialMessageAppliesWhatItCanRead) {
  struct Case {
    const char* label;
    std::function<Json()> message;
    const char* logged;
    std::function<void(const HeroModel&)> check;
  };
  const Case cases[] = {
      {"a hero without its index",
       [] {
         Json noIndex = HeroJson(2, 1);
         noIndex.erase("b");
         return Message({noIndex, HeroJson(4, 40)}, 3);
       },
       "hero 0 skipped: key \"b\" missing",
       [](const HeroModel& m) {
         EXPECT_EQ(Indexes(m.heros), (std::vector<int32_t>{1, 4}));
         EXPECT_EQ(m.chongzhiTime, 3);
       }},
      {"a new hero's rank of the wrong kind",
       [] {
         Json realRank = HeroJson(3, 50);
         // A fraction is refused, not cut to 1. The default level is 1 as well, so the log line is
         // what tells the two apart.
         realRank["c"] = 1.5;
         return Message({realRank});
       },
       "hero 0: key \"c\": not a 32-bit integer; the rest applied",
       [](const HeroModel& m) {
         ASSERT_NE(const_cast<HeroModel&>(m).GetHeroVoByIndex(3), nullptr);
         EXPECT_EQ(const_cast<HeroModel&>(m).GetHeroVoByIndex(3)->level, 1);
         EXPECT_EQ(const_cast<HeroModel&>(m).GetHeroVoByIndex(3)->zhanli, 50);
       }},
      {"a held hero's skill of the wrong kind and one without its id",
       [] {
         Json badSkill = HeroJson(1, 999);
         // Element 0 has 1 where true or false is needed, element 1 has no id and element 2 is
         // whole, so two skills remain. The held skill 10011 was open, yet it ends closed: the
         // list is built from new entries, and old values do not carry over.
         badSkill["skills"] = Json::parse(R"([{"a":10011,"b":3,"c":1},{"b":4,"c":true},{"a":10012,"b":1,"c":true}])");
         badSkill.erase("k");
         return Message({badSkill});
       },
       "hero 0: key \"k\" missing; key \"skills\" element 0: key \"c\": not true or false; "
       "key \"skills\" element 1 skipped: key \"a\" missing; the rest applied",
       [](const HeroModel& m) {
         const HeroVo& one = *m.heros.front();
         EXPECT_EQ(one.zhanli, 999);
         EXPECT_EQ(one.pifuId, 8);
         ASSERT_EQ(one.skills.size(), 2u);
         EXPECT_EQ(one.skills[0].level, 3);
         EXPECT_FALSE(one.skills[0].open) << "a new skill entry keeps the default";
       }},
      {"no hero list",
       [] {
         return Json{{"a", 2}};
       },
       "key \"heros\" missing",
       [](const HeroModel& m) {
         EXPECT_EQ(Indexes(m.heros), std::vector<int32_t>{1});
         EXPECT_EQ(m.chongzhiTime, 2);
       }},
      {"a reset count of the wrong kind",
       [] {
         // The count is text, so it is refused and the 7 from the opening message stays; hero 5 is
         // added all the same.
         return Json{{"heros", Json::array({HeroJson(5, 5)})}, {"a", "1"}};
       },
       "key \"a\": not a 32-bit integer; the rest applied",
       [](const HeroModel& m) {
         EXPECT_EQ(Indexes(m.heros), (std::vector<int32_t>{1, 5}));
         EXPECT_EQ(m.chongzhiTime, 7);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Heroes from the previous case are dropped, and the opening message then restores hero 1 and
    // the count of 7, so every case starts from the same values.
    model->heros.clear();
    ASSERT_TRUE(model->Update(Message({HeroJson(1, 100)}, 7)));
    Engine::LogRecorder log;
    EXPECT_TRUE(model->Update(c.message()));
    EXPECT_TRUE(log.Contains(std::string("HeroModel.Update: response 1025: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check(*model);
  }
  const std::vector<int32_t> held = Indexes(model->heros);
  Engine::LogRecorder log;
  // The array holds a valid message, but the outer value has to be an object, so nothing inside it
  // is applied.
  EXPECT_FALSE(model->Update(Json::array({Message({})})));
  EXPECT_TRUE(log.Contains("HeroModel.Update: response 1025: not a JSON object; nothing changed"));
  EXPECT_EQ(Indexes(model->heros), held);
}

TEST_F(HeroModelTest, TemplateRowFollowsTheId) {
  HeroVo vo;
  ASSERT_TRUE(vo.Update(HeroJson(1, 0, kHero)));
  ASSERT_NE(vo.staticHeroVo(), nullptr);
  EXPECT_EQ(vo.staticHeroVo()->id, kHero);
  // The same object changes its template, so a row remembered from the first lookup would be wrong
  // here. The lookup has to follow the current id, also when templateId is assigned directly, and
  // gives null for an id without a row.
  ASSERT_TRUE(vo.Update(HeroJson(1, 0, kOtherHero)));
  ASSERT_NE(vo.staticHeroVo(), nullptr);
  EXPECT_EQ(vo.staticHeroVo()->id, kOtherHero);
  vo.templateId = kMissingHero;
  EXPECT_EQ(vo.staticHeroVo(), nullptr);

  BaoShiVo gem;
  ASSERT_TRUE(gem.Update(Gem(1, 501)));
  EXPECT_EQ(gem.staticBaoShiVo()->id, 501);
  ASSERT_TRUE(gem.Update(Gem(1, 502)));
  EXPECT_EQ(gem.staticBaoShiVo()->id, 502);
}

TEST_F(HeroModelTest, ShortFormAndClientBuiltHeroes) {
  HeroVo vo;
  ASSERT_TRUE(vo.Update(HeroJson(1, 0)));
  // The short form gives the letters other meanings: here f is wuqiLevel and g is zhanli, while
  // the full record has zhanli in j. The two forms must not be passed to each other's update
  // method.
  ASSERT_TRUE(vo.UpdateSimple(Json{{"a", kOtherHero}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7}}));
  EXPECT_TRUE(vo.ifSimple);
  EXPECT_EQ(vo.templateId, kOtherHero);
  EXPECT_EQ(vo.level, 2);
  EXPECT_EQ(vo.wuqiLevel, 6);
  EXPECT_EQ(vo.zhanli, 7);
  EXPECT_EQ(vo.yifuLevel, 6);  // the full record's "h", untouched
  EXPECT_EQ(vo.skills.size(), 1u);
  std::string notes;
  EXPECT_TRUE(vo.UpdateSimple(Json{{"a", 1}}, &notes));
  EXPECT_EQ(vo.templateId, 1);
  EXPECT_EQ(vo.level, 2) << "a key the short form lacks keeps its value";
  EXPECT_EQ(notes.rfind("key \"b\" missing; key \"c\" missing", 0), 0u) << notes;
  EXPECT_FALSE(vo.UpdateSimple(Json::array()));
  EXPECT_EQ(vo.templateId, 1);

  HeroVo built;
  built.InitStaticData(kHero, 5, 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(built.level, 1);
  EXPECT_FALSE(built.atts.empty());
  built.InitStaticSkill(1, 2, 3, 4);
  // A second call appends and does not replace, giving 4 + 4 = 8 entries. Ids come from the hero
  // row, 21 to 24, and levels from the arguments, so entry 3 is skill 24 at level 4.
  built.InitStaticSkill(1, 1, 1, 1);
  ASSERT_EQ(built.skills.size(), 8u);
  EXPECT_EQ(built.skills[0].templateId, 21);
  EXPECT_EQ(built.skills[3].templateId, 24);
  EXPECT_EQ(built.skills[3].level, 4);
  EXPECT_TRUE(built.skills[3].open);
}

TEST_F(HeroModelTest, RedDotsComeFromTheRules) {
  auto& tool = ModelServices::HeroRedPointToolSeam::standIn();
  tool.on = {"HeroStar", "BaoShi", "HeroQingYi"};
  HeroVo vo;
  vo.UpdateTip();
  EXPECT_FALSE(vo.weiJieTip);
  EXPECT_TRUE(vo.starTip);
  EXPECT_FALSE(vo.shenqiTip || vo.shenhuaTip || vo.equipTip || vo.shouhuxingTip);
  EXPECT_TRUE(vo.baoshiTip);
  EXPECT_FALSE(vo.qingyiTip);
  vo.UpdateQingYiTip();
  EXPECT_TRUE(vo.qingyiTip);
  tool.on.clear();
  tool.calls.clear();
}

}  // namespace
}  // namespace Veyrun
