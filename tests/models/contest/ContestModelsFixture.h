/*
 * Sets the date and builds the messages for the tests of the contest's models. The fixture starts
 * every test at noon on 10 March, and ContestData wraps an own record as the key "d" of response
 * 1134. Each call returns a fresh record, so a test can edit it before dispatching.
 */
#pragma once
// The cross-server contest's models over the competitive fixture, at the contest's dates.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../CompetitiveFixture.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanEmailModel.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/contest/WeiMianZhanLogTimeModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/contest/WeiMianZhanOtherDataModel.h"
#include "models/contest/WeiMianZhanZhanJiModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

using Testing::ContestCard;
using Testing::HeroObject;
using Testing::MainSkill;
using Testing::ReplayText;
using Testing::WithReplays;
using Testing::WithTeams;

// Wall times at UTC+8.
constexpr int64_t kMarch10Noon = 1710043200000;
constexpr int64_t kMarch28 = 1711591200000;
// February has no 31st, so a step to the next month that kept the day would run into March.
constexpr int64_t kJanuary31 = 1706662800000;
// 01:00 on the 28th at UTC+8 but still the 27th at UTC, so a schedule reading the UTC date would
// miss the change of month.
constexpr int64_t kDecember28 = 1735318800000;

class ContestModelsTest : public Testing::CompetitiveModelsTest {
 protected:
  void SetUp() override {
    CompetitiveModelsTest::SetUp();
    now = kMarch10Noon;
  }
};

// ---- Own state and schedule ----

inline Json OwnRecord() {
  Json own = {{"a", true}, {"b", 1200}, {"c", 4}, {"d", {1, 2}}, {"f", true}, {"g", 7}, {"h", {1, 2, 1}}, {"i", 1500}};
  return WithTeams(std::move(own), {11, 12}, 1000);
}

inline Json ContestData(Json own = OwnRecord()) {
  return {{"pd", 1134}, {"a", 9}, {"b", 3}, {"c", true}, {"e", 42}, {"d", std::move(own)}};
}

}  // namespace Veyrun
