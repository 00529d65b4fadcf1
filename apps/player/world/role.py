"""The role the stand-in logic server gives every account at login, drawn from the sample world:
a new role, not yet named (its name is its id), at the first rank on the first exploration map,
holding the opening story's task, with
three heroes, a few items, its formations (the main one and the weekly arena's) and its first
main skill."""

import json

import battle
import social

from exploration import FIRST_MAP, STORY_TASK, TAB_TASKS, TASKS
from heroes import EXP_POTION, HEROES, MAIN_RANKS, MAIN_SKILLS, RANK_STONE, STAR_STONE, ATTACK, HP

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
                jjcTime=0, buyJjcTimes=0, rongyu=0, youqingdian=0, ronglian=0, jiban=0, xuejing=0, totalRmb=0,
                tzSuiPian=0, shenqiSuiPian=0)
    return dict(pd=1001, **keys)


def heroes():
    """At rank 1 and their template's stars, their equipment at level 1, every skill at level 1."""
    records = []
    for hero in OWNED:
        skills = [hero.attack_skill, hero.active_skill, *hero.passive_skills, hero.artifact_skill]
        records.append(dict(a=hero.id, b=hero_index(hero), c=1, d=hero.star, e=0, f=0, g=1, h=1, i=1, j=1000, k=0, l=0,
                            n=0, attProVos=[dict(a=HP, b=0, c=1000), dict(a=ATTACK, b=0, c=100)],
                            skills=[dict(a=id, b=1, c=True) for id in skills]))
    return dict(pd=1025, a=0, heros=records)


def bag():
    items = [(EXP_POTION, 20), (RANK_STONE, 5), (STAR_STONE, 3)]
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
            battle.dungeon_records()]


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


def header():
    lines = ["// Written by apps/player/world/generate.py from the sample world; edit the world, not this file.",
             "#pragma once", "", "#include <cstdint>", "", "namespace Veyrun::SampleWorld {", ""]
    for name, comment, messages in (
            ("kLoginMessages", "The stand-in's answer to a login after the key, in order.", login_messages()),
            ("kWorldMessages", "What it sends before its answer to the world login, in order.", world_messages()),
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
    lines += ["// A daily dungeon's level: its id, type, the main-character level it needs, its number.",
              "struct Dungeon {", "  int32_t id, type, needLevel, level;", "};",
              "inline constexpr Dungeon kDungeons[] = {"] + battle.dungeon_rows() + ["};", ""]
    lines += ["}  // namespace Veyrun::SampleWorld", ""]
    return "\n".join(lines)
