#!/usr/bin/env python3
"""Writes the enemy templates of this folder, the pooled endless enemies (Prefabs/Pool/Enemy1-3)
and the boss's corpse and health bar: figures of boxes, capsules and spheres on named bones, with
their clips in authored order. Run it from anywhere after changing a figure; commit its output.

Every figure stands on its origin at the player's scale (about 2.3 units; the boss twice that).
Bones under Body: Root (falls when the figure dies) / Hips / [Spine, Belt, LegL, LegR]. Hips is
turned so that the spine's local x is the body's vertical axis and its z the sideways one, which is
the frame the spine aim writes its yaw and pitch into; everything hung below the hips is turned
back upright ("Upper", "Belt", the legs), so the shapes are authored upright.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
POOL = os.path.join(HERE, "..", "Pool")

HIPS_ROT = [0, 270, 270]   # local x -> down, y -> forward, z -> left
UPRIGHT = [270, 0, 90]     # the inverse: back to the figure's own frame
SIGHT_MASK = (1 << 8) | (1 << 10)  # level geometry and the player


def hips_frame(p):
    """An upright offset below the hips, in the hips' own frame."""
    x, y, z = p
    return [-y, z, -x]


def mat(color, **kw):
    m = {"color": color}
    m.update(kw)
    return m


def shape(name, kind, pos, color, rot=None, **size):
    r = {"type": "MeshRenderer", "shape": kind, "material": mat(color) if isinstance(color, str) else color}
    r.update(size)
    o = {"name": name, "position": pos, "components": [r]}
    if rot:
        o["rotation"] = rot
    return o


def node(name, pos=(0, 0, 0), rot=None, children=(), scale=None):
    o = {"name": name, "position": list(pos)}
    if rot:
        o["rotation"] = rot
    if scale:
        o["scale"] = scale
    o["children"] = list(children)
    return o


def rifle(c):
    return node("Rifle", (0.12, 0.5, 0.42), None, [
        shape("Body", "Box", [0, 0, 0], c["metal"], size=[0.08, 0.13, 0.62]),
        shape("Stock", "Box", [0, -0.03, -0.42], c["wood"], size=[0.07, 0.15, 0.26]),
        shape("Mag", "Box", [0, -0.14, 0.1], c["metal"], rot=[-15, 0, 0], size=[0.06, 0.2, 0.09]),
        shape("Barrel", "Cylinder", [0, 0.02, 0.45], c["metal"], rot=[90, 0, 0], radius=0.025, height=0.32),
        node("Muzzle", (0, 0.02, 0.64), None, [
            shape("Flash", "Sphere", [0, 0, 0.05], mat("#ffd860", emissive="#ffb020", unlit=True), radius=0.12),
            {"name": "Light", "components": [{"type": "Light", "lightType": "Point", "color": "#ffc060",
                                              "intensity": 2, "range": 5}]},
        ]),
    ])


def arm(side, c, rest, hand_color):
    s = 1 if side == "R" else -1
    return node("Arm" + side, (0.37 * s, 0.66, 0), rest, [
        shape("Sleeve" + side, "Capsule", [0, -0.28, 0], c["shirt"], radius=0.1, height=0.6),
        shape("Hand" + side, "Sphere", [0, -0.6, 0], hand_color, radius=0.09),
    ])


def leg(side, c):
    s = 1 if side == "R" else -1
    return node("Leg" + side, hips_frame((0.15 * s, 0, 0)), UPRIGHT, [
        node("Thigh" + side, (0, 0, 0), None, [
            shape("Trouser" + side, "Capsule", [0, -0.48, 0], c["pants"], radius=0.13, height=1.0),
            shape("Boot" + side, "Box", [0, -0.98, 0.06], c["boots"], size=[0.2, 0.14, 0.34]),
        ]),
    ])


