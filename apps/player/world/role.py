"""The role the stand-in logic server gives every account at login, drawn from the sample world:
a new role, not yet named (its name is its id), at the first rank on the first exploration map,
holding the opening story's task, with
three heroes, a few items, its formations (the main one and the weekly arena's) and its first
main skill."""

import json

import battle
import competitive
import economy
import social

from exploration import (CELL_WIDTH, CHEST, CHEST_DROPS, CHEST_X, CHEST_Y, ENEMY_DROPS, FIRST_MAP, MAPS, PROGRESS,
                         STORY_TASK, TAB_TASKS, TASKS, WOLF_DEN, WOLF_PACK)
from economy import recruit_header
from heroes import (DUPLICATE_FRAGMENTS, EXP_POTION, HEROES, fighter_header, MAIN_RANKS, rank_header, MAIN_SKILLS,
                    RANK_STONE, STAR_STONE, ATTACK, HP)

# A new role's name is its id until the player names it.
ROLE_ID = "r1"
OWNED = HEROES[:3]  # the role's heroes, hero index i + 1 each
MAIN_FORMATION, WEEKLY_ARENA_FORMATION = 1, 320
FORMATION_CELLS = 20  # five columns, four rows


def hero_index(hero):
    return OWNED.index(hero) + 1


def role_info():
    """Every key the role record reads: "a" the head (a hero template), "b" the role id, "c" its name,
    "e" stamina, "f" diamonds, "g" gold, "h" the main character's rank, "i" its experience; the
    currencies, counters and days of the other keys all at their start."""
    keys = dict(a=OWNED[0].id, b=ROLE_ID, c=ROLE_ID, e=100, f=500, g=20000, h=MAIN_RANKS[0][0], i=0, j=0, k=0, m=[], o=0,
                t=0, u=0, v=0, w="", x=0, z=0, a1=1, a2=1, a3=0, a5=0, a6=0, a7=0, a8=0, platUserName="", jjJifen=0,
                jjcTime=competitive.ARENA_ATTEMPTS, buyJjcTimes=0, rongyu=0, youqingdian=0, ronglian=0, jiban=0, xuejing=0, totalRmb=0,
                tzSuiPian=0, shenqiSuiPian=0)
    return dict(pd=1001, **keys)


def hero_record(hero, index):
    """A hero as it joins: at rank 1 and its template's stars, its equipment and artifact at level 1,
    every skill at level 1."""
    skills = [hero.attack_skill, hero.active_skill, *hero.passive_skills, hero.artifact_skill]
    return dict(a=hero.id, b=index, c=1, d=hero.star, e=0, f=1, g=1, h=1, i=1, j=1000, k=0, l=0, n=0,
                attProVos=[dict(a=HP, b=0, c=1000), dict(a=ATTACK, b=0, c=100)],
                skills=[dict(a=id, b=1, c=True) for id in skills])


def heroes():
    return dict(pd=1025, a=0, heros=[hero_record(hero, hero_index(hero)) for hero in OWNED])


def bag():
    # Rank stones for the first tier of one hero's ranks.
    items = [(EXP_POTION, 20), (RANK_STONE, 60), (STAR_STONE, 3)]
    return dict(pd=1003, a=[dict(a=i + 1, b=id, c=num) for i, (id, num) in enumerate(items)])


def formations():
    def cells(*placed):
        row = [0] * FORMATION_CELLS
        for cell, hero in placed:
            row[cell] = hero_index(hero)
        return row

    main = cells((1, OWNED[0]), (2, OWNED[1]), (3, OWNED[2]))
    skills = [MAIN_SKILLS[0][0], 0, 0]
    return dict(pd=1047, a=[dict(a=MAIN_FORMATION, b=main, c=skills, d="主阵容"),
                            dict(a=WEEKLY_ARENA_FORMATION, b=main, c=skills, d="血战阵容")])


