"""The economy: recharge steps and packs, shops, gold purchase, sign-in, the battle pass, daily,
goal and event tasks, recruitment, limited recruitment and forging, smithing and the altars."""

from battle import MODE_BATTLE
from collection import EXHIBITS
from heroes import ATTACK, DIAMOND, DRAW_TICKET, EXP_POTION, GOLD, HERO, HEROES, HP, ITEM, ITEMS, RECRUIT_TICKET, STAR_STONE
from text import Table, atts, bars, hashes, rewards

# Recharge products: id, price in yuan, diamonds, bonus diamonds, name.
RECHARGES = [(1, 6, 60, 6, "一小袋钻石"), (2, 30, 300, 30, "一袋钻石"), (3, 98, 980, 98, "一箱钻石")]

# The cumulative-recharge ladder: activity kind 7, tiers of 15 steps numbered from 5986 + 15 x tier.
LEI_CHONG, STEPS_PER_TIER, FIRST_STEP = 7, 15, 5986
TIER = 1
# Its steps: the yuan to reach, the reward.
LEI_CHONG_STEPS = [(6, rewards((DIAMOND, 0, 60))), (30, rewards((DIAMOND, 0, 200))),
                   (98, rewards((ITEM, RECRUIT_TICKET, 1)))]


def recharge_tables():
    products = [[id, rmb, diamonds, bonus, name, "pay_%d" % id, 1, 0, "0|0", "0", 0, 0, 1, 1, 100]
                for id, rmb, diamonds, bonus, name in RECHARGES]
    first = STEPS_PER_TIER * TIER + FIRST_STEP
    ladder = [[first + i, LEI_CHONG, "1", reward, "累计充值%d元" % rmb, rmb, "leichong_%d" % (i + 1), TIER]
              for i, (rmb, reward) in enumerate(LEI_CHONG_STEPS)]
    return [
        Table("ChongZhi", ["id", "rmb", "zuanshi", "zensong", "desc", "icon", "doubleTime", "xuejing", "extraReward",
                           "qudaoId", "xiangou", "shiJianXianGou", "openLv", "chongZhiZu", "zhekou"], products),
        Table("ChongZhiActive", ["id", "activeType", "param", "reward", "desc", "week", "icon", "dangci"], ladder),
        Table("ShouChong", ["shouChongReward", "yuekaReward", "jikaReward", "zskaReward"],
              [[rewards((HERO, HEROES[2].id, 1)), rewards((DIAMOND, 0, 100)), rewards((DIAMOND, 0, 300)),
                rewards((DIAMOND, 0, 1000))]]),
        Table("JieJingChongZhi", ["id", "rmb", "jiejing", "zensong", "desc", "icon", "qudaoId"],
              [[1, 6, 60, 0, "一小份结晶", "jiejing_1", "0"]]),
        Table("EveryDayCzReward", ["id", "reward", "needCZId", "desc"],
              [[1, rewards((GOLD, 0, 1000)), 0, "每日首充"], [2, rewards((DIAMOND, 0, 50)), 1, "充值6元"]]),
        Table("ZeroBuy", ["id", "price", "sec", "reward"], [[1, 0, 86400, rewards((DIAMOND, 0, 100))]]),
    ]


# Shop goods: id, shop, the good (kind, id, count), cost type, price, purchase limit, sale, text. Shop 1 is
# the daily shop, all its goods on today's offer.
DAY_SHOP = 1
SHOP_GOODS = [(1, DAY_SHOP, (ITEM, EXP_POTION, 5), DIAMOND, 50, 5, 100, "经验药水"),
              (2, DAY_SHOP, (ITEM, STAR_STONE, 1), GOLD, 5000, 3, 80, "升星石")]

# Battle pass levels: the experience each needs and its free and paid rewards. Level 0 is the
# season's start (not listed); a new role stands on level 1.
PASS_LEVELS = [(0, 0, (), ())] + [(l, 100 * l, ((GOLD, 0, 500 * l),), ((DIAMOND, 0, 20 * l),)) for l in range(1, 4)]
PASS_LEVEL = 1