def figure(c, head, arms_rest, extra_upper=(), hips_y=1.05):
    upper = node("Upper", (0, 0, 0), UPRIGHT, [
        shape("Torso", "Box", [0, 0.38, 0], c["shirt"], size=[0.58, 0.68, 0.32]),
        shape("Vest", "Box", [0, 0.42, 0.02], c["vest"], size=[0.62, 0.42, 0.36]),
        shape("Neck", "Cylinder", [0, 0.78, 0], c["skin"], radius=0.08, height=0.12),
        head,
        arm("L", c, arms_rest[0], c["hands"]),
        arm("R", c, arms_rest[1], c["hands"]),
    ] + list(extra_upper))
    hips = node("Hips", (0, hips_y, 0), HIPS_ROT, [
        node("Spine", (0, 0, 0), None, [upper]),
        node("Belt", (0, 0, 0), UPRIGHT, [shape("BeltBox", "Box", [0, 0.03, 0], c["belt"], size=[0.56, 0.14, 0.34])]),
        leg("L", c),
        leg("R", c),
    ])
    return node("Root", (0, 0, 0), None, [hips])


def track(bone, rot=None, pos=None):
    t = {"bone": bone}
    if pos:
        t["position"] = pos
    if rot:
        t["rotation"] = rot
    return t


ROOT = "Root"
THL, THR = "Root/Hips/LegL/ThighL", "Root/Hips/LegR/ThighR"
ARML, ARMR = "Root/Hips/Spine/Upper/ArmL", "Root/Hips/Spine/Upper/ArmR"
HEAD = "Root/Hips/Spine/Upper/Head"


def still(t, v):
    return [[0] + v, [t] + v]


def swing(length, amp, base=(0, 0, 0), phase=1, axis=0):
    """Keys of a leg or arm swinging +-amp degrees about one axis over one loop."""
    keys = []
    for i, f in enumerate([0, 1, 0, -1, 0]):
        v = list(base)
        v[axis] += amp * f * phase
        keys.append([round(length * i / 4, 4)] + v)
    return keys


def bob(length, lift, lean=0, roll=0):
    pos, rot = [], []
    for i, f in enumerate([0, 1, 0, 1, 0]):
        pos.append([round(length * i / 4, 4), 0, lift * f, 0])
        r = roll * [0, 1, 0, -1, 0][i]
        rot.append([round(length * i / 4, 4), lean, 0, r])
    return track(ROOT, rot=rot, pos=pos)


def fall(name, length, rot_end, pos_end, arms_end, legs_end=(0, 0, 0)):
    return {"name": name, "wrapMode": "ClampForever", "length": length, "tracks": [
        track(ROOT, rot=[[0, 0, 0, 0], [length * 0.7, *rot_end], [length, *rot_end]],
              pos=[[0, 0, 0, 0], [length * 0.7, *pos_end], [length, *pos_end]]),
        track(ARML, rot=[[0, -75, 0, 0], [length * 0.6, *arms_end[0]], [length, *arms_end[0]]]),
        track(ARMR, rot=[[0, -80, 0, 0], [length * 0.6, *arms_end[1]], [length, *arms_end[1]]]),
        track(THL, rot=[[0, 0, 0, 0], [length, *legs_end]]),
        track(THR, rot=[[0, 0, 0, 0], [length, -legs_end[0], legs_end[1], legs_end[2]]]),
    ]}


AIM_L, AIM_R = [-72, 28, 0], [-80, -6, 0]