def world_map():
    """The first map, nothing of it cleared yet, the avatar at its start."""
    x, y = FIRST_MAP.start
    return dict(pd=1201, a=[dict(a=FIRST_MAP.id, b=[], c=[], d=[], e=[], f=[], g=[], h=[])], b=FIRST_MAP.id, c=x,
                d=y, e=0)


def tasks():
    """A new role holds the opening story's task only; the chain follows from there. The prologue's
    steps that open the main screen's tabs are behind it."""
    return dict(pd=1202, a=[dict(a=STORY_TASK, b=0)], b=[t[0] for t in TAB_TASKS])


def main_skills():
    return dict(pd=1208, a=[dict(a=MAIN_SKILLS[0][0], b=1)])


def login_answer():
    return dict(pd=1000, a=True, roleName=ROLE_ID)


def login_messages():
    """What the stand-in answers a login with after the key, in order: all the loading screen needs
    (the role, its heroes and formations, the map it prepares)."""
    return [login_answer(), role_info(), heroes(), bag(), formations(), world_map(), main_skills(),
            battle.tower_record()] + economy.login_records() + [battle.dungeon_records()]


def world_messages():
    """What it sends before its answer to the world login, once the client has read every table:
    the task list, which the client checks against the task table as it arrives."""
    return [tasks()]


def task_rows():
    """The exploration task chain as the stand-in server pays and hands it out: each task's id, the
    tasks that follow it and its rewards (kind, id, count; at most four each)."""
    rows = []
    for id, _, _, _, _, _, next, drops in TASKS:
        items = [tuple(int(f) for f in item.split("|")) for item in drops.split("#") if item != "0|0"]
        assert len(next) <= 4 and len(items) <= 4, f"task {id}: more than four next tasks or rewards"
        nexts = ", ".join(str(n) for n in next) or "0"
        rewards = ", ".join("{%d, %d, %d}" % item for item in items) or "{0, 0, 0}"
        rows.append("    {%d, {%s}, {%s}}," % (id, nexts, rewards))
    return rows


def reward_items(items):
    assert len(items) <= 4, "more than four rewards"
    return ", ".join("{%d, %d, %d}" % tuple(item) for item in items) or "{0, 0, 0}"


def map_rows():
    """The exploration maps as the stand-in server checks a move: each map's id, grid size, cell
    size and walk layer ("1" blocks), as in its walkable-map text."""
    return ['    {%d, %d, %d, %d, "%s"},' % (m.id, m.width, m.height, CELL_WIDTH, m.text().split("\r\n")[2])
            for m in MAPS]


def box_rows():
    """The treasure boxes as it opens them: id, map, grid cell and rewards."""
    return ["    {%d, %d, %d, %d, {%s}}," % (CHEST, FIRST_MAP.id, CHEST_X, CHEST_Y, reward_items(CHEST_DROPS))]


def enemy_rows():
    """The enemy cells as it pays their won fights: id, map, rewards."""
    return ["    {%d, %d, {%s}}," % (id, FIRST_MAP.id, reward_items(ENEMY_DROPS)) for id in (WOLF_PACK, WOLF_DEN)]


def progress_rows():
    """The maps' progress goals and milestone boxes as it pays their claims: id, map, type, what a
    goal counts (tasks, enemies, boxes; a milestone's points), the points a goal gives, rewards."""
    rows = []
    for id, map_id, kind, params, drops, points, *_ in PROGRESS:
        assert len(params) <= 4, f"progress {id}: more than four parameters"
        rows.append("    {%d, %d, %d, {%s}, %d, {%s}}," % (id, map_id, kind, ", ".join(str(p) for p in params), points,
                                                       reward_items(drops)))
    return rows
