"""Battles and the modes that start them: buffs, summons, enemies, battle maps, the battle
templates of every mode, the tower, the bosses, the trials, the abyss and the dungeons."""

from heroes import (ATTACK, DIAMOND, GOLD, HEROES, ITEM, MAIN_RANK_BOSS, MAIN_SKILLS, EXP_POTION, WARRIOR, MARKSMAN,
                    REN_ZU, SHOU_REN)
from text import Table, bars, hashes, rewards

# Enemies: id, name, colour, hit points, attack, race, role, elite kind (2: boss), model.
WOLF, WOLF_KING = 2001, 2002
ENEMIES = [(WOLF, "灰狼", 3, 800, 80, SHOU_REN, WARRIOR, 0, "wolf"),
           (WOLF_KING, "狼王", 5, 6000, 300, SHOU_REN, WARRIOR, 2, "wolf_king"),
           (MAIN_RANK_BOSS, "守关骑士", 4, 3000, 200, REN_ZU, MARKSMAN, 0, "knight")]

BATTLE_MAP = 1
# Battle templates: (id, enemies in their cells as (cell, enemy id)). The exploration battles come
# first; every mode's table holds one battle of its own id.
FIRST_BATTLE, BOSS_BATTLE, RANK_BATTLE = 1001, 1002, 1003
BATTLES = {
    FIRST_BATTLE: [(1, WOLF), (3, WOLF)],
    BOSS_BATTLE: [(2, WOLF_KING), (6, WOLF), (8, WOLF)],
    RANK_BATTLE: [(2, MAIN_RANK_BOSS)],
}
# The battle tables of the modes, with the id of their one battle.
MODE_BATTLES = [("BattleWuJin", 3001), ("BattleWuJin2", 3101), ("BattleShenYuan", 3201), ("BattleMeiRi", 3301),
                ("BattleShenHua", 3401), ("BattleXueZhan", 3501), ("BattleAlly", 3601), ("BattleWuXianBoss", 3701),
                ("BattleZhongJi", 3801), ("BattleBossRaid", 3901), ("BattleShenGeShiLian", 4001),
                ("BattleXianDingZhaoMu", 4101)]
MODE_BATTLE = dict(MODE_BATTLES)

BATTLE_COLUMNS = ["tempLateId"] + ["buZhen%d" % i for i in range(1, 11)] + [
    "nianYaLv", "nianYaXiShu", "zhanli", "mapName", "mapDataId", "weiJie", "battleBuffIds", "bgm", "penetration"]


def battle_row(id, placed):
    # A formation cell: position, enemy, strength factor, skill level, level, power.
    cells = [bars(cell, enemy, 1, 1, 1, 1000) for cell, enemy in placed]
    cells += [""] * (10 - len(cells))
    return [id] + cells + [0, 1.0, 1000 * len(placed), "map_forest", BATTLE_MAP, 1, "", "battle_bgm", "0"]