def rifle_clips():
    idle_arms = [track(ARML, rot=[[0] + AIM_L, [1] + [AIM_L[0] - 3, AIM_L[1], 0], [2] + AIM_L]),
                 track(ARMR, rot=[[0] + AIM_R, [1] + [AIM_R[0] - 2, AIM_R[1], 0], [2] + AIM_R])]
    recoil = [track(ARMR, rot=[[0] + AIM_R, [0.06, AIM_R[0] - 12, AIM_R[1], 0], [0.25] + AIM_R]),
              track(ARML, rot=[[0] + AIM_L, [0.06, AIM_L[0] - 10, AIM_L[1], 0], [0.25] + AIM_L])]
    return [
        {"name": "idleall", "wrapMode": "Loop", "length": 2, "tracks": [
            track(ROOT, rot=still(2, [0, 0, 0]), pos=[[0, 0, 0, 0], [1, 0, -0.015, 0], [2, 0, 0, 0]]),
            track(THL, rot=still(2, [0, 0, 0])), track(THR, rot=still(2, [0, 0, 0]))] + idle_arms},
        {"name": "idle", "wrapMode": "Loop", "length": 2, "tracks": idle_arms},
        {"name": "walk", "wrapMode": "Loop", "length": 1.1, "tracks": [
            bob(1.1, 0.04), track(THL, rot=swing(1.1, 26)), track(THR, rot=swing(1.1, 26, phase=-1))]},
        {"name": "run", "wrapMode": "Loop", "length": 0.7, "tracks": [
            bob(0.7, 0.07, lean=8), track(THL, rot=swing(0.7, 42)), track(THR, rot=swing(0.7, 42, phase=-1))] + idle_arms},
        {"name": "shoot_ak47", "wrapMode": "Once", "length": 0.25, "tracks": recoil},
        {"name": "shoot_ak48", "wrapMode": "Once", "length": 0.25, "tracks": recoil},
        fall("dead1", 0.9, [-86, 0, 0], [0, 0.12, 0], ([-170, 20, 0], [-160, -20, 0]), (-10, 0, 0)),
        fall("dead2", 0.9, [84, 0, 0], [0, 0.15, 0], ([-20, 30, 0], [-30, -30, 0]), (15, 0, 0)),
        fall("dead3", 1.0, [0, 25, 85], [0.2, 0.12, 0], ([-90, 0, 40], [-10, 0, 0]), (-30, 0, 0)),
    ]


def body_components(tag, radius=0.42, height=2.3, scale=1.0, mass=70):
    return [
        {"type": "RigidBody", "mass": mass, "isKinematic": True, "useGravity": False, "freezeRotation": True},
        {"type": "CapsuleCollider", "radius": radius * scale, "height": height * scale, "center": [0, height * scale / 2, 0]},
        {"type": "SphereCollider", "radius": 0.5 * scale, "center": [0, 1.3 * scale, 0]},
        {"type": "NavAgent", "speed": 5, "radius": 0.45 * scale, "height": 2.2 * scale, "angularSpeed": 360,
         "acceleration": 12},
        {"type": "AudioSource", "volume": 0.9},
    ]


def rifleman_colours(kind):
    if kind == "olive":
        return {"shirt": "#6b7040", "vest": "#4f5530", "pants": "#545a36", "boots": "#2a2620", "belt": "#3a3524",
                "skin": "#c4966f", "hands": "#3b3a2c", "mask": "#3d4128", "metal": "#2c2d2f", "wood": "#6b4a2a"}
    return {"shirt": "#2a2c30", "vest": "#1b1c1f", "pants": "#232428", "boots": "#141414", "belt": "#111214",
            "skin": "#b98b68", "hands": "#18191b", "mask": "#121315", "metal": "#3a3b3e", "wood": "#4a3322"}


def rifleman_head(c):
    return node("Head", (0, 1.02, 0), None, [
        shape("Skull", "Sphere", [0, 0, 0], c["mask"], radius=0.21),
        shape("Eyes", "Box", [0, 0.03, 0.17], c["skin"], size=[0.26, 0.07, 0.1]),
        shape("Cap", "Cylinder", [0, 0.15, 0], c["vest"], radius=0.2, height=0.1),
    ])


def rifleman(name, tag, kind, behaviour):
    c = rifleman_colours(kind)
    root = figure(c, rifleman_head(c), ([-72, 28, 0], [-80, -6, 0]), [rifle(c)])
    spine = "Body/Root/Hips/Spine"
    b = {"type": behaviour, "bone": {"path": spine}, "anim": {"path": "Body"}, "layerMask": SIGHT_MASK,
         "muzzleFlash": {"path": spine + "/Upper/Rifle/Muzzle"}, "fireSound": "Sounds/EnemyFire",
         "soundDie": "Sounds/EnemyDie"}
    return {"name": name, "tag": tag, "components": body_components(tag) + [b], "children": [
        {"name": "Body", "components": [{"type": "Animation", "clip": "idleall", "playAutomatically": False,
                                         "clips": rifle_clips()}], "children": [root]}]}


