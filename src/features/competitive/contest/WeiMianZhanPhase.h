#pragma once
// Where the month's contest stands on the server clock, from the schedule the contest model
// stored at its last SetTargetTime: rest, sign-up, preliminary or knockout, and the deadline the
// screens count down to. Every comparison is a strict less-than, so a phase begins exactly at its
// opening time. A schedule point of 0 (not in the table) is already passed: that step is skipped
// and no countdown runs below zero.

#include <cstdint>
#include <string>

namespace Veyrun {

class WeiMianZhanModel;

namespace WeiMianZhanPhase {

enum class Phase { Rest, SignUp, Preliminary, Knockout };

// The knockout rounds in the order they are played.
inline constexpr int32_t kRounds[] = {64, 32, 16, 8, 4, 2};

inline constexpr const char* kSupportOpens = "距下一场比赛支持开始还有：";
inline constexpr const char* kSupportCloses = "距下一场比赛支持结束还有：";
inline constexpr const char* kMatchStarts = "距下一场比赛开始还有：";
inline constexpr const char* kMatchEnds = "距本场比赛结束还有：";
inline constexpr const char* kMonthEnds = "距本月位面战结束还有：";

// The next deadline inside round `rank` with its caption; 0 (caption untouched) once the round's
// last point has passed.
int64_t RoundDeadline(const WeiMianZhanModel& model, int32_t rank, int64_t now, std::string* caption);

struct Choice {
  Phase phase = Phase::Rest;
  int64_t targetTime = 0;
  // Set only in the knockout, when a round or the month's end gave it.
  std::string caption;
  bool captionSet = false;
};

Choice Choose(const WeiMianZhanModel& model, int64_t now);

}  // namespace WeiMianZhanPhase
}  // namespace Veyrun