def enemy_tables():
    skills = HEROES[0]
    skill_ids = hashes(skills.attack_skill, skills.active_skill, *skills.passive_skills, skills.artifact_skill)
    enemies = []
    for id, name, colour, hp, attack, race, duty, elite, model in ENEMIES:
        enemies.append([id, name, colour, hp, attack, 30, 20, 0, 0, 95, 0, 100, 80, race, duty, 1, skill_ids, model,
                        elite, hp if elite == 2 else 0, model + "_icon", 100, "", model + "_shot"])
    battles = [battle_row(id, placed) for id, placed in BATTLES.items()]
    mode_tables = [Table(name, BATTLE_COLUMNS, [battle_row(id, [(2, WOLF)])]) for name, id in MODE_BATTLES]
    summon_skill = bars(skills.attack_skill, 1)
    return [
        Table("EnemyShuXing", ["id", "name", "color", "initHp", "gongJi", "wuFang", "faFang", "zengShang",
                               "jianShang", "suDu", "ChuShiNuQi", "PuGongHuiNu", "ShouJiHuiNu", "ZhongZu", "duty",
                               "gender", "skillIds", "icon", "JingYingType", "showBossHp", "icon2", "modelRadiu",
                               "heroId", "shotName"], enemies),
        Table("Battle", BATTLE_COLUMNS, battles),
        Table("GameMap", ["tempLateId", "folMapName", "mapdesc", "couldBuild_z", "mapLW", "mapLH", "grid"],
              [[BATTLE_MAP, "map_forest", "森林", 0, 5, 8, "1" * 40]]),
        Table("ZhaoHuanWu", ["zhaoHuanId", "maxHp", "attack", "phyDef", "magDef", "nuQiAtFirst", "huiNuPuGong",
                             "huiNuShouJi", "speed", "zhongZu", "xingBie", "zhiYe", "skills", "ifWuDi", "ifZhanGeZi",
                             "ifCouldMove", "url", "crits", "ifCanGetZhiLiao"],
              [[5001, 1000, 100, 20, 20, 0, 100, 50, 90, REN_ZU, 1, WARRIOR, summon_skill, False, True, True,
                "summon_wolf", bars(0, 0, 0, 0), True]]),
        Table("Buff", ["buffId", "name", "buffType", "url", "ifOk", "ifCanQuSan", "buffAddType", "ifShuaXin",
                       "maxAttch", "effectiveForBoss", "ifKongZhi", "fxPosType", "urlUI", "ifSurprise", "urlAudio"],
              [[1, "攻击提升", 1, "null", True, True, 0, False, 1, True, False, 0, "buff_attack", False, ""],
               [2, "眩晕", 2, "fx_stun", False, True, 0, False, 1, False, True, 0, "buff_stun", False, ""]]),
        Table("MapBuff", ["id", "buffType", "buffParams", "name", "icon", "desc", "camp", "fxUrl", "canUse", "useDesc",
                          "ifShowInUI"],
              [[1, 1, bars(ATTACK, 10), "战意", "mapbuff_attack", "攻击提高10%", 1, "fx_mapbuff", True, "使用后生效", True]]),
        Table("ChenLiePinDian", ["id", "minDif", "maxDif", "value"],
              [[1, -100000, 0, 1.0], [2, 1, 1000, 1.1], [3, 1001, 100000, 1.2]]),
    ] + mode_tables


# The endless tower's floors, each with the drops its first win pays: floor, (kind, id, count) items.
TOWER_FLOORS = [(l, [(GOLD, 0, 100 * l)]) for l in range(1, 4)]


def tower_record():
    """The tower as the server keeps a new role's (response 1008): the first floor to fight next, no
    floor cleared, no hang-up income banked."""
    return dict(pd=1008, a=TOWER_FLOORS[0][0], b=0, c=[], d=0, e=0, f=0, g=0, h=0, i=0, j=0)


def tower_floor_rows():
    """The tower's floors as the stand-in server pays them: {floor, {drops}} (at most four each)."""
    rows = []
    for level, drops in TOWER_FLOORS:
        assert len(drops) <= 4, f"floor {level}: more than four drops"
        rows.append("    {%d, {%s}}," % (level, ", ".join("{%d, %d, %d}" % d for d in drops)))
    return rows


