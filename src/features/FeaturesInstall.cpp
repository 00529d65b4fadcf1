/*
 * Gathers the install functions of the recruit, economy, collections, competitive and PvE features
 * into one layer named "features". Install passes their addresses in a single list to
 * InstallScope::Layer and returns the resulting scope to its caller. It holds no state of its own,
 * so adding a feature means including its header and adding its function to the list.
 */
#include "features/FeaturesInstall.h"

#include "features/collections/CollectionsInstall.h"
#include "features/competitive/CompetitiveInstall.h"
#include "features/economy/EconomyInstall.h"
#include "features/pve/PveInstall.h"
#include "features/recruit/RecruitInstall.h"

namespace Veyrun::Features {

// The entries are function addresses, not calls, so nothing is installed by writing the list
// itself; Layer receives them together with the two names. The list is not grouped by feature:
// Competitive::InstallGuessing stands between Collections and Pve entries, and
// Collections::InstallForgingHall follows Pve::InstallTower. Sorting it by namespace would
// therefore change the sequence handed to Layer.
InstallScope Install() {
  // Each feature folder puts its screens and its answers on the seams here.
  return InstallScope::Layer("Features::Install", "features",
                             {
                                 &Recruit::InstallDraws,
                                 &Recruit::InstallHeroScreens,
                                 &Recruit::InstallLimited,
                                 &Recruit::InstallLimitedEvents,
                                 &Recruit::InstallScenes,
                                 &Recruit::InstallSmithingScreens,
                                 &Recruit::InstallSmithingScene,
                                 &Recruit::InstallTimedEvents,
                                 &Economy::InstallShopDialogs,
                                 &Economy::InstallRechargeScreen,
                                 &Economy::InstallPayRoad,
                                 &Economy::InstallEventPacks,
                                 &Economy::InstallShopScreen,
                                 &Economy::InstallEventShops,
                                 &Economy::InstallDailyOffers,
                                 &Economy::InstallPhoneAndReview,
                                 &Economy::InstallFirstChargeAndNewbiePacks,
                                 &Economy::InstallTrailAndContracts,
                                 &Economy::InstallDiscountPacks,
                                 &Economy::InstallBattlePass,
                                 &Economy::InstallWhereToGet,
                                 &Economy::InstallBag,
                                 &Collections::InstallAltars,
                                 &Collections::InstallTitles,
                                 &Collections::InstallExhibits,
                                 &Collections::InstallLimitedForging,
                                 &Collections::InstallHymns,
                                 &Competitive::InstallGuessing,
                                 &Pve::InstallDamageBosses,
                                 &Pve::InstallTrialMaps,
                                 &Pve::InstallDailyDungeons,
                                 &Pve::InstallRaceTrial,
                                 &Pve::InstallAbyss,
                                 &Pve::InstallBossRaid,
                                 &Pve::InstallBossLadders,
                                 &Competitive::InstallArena,
                                 &Competitive::InstallContest,
                                 &Collections::InstallCodex,
                                 &Collections::InstallExhibitSets,
                                 &Competitive::InstallWeeklyArena,
                                 &Competitive::InstallContestSupports,
                                 &Pve::InstallTower,
                                 &Collections::InstallForgingHall,
                                 &Competitive::InstallContestPreliminary,
                                 &Competitive::InstallWeeklyAssists,
                                 &Pve::InstallBossRaidRewards,
                                 &Pve::InstallTowerAdvance,
                                 &Competitive::InstallWeeklyBracket,
                                 &Competitive::InstallContestPeak,
                                 &Competitive::InstallContestMailboxAndHall,
                                 &Competitive::InstallContestPeakAnnouncements,
                             });
}

}  // namespace Veyrun::Features