def zombie_clips():
    fwd_l, fwd_r = [-88, 12, 0], [-95, -10, 0]
    arms = lambda l, r, t: [track(ARML, rot=[[0] + l, [t / 2, l[0] + 8, l[1], 0], [t] + l]),
                            track(ARMR, rot=[[0] + r, [t / 2, r[0] - 8, r[1], 0], [t] + r])]
    return [
        {"name": "idle", "wrapMode": "Loop", "length": 2.4, "tracks": [
            track(ROOT, rot=[[0, 6, 0, -4], [1.2, 9, 0, 4], [2.4, 6, 0, -4]], pos=still(2.4, [0, 0, 0])),
            track(HEAD, rot=[[0, 10, 0, 18], [1.2, 14, 0, 10], [2.4, 10, 0, 18]])] + arms(fwd_l, fwd_r, 2.4)},
        {"name": "walk", "wrapMode": "Loop", "length": 1.6, "tracks": [
            bob(1.6, 0.05, lean=10, roll=9), track(THL, rot=swing(1.6, 20)),
            track(THR, rot=[[0, 0, 0, 0], [0.4, -8, 0, 0], [0.8, 0, 0, 0], [1.2, 12, 0, 0], [1.6, 0, 0, 0]]),
            track(HEAD, rot=[[0, 12, 0, 20], [0.8, 16, 0, -6], [1.6, 12, 0, 20]])] + arms(fwd_l, fwd_r, 1.6)},
        {"name": "run", "wrapMode": "Loop", "length": 0.9, "tracks": [
            bob(0.9, 0.08, lean=18, roll=6), track(THL, rot=swing(0.9, 36)), track(THR, rot=swing(0.9, 36, phase=-1)),
            track(HEAD, rot=still(0.9, [18, 0, 12]))] + arms([-100, 15, 0], [-105, -15, 0], 0.9)},
        {"name": "attack1", "wrapMode": "Once", "length": 0.7, "tracks": [
            track(ARMR, rot=[[0, -95, -10, 0], [0.25, -150, 20, 0], [0.45, -40, -40, 0], [0.7, -95, -10, 0]])]},
        {"name": "attack2", "wrapMode": "Once", "length": 0.8, "tracks": [
            track(ARML, rot=[[0, -88, 12, 0], [0.3, -160, 0, 0], [0.5, -60, 10, 0], [0.8, -88, 12, 0]]),
            track(ARMR, rot=[[0, -95, -10, 0], [0.3, -160, 0, 0], [0.5, -60, -10, 0], [0.8, -95, -10, 0]])]},
        fall("death1", 1.1, [-86, 0, 0], [0, 0.12, 0], ([-170, 20, 0], [-150, -30, 0]), (-20, 0, 0)),
        fall("death2", 1.1, [84, 0, 0], [0, 0.15, 0], ([-150, 30, 0], [-160, -30, 0]), (10, 0, 0)),
        fall("death3", 1.2, [10, -30, -84], [-0.2, 0.12, 0], ([-10, 0, 0], [-90, 0, -40]), (-35, 0, 0)),
    ]


def zombie(name, tag):
    c = {"shirt": "#5b6352", "vest": "#4a5144", "pants": "#3c4757", "boots": "#2e2a26", "belt": "#3a3027",
         "skin": "#8a9c78", "hands": "#7d8f6e", "metal": "#333", "wood": "#333"}
    head = node("Head", (0, 1.0, 0.04), [12, 0, 18], [
        shape("Skull", "Sphere", [0, 0, 0], c["skin"], radius=0.21),
        shape("EyeL", "Sphere", [-0.07, 0.03, 0.18], mat("#ff3020", emissive="#c01008", unlit=True), radius=0.035),
        shape("EyeR", "Sphere", [0.07, 0.03, 0.18], mat("#ff3020", emissive="#c01008", unlit=True), radius=0.035),
        shape("Jaw", "Box", [0, -0.12, 0.12], "#5f6b52", size=[0.2, 0.07, 0.1]),
    ])
    rags = [shape("Rag", "Box", [0.14, 0.02, 0.17], "#4a5144", rot=[0, 0, 18], size=[0.22, 0.3, 0.04])]
    root = figure(c, head, ([-88, 12, 0], [-95, -10, 0]), rags)
    b = {"type": "AIZombie", "bone": {"path": "Body/Root/Hips/Spine"}, "anim": {"path": "Body"},
         "layerMask": SIGHT_MASK, "fireSound": "Sounds/ZombieBite", "soundDie": "Sounds/ZombieDie",
         "speed": 5, "shootRange": 4, "dontComeCloserRange": 2.2}
    return {"name": name, "tag": tag, "components": body_components(tag) + [b], "children": [
        {"name": "Body", "components": [{"type": "Animation", "clip": "walk", "playAutomatically": False,
                                         "clips": zombie_clips()}], "children": [root]}]}


