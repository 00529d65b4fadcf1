#pragma once
// The competitive screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Competitive {

// The guessing event: hub, preview, rules, betting, refill, hero information and results.
void InstallGuessing(InstallScope& scope);

// The arena with its result, season and tier screens, and every ranking screen with its rows.
void InstallArena(InstallScope& scope);

// The cross-server contest: hub, start notice, rules, sign-up, team order and the team bar.
void InstallContest(InstallScope& scope);

// The weekly arena's challenge: hub, matching, battle result, tier-change show and tier table.
void InstallWeeklyArena(InstallScope& scope);

// The contest's supports and lists: match support, round-of-64 picks, the match lineup, the
// contest ranking and the battle records, with their rows.
void InstallContestSupports(InstallScope& scope);

// The contest's preliminary: challenge, matching, three-battle result, tier rewards and the tier
// change show, with their rows.
void InstallContestPreliminary(InstallScope& scope);

// The weekly arena's assist heroes, slot notice and records, the peak replay result, the
// tournament's announcements, rules rows and support mailbox.
void InstallWeeklyAssists(InstallScope& scope);

// The weekly peak bracket of 32: the bracket screen with its cells, the match support screen
// and the match formation scene.
void InstallWeeklyBracket(InstallScope& scope);

// The contest's peak bracket of 64: the bracket screen (live and last season) with its cells.
void InstallContestPeak(InstallScope& scope);

// The contest tournament's support mailbox and the hall of fame with its season picker, with
// their rows.
void InstallContestMailboxAndHall(InstallScope& scope);

// The contest peak tournament's announcements: the qualified players, a decided round's
// advancers and the season standings, with their rows.
void InstallContestPeakAnnouncements(InstallScope& scope);

}  // namespace Veyrun::Competitive