def hero_header():
    """Every hero of the world as the server hands it out: its record as it joins (index 0, for the
    server to number), and the fragments it turns into when the role has it already."""
    lines = ["// A hero: its template, its record as it joins, the fragments a second one turns into.",
             "struct Hero {", "  int32_t id;", "  const char* record;", "  int32_t fragment, fragments;", "};",
             "inline constexpr Hero kHeroes[] = {"]
    for hero in HEROES:
        text = json.dumps(hero_record(hero, 0), ensure_ascii=False, separators=(",", ":"))
        lines.append('    {%d, R"json(%s)json", %d, %d},' % (hero.id, text, hero.fragment, DUPLICATE_FRAGMENTS))
    return lines + ["};", ""]


def header():
    lines = ["// Written by apps/player/world/generate.py from the sample world; edit the world, not this file.",
             "#pragma once", "", "#include <cstdint>", "", "namespace Veyrun::SampleWorld {", ""]
    for name, comment, messages in (
            ("kLoginMessages", "The stand-in's answer to a login after the key, in order.", login_messages()),
            ("kWorldMessages", "What it sends before its answer to the world login, in order.", world_messages()),
            ("kArenaMessages", "The arena as it keeps a new role's, when the role first opens it.",
             [competitive.arena_record()]),
            ("kSocialMessages", "The role's mailbox as the server keeps it.", social.messages())):
        lines += ["// " + comment, "inline constexpr const char* %s[] = {" % name]
        for message in messages:
            text = json.dumps(message, ensure_ascii=False, separators=(",", ":"))
            assert ")json\"" not in text
            lines.append('    R"json(%s)json",' % text)
        lines += ["};", ""]
    lines += ["// A reward: its kind, id and count; kind 0 is none.",
              "struct Reward {", "  int32_t type, id;", "  int64_t count;", "};",
              "// An exploration task: the tasks that follow it (0: none) and its rewards.",
              "struct Task {", "  int32_t id;", "  int32_t next[4];", "  Reward drops[4];", "};",
              "inline constexpr Task kTasks[] = {"] + task_rows() + ["};", ""]
    lines += economy.server_rows()
    lines += ["// An exploration map: its grid of width by height cells of `cell` units and their walk layer,",
              "// row by row.", "struct Map {", "  int32_t id, width, height, cell;", "  const char* walk;", "};",
              "inline constexpr Map kMaps[] = {"] + map_rows() + ["};", "",
              "// A treasure box of a map, on grid cell (x, y).",
              "struct Box {", "  int32_t id, mapId, x, y;", "  Reward drops[4];", "};",
              "inline constexpr Box kBoxes[] = {"] + box_rows() + ["};", "",
              "// A progress goal of a map (type 1 tasks, 2 enemies, 3 boxes: `param` lists them, 0 ends the",
              "// list), or a milestone box (type 99: `param` holds the claimed points it needs).",
              "struct Progress {", "  int32_t id, mapId, type;", "  int32_t param[4];", "  int32_t points;",
              "  Reward drops[4];", "};",
              "inline constexpr Progress kProgress[] = {"] + progress_rows() + ["};", ""]
    lines += hero_header() + recruit_header() + rank_header()
    lines += ["// An endless-tower floor: the drops its first win pays.",
              "struct TowerFloor {", "  int32_t level;", "  Reward drops[4];", "};",
              "inline constexpr TowerFloor kTowerFloors[] = {"] + battle.tower_floor_rows() + ["};", ""]
    lines += ["// An enemy cell of a map: what a won fight against it pays.",
              "struct Enemy {", "  int32_t id, mapId;", "  Reward drops[4];", "};",
              "inline constexpr Enemy kEnemies[] = {"] + enemy_rows() + ["};", ""]
    lines += competitive.arena_header()
    lines += fighter_header()
    lines += ["// A daily dungeon's level: its id, type, the main-character level it needs, its number.",
              "struct Dungeon {", "  int32_t id, type, needLevel, level;", "};",
              "inline constexpr Dungeon kDungeons[] = {"] + battle.dungeon_rows() + ["};", ""]
    lines += ["}  // namespace Veyrun::SampleWorld", ""]
    return "\n".join(lines)