def tower_tables():
    tower = [[l, "第%d层" % l, MODE_BATTLE["BattleWuJin"], rewards(*drops), 0, 0, 1.5, 2.5, 0.5]
             for l, drops in TOWER_FLOORS]
    tower2 = [[l, "第%d层" % l, MODE_BATTLE["BattleWuJin2"], MODE_BATTLE["BattleWuJin2"], rewards((GOLD, 0, 100 * l)),
               rewards((DIAMOND, 0, 10)), 0, 0, l] for l in range(1, 4)]
    ranks = [[1, 1, rewards((DIAMOND, 0, 300))], [2, 10, rewards((DIAMOND, 0, 100))]]
    rank_columns = ["rankA", "rankB", "reward"]
    return [
        Table("PaTa", ["level", "levelName", "battleId", "drops", "buff", "maxBuff", "guajiExp", "guajiGold",
                       "guajiChenLiePinYuanShi"], tower),
        Table("PaTa2", ["level", "levelName", "battleId1", "battleId2", "drops", "everydayDrops", "buff", "maxBuff",
                        "manhuangLevel"], tower2),
        Table("NewBoss", ["level", "levelName", "battleId", "drops"],
              [[1, "魔狼", MODE_BATTLE["BattleWuXianBoss"], rewards((GOLD, 0, 500))]]),
        Table("NewBossRank", rank_columns, ranks),
        Table("ZhongJiBoss", ["level", "levelName", "battleId", "zjwxBiRew", "jumpLv"],
              [[1, "终极魔狼", MODE_BATTLE["BattleZhongJi"], 10, 0]]),
        Table("ZhongJiBossRank", rank_columns, ranks),
        Table("BossRaid", ["id", "battleId", "damageShouLingBi", "winReward", "zhaohuanReward", "canyuReward",
                           "loseReward", "bossLevel", "zhaohuanJiFen", "jishaJiFen", "timeJiFen", "desc", "heroId"],
              [[1, MODE_BATTLE["BattleBossRaid"], 10, rewards((GOLD, 0, 1000)), rewards((GOLD, 0, 200)),
                rewards((GOLD, 0, 100)), rewards((GOLD, 0, 50)), 1, 10, 20, 5, "首领战", HEROES[0].id]]),
        Table("BossRaidShop", ["id", "item1", "price1", "item2", "price2", "item3", "price3", "item4", "price4",
                               "item5", "price5", "reward"],
              [[1, rewards((ITEM, EXP_POTION, 1)), 10, rewards((GOLD, 0, 1000)), 20, "0|0", 0, "0|0", 0, "0|0", 0,
                rewards((DIAMOND, 0, 10))]]),
        Table("BossRaidRank", rank_columns, ranks),
        Table("ShuangMianBoss", ["id", "battleId", "dailyRewards", "defeatRewards", "desc", "heroId"],
              [[1, MODE_BATTLE["BattleWuXianBoss"], rewards((GOLD, 0, 300)), rewards((DIAMOND, 0, 30)), "双面魔王",
                HEROES[2].id]]),
        Table("ShuangMianBossRank", rank_columns, ranks),
        Table("ShuangMianBossDamage", ["id", "damage", "dailyRewards", "desc"],
              [[1, 100000, rewards((GOLD, 0, 100)), "伤害十万"], [2, 5000000000, rewards((GOLD, 0, 500)), "伤害五十亿"]]),
        Table("ShenHuaBoss", ["id", "type", "desc", "battleId", "reward", "zhongzu", "hp", "icon", "time",
                              "challengeTime"],
              [[t, t, "神化试炼", MODE_BATTLE["BattleShenHua"], rewards((GOLD, 0, 800)), REN_ZU if t % 2 else SHOU_REN,
                10000, "shenhua_boss", 300, 3] for t in range(1, 5)]),
    ]


# The small walkable maps of the daily dungeon and the two trials: 40 by 24 cells of 32 by 32 inside
# a blocked border (1280 by 768 floor units); the hubs carry the names their scene assets give.
TRIAL_MAP_WIDTH, TRIAL_MAP_HEIGHT = 40, 24
DAILY_MAP, RACE_MAP = "fuben_map", "shilian_map"
TRIAL_MAPS = ("EverydayFuBenMenu", "ShenGeShiLianMenu", "ShenHuaShiLianMenu", DAILY_MAP, RACE_MAP)
TRIAL_MAP_SIZE = bars(TRIAL_MAP_WIDTH * 32, TRIAL_MAP_HEIGHT * 32)
# The floor point of cell (5, 12), where the hubs and the stage maps let the avatar in.
TRIAL_MAP_START = bars(176, 501)


def map_texts():
    """The walkable-map texts of the trial modes: "MapData/<name>"."""
    w, h = TRIAL_MAP_WIDTH, TRIAL_MAP_HEIGHT
    walk = "".join("1" if x in (0, w - 1) or y in (0, h - 1) else "0" for y in range(h) for x in range(w))
    lines = [hashes(w, h), hashes(32, 32), walk, "", "", "0" * (w * h)]
    text = "".join(line + "\r\n" for line in lines)
    return {name: text for name in TRIAL_MAPS}


# The daily dungeons' levels: id, type, name, main-character level required, level number, icon,
# sweep reward. Type 1 is open to a new role; type 2 waits for the third main-character rank.
DUNGEONS = [(1, 1, "金币副本", 1, 1, "fuben_gold", rewards((GOLD, 0, 1000))),
            (2, 2, "经验副本", 3, 1, "fuben_exp", rewards((ITEM, EXP_POTION, 2)))]


def dungeon_records():
    """A new role's daily dungeons as the server sends them at login (response 1216): per type no
    level in progress, none cleared, no sweep used."""
    types = sorted({type for _, type, *_ in DUNGEONS})
    return dict(pd=1216, a=[dict(a=type, b=0, c=[], d=[], e=0, f=0) for type in types])


