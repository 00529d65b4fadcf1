#pragma once
// The collections screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Collections {

// The hero-spirit altar (152) with its hero rows, hero detail (153), slot popup (154) and rules
// (165); the MuShen altar (195) with its exhibit rows, level-up popup (196) and rules (197).
void InstallAltars(InstallScope& scope);

// The achievement overview (109) and group list (108), the title screen (177) and the two title
// popups (1049, 1045), with their rows.
void InstallTitles(InstallScope& scope);

// The exhibit hall (28), the set screen (29), the exhibit detail (30) and the tier activation popup
// (2030), with their rows, cells and quick icons.
void InstallExhibits(InstallScope& scope);

// The hero codex: the list (73) with its rows, the hero page (74, and 138 for replacement cards),
// the collection progress panel (128), the skill card, the rows by category and the four-tab page.
void InstallCodex(InstallScope& scope);

// The set overviews (78, 66) with their rows, the exhibit preview (2024), the daily exhibit
// diamonds (2023) and the set attribute view.
void InstallExhibitSets(InstallScope& scope);

// The limited forging event (444) with its target change (447), tasks (445), set details (448),
// result (446, and as the task box reward 449), their rows, boxes and the unopened set previews.
void InstallLimitedForging(InstallScope& scope);

// The hymn menu (412), the hymn screen (413) and its two advance confirms (411, 414), with their
// rows; the codex hall under its folder's path; the rank targets (4006) with their rows and
// backdrop scene (103).
void InstallHymns(InstallScope& scope);

// The forging hall (31) and the second hall (33) with their recent-exhibit cells, the single
// (69) and ten (70) result screens, and the new-exhibit show (2016), which also answers the
// exhibit model's screens in place of their stand-ins.
void InstallForgingHall(InstallScope& scope);

}  // namespace Veyrun::Collections
