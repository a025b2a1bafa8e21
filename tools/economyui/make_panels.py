#!/usr/bin/env python3
"""Writes the shop, reward and sign-in panels under assets/resources/UI/ and the outfit parts under
assets/resources/Prefabs/Wears/, all in the game's rounded-panel style on the shared dialog frame.

    python3 tools/economyui/make_panels.py

The panels are data: edit the tables below (items, prices, stats, texts) and run it again."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
UI = os.path.join(ROOT, "assets", "resources", "UI")
WEARS = os.path.join(ROOT, "assets", "resources", "Prefabs", "Wears")

ACCENT = "#ff8a2a"
GREEN = "#3fae5a"
BLUE = "#3b7bd6"
PLATE = "#33476a"
PLATE_DARK = "#24324c"
TEXT = "#ffffff"
SOFT = "#dfe8ff"
OUTLINE = "#00000090"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=None):
    amin, amax = (anchor, anchor) if stretch is None else stretch
    return {"type": "LayoutRect", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect(size=(0, 0), stretch=((0, 0), (1, 1)))


def image(color="#ffffff", sprite=None, radius=0, border=0, border_color="#ffffff30", shadow=0, raycast=False, **extra):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if radius:
        c["cornerRadius"] = radius
    if border:
        c["borderWidth"] = border
        c["borderColor"] = border_color
    if shadow:
        c["shadowSize"] = shadow
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size=30, color=TEXT, align="MiddleCenter", outline=2):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "outlineWidth": outline, "outlineColor": OUTLINE, "raycastTarget": False}


def lang(zh, en):
    return {"type": "LanguageTextComponent", "ChineseText": zh, "EnglishText": en}


def obj(name, *components, children=None, active=True):
    o = {"name": name, "components": list(components)}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def label(name, zh, en, pos=(0, 0), size=(300, 50), font=30, color=TEXT, align="MiddleCenter", anchor=(0.5, 0.5),
          pivot=(0.5, 0.5)):
    return obj(name, rect(pos, size, anchor, pivot), text(en, font, color, align), lang(zh, en))


def plain_text(name, value, pos=(0, 0), size=(300, 50), font=30, color=TEXT, align="MiddleCenter",
               anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return obj(name, rect(pos, size, anchor, pivot), text(value, font, color, align))


def icon(name, sprite, pos=(0, 0), size=(64, 64), anchor=(0.5, 0.5), color="#ffffff"):
    return obj(name, rect(pos, size, anchor), image(color, sprite))


def button(name, zh, en, pos=(0, 0), size=(260, 80), color=ACCENT, font=30, anchor=(0.5, 0.5), children=None,
           active=True):
    kids = [obj("Label", full(), text(en, font), lang(zh, en))] + (children or [])
    return obj(name, rect(pos, size, anchor),
               image(color, radius=min(size) * 0.38, border=3, border_color="#ffffff55", shadow=10, raycast=True),
               {"type": "Button"}, {"type": "ButtonAnime"}, children=kids, active=active)


def marker(name, zh, en, pos=(0, 0), size=(200, 60), color="#2b8a4a", active=True):
    return obj(name, rect(pos, size), image(color, radius=min(size) * 0.4, border=2, border_color="#ffffff40"),
               {"type": "Button"}, children=[obj("Label", full(), text(en, 26), lang(zh, en))], active=active)


def wallet(pos, coins_btn=True, anchor=(0.5, 0.5)):
    """The coin counter: a rounded pill with the coin icon, the balance and a "+" for the coin offer."""
    kids = [icon("Coin", "Icons/Coin", (-82, 0), (48, 48)),
            plain_text("Coins", "0", (8, 0), (130, 44), 30, "#ffe27a", "MiddleLeft")]
    if coins_btn:
        kids.append(obj("GetCoins", rect((96, 0), (48, 48)),
                        image(GREEN, radius=24, border=2, border_color="#ffffff60", raycast=True),
                        {"type": "Button"}, {"type": "ButtonAnime"},
                        children=[plain_text("Plus", "+", (0, 2), (48, 48), 36)]))
    return obj("Wallet", rect(pos, (250, 60), anchor), image(PLATE_DARK, radius=30, border=2), children=kids)


def dialog(size, title_zh, title_en, children):
    return {"prefab": "UI/DialogFrame", "name": "Dialog",
            "components": [rect(size=size)],
            "children": [obj("Title", rect((0, 4), (440, 64), (0.5, 1)), text(title_en, 38), lang(title_zh, title_en))]
            + children}


def panel(name, behaviour, dialog_obj, note, buttons=()):
    behaviour = dict(behaviour)
    behaviour.update({"type": name, "formTransForm": {"path": "Frame"}, "OpenButtnAnime": True, "fadeTime": 0.6,
                      "buttons": [{"path": p} for p in buttons]})
    # Panel-level fields first after the type, for reading.
    ordered = {"type": name}
    ordered.update({k: v for k, v in behaviour.items() if k != "type"})
    return {"name": name,
            "components": [full(), image("#0a0f1ab8", raycast=True), {"type": "CanvasGroup"}, ordered],
            "children": [obj("Frame", full(), {"type": "CanvasGroup"}, children=[dialog_obj])],
            "//": note}


def ref(path):
    return {"path": path}


def write(name, data, folder=UI):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


D = "Frame/Dialog/"

# ---- the video offers ----------------------------------------------------------------------------


def offer(name, behaviour_fields, title, picture, body, action, note):
    kids = [obj("Glow", rect((0, 62), (170, 170)), image("#ffffff14", radius=85)),
            icon("Picture", picture, (0, 62), (128, 128)),
            label("Message", body[0], body[1], (0, -52), (560, 70), 28, SOFT),
            button("Video", action[0], action[1], (0, -140), (320, 84))]
    fields = {k: ref(D + v) for k, v in behaviour_fields.items()}
    write(name, panel(name, fields, dialog((680, 480), title[0], title[1], kids), note, [D + "Video"]))


offer("GetCoinsPanel", {"noBtn": "Close", "freeBtn": "Video"}, ("免费金币", "Free coins"), "Icons/Coin",
      ("观看一段视频,领取3000金币", "Watch a video to get 3000 coins"), ("免费领取", "Get for free"),
      "The coin offer: a watched video pays 3000 coins.")
offer("BrawnPanel", {"noBtn": "Close", "freeBtn": "Video"}, ("补充体力", "More brawns"), "Icons/Brawn",
      ("观看一段视频,领取10体力", "Watch a video to get 10 brawns"), ("免费领取", "Get for free"),
      "The brawn offer: a watched video pays 10 brawns, past the maximum.")
offer("UnlockPanel", {"closeBtn": "Close", "unLockBtn": "Video"}, ("解锁", "Unlock"), "Icons/Lock",
      ("观看一段视频即可解锁", "Watch a video to unlock it"), ("看视频解锁", "Watch to unlock"),
      "The unlock offer: the next level, or the skin the unlock-skin shop opened it for.")

# ---- the gift pack -------------------------------------------------------------------------------

pack_kids = [obj("Glow", rect((0, 60), (190, 190)), image("#ffd86a22", radius=95)),
             icon("Picture", "Icons/Gift", (0, 60), (150, 150)),
             label("Message", "暑期大礼包:卡车和拖车各一辆", "Summer gift pack: a truck and a trailer", (0, -52),
                   (580, 60), 28, SOFT),
             marker("Claimed", "已领取", "Claimed", (0, -140), (320, 84), "#3a4d6e"),
             button("Get", "领取礼包", "Claim the pack", (0, -140), (320, 84))]
write("PackPanel", panel("PackPanel", {"closeBtn": ref(D + "Close"), "getPackBtn": ref(D + "Get"),
                                       "itemSprite": "Icons/Gift"},
                         dialog((680, 480), "礼包", "Gift pack", pack_kids),
                         "The one-time gift pack, claimed by a video.", [D + "Get"]))

# ---- the gun shop --------------------------------------------------------------------------------

# The six firearms of a level (the knife aside), the pistol free. The prices written here are only the
# authored defaults: the shop prices every gun from resources/Data/FirearmPrices, as the weapon selection does.
GUNS = [
    ("Pistol", "手枪", "Pistol", 0, (0.30, 0.70, 0.45, 1.00, 0.40)),
    ("Ak47", "AK47突击步枪", "AK47 rifle", 800, (0.70, 0.55, 0.75, 0.55, 0.60)),
    ("M4a1", "M4A1赤龙", "M4A1 Red Dragon", 1500, (0.75, 0.70, 0.80, 0.50, 0.60)),
    ("M4a12", "M4A1暗金", "M4A1 Dark Gold", 2000, (0.85, 0.90, 0.70, 0.45, 0.70)),
    ("2Gun", "双持手枪", "Twin guns", 2500, (0.60, 0.50, 1.00, 0.80, 0.90)),
    ("ShotGun", "火箭霰弹枪", "Rocket shotgun", 3500, (1.00, 0.35, 0.25, 0.30, 0.20)),
]
STATS = [("damageBar", "伤害", "Damage"), ("accuracyBar", "精准", "Accuracy"), ("fireRateBar", "射速", "Fire rate"),
         ("portablityBar", "便携", "Portability"), ("bulletsBar", "弹量", "Bullets")]

gun_items = []
for k, (weapon, zh, en, price, stats) in enumerate(GUNS):
    g = {"type": "GunsItem", "id": k, "name": en, "nameCh": zh, "price": price, "weapon": weapon}
    g.update(dict(zip(["Damage", "Accuracy", "FireRate", "Portablity", "Bullets"], stats)))
    gun_items.append(obj(weapon, rect((0, 0), (480, 240)), image("#ffffff", "UI/Guns/" + weapon), g,
                         active=(k == 0)))
bars = []
for i, (field, zh, en) in enumerate(STATS):
    y = 134 - i * 50
    bars.append(obj(field[:-3].capitalize(), rect((250, y), (430, 50)), children=[
        label("Name", zh, en, (-150, 0), (140, 40), 24, SOFT, "MiddleRight"),
        obj("Track", rect((80, 0), (280, 22)), image(PLATE_DARK, radius=11, border=2, border_color="#ffffff20")),
        obj("Fill", rect((80, 0), (280, 22)), image(ACCENT, radius=11, imageType="Filled", fillMethod="Horizontal",
                                                    fillAmount=0.0))]))
tabs = []
for k, (weapon, zh, en, price, stats) in enumerate(GUNS):
    x = -375 + k * 150  # six tabs centred under the stage and the stats
    tabs.append(obj("Tab" + str(k), rect((x, -228), (140, 76)),
                    image(PLATE, radius=18, border=2, border_color="#ffffff30", raycast=True),
                    {"type": "Button"}, {"type": "ButtonAnime"},
                    children=[obj("Mark", full(), image("#ff8a2a40", radius=18, border=4, border_color=ACCENT),
                                  active=(k == 0)),
                              obj("Thumb", rect((0, 0), (124, 62)), image("#ffffff", "UI/Guns/" + weapon))]))
gun_kids = [wallet((-400, 236)),
            obj("Stage", rect((-260, 40), (520, 290)), image(PLATE_DARK, radius=24, border=2),
                children=[obj("Guns", full(), children=gun_items)]),
            plain_text("GunName", "", (250, 196), (430, 56), 36, "#ffe27a"),
            *bars,
            plain_text("GunPrice", "", (160, -132), (300, 56), 32, "#ffe27a"),
            button("Buy", "购买", "Buy", (390, -132), (200, 72)),
            *tabs]
gun_fields = {"gunsItems": [ref(D + "Stage/Guns/" + g[0]) for g in GUNS], "buyBtn": ref(D + "Buy"),
              "GunName": ref(D + "GunName"), "GunPrice": ref(D + "GunPrice"),
              "coins": ref(D + "Wallet/Coins"), "coinsBtn": ref(D + "Wallet/GetCoins"), "closeBtn": ref(D + "Close"),
              "gunButtons": [ref(D + "Tab" + str(k)) for k in range(len(GUNS))]}
for i, (field, zh, en) in enumerate(STATS):
    gun_fields[field] = ref(D + field[:-3].capitalize() + "/Fill")
write("GunShopPanel", panel("GunShopPanel", gun_fields, dialog((1140, 620), "枪械商店", "Gun shop", gun_kids),
                            "The gun shop: one gun at a time, its five stats as bars.", [D + "Buy"]))

# ---- the skin and outfit shops -------------------------------------------------------------------

SKINS = [("Desert", 0), ("Forest", 500), ("Arctic", 800), ("Crimson", 1200), ("Royal", 1800), ("Gold", 3000)]
WEARS_T = [("Ranger", 500), ("Urban", 800), ("Desert", 1200), ("Elite", 2000)]


def coin_item(kind, k, swatch, price, pos, size=(300, 200)):
    """A coin-shop card: swatch, price (coin + text), buy / use buttons and the in-use marker."""
    base = {"id": k, "price": price, "priceObj": ref("./Price"), "priceText": ref("./Price/Text"),
            "buyBtn": ref("./Buy"), "UseBtn": ref("./Use"), "UsedBtn": ref("./Used")}
    return obj("Item" + str(k), rect(pos, size), image(PLATE, radius=20, border=2, border_color="#ffffff30"),
               dict({"type": kind}, **base),
               children=[obj("Swatch", rect((0, 38), (220, 110)), image("#ffffff", swatch)),
                         obj("Price", rect((-70, -62), (130, 44)), children=[
                             icon("Coin", "Icons/Coin", (-44, 0), (34, 34)),
                             plain_text("Text", "", (16, 0), (90, 40), 26, "#ffe27a", "MiddleLeft")]),
                         button("Buy", "购买", "Buy", (72, -62), (130, 56), font=26),
                         button("Use", "使用", "Use", (0, -62), (180, 56), BLUE, 26, active=False),
                         marker("Used", "使用中", "In use", (0, -62), (180, 56), active=False)])


def grid(count, cols, cell, origin):
    for k in range(count):
        yield (origin[0] + (k % cols) * cell[0], origin[1] - (k // cols) * cell[1])


def skin_cards(kind="SkinItem"):
    return [coin_item(kind, k, "UI/Skins/" + n, p, pos) for k, ((n, p), pos) in
            enumerate(zip(SKINS, grid(6, 3, (330, 220), (-330, 120))))]


def wear_cards():
    return [coin_item("WearItem", k, "UI/Wears/" + n, p, pos) for k, ((n, p), pos) in
            enumerate(zip(WEARS_T, grid(4, 2, (340, 220), (-170, 120))))]


# References inside items are written relative to the item ("./Buy"); the generator rewrites them
# to each item's path below the panel's root, as the files give paths.
def fix_refs(node, path):
    for c in node.get("components", []):
        for key, val in c.items():
            if isinstance(val, dict) and str(val.get("path", "")).startswith("./"):
                c[key] = {"path": path + "/" + val["path"][2:]}
    for ch in node.get("children", []):
        fix_refs(ch, (path + "/" if path else "") + ch["name"])


def tab(name, zh, en, pos, on):
    return obj(name, rect(pos, (200, 64)), image(ACCENT if on else "#ffffff0c", radius=24, border=2,
                                                 border_color="#ffffff50", raycast=True),
               {"type": "Button"}, {"type": "ButtonAnime"}, children=[obj("Label", full(), text(en, 28), lang(zh, en))])


role = obj("RoleForm", rect((0, -30), (1060, 480)), children=skin_cards())
wear = obj("WearForm", rect((0, -30), (1060, 480)), children=wear_cards(), active=False)
def tab_mark(name, pos, on):
    return obj(name, rect(pos, (200, 64)), image(ACCENT, radius=24, border=2, border_color="#ffffff50"), active=on)


# The tabs are plain plates; the mark under the tab of the page shown is switched with the page.
shop_kids = [wallet((-400, 240)), tab_mark("RoleTabMark", (-110, 240), True), tab_mark("WearTabMark", (110, 240), False),
             tab("RoleTab", "皮肤", "Skins", (-110, 240), False), tab("WearTab", "服装", "Outfits", (110, 240), False),
             role, wear]
shop = panel("ShopPanel", {
    "coins": ref(D + "Wallet/Coins"), "CloseBtn": ref(D + "Close"), "RoleBtn": ref(D + "RoleTab"),
    "WearBtn": ref(D + "WearTab"), "GetCoinsBtn": ref(D + "Wallet/GetCoins"), "RoleForm": ref(D + "RoleForm"),
    "WearForm": ref(D + "WearForm"), "RoleTabMark": ref(D + "RoleTabMark"), "WearTabMark": ref(D + "WearTabMark"),
    "skinItems": [ref(D + "RoleForm/Item" + str(k)) for k in range(6)],
    "wearItems": [ref(D + "WearForm/Item" + str(k)) for k in range(4)]},
    dialog((1140, 640), "商店", "Shop", shop_kids),
    "The shop: skins in the role tab, outfits worn in a level in the outfit tab.")
fix_refs(shop, "")
write("ShopPanel", shop)

skin_shop = panel("SkinShopPanel", {
    "coins": ref(D + "Wallet/Coins"), "CloseBtn": ref(D + "Close"), "GetCoinsBtn": ref(D + "Wallet/GetCoins"),
    "skinItems": [ref(D + "Items/Item" + str(k)) for k in range(6)]},
    dialog((1140, 620), "皮肤商店", "Skin shop",
           [wallet((-400, 226)), obj("Items", rect((0, -40), (1060, 480)), children=skin_cards())]),
    "The skin shop: skins bought with coins.")
fix_refs(skin_shop, "")
write("SkinShopPanel", skin_shop)

unlock_cards = []
for k, ((n, _), pos) in enumerate(zip(SKINS, grid(6, 3, (330, 220), (-330, 120)))):
    unlock_cards.append(obj("Item" + str(k), rect(pos, (300, 200)),
                            image(PLATE, radius=20, border=2, border_color="#ffffff30"),
                            {"type": "UnlockSkinItem", "id": k, "unlockBtn": ref("./Unlock"),
                             "unlockedBtn": ref("./Unlocked")},
                            children=[obj("Swatch", rect((0, 38), (220, 110)), image("#ffffff", "UI/Skins/" + n)),
                                      # Item 0 is free and in use from the start (state 2 draws
                                      # nothing), so it is authored unlocked.
                                      button("Unlock", "看视频解锁", "Watch to unlock", (0, -62), (240, 56),
                                             font=24, active=k != 0),
                                      marker("Unlocked", "已解锁", "Unlocked", (0, -62), (200, 56),
                                             active=k == 0)]))
unlock_shop = panel("UnlockSkinShopPanel", {
    "CloseBtn": ref(D + "Close"), "skinItems": [ref(D + "Items/Item" + str(k)) for k in range(6)]},
    dialog((1140, 620), "免费皮肤", "Free skins", [obj("Items", rect((0, -10), (1060, 480)), children=unlock_cards)]),
    "The unlock-skin shop: each skin unlocked by a rewarded video.")
fix_refs(unlock_shop, "")
write("UnlockSkinShopPanel", unlock_shop)

# ---- the sign-in calendar ------------------------------------------------------------------------

REWARDS = [200, 400, 600, 700, 900, 1000, 5000]
days = []
for i, pos in enumerate(list(grid(4, 4, (240, 0), (-360, 102))) + list(grid(3, 3, (240, 0), (-240, -134)))):
    big = i == 6
    # The big day's plate is light: its dark texts take no outline and its lock chip is dark.
    day_name = label("DayName", "第%d天" % (i + 1), "Day %d" % (i + 1), (0, 88), (200, 40), 28,
                     "#1f2b40" if big else TEXT)
    amount = plain_text("Amount", str(REWARDS[i]), (0, -34), (180, 36), 28, "#1f2b40" if big else "#ffe27a")
    if big:
        day_name["components"][1]["outlineWidth"] = 0
        amount["components"][1]["outlineWidth"] = 0
    # Children 0..2 decorate; 3 is the not-signed face, 4 today's, 5 the signed one.
    days.append(obj("Day" + str(i + 1), rect(pos, (220, 222)),
                    children=[
                        obj("Plate", full(), image("#ffd86a" if big else PLATE, radius=22, border=2,
                                                   border_color="#ffffff40", shadow=6)),
                        day_name,
                        obj("Reward", rect((0, 18), (200, 100)), children=[
                            icon("Coin", "Icons/Coin", (0, 14), (64, 64)), amount]),
                        obj("NotSigned", rect((0, -72), (200, 64)), children=[
                            obj("Lock", rect((0, 0), (200, 60)), image("#2a3a56d0" if big else "#00000040", radius=22),
                                children=[
                                icon("Icon", "Icons/Lock", (-58, 0), (36, 36), color="#c9d4ea"),
                                label("Label", "未到", "Ahead", (20, 0), (120, 40), 24, "#c9d4ea")]),
                            button("MakeUp", "补签", "Make up", (0, 0), (190, 60), BLUE, 26, active=False)]),
                        obj("Today", rect((0, -72), (200, 64)), children=[
                            button("Sign", "签到", "Sign in", (0, 0), (190, 60), font=28)], active=False),
                        obj("Signed", rect((0, 0), (220, 222)), image("#0a0f1a99", radius=22), children=[
                            obj("Check", rect((0, 10), (96, 96)), image(GREEN, radius=48, border=3,
                                                                         border_color="#ffffff80"),
                                children=[plain_text("Mark", "✓", (0, 0), (96, 96), 60)]),
                            label("Label", "已签到", "Signed", (0, -72), (200, 40), 26)], active=False)]))
sign_kids = [label("Hint", "每天签到领取金币,错过的日子可以看视频补签",
                   "Sign in every day for coins; watch a video to make up a missed day", (0, 214), (1000, 36), 24,
                   SOFT),
             obj("Days", rect((0, -30), (1000, 480)), children=days)]
write("SignPanel", panel("SignPanel", {"closeBtn": ref(D + "Close"),
                                       "checkInButtons": [ref(D + "Days/Day" + str(i + 1)) for i in range(7)]},
                         dialog((1100, 640), "七日签到", "Seven-day sign-in", sign_kids),
                         "The seven-day sign-in calendar."))

# ---- the outfits worn on the first-person arms ---------------------------------------------------

OUTFITS = [  # sleeve, cuff, glove
    ("#3f5a2a", "#2c3f1d", "#2a2a2a"),   # ranger: green sleeve, black gloves
    ("#4a4f57", "#2f3339", "#1e2a44"),   # urban: grey sleeve, navy gloves
    ("#b99a62", "#8a7046", "#6b4a2a"),   # desert: tan sleeve, brown gloves
    ("#1b1d22", "#c8a24a", "#101010"),   # elite: black sleeve, gold cuff, black gloves
]


def box(name, pos, size, color):
    return {"name": name, "layer": 9, "position": list(pos), "components": [
        {"type": "MeshRenderer", "shape": "Box", "size": list(size), "material": {"color": color, "vertexColors": True}}]}


# The bare arms differ: the right sleeve is shorter, the left hand sits higher and further in.
ARMS = {"R": {"sleeve": ((0, 0, -0.01), (0.112, 0.112, 0.34)), "cuff": ((0, 0, 0.19), (0.118, 0.118, 0.05)),
              "glove": ((-0.02, 0.03, 0.255), (0.094, 0.084, 0.118))},
        "L": {"sleeve": ((0, 0, -0.01), (0.112, 0.112, 0.38)), "cuff": ((0, 0, 0.21), (0.118, 0.118, 0.05)),
              "glove": ((0.02, 0.04, 0.275), (0.092, 0.082, 0.118))}}
for k, (sleeve, cuff, glove) in enumerate(OUTFITS):
    for side, arm in ARMS.items():
        write("Wear%d%s" % (k, side), {
            "name": "Wear%d" % k, "layer": 9,
            "children": [box("Sleeve", *arm["sleeve"], sleeve), box("Cuff", *arm["cuff"], cuff),
                         box("Glove", *arm["glove"], glove)],
            "//": "Outfit %d on the %s arm, over the bare sleeve and hand." % (k, "right" if side == "R" else "left")},
              WEARS)
print("written")

# ---- the shops' entrance scene -------------------------------------------------------------------
# The main menu's entrance icons ("sceneEntrance") in their order: shop, gun shop, sign-in, gift
# pack, free skins, skin shop; the scene "shops" carries them over the menu's picture so scripted
# sessions and screenshots reach every panel (the menu takes the same row).
ENTRANCES = [("Shop", "ShopPanel", "商店", "Shop", "UI/Skins/Gold"),
             ("GunShop", "GunShopPanel", "枪械", "Guns", "UI/Guns/Ak47"),
             ("Sign", "SignPanel", "签到", "Sign-in", "Icons/Gift"),
             ("Pack", "PackPanel", "礼包", "Gift pack", "Icons/Gift"),
             ("FreeSkins", "UnlockSkinShopPanel", "免费皮肤", "Free skins", "UI/Skins/Arctic"),
             ("SkinShop", "SkinShopPanel", "皮肤", "Skins", "UI/Skins/Crimson"),
             ("Coins", "GetCoinsPanel", "金币", "Coins", "Icons/Coin"),
             ("Brawns", "BrawnPanel", "体力", "Brawns", "Icons/Brawn"),
             ("Unlock", "UnlockPanel", "解锁", "Unlock", "Icons/Lock")]
scene_objects = [{"prefab": "Prefabs/LanguageManager", "name": "LanguageManager"},
                 {"name": "ClientIdeMessage", "components": [{"type": "ClientIdeMessage", "width": 1280, "height": 720}]},
                 {"name": "Camera", "position": [0, 2, -6],
                  "components": [{"type": "Camera", "skyTop": "#3d6fb0", "skyHorizon": "#b9d4ef"}]}]
entrance_buttons = []
for k, (name, panel_name, zh, en, pic) in enumerate(ENTRANCES):
    scene_objects.append({"name": "Open" + name, "components": [{"type": "PanelOpener", "panelName": panel_name}]})
    x, y = 90 + (k // 5) * 130, -90 - (k % 5) * 124
    entrance_buttons.append(obj(name, rect((x, y), (112, 112), (0, 1)),
                                image("#1f2b40e0", radius=28, border=3, border_color="#ffffff50", shadow=10,
                                      raycast=True),
                                {"type": "Button", "onClick": [{"target": {"path": "/Open" + name},
                                                                "message": "OpenPanel"}]},
                                {"type": "ButtonAnime"},
                                children=[icon("Icon", pic, (0, 14), (104, 52) if pic.startswith("UI/") else (58, 58)),
                                          label("Label", zh, en, (0, -36), (112, 30), 20)]))
scene_objects.append({"name": "Canvas", "components": [
    {"type": "Canvas", "sortOrder": -1},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
     "matchWidthOrHeight": 1}],
    "children": [obj("Background", rect(size=(1280, 720)), image("#ffffff", "Prefabs/QOperate/CustomizeImg3"),
                     {"type": "CoverPicture"}),
                 obj("Entrances", full(), children=entrance_buttons)]})
with open(os.path.join(ROOT, "assets", "scenes", "shops.json"), "w", encoding="utf-8") as f:
    json.dump({"//": "The shops, rewards and sign-in behind the main menu's entrance icons, for scripted sessions "
                     "and screenshots. Started directly, it brings its own host receiver.",
               "objects": scene_objects}, f, ensure_ascii=False, indent=1)
    f.write("\n")

# The reference of the shop benchmark (bench/economy): a panel with nothing in it.
write("EmptyPanel", {"name": "EmptyPanel",
                     "components": [full(), {"type": "CanvasGroup"},
                                    {"type": "BasePanel", "formTransForm": {"path": "Frame"}}],
                     "children": [obj("Frame", full(), {"type": "CanvasGroup"})],
                     "//": "An empty panel: the reference the shop's opening is measured against."})