def dungeon_rows():
    """The levels as the stand-in server checks an entry: "{id, type, needLevel, level}" each."""
    return ["    {%d, %d, %d, %d}," % (id, type, need, level) for id, type, _, need, level, _, _ in DUNGEONS]


def dungeon_tables():
    return [
        Table("FuBen", ["id", "type", "levelName", "needLevel", "tili", "level", "icon", "mapData", "mapResource",
                        "realSize", "startPos", "saodangtili", "saodangreward"],
              [[id, type, name, need, 10, level, icon, DAILY_MAP, "fuben_scene", TRIAL_MAP_SIZE, TRIAL_MAP_START, 10,
                sweep] for id, type, name, need, level, icon, sweep in DUNGEONS]),
        Table("FuBenEnemy", ["id", "fubenId", "qianzhiEnemyId", "battleId", "reward", "resourcePath", "position"],
              [[1, 1, "0", MODE_BATTLE["BattleMeiRi"], rewards((GOLD, 0, 200)), "wolf", bars(320, 418)]]),
        Table("FuBenBox", ["id", "fubenId", "qianzhiEnemyId", "reward", "resourcePath", "position", "type",
                           "openPosition"],
              [[1, 1, 1, rewards((GOLD, 0, 300)), "box", bars(640, 418), 1, bars(0, 0)]]),
        Table("ShenYuanLevel", ["id", "level", "startLevel", "endLevel", "nandu", "jifen", "koufen"],
              [[1, 1, 1, 10, 1, 10, 5]]),
        Table("ShenYuanHero", ["heroId", "get", "xing", "shouhuxing", "buff"],
              [[h.id, 1, 1, 0, 1] for h in HEROES]),
        Table("ShenYuanBattle", ["id", "progress", "battleId", "reward"],
              [[1, 1, MODE_BATTLE["BattleShenYuan"], rewards((GOLD, 0, 500))]]),
        Table("ShenYuanRank", ["id", "rank", "jifen", "reward"], [[1, 1, 100, rewards((DIAMOND, 0, 100))]]),
        Table("ShenGeShiLianMap", ["type", "id", "levels", "mapData", "mapResource", "realSize", "startPos"],
              [[1, 1, bars(1, 2), RACE_MAP, "shilian_scene", TRIAL_MAP_SIZE, TRIAL_MAP_START]]),
        Table("ShenGeShiLianGuanQia", ["id", "type", "levelName", "battleId", "battleRewards", "zhongzu", "level",
                                       "resourcePath", "position", "ifBoss", "boxReward"],
              [[1, 1, "试炼一", MODE_BATTLE["BattleShenGeShiLian"], rewards((GOLD, 0, 300)), REN_ZU, 1, "wolf",
                bars(320, 418), "FALSE", "0|0"],
               [2, 1, "试炼二", MODE_BATTLE["BattleShenGeShiLian"], rewards((GOLD, 0, 500)), REN_ZU, 2, "wolf_king",
                bars(960, 418), "TRUE", rewards((DIAMOND, 0, 50))]]),
        Table("ShenGeShiLianJiangLi", ["id", "fubenType", "progress", "reward", "icon", "position", "resourceType"],
              [[1, 1, 1, rewards((GOLD, 0, 100)), "box", bars(640, 418), 1]]),
        Table("ShenGeShiLianBox", ["clearNum", "drops", "icon", "desc"],
              [[1, rewards((DIAMOND, 0, 20)), "box_small", "通关一关"], [2, rewards((DIAMOND, 0, 50)), "box_big", "通关两关"]]),
    ]


def tables():
    return enemy_tables() + tower_tables() + dungeon_tables()


def textures():
    """The texture assets the battles' screens name: the main skills' icons and the icons of the
    gold and the diamonds they pay; the daily dungeon's enter panel also the stamina's icon and its
    boss's (an enemy's) portrait."""
    icons = {"PicRes/skillIcon/%s" % icon: (96, 96) for _, _, icon in MAIN_SKILLS}
    icons.update({"PicRes/itemIcon/" + icon: (100, 100) for icon in ("icon_jinbi", "icon_zuanshi", "icon_tili")})
    icons.update({"PicRes/heroIcon/%s_icon_tx" % model: (96, 96) for *_, model in ENEMIES})
    return icons
