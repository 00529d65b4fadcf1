"""The exploration world: two maps with their walkable-map texts, the cells on them (NPCs,
enemies, resources, buildings, teleports), fog regions, the first task chain, self-talk, map
events, progress rows, the review chapters and the exploration guide."""

from battle import BOSS_BATTLE, FIRST_BATTLE, WOLF, WOLF_KING
from heroes import DIAMOND, EXP_POTION, GOLD, HEROES, ITEM
from text import Table, bars, hashes, rewards

# A map cell is 32 by 32 in the map text, 32 by 41.7728 world units (a row is 1.3054 times as deep
# in the world): a real y of 418 is cell row 10.
CELL_WIDTH, CELL_DEPTH = 32, 41.7728


def real(cell_x, cell_y):
    """The real position of a cell's middle."""
    return int(cell_x * CELL_WIDTH + CELL_WIDTH // 2), int(cell_y * CELL_DEPTH + CELL_DEPTH // 2)


class Map:
    def __init__(self, id, name, file, task, bgm, width, height, fog_regions):
        self.id, self.name, self.file, self.task, self.bgm = id, name, file, task, bgm
        self.width, self.height = width, height
        self.fog_regions = fog_regions  # (region id, first column, last column): whole columns of fog
        self.start = real(3, height // 2)  # where a first visit puts the avatar

    def text(self):
        """The walkable-map text: the grid size, the cell size, the walk layer (1 blocks: the border),
        the fog cells, the region mesh (none) and the footprint layer (the first kind everywhere)."""
        walk = "".join("1" if x in (0, self.width - 1) or y in (0, self.height - 1) else "0"
                       for y in range(self.height) for x in range(self.width))
        fog = hashes(*(bars(region, x, y) for region, first, last in self.fog_regions
                       for x in range(first, last + 1) for y in range(self.height)))
        lines = [hashes(self.width, self.height), hashes(32, 32), walk, fog, "", "0" * (self.width * self.height)]
        return "".join(line + "\r\n" for line in lines)


# Cells of the first map.
CHIEF, SCOUT = 1, 2  # NPCs
WOLF_PACK, WOLF_DEN = 11, 12  # enemy cells
CHEST = 21  # a resource
TOWER = 31  # a building
GATE = 41  # a teleport
FOG_FOREST = 1  # a fog region, cleared once the wolves are driven out


# The scout's run to the wolves starts once the avatar comes within 3 cells of (8, 10), before him.
SCOUT_RUN_X, SCOUT_RUN_Y = 8, 10

# The pick-up cut-scenes of the small walkable maps' rewards (map events of no exploration map):
# an item's collection, the big box of the race trial's hub and a chest's opening.
WALKABLE_MAP_EVENTS = -1
PICK_UPS = [(10001, "ItemCollect", "item"), (10003, "BoxOpen", "box"), (10004, "BoxOpen", "box")]


# The first chain: the opening story, told before the map (no NPC, not listed), then the chief's
# three steps (to accept, under way, to hand in).
STORY_TASK = 11000001
WOLVES_TASK = 2
TASK_FINISHED = 1  # a fog or building condition: the task of its parameter is finished
TASKS = [
    # id, state, npc, name, talks, condition, next, drops
    (STORY_TASK, 0, 0, "序章", "", "", (1,), rewards()),
    (1, 0, CHIEF, "村长的委托", "0@欢迎来到迷雾森林。@森林里的狼群越来越多了。", "", (2,), rewards()),
    (WOLVES_TASK, 1, CHIEF, "驱逐狼群", "", bars(2, WOLF_PACK, 1, "击败狼群"), (3,), rewards()),
    (3, 2, CHIEF, "回报村长", "0@做得好！", "", (), rewards((GOLD, 0, 500), (ITEM, EXP_POTION, 2))),
]
CHIEF_TASKS = TASKS[1:]
# The prologue's steps that open the main screen's tabs (the formation; the main character and the
# home city; the heroes): every new role has finished them, so no list shows them.
TAB_TASKS = [(11000009, 2, 0, "布阵", "", "", (), rewards()), (11000010, 2, 0, "主城", "", "", (), rewards()),
             (11000011, 2, 0, "伙伴", "", "", (), rewards())]
FIRST_TASK = CHIEF_TASKS[0][0]
LAST_TASK = TASKS[-1][0]

# Map 0 is where a new role starts; map 1 opens once the first chain is handed in.
FIRST_MAP = Map(0, "迷雾森林", "senlin", task=0, bgm=2, width=40, height=24, fog_regions=[(FOG_FOREST, 30, 38)])
SECOND_MAP = Map(1, "荒原", "huangyuan", task=LAST_TASK, bgm=1, width=40, height=24, fog_regions=[])
MAPS = [FIRST_MAP, SECOND_MAP]


def map_tables():
    rows = []
    for m in MAPS:
        rows.append([m.id, m.task, 0, m.file, m.file, hashes(*m.start), m.name, bars(1280, 1280), "fog_" + m.file,
                     bars("foot_grass", "step_grass"), m.bgm, "buzhen_" + m.file, LAST_TASK if m.id == 0 else 0, 1,
                     hashes(0, 0), hashes(0, 0), 0, 0, FIRST_TASK if m.id == 0 else 0, "hero_" + m.file])
    return [
        Table("TanSuoMap", ["id", "taskId", "bossId", "fileName", "mapDataPath", "startPos", "mapName", "eachMapSize",
                            "fogImageResource", "footprints", "bgmId", "buzhenScene", "finalTaskId", "openWeiJie",
                            "mapProgress1", "mapProgress2", "nandu", "finalBattleId", "tipTaskId",
                            "heroSceneResource"], rows),
        Table("TanSuoFog", ["id", "mapId", "condition", "conditionParam", "walkedOpen"],
              [[FOG_FOREST, FIRST_MAP.id, hashes(TASK_FINISHED), hashes(WOLVES_TASK), False]]),
        Table("TanSuoArtResource", ["id", "mapResource", "uiResource", "name", "desc"],
              [[1, "npc_chief", "head_chief", "村长", "村子的长者"], [2, "npc_scout", "head_scout", "斥候", "村子的斥候"],
               [3, "enemy_wolf", "head_wolf", "狼群", "森林里的狼"], [4, "box_wood", "icon_box", "木箱", "旧木箱"],
               [5, "building_tower", "icon_tower", "瞭望塔", "可以看到远方"]]),
    ]


def cell_tables():
    npcs = []
    for id, x, y, resource, hero, tasks, talk in ((CHIEF, 6, 12, 1, 0, (1,), "0@年轻人，过来一下。"),
                                                  (SCOUT, 10, 8, 2, HEROES[1].id, (), "0@小心前面的狼群。")):
        rx, ry = real(x, y)
        npcs.append([id, FIRST_MAP.id, rx, ry, 0, 0, 0, "", resource, hero, 0, 180, talk, "", True, "", rx, ry, "",
                     False, bars(0, 0), hashes(*tasks), True, "", ""])
    enemies = []
    for id, x, y, battle, enemy, name in ((WOLF_PACK, 16, 12, FIRST_BATTLE, WOLF, "狼群"),
                                          (WOLF_DEN, 26, 12, BOSS_BATTLE, WOLF_KING, "狼王")):
        rx, ry = real(x, y)
        enemies.append([id, FIRST_MAP.id, rx, ry, 5, 0, 0, 0, 0, battle, 0, name, "", 3,
                        rewards((GOLD, 0, 200)), enemy, 2, 0, 180, "", "", 0, "", 0, 0, "", bars(0, 0), "", -1])
    cx, cy = real(12, 16)
    tx, ty = real(20, 6)
    gx, gy = real(36, 12)
    return [
        Table("TanSuoNPC", ["id", "mapId", "realX", "realY", "show", "showId", "disappear", "disappearId", "resourceId",
                            "heroId", "eventId", "rotation", "talk", "blocks", "block", "openingBubble", "originX",
                            "originY", "modelEdge", "forceShow", "openPosition", "taskId", "showInSmallMap",
                            "chuansong", "eft"], npcs),
        Table("TanSuoEnemy", ["id", "mapId", "realX", "realY", "tili", "show", "showId", "disappear", "disappearId",
                              "battleId", "fogId", "desc", "extra", "resourceId", "drops", "enemyId", "resourceType",
                              "heroId", "rotation", "talksBeforeBattle", "talksAfterBattle", "eventIdBeforeBattle",
                              "eventIdAfterFailBattle", "maxFailNum", "eventIdAfterWinBattle", "modelEdge",
                              "openPosition", "chuansong", "miaoshaZhanLi"], enemies),
        Table("TanSuoResource", ["id", "mapId", "realX", "realY", "type", "show", "showId", "fogId", "desc", "drops",
                                 "resourceId", "name", "rotation", "openPosition", "eventId", "enemies", "chuansong",
                                 "forceShow"],
              [[CHEST, FIRST_MAP.id, cx, cy, 1, 0, 0, 0, "一只旧木箱", rewards((DIAMOND, 0, 20)), 4, "木箱", 0,
                bars(0, 0), 0, "", "", False]]),
        Table("TanSuoBuilding", ["id", "mapId", "realX", "realY", "width", "height", "condition", "conditionParam",
                                 "resourceId", "name", "desc", "show", "showId", "disappear", "disappearId", "type"],
              [[TOWER, FIRST_MAP.id, tx, ty, 2, 2, hashes(TASK_FINISHED), hashes(WOLVES_TASK), 5, "瞭望塔", "登高望远", 0,
                0, 0, 0, 1]]),
        Table("TanSuoChuanSong", ["id", "mapId", "realX", "realY", "wrapX", "wrapY", "openDistance"],
              [[GATE, FIRST_MAP.id, gx, gy, 4, 12, 3]]),
    ]


def task_tables():
    tasks = []
    for id, state, npc, name, talks, condition, next, drops in TASKS + TAB_TASKS:
        tasks.append([id, npc, condition, hashes(name, name + "的说明", name), 1, talks, 0, hashes(*next), drops, 0, "1",
                      state, 1, "0", "", "", 1, "0#0", "", hashes(1), "", FIRST_MAP.id, npc != 0, "", 0, -1])
    return [
        Table("TanSuoTask", ["id", "npcId", "condition", "desc", "type", "talks", "battleId", "nextTaskId", "drops",
                             "tili", "extra", "taskState", "taskChainId", "finish", "finishedTalks", "secondTarget",
                             "taskType", "conditionTaskId", "npcId2", "stateIcon", "infoTaskId", "mapId",
                             "showInList", "unused", "againestId", "miaoshaZhanLi"], tasks),
        Table("TanSuoSelfTalk", ["id", "taskId", "heroId", "talk", "resourceId", "audioPath", "type", "param"],
              [[1, 2, HEROES[0].id, "狼群就在前面。", 1, "", 0, ""], [2, 3, HEROES[0].id, "回去找村长吧。", 1, "", 3, ""]]),
        Table("TanSuoFollow", ["id", "startTaskId", "npcId", "talks", "mapId", "endTaskId", "followInitTalks",
                               "followStandTalk"],
              [[1, 2, SCOUT, "1@跟紧我|这边走@|", FIRST_MAP.id, 3, "我带你过去。", "等等我。"]]),
        Table("TanSuoMapEvent", ["id", "npcId", "showId", "disappearId", "animPath", "ifLoop", "trackNames",
                                 "startType", "startParam", "finishType", "finishParam", "mapId", "forcePlay",
                                 "copyPosAndVec"],
              [[1, hashes(SCOUT), 2, 3, "scout_run", False, "scout", 1, bars(SCOUT_RUN_X, SCOUT_RUN_Y, 9), 1, "",
                FIRST_MAP.id, False, False]]
              + [[id, "", 0, 0, anim, False, track, 0, "", 0, "", WALKABLE_MAP_EVENTS, False, False]
                 for id, anim, track in PICK_UPS]),
        Table("TanSuoProgress", ["id", "mapId", "type", "param", "reward", "jifen", "desc", "icon", "groupId",
                                 "groupName", "fogIds"],
              [[1, FIRST_MAP.id, 1, bars(*(t[0] for t in CHIEF_TASKS)), rewards((GOLD, 0, 300)), 10, "完成村长的委托", "icon_task",
                1, "主线", ""],
               [2, FIRST_MAP.id, 2, bars(WOLF_PACK, WOLF_DEN), rewards((GOLD, 0, 300)), 10, "击败森林的狼", "icon_enemy", 2,
                "战斗", ""],
               [3, FIRST_MAP.id, 99, bars(20), rewards((DIAMOND, 0, 50)), 0, "探索宝箱", "icon_box", 3, "宝箱", ""]]),
        Table("TanSuoHuiGu", ["id", "mapId", "title", "desc", "taskId"],
              [[1, FIRST_MAP.id, "第一章", "狼群的威胁", hashes(*(t[0] for t in CHIEF_TASKS))]]),
        Table("TanSuoGuide", ["id", "showId", "disappearId", "type", "cellId", "desc"],
              [[1, 1, 2, 1, CHIEF, "和村长谈谈"]]),
    ]


def tables():
    return map_tables() + cell_tables() + task_tables()


def map_texts():
    """The walkable-map text assets: "MapData/<mapDataPath>"."""
    return {m.file: m.text() for m in MAPS}


def textures():
    """The texture assets the map rows name, path and size: each map's fog decoration and its small
    map's picture."""
    art = {}
    for m in MAPS:
        art["PicRes/TanSuoMap2/Fog/fog_" + m.file] = (1280, 1280)
        art["PicRes/xiaoditu/" + m.file] = (640, 402)
    return art