def shop_tables():
    return [
        Table("Shop", ["id", "shopId", "item", "groupId", "costType", "price", "buyNum", "showRate", "sale", "desc",
                       "shuaxinType"],
              [[id, shop, bars(*good), 1, cost, price, limit, 100, sale, desc, 1]
               for id, shop, good, cost, price, limit, sale, desc in SHOP_GOODS]),
        Table("BuyGold", ["time", "gold", "rmb", "critRate"],
              [[1, 10000, 0, 10], [2, 10000, 20, 10], [3, 10000, 50, 10]]),
        Table("QianDao", ["day", "drops"], [[d, rewards((GOLD, 0, 1000 * d))] for d in range(1, 8)]),
        Table("QianDao30", ["day", "drops"], [[d, rewards((DIAMOND, 0, 10 * d))] for d in range(1, 31)]),
        Table("ZhanLingJiangLi", ["id", "exp", "reward1", "reward2"],
              [[l, exp, rewards(*free), rewards(*paid)] for l, exp, free, paid in PASS_LEVELS]),
    ]


def task_row(id, kind, target, reward, desc):
    """The columns every task table shares: id, kind, parameter|target, reward, text, points, icon."""
    return [id, kind, bars(0, target), reward, desc, 10, "task_%d" % kind]


def task_tables():
    everyday = ["id", "activeType", "param", "reward", "desc", "jifen", "icon", "taskType", "systemId"]
    recruit_task = task_row(1, 4, 10, rewards((ITEM, RECRUIT_TICKET, 1)), "招募十次") + [1]
    daily = [task_row(1, 1, 1, rewards((GOLD, 0, 500)), "登录游戏") + [1, 0],
             task_row(2, 2, 3, rewards((DIAMOND, 0, 20)), "完成三场战斗") + [1, 0]]
    return [
        Table("DayWeekTask", everyday, daily),
        Table("ActiveManHuang", everyday, [task_row(1, 3, 5, rewards((GOLD, 0, 800)), "通过蛮荒试炼五关") + [1, 0]]),
        Table("ZhanLingTask", everyday, [task_row(1, 2, 5, rewards((GOLD, 0, 300)), "完成五场战斗") + [1, 0]]),
        Table("MuBiaoTask", ["id", "activeType", "param", "reward", "desc", "jifen", "icon", "taskType", "unused",
                             "guideId", "repeatTime"],
              [task_row(1, 1, 2, rewards((DIAMOND, 0, 50)), "主角升到二阶") + [1, "", 1, 1],
               task_row(2, 2, 1, rewards((GOLD, 0, 1000)), "击败森林的狼群") + [2, "", 2, 1]]),
        Table("MuBiaoJump", ["guideId", "step", "pos", "desc", "delayType", "delayParam"],
              [[1, 1, 1, "点击主角", 0, 0.0], [2, 1, 2, "点击探索", 0, 0.5]]),
        Table("Active30", ["id", "activeType", "param", "reward", "desc", "jifen", "icon", "openDay", "reward2",
                           "color"],
              [task_row(1, 1, 1, rewards((GOLD, 0, 500)), "第一天登录") + [1, rewards((DIAMOND, 0, 10)), 2]]),
        Table("Active15", ["id", "activeType", "param", "reward", "desc", "jifen", "icon", "openDay", "systemId"],
              [task_row(1, 1, 1, rewards((GOLD, 0, 500)), "第一天登录") + [1, 0]]),
        Table("Active15LiBao", ["openDay", "chongZhiIds"], [[1, hashes(1, 2)]]),
        Table("XianDingZhaoMuTask", task_columns(), [recruit_task]),
        Table("XianDingZhaoMuTask2", task_columns(), [recruit_task]),
        Table("XianShiDaZaoTask", task_columns(), [task_row(1, 5, 10, rewards((GOLD, 0, 1000)), "打造十次") + [1]]),
    ]


