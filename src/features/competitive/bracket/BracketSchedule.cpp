/*
 * Answers timing questions for a bracket from a calendar and the clock value the caller passes in,
 * and formats its shares and weakening label. RefreshTimes keeps state between calls: Set loads
 * the times, then Step is polled against them. Announcement state lives in PlayerPrefs instead,
 * under the key the caller hands over.
 */
#include "features/competitive/bracket/BracketSchedule.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun::Bracket {

bool WindowOpen(const Calendar& calendar, int32_t round, int64_t now) {
  VEYRUN_HOTFIX(&WindowOpen, calendar, round, now);
  if (!calendar) return false;
  return calendar(round, 1) < now && now < calendar(round, 2);
}

int32_t OpenRound(const Calendar& calendar, const std::vector<int32_t>& rounds, int64_t now) {
  VEYRUN_HOTFIX(&OpenRound, calendar, rounds, now);
  int32_t open = 0;
  // No early exit: when windows overlap, the later entry in the list wins.
  for (int32_t round : rounds)
    if (WindowOpen(calendar, round, now)) open = round;
  return open;
}

std::pair<int32_t, int32_t> Shares(int64_t first, int64_t second) {
  VEYRUN_HOTFIX(&Shares, first, second);
  const int64_t total = first + second;
  if (total < 1) return {0, 0};
  // Integer division rounds the first share down and the second takes the remainder, so the sum
  // stays 100: 1 and 2 give 33 and 67.
  const auto one = static_cast<int32_t>(first * 100 / total);
  return {one, 100 - one};
}

std::string WeakeningText(int32_t run, int32_t percentPerWin, int32_t maxRun) {
  VEYRUN_HOTFIX(&WeakeningText, run, percentPerWin, maxRun);
  // A run of 7 at 5 percent with a cap of 5 gives "-25%"; maxRun must not be negative, since
  // std::clamp needs ordered bounds.
  const int32_t capped = std::clamp(run, 0, maxRun);
  return "-" + std::to_string(capped * percentPerWin) + "%";
}

void RefreshTimes::Set(int64_t first, int64_t second, int64_t third, int64_t now) {
  VEYRUN_HOTFIX(&RefreshTimes::Set, this, first, second, third, now);
  times = {first, second, third};
  // Without a first time (a calendar without a server date reads 0) the flags stay as they
  // are: a passed time that fired once must not fire again on every answer.
  if (first < 1) return;
  // A time equal to now stays unused, so Step can still fire it once now has moved past.
  for (std::size_t k = 0; k < times.size(); ++k) used[k] = times[k] < now;
}

bool RefreshTimes::Step(int64_t now) {
  VEYRUN_HOTFIX(&RefreshTimes::Step, this, now);
  for (std::size_t k = 0; k < times.size(); ++k)
    if (times[k] != 0 && times[k] < now && !used[k]) {
      used[k] = true;
      return true;
    }
  return false;
}

std::string AnnouncementKey(std::string_view accountStem, std::string_view stage, std::string_view suffix) {
  VEYRUN_HOTFIX(&AnnouncementKey, accountStem, stage, suffix);
  std::string key(accountStem);
  key += stage;
  key += suffix;
  return key;
}

bool TakeAnnouncement(const std::string& key, int32_t season) {
  VEYRUN_HOTFIX(&TakeAnnouncement, key, season);
  if (Store::PlayerPrefs::GetInt(key, -1) >= season) return false;
  // Stored before returning, so a second call for the same season gets false.
  Store::PlayerPrefs::SetInt(key, season);
  return true;
}

}  // namespace Veyrun::Bracket
