"""The game's systems: blocked words, music, emoji, regions, random names, the feature unlocks,
the guides and the test ages."""

from exploration import FIRST_TASK, LAST_TASK
from heroes import HEROES
from text import Table, bars, hashes

# Music: id, name, clip. Music 2 is the default of a new role, played on the first map.
MUSIC = [(0, "默认", "bgm_default"), (1, "荒原", "bgm_huangyuan"), (2, "森林", "bgm_senlin")]

# Unlock condition kinds: the role's rank, a finished exploration task, a tower floor.
RANK, TASK, TOWER = 1, 2, 3
# Features that open step by step: id, kinds, ids, panel, name.
UNLOCKS = [(1, (RANK,), (1,), 358, "蛮荒试炼"), (2, (RANK,), (1,), 359, "竞技场"),
           (3, (RANK, TASK), (3, LAST_TASK), 398, "血战"), (4, (RANK,), (1,), 46, "商店")]


def tables():
    return [
        Table("Music", ["id", "name", "path", "mapIds"], [[id, name, clip, bars(id)] for id, name, clip in MUSIC]),
        Table("BiaoQing", ["id", "chatString", "type", "free", "icon", "width", "height"],
              [[1, "[微笑]", 1, True, "weixiao", 40, 40], [2, "[大笑]", 1, True, "daxiao", 40, 40],
               [3, "[生气]", 2, False, "shengqi", 48, 48]]),
        Table("City", ["name1", "name2"], [["北京", hashes("东城区", "西城区")], ["广东", hashes("广州", "深圳")]]),
        Table("RandomName", ["xingrongci", "names"], [["勇敢的", "骑士"], ["安静的", "旅人"], ["", "猎手"]]),
        Table("SystemOpen", ["id", "kinds", "ids", "panelId", "name", "icon", "desc", "flyId", "showPreview", "jumpId",
                             "showTip"],
              [[id, hashes(*kinds), hashes(*ids), panel, name, "sys_%d" % panel, name + "开启", -1, False, 0, True]
               for id, kinds, ids, panel, name in UNLOCKS]),
        Table("TestAge", ["roleName", "age"], [["未成年测试", 12]]),
    ] + guide_tables()


# The first guide, forced, opens at a new role's rank (1) and waits for the opening story (screen
# 92) to close: it points at the small map's button (target 87), waits while the small map (screen
# 79) is open until it closes, then points at the first task of the map's task list (target 110).
FIRST_GUIDE = 1
STORY_PANEL, SMALL_MAP_PANEL = 92, 79
ROLE_LEVEL, PANEL_CLOSE = 2, 3  # start condition: the role's rank; step wait: a screen closes
CLICK, PANEL_CLOSED = 2, 3  # step kinds: tap the target; wait for a screen to close
GUIDE_STEPS = [
    # step, wait, its screen, target, kind, tip, screen of the kind
    (0, PANEL_CLOSE, STORY_PANEL, 87, CLICK, "点击这里查看小地图", 0),
    (1, 0, 0, 0, PANEL_CLOSED, "看完后关闭小地图", SMALL_MAP_PANEL),
    (2, 0, 0, 110, CLICK, "点击任务，前往村长处", 0),
]


def guide_tables():
    return [
        # The level guides of the simpler form (the goal guide's): none opens before rank 99.
        Table("Guide", ["id", "openType", "openParam", "system", "btnName", "guideType", "desc", "reward", "param",
                        "goIndex", "px", "py", "level", "skipSend", "delayType", "delayParam", "tipPos", "flyId",
                        "flyIcon", "flyDesc", "autoPlay"],
              [[1, 1, 99, 0, "btnStart", 1, "点击这里\\n开始冒险", "", bars(1), 0, 0, 0, 99, "FALSE", 0, 0.0, bars(1, 0), 0,
                "", "", "FALSE"]]),
        Table("GuideOpen", ["id", "desc", "openCondition", "openParam1", "openParam2", "conditionId", "packetStep",
                            "forceGuide", "open", "startPacket", "confirmPacket"],
              [[FIRST_GUIDE, "认识探索界面", ROLE_LEVEL, 1, 0, 0, -1, True, "TRUE", "0", "0"]]),
        Table("GuideStep", ["id", "step", "openType", "openParam", "posId", "guideType", "desc", "param", "delayType",
                            "delayParam", "flyId", "flyIcon", "flyDesc", "autoPlay", "continueGuide", "block3d",
                            "nullContinue", "press"],
              [[FIRST_GUIDE, step, wait, screen, target, kind, tip, param, 0, 0, -1, "", "", "FALSE", "TRUE", "TRUE",
                "FALSE", "FALSE"] for step, wait, screen, target, kind, tip, param in GUIDE_STEPS]),
        Table("BattleGuide", ["id", "triggerType", "triggerParam", "eventType", "eventParam", "timeLinePath",
                              "battleType", "battleId"], [[1, 1, bars(60), 1, hashes(1), "guide_battle", 1, 1001]]),
        Table("BuZhenGuide", ["id", "skillType", "camp", "skillPos", "skillSize", "startPos", "endPos", "desc"],
              [[1, 1, 1, bars(100, 200), bars(80, 80), bars(0, 0), bars(200, 200), "拖动英雄上阵"]]),
    ]


# A music clip of the sample: one second of silence ("frequency channels samples" and no data).
SILENT_CLIP = "22050 1 22050\n"


# Sound effects the screens of the first session play, by their fixed names: the tap of a button,
# the opening story's typing, a role named, a reward claimed, the home city's zoom in and out, a
# purchase, an exploration task taken, an enemy's card opened.
SOUND_EFFECTS = ["UI/1-dj-ty-A", "TanSuo_SoundEffects/44-jqwz", "UI/33-szcg",
                 "UI/31-lq-zy", "UI/21-zcjt-lj", "UI/22-zcjt-th", "UI/34-sdgm", "UI/5-ksrw", "UI/9-yd"]
# A hero obtained (high and plain quality), a ten draw's animation and card flip.
SOUND_EFFECTS += ["UI/27-ck-ck", "UI/26-hdjs", "UI/24-ck-dh", "UI/25-ck-fp"]
# A hero's rank step, a hero feature unlocked, a new rank tier and its result.
SOUND_EFFECTS += ["UI/19-jssj", "UI/32-jh-sx", "UI/18-zjwj-1to2", "UI/20-jstp"]
# A battle's start, its music and its result; an exploration fight's start.
SOUND_EFFECTS += ["UI/13-kmzd", "UI/2-ksyx", "UI/4-kszd", "bgm/battle_bgm", "UI/238-sI-MVP-001", "bgm/xueshiwangzuo"]
# The heroes' voices, which the victory panel plays for its best hero (world/heroes.py names them).
SOUND_EFFECTS += ["Talk/%s_voice%d" % (hero.icon, n) for hero in HEROES for n in (1, 2)]


def music_clips():
    """The clip assets the music rows name and the sound effects: "music/<path>"."""
    return {clip: SILENT_CLIP for clip in [clip for _, _, clip in MUSIC] + SOUND_EFFECTS}


# The blocked words of the naming screens and chat, joined by "、".
BLOCKED_WORDS = ["坏词", "脏话", "违禁"]


def word_list():
    return "、".join(BLOCKED_WORDS)