BOSS_C = {"shirt": "#4b3a2e", "vest": "#33271f", "pants": "#2f2a26", "boots": "#1d1815", "belt": "#5a4420",
          "skin": "#6f5a48", "hands": "#5a4636", "metal": "#333", "wood": "#333"}


def pumpkin():
    face = mat("#ffe070", emissive="#ffb020", unlit=True)
    return node("Head", (0, 1.08, 0), None, [
        shape("Pumpkin", "Sphere", [0, 0, 0], "#e0701a", radius=0.3),
        shape("RibL", "Sphere", [-0.14, 0, 0.02], "#d06414", radius=0.24),
        shape("RibR", "Sphere", [0.14, 0, 0.02], "#d06414", radius=0.24),
        shape("Stem", "Cylinder", [0, 0.32, 0], "#3f6a24", rot=[0, 0, 12], radius=0.05, height=0.16),
        shape("EyeL", "Wedge", [-0.1, 0.07, 0.27], face, size=[0.1, 0.08, 0.05]),
        shape("EyeR", "Wedge", [0.1, 0.07, 0.27], face, size=[0.1, 0.08, 0.05]),
        shape("Grin", "Box", [0, -0.1, 0.27], face, size=[0.3, 0.06, 0.05]),
    ])


def boss_clips():
    arms = [track(ARML, rot=still(2, [-20, 0, -12])), track(ARMR, rot=still(2, [-20, 0, 12]))]
    return [
        {"name": "idle", "wrapMode": "Loop", "length": 2, "tracks": [
            track(ROOT, rot=still(2, [0, 0, 0]), pos=[[0, 0, 0, 0], [1, 0, -0.02, 0], [2, 0, 0, 0]]),
            track(THL, rot=still(2, [0, 0, 0])), track(THR, rot=still(2, [0, 0, 0]))] + arms},
        {"name": "walk", "wrapMode": "Loop", "length": 1.4, "tracks": [
            bob(1.4, 0.04, roll=4), track(THL, rot=swing(1.4, 24)), track(THR, rot=swing(1.4, 24, phase=-1)),
            track(ARML, rot=swing(1.4, 20, base=(-10, 0, -12), phase=-1)), track(ARMR, rot=swing(1.4, 20, base=(-10, 0, 12)))]},
        {"name": "run", "wrapMode": "Loop", "length": 0.8, "tracks": [
            bob(0.8, 0.07, lean=12), track(THL, rot=swing(0.8, 40)), track(THR, rot=swing(0.8, 40, phase=-1)),
            track(ARML, rot=swing(0.8, 35, base=(-30, 0, -12), phase=-1)), track(ARMR, rot=swing(0.8, 35, base=(-30, 0, 12)))]},
        {"name": "jump", "wrapMode": "Once", "length": 1.7, "tracks": [
            track(ROOT, pos=[[0, 0, 0, 0], [0.3, 0, -0.15, 0], [0.8, 0, 1.1, 0], [1.55, 0, 0, 0], [1.7, 0, -0.1, 0]],
                  rot=[[0, 0, 0, 0], [0.3, 12, 0, 0], [0.8, -6, 0, 0], [1.6, 16, 0, 0], [1.7, 0, 0, 0]]),
            track(ARML, rot=[[0, -20, 0, -12], [0.8, -170, 0, -20], [1.6, -40, 0, -12], [1.7, -20, 0, -12]]),
            track(ARMR, rot=[[0, -20, 0, 12], [0.8, -170, 0, 20], [1.6, -40, 0, 12], [1.7, -20, 0, 12]]),
            track(THL, rot=[[0, 0, 0, 0], [0.8, -50, 0, 0], [1.6, 0, 0, 0]]),
            track(THR, rot=[[0, 0, 0, 0], [0.8, -50, 0, 0], [1.6, 0, 0, 0]])]},
        {"name": "attack", "wrapMode": "Once", "length": 0.9, "tracks": [
            track(ARMR, rot=[[0, -20, 0, 12], [0.35, -200, 0, 10], [0.6, -60, 0, 0], [0.9, -20, 0, 12]])]},
    ]


