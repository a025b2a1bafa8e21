#!/usr/bin/env python3
"""Writes assets/resources/UI/HudLayoutPanel.json, the HUD layout editor. Run it after changing
the editor's look here; commit its output."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "HudLayoutPanel.json")
ACCENT = "#ff8a2a"


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "LayoutRect", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(name, zh, en, size=26, align="MiddleCenter", stretch=True, r=None):
    return {"name": name, "components": [
        r or rect((0, 0), (1, 1)),
        {"type": "Text", "text": en, "fontSize": size, "color": "#ffffff", "alignment": align, "outlineWidth": 2,
         "outlineColor": "#00000090", "raycastTarget": False},
        {"type": "LanguageTextComponent", "ChineseText": zh, "EnglishText": en}]}


def button(name, zh, en, pos, size=(150, 58), anchor=(0.5, 0.5), color="#243450e6"):
    return {"name": name, "components": [
        rect(anchor, anchor, pos, size),
        {"type": "Image", "color": color, "cornerRadius": size[1] / 2 - 4, "borderWidth": 3,
         "borderColor": "#ffffff55", "shadowSize": 8},
        {"type": "Button"}, {"type": "ButtonAnime"}],
        "children": [label("Label", zh, en, 24)]}


def slider(name, path, zh, en, pos, lo, hi, value, anchor=(0.5, 1)):
    return {"name": name, "components": [rect(anchor, anchor, pos, (330, 58))], "children": [
        label("Caption", zh, en, 22, "MiddleLeft", r=rect((0, 0), (0, 1), (6, 0), (110, 0), (0, 0.5))),
        {"name": "Bar", "components": [
            rect((0, 0.5), (1, 0.5), (55, 0), (-120, 26)),
            {"type": "Image", "color": "#0d1422c8", "cornerRadius": 13, "borderWidth": 3, "borderColor": "#ffffff50"},
            {"type": "Slider", "minValue": lo, "maxValue": hi, "value": value,
             "fillRect": {"path": path + "/Bar/FillArea/Fill"},
             "handleRect": {"path": path + "/Bar/HandleArea/Handle"}}],
         "children": [
            {"name": "FillArea", "components": [rect((0, 0), (1, 1), (0, 0), (-8, -8))], "children": [
                {"name": "Fill", "components": [rect((0, 0), (1, 1)),
                    {"type": "Image", "color": ACCENT, "cornerRadius": 9, "raycastTarget": False}]}]},
            {"name": "HandleArea", "components": [rect((0, 0), (1, 1), (0, 0), (-20, 0))], "children": [
                {"name": "Handle", "components": [rect((0, 0), (0, 1), (0, 0), (34, 8)),
                    {"type": "Image", "color": "#ffffff", "cornerRadius": 17, "borderWidth": 3,
                     "borderColor": ACCENT, "raycastTarget": False}]}]}]}]}


F = "Frame"
TB = F + "/Toolbar"
SEL = F + "/Selection"
BOX = F + "/SettingsBox"

toolbar = {"name": "Toolbar", "components": [rect((0.5, 1), (0.5, 1), (0, -44), (840, 64))], "children": [
    button("Mirror", "左手模式", "Left-handed", (-340, 0), (160, 58), color="#ff8a2ae6"),
    button("Snap", "网格: 开", "Grid: On", (-170, 0), (160, 58)),
    button("Reset", "恢复默认", "Reset", (0, 0), (160, 58)),
    button("Settings", "操作设置", "Settings", (170, 0), (160, 58)),
    button("Done", "完成", "Done", (340, 0), (160, 58), color="#2f9e5ae6"),
]}

selection = {"name": "Selection", "components": [
    rect((0.5, 1), (0.5, 1), (0, -118), (900, 66)),
    {"type": "Image", "color": "#0d1422b0", "cornerRadius": 22, "borderWidth": 2, "borderColor": "#ffffff30"}],
    "children": [
    label("Name", "开火", "Fire", 26, "MiddleCenter", r=rect((0, 0.5), (0, 0.5), (110, 0), (200, 58))),
    slider("Scale", SEL + "/Scale", "大小", "Size", (-60, -33), 0.5, 2, 1, anchor=(0.5, 1)),
    slider("Opacity", SEL + "/Opacity", "不透明度", "Opacity", (280, -33), 0.2, 1, 1, anchor=(0.5, 1)),
]}
# The sliders sit in the middle of the bar.
for ch in selection["children"][1:]:
    ch["components"][0]["anchorMin"] = ch["components"][0]["anchorMax"] = [0.5, 0.5]
    ch["components"][0]["anchoredPosition"][1] = 0

rows = [("Invert", -1, 0), ("StickMode", 1, 0), ("AimAssist", -1, 1), ("FrameCap", 1, 1), ("Vsync", -1, 2),
        ("Focus", 1, 2)]
box_children = [
    label("Title", "操作与画面", "Controls and display", 32, r=rect((0.5, 1), (0.5, 1), (0, -40), (600, 50))),
    slider("Sensitivity", BOX + "/Sensitivity", "视角灵敏度", "Look speed", (0, -110), 0, 1, 0.5),
]
box_children[1]["components"][0]["sizeDelta"] = [520, 58]
box_children[1]["children"][0]["components"][0]["sizeDelta"] = [150, 0]
box_children[1]["children"][1]["components"][0]["anchoredPosition"] = [80, 0]
box_children[1]["children"][1]["components"][0]["sizeDelta"] = [-170, 26]
for name, side, row in rows:
    box_children.append(button(name, name, name, (side * 160, 24 - row * 80), (300, 62), anchor=(0.5, 0.5)))
box = {"name": "SettingsBox", "components": [
    rect((0.5, 0.5), (0.5, 0.5), (0, -40), (700, 396)),
    {"type": "Image", "color": "#16203af4", "cornerRadius": 28, "borderWidth": 3, "borderColor": "#ffffff50",
     "shadowSize": 16}], "children": box_children}

panel = {"name": "HudLayoutPanel", "components": [
    rect((0, 0), (1, 1)),
    {"type": "Image", "color": "#0b1220ee"},
    {"type": "CanvasGroup"},
    {"type": "HudLayoutPanel", "formTransForm": {"path": F}, "fadeTime": 0.3,
     "stage": {"path": F + "/Stage"},
     "mirrorButton": {"path": TB + "/Mirror"}, "snapButton": {"path": TB + "/Snap"},
     "resetButton": {"path": TB + "/Reset"}, "settingsButton": {"path": TB + "/Settings"},
     "doneButton": {"path": TB + "/Done"},
     "scaleSlider": {"path": SEL + "/Scale/Bar"}, "opacitySlider": {"path": SEL + "/Opacity/Bar"},
     "sensitivitySlider": {"path": BOX + "/Sensitivity/Bar"},
     "selectedText": {"path": SEL + "/Name"}, "settingsBox": {"path": BOX},
     "invertButton": {"path": BOX + "/Invert"}, "stickModeButton": {"path": BOX + "/StickMode"},
     "aimAssistButton": {"path": BOX + "/AimAssist"}, "frameCapButton": {"path": BOX + "/FrameCap"},
     "vsyncButton": {"path": BOX + "/Vsync"}, "focusButton": {"path": BOX + "/Focus"},
     "controlNames": ["Move", "Look", "RunBtn", "Attack", "JumpBtn", "ChangeWeaponBtn", "Pause", "Setting"],
     "chineseNames": ["移动摇杆", "视角区域", "奔跑", "开火", "跳跃", "换枪", "暂停", "设置"],
     "englishNames": ["Move stick", "Look area", "Run", "Fire", "Jump", "Switch*gun", "Pause", "Settings"],
     "chineseWords": ["开", "关", "固定", "浮动", "跟随", "不限", "网格", "反转视角", "摇杆模式", "辅助瞄准", "帧率上限",
                      "垂直同步", "失焦暂停"],
     "englishWords": ["On", "Off", "Fixed", "Floating", "Dynamic", "Unlimited", "Grid", "Invert look", "Move stick",
                      "Aim assist", "Frame cap", "Vsync", "Pause unfocused"],
     "gridSize": 20}],
    "children": [{"name": "Frame", "components": [rect((0, 0), (1, 1)), {"type": "CanvasGroup"}], "children": [
        {"name": "Stage", "components": [rect((0, 0), (1, 1))]},
        toolbar, selection, box]}]}

with open(OUT, "w", encoding="utf-8") as f:
    json.dump(panel, f, ensure_ascii=False, indent=1)
    f.write("\n")