def task_columns():
    return ["id", "activeType", "param", "reward", "desc", "jifen", "icon", "taskType"]


# The standing recruitment pool (pool 1): the stand-in server hands out its heroes in this order,
# round and round, the one hero a new role lacks first.
RECRUIT_POOL = 1
POOL_HEROES = HEROES[3:] + HEROES[:3]
# The draws: row, heroes drawn, diamonds for each ticket short. The first ten draw of a role is free.
DRAWS = [(1, 1, 280), (2, 10, 260)]


def recruit_tables():
    featured = HEROES[0]
    trial = [1, "限定副本", MODE_BATTLE["BattleXianDingZhaoMu"], rewards((ITEM, RECRUIT_TICKET, 1)), "xdzm_fuben",
             bars(featured.id, 2), hashes(HEROES[1].id, HEROES[2].id), 1, 1, 1, 0, 0, 0, "限定英雄\\n登场", hashes(60001),
             1]
    trial_columns = ["id", "desc", "battleId", "reward", "icon", "importantHero", "heroId", "level", "star", "equip",
                     "shenqi", "shenhua", "shenge", "desc2", "skillId", "skillLevel"]
    limited_columns = ["id", "boxId", "desc", "heroId", "lishiId", "zhaomuquanId"]
    return [
        Table("ChouJiang", ["id", "huobiType", "times", "price", "u4", "u5", "u6", "u7", "numId", "num"],
              [[id, DIAMOND, times, price, "", "", "", "", DRAW_TICKET, times] for id, times, price in DRAWS]),
        Table("Boxshow", ["poolId", "heroId", "color", "rate"],
              [[RECRUIT_POOL, h.id, h.color, "25%"] for h in POOL_HEROES]),
        Table("XianDingZhaoMu", limited_columns, [[1, 1, "限定招募", featured.id, hashes(HEROES[1].id), RECRUIT_TICKET]]),
        Table("XianDingZhaoMuFuBen", trial_columns, [trial]),
        Table("XianDingZhaoMu2", limited_columns, [[1, 2, "限定招募", HEROES[2].id, hashes(HEROES[3].id), RECRUIT_TICKET]]),
        Table("XianDingZhaoMuFuBen2", trial_columns, [trial]),
        Table("XianShiDaZao", ["id", "boxId", "desc", "itemId", "lishiId", "zhaomuquanId"],
              [[1, 1, "限时打造", EXHIBITS[0].id, hashes(EXHIBITS[1].id), RECRUIT_TICKET]]),
        Table("ChenLiePinMake", ["id", "name", "needResources", "unused", "baodiExp", "baodiTotalExp"],
              [[1, "普通打造", rewards((GOLD, 0, 1000)), "", 10, 100]]),
        Table("DaTieYinDao", ["round", "id", "pos1", "pos2", "pos3"], [[1, 1, 1, 2, 3]]),
        Table("DaTieOdds", ["id", "name", "rate0_499", "rate500_1000", "limit", "jifenUp", "icon", "uieffect", "jifen",
                            "3deffect"],
              [[1, "铁矿", 60, 40, 0, 1, "ore_iron", "fx_ore", 10, "fx_ore3d"],
               [2, "金矿", 40, 60, 5, 2, "ore_gold", "fx_ore", 20, "fx_ore3d"]]),
        Table("DaTie", ["time", "zuanshiPrice", "jiejingPrice"], [[1, 20, 10], [2, 40, 20]]),
    ]