def boss():
    c = BOSS_C
    root = figure(c, pumpkin(), ([-20, 0, -12], [-20, 0, 12]))
    b = {"type": "AIBigBoss", "hp": 200, "anim": {"path": "Body"}, "bone": {"path": "Body/Root/Hips/Spine"},
         "layerMask": SIGHT_MASK, "deadBody": "Prefabs/Enemies/BossDeadBody", "healthBar": "Prefabs/Enemies/BossHealthBar",
         "hahaSound": "Sounds/BossLaugh"}
    comps = body_components("BigBoss", scale=2.0, mass=400)
    return {"name": "BigBoss", "tag": "BigBoss", "active": False, "components": comps + [b], "children": [
        {"name": "Body", "scale": [2, 2, 2], "components": [{"type": "Animation", "clip": "idle",
                                                              "playAutomatically": False, "clips": boss_clips()}],
         "children": [root]},
        {"name": "LookPos", "position": [0, 4.3, 0.7]},
    ]}


def boss_corpse():
    root = figure(BOSS_C, pumpkin(), ([-170, 20, 0], [-160, -20, 0]))
    root["rotation"] = [-86, 0, 0]
    root["position"] = [0, 0.14, 0]
    return {"name": "BossDeadBody", "children": [{"name": "Body", "scale": [2, 2, 2], "children": [root]}]}


def health_bar():
    return {"name": "BossHealthBar", "components": [
        {"type": "LayoutRect", "sizeDelta": [260, 26], "pivot": [0.5, 0.5], "anchorMin": [0, 0], "anchorMax": [0, 0]},
        {"type": "Image", "color": "#000000b0", "raycastTarget": False, "cornerRadius": 6}], "children": [
        {"name": "Fill", "components": [
            {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-6, -6], "pivot": [0, 0.5]},
            {"type": "Image", "color": "#e03020", "raycastTarget": False, "cornerRadius": 4}]},
        {"name": "Label", "components": [
            {"type": "LayoutRect", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 28], "pivot": [0.5, 0],
             "anchoredPosition": [0, 2]},
            {"type": "Text", "text": "BOSS", "fontSize": 22, "alignment": "MiddleCenter", "color": "#ffd080", "raycastTarget": False, "outlineWidth": 2},
            {"type": "LanguageTextComponent", "ChineseText": "首领", "EnglishText": "BOSS"}]},
    ]}


def write(path, obj):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


write(os.path.join(HERE, "terror01.json"), rifleman("terror01", "Enemy1", "olive", "AI"))
write(os.path.join(HERE, "terror02.json"), rifleman("terror02", "Enemy2", "black", "AI"))
write(os.path.join(HERE, "BossDeadBody.json"), boss_corpse())
write(os.path.join(HERE, "BossHealthBar.json"), health_bar())
def on_radar(o, size=9):
    """The endless enemies show on the HUD's radar; they switch the marker on and off themselves."""
    o["components"].append({"type": "MapMarker", "markerSprite": "Extras/RadarDot", "markerSize": size})
    return o


def pooled(o):
    """Pool copies are made inactive, so that filling the pool is not an activation (which raises
    the hit points)."""
    o["active"] = False
    return on_radar(o)


write(os.path.join(POOL, "Enemy1.json"), pooled(rifleman("Enemy1", "Enemy1", "olive", "AITerroist")))
write(os.path.join(POOL, "Enemy2.json"), pooled(rifleman("Enemy2", "Enemy2", "black", "AITerroist")))
write(os.path.join(POOL, "Enemy3.json"), pooled(zombie("Enemy3", "Enemy3")))
write(os.path.join(HERE, "Boss.json"), on_radar(boss(), 14))