def altar_tables():
    return [
        Table("YingLingJiTanRank", ["level", "exp", "atts", "lLevel", "sLevel"],
              [[l, 100 * l, atts((HP, 100 * l), (ATTACK, 10 * l)), 1, l] for l in range(1, 4)]),
        Table("YingLingJiTanNum", ["exp", "openNum"], [[0, 1], [500, 2], [2000, 3]]),
        Table("YingLingJiTanDian", ["level", "levelExp", "shenqiExp", "shengeExp", "shenhuaExp", "wuqiExp", "yifuExp",
                                    "xieziExp"], [[1, 10, 5, 5, 5, 2, 2, 2], [2, 20, 10, 10, 10, 4, 4, 4]]),
        Table("MuShenJiTan", ["level", "exp", "atts"], [[l, 100 * l, atts((HP, 50 * l))] for l in range(1, 4)]),
        Table("MuShenJiTanExp", ["itemId", "exp"], [[EXP_POTION, 10]]),
        Table("Active", ["id", "level", "zhongZu", "type", "model", "atts", "skills", "name", "desc"],
              [[1, 1, 0, 1, "statue_1", atts((HP, 100)), bars(HEROES[0].attack_skill, 1), "战神像", "祭坛的守护者"]]),
    ]


def recruit_header():
    """The pool and the draws as the stand-in server's header declares them."""
    lines = ["// The standing recruitment pool, in the order it is drawn, and its draws.",
             "inline constexpr int32_t kRecruitPool = %d;" % RECRUIT_POOL,
             "inline constexpr int32_t kPoolHeroes[] = {%s};" % ", ".join(str(h.id) for h in POOL_HEROES),
             "inline constexpr int32_t kDrawTicket = %d;" % DRAW_TICKET,
             "struct Draw {", "  int32_t id, times;", "  int64_t pricePerTicket;", "};",
             "inline constexpr Draw kDraws[] = {"]
    lines += ["    {%d, %d, %d}," % draw for draw in DRAWS]
    return lines + ["};", ""]


def tables():
    return recharge_tables() + shop_tables() + task_tables() + recruit_tables() + altar_tables()


def login_records():
    """The economy's records of a new role at login: the shops' counters (response 1052: the daily
    shop's offer "a", every list of counters empty, no refresh used) and the battle pass (response
    1225: its level, no experience, nothing claimed, the paid track not bought, no tasks)."""
    counters = {key: [] for key in "bcdeghijklmnopqrstuvwx"}
    shop = dict(pd=1052, a=[id for id, shop, *_ in SHOP_GOODS if shop == DAY_SHOP], f=0, **counters)
    return [shop, dict(pd=1225, a=PASS_LEVEL, b=0, c=[], d=[], e=False, als=[])]


def server_rows():
    """The shop goods and pass levels as the stand-in server charges and pays them, as C++ lines."""
    def reward(items):
        assert len(items) <= 1, "one reward a good and a track"
        return "%d, %d, %d" % (items[0] if items else (0, 0, 0))

    lines = ["// A shop good: its shop, the good, its cost type and price per piece, its purchase limit.",
             "struct ShopGood {", "  int32_t id, shop;", "  Reward good;", "  int32_t costType, price, limit;", "};",
             "inline constexpr ShopGood kShopGoods[] = {"]
    lines += ["    {%d, %d, {%s}, %d, %d, %d}," % (id, shop, reward([good]), cost, price, limit)
              for id, shop, good, cost, price, limit, _, _ in SHOP_GOODS]
    lines += ["};", "",
              "// A battle pass level: its free and its paid reward.",
              "struct PassLevel {", "  int32_t level;", "  Reward free, paid;", "};",
              "inline constexpr PassLevel kPassLevels[] = {"]
    for l, _, free, paid in PASS_LEVELS:
        lines.append("    {%d, {%s}, {%s}}," % (l, reward(free), reward(paid)))
    return lines + ["};", ""]


def textures():
    """The texture assets the economy's screens show, path and size: the currencies' icons and those
    of the items the shops sell."""
    icons = ["icon_jinbi", "icon_zuanshi"] + [icon for id, *_, icon, _, _, _, _ in ITEMS]
    return {"PicRes/itemIcon/" + icon: (96, 96) for icon in icons}
