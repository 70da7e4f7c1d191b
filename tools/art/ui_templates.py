#!/usr/bin/env python3
"""Writes the templates of the menu offers, the offer widgets and the market tab (cards, groups, preview
items) under content/templates/ui/. Run from anywhere: python3 tools/art/ui_templates.py"""
import json, os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "templates", "ui")

def rect(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}

FULL = dict(size=(0, 0), amin=(0, 0), amax=(1, 1))

def node(name, r, comps=None, children=None, active=None):
    n = {"name": name, "rect": r}
    if active is not None:
        n["active"] = active
    n["components"] = comps or []
    if children:
        n["children"] = children
    return n

def image(sprite, sliced=None, raycast=None, color=None, preserve=None):
    c = {"type": "Image", "sprite": sprite}
    if raycast is not None: c["raycastTarget"] = raycast
    if color: c["color"] = color
    if sliced: c.update({"imageType": "Sliced", "border": sliced})
    if preserve: c["preserveAspect"] = True
    return c

def label(size, color="#FFFFFF", bold=True, align="Center", text=None, raycast=False):
    c = {"type": "Label", "fontSize": size, "color": color, "alignment": align, "bold": bold}
    if text is not None: c["text"] = text
    if raycast is not None: c["raycastTarget"] = raycast
    return c

def loc(i): return {"type": "LocalizeString", "Id": i}

def text(name, r, size, key=None, color="#FFFFFF", bold=True, literal=None, align="Center", active=None):
    comps = [label(size, color, bold, align, literal)]
    if key: comps.append(loc(key))
    return node(name, r, comps, active=active)

def button(name, r, sprite, children, border=(60, 60, 60, 60)):
    return node(name, r, [image("sprites/ui/" + sprite, list(border), raycast=True), {"type": "Button"},
                          {"type": "UIButtonComponent"}], children)

def write(path, tree):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")

PURPLE = "#7E467A"
DARK = "#4A2D5C"

def close_button():
    return node("CloseButton", rect((130, 130), (-36, -36), amin=(1, 1)),
                [image("sprites/ui/button_close", raycast=True), {"type": "Button"}, {"type": "UIButtonComponent"}])

def ribbon(children):
    return node("Title", rect((720, 180), (-30, -20), amin=(0.5, 1)), [image("sprites/ui/title_ribbon", raycast=False)],
                children)

def dialog(name, component, body, extra_root=None, height=1150):
    return node(name, rect(**FULL), [{"type": "CanvasGroup"}, dict({"type": component}, **(extra_root or {}))], [
        node("Backdrop", rect(**FULL), [{"type": "Image", "raycastTarget": True, "color": "#00000099"}]),
        node("Window", rect((900, height)), [image("sprites/ui/panel_dialog", [60, 60, 60, 60])], body)])

def buy_button(pos=-400):
    return button("BuyButton", rect((600, 170), (0, pos)), "button_green",
                  [text("Price", rect(**FULL), 64, "ui.offer.get")])

def two_titles(key, ru):
    return ribbon([text("TitleEn", rect(**FULL), 60, key),
                   text("TitleRu", rect(**FULL), 60, literal=ru, active=False)])

# ---- pay offer dialogs
def icon(name, sprite, size, pos):
    return node(name, rect((size, size), pos), [image("sprites/ui/" + sprite, raycast=False, preserve=True)])

write("dialogs/offers/no_ads_offer_dialog", dialog("NoAdsOfferDialog", "NoAdsOfferDialog", [
    two_titles("ui.market.no_ads", "Без рекламы"),
    icon("Icon", "no_ads", 360, (0, 150)),
    text("Body", rect((760, 170), (0, -160)), 50, "ui.no_ads_offer_dialog.body", DARK, False),
    buy_button(), close_button()], {"TitleEn": "@Window/Title/TitleEn", "TitleRu": "@Window/Title/TitleRu"}))

write("dialogs/offers/infinity_lives_offer_dialog", dialog("InfinityLivesOfferDialog", "InfinityLivesOfferDialog", [
    two_titles("ui.market.infinity_lives", "Бесконечные жизни"),
    node("Main", rect((400, 400), (0, 150)), [], [
        icon("Heart", "heart_full", 360, (0, 0)),
        icon("Infinity", "infinity", 190, (0, 10))]),
    text("Hours", rect((300, 90), (170, 30)), 64, None, PURPLE, literal="+1h"),
    text("Body", rect((760, 170), (0, -160)), 50, "ui.infinity_lives_offer_dialog.body", DARK, False),
    buy_button(), close_button()], {"TitleEn": "@Window/Title/TitleEn", "TitleRu": "@Window/Title/TitleRu", "AnimatorMain": "@Window/Main"}))

write("dialogs/offers/more_hints_offer_dialog", dialog("MoreHintsOfferDialog", "MoreHintsOfferDialog", [
    two_titles("ui.market.more_hints", "Больше подсказок"),
    icon("Icon", "hint", 340, (0, 150)),
    text("Count", rect((300, 100), (150, 40)), 72, None, PURPLE, literal="+5"),
    text("Body", rect((760, 170), (0, -160)), 50, "ui.more_hints_offer_dialog.body", DARK, False),
    buy_button(), close_button()], {"TitleEn": "@Window/Title/TitleEn", "TitleRu": "@Window/Title/TitleRu"}))

def row(name, size, pos, spacing):
    return node(name, rect(size, pos), [{"type": "HorizontalLayoutGroup", "spacing": spacing,
                                         "childAlignment": "MiddleCenter"}])

for key, comp, title, body, badge in (
        ("newbie_set_offer_dialog", "NewbieSetOfferDialog", "ui.newbie_set_offer_dialog.title", "ui.market.newby_discount", True),
        ("sleuth_pack_offer_dialog", "SleuthPackOfferDialog", "ui.sleuth_pack_offer_dialog.title", None, False),
        ("detective_pack_offer_dialog", "DetectivePackOfferDialog", "ui.detective_pack_offer_dialog.title", None, False)):
    body_nodes = [ribbon([text("Text", rect(**FULL), 60, title)]),
                  icon("Gift", "tab_bonus_active", 230, (0, 230)),
                  row("Content", (820, 300), (0, -40), 30)]
    if body:
        body_nodes.append(text("Body", rect((760, 90), (0, -230)), 48, body, DARK, False))
    if badge:
        body_nodes.append(node("Sale", rect((200, 200), (-330, 300)), [image("sprites/ui/sale_burst", raycast=False)], [
            text("Percent", rect(**FULL), 44, None, "#8A2A10", literal="-50%")]))
    body_nodes += [buy_button(), close_button()]
    write("dialogs/offers/" + key, dialog(comp, comp, body_nodes, {"Content": "@Window/Content"}))

def play_dialog(key, comp, title, body_key, play_key, sprite):
    write("dialogs/offers/" + key, dialog(comp, comp, [
        ribbon([text("Text", rect(**FULL), 60, title)]),
        icon("Icon", sprite, 340, (0, 150)),
        text("Body", rect((760, 170), (0, -160)), 50, body_key, DARK, False),
        button("PlayButton", rect((600, 170), (0, -400)), "button_orange", [text("Text", rect(**FULL), 64, play_key)]),
        close_button()]))

play_dialog("hidden_stuff_offer_dialog", "HiddenStuffOfferDialog", "ui.stuff_offer_dialog.title",
            "ui.stuff_offer_dialog.body", "ui.stuff_offer_dialog.play", "tab_rooms_active")
play_dialog("regular_offer_dialog", "RegularOfferDialog", "ui.regular_offer_dialog.title",
            "ui.regular_offer_dialog.body", "ui.regular_offer_dialog.play", "tab_regular_active")

# ---- preview items
for key, sprite in (("help_find", "hint"), ("add_time", "add_time"), ("infinity_lives", "infinity")):
    write("market/%s_item" % key, node("PreviewItem", rect((170, 200)), [{"type": "UIProductPreviewItem"}], [
        icon("Icon", sprite, 130, (0, 30)),
        text("Text", rect((170, 60), (0, -70)), 44, None, PURPLE, literal="+1")]))
    write("market/%s_offer_item" % key, node("PreviewItem", rect((230, 280)), [{"type": "UIProductPreviewItem"}], [
        node("Back", rect((220, 220), (0, 30)), [image("sprites/ui/card_frame", [40, 40, 40, 40], raycast=False)]),
        icon("Icon", sprite, 170, (0, 30)),
        text("Text", rect((230, 70), (0, -110)), 58, None, PURPLE, literal="+1")]))

# ---- group parts
write("market/blank", node("Blank", rect((920, 30)), []))
write("market/group_title", node("GroupTitle", rect((920, 100)), [{"type": "UIProductGroup"}], [
    node("Back", rect((520, 100)), [image("sprites/ui/hud_pill", [40, 40, 40, 40], raycast=False)]),
    text("Title", rect((520, 100)), 54, None, "#FFFFFF", literal="")]))
for key in ("sales_group", "bundles_group"):
    write("market/" + key, node(key.title().replace("_", ""), rect((920, 0)),
                                [{"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": "UpperCenter"}]))
write("market/boosters_group", node("BoostersGroup", rect((920, 0)),
                                    [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter"}]))

# ---- product cards
def bundle_card(pid, title, priority, custom_icon=None):
    content = [] if not custom_icon else [icon("Icon", custom_icon, 170, (0, 0))]
    return node("Bundle_" + pid, rect((920, 360)), [{"type": "CanvasGroup"},
                                                   {"type": "UIBundleProduct", "Id": pid, "Priority": priority}], [
        node("Back", rect(**FULL), [image("sprites/ui/panel_dialog", [40, 40, 40, 40], raycast=False)]),
        text("Title", rect((430, 80), (-70, 120)), 40, title, PURPLE, align="Center"),
        node("Content", rect((580, 220), (-150, -50)),
             [{"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "MiddleCenter"}], content),
        button("BuyButton", rect((280, 140), (300, -60)), "button_green",
               [text("Price", rect(**FULL), 52, "ui.offer.get")]),
        node("Discount", rect(**FULL), [], [
            node("Timer", rect((300, 70), (300, 100)), [], [
                icon("Clock", "clock", 64, (-110, 0)),
                text("Count", rect((230, 70), (30, 0)), 44, None, "#C8302A", literal="12:00:00")]),
            node("Mark", rect((140, 140), (-375, 105)), [image("sprites/ui/sale_burst", raycast=False)], [
                text("Percent", rect(**FULL), 30, None, "#8A2A10", literal="50%\nOFF")]),
            node("Block", rect((280, 140), (300, -60)), [], [
                text("PriceDiscount", rect(**FULL), 52, "ui.offer.get"),
                text("Price", rect((280, 40), (0, 95)), 34, None, "#9A8AA8", literal="")])])])

for pid, title, priority, custom in (
        ("sleuth_bundle", "ui.market.sleuth_pack", 1, None),
        ("detective_bundle", "ui.market.detective_pack", 2, None),
        ("newbie_set_bundle", "ui.market.newby_discount", 0, None),
        ("no_ads", "ui.market.no_ads", 5, "no_ads"),
        ("infinite_lives_bundle", "ui.market.infinity_lives", 3, None),
        ("more_clues_bundle", "ui.market.more_hints", 4, None)):
    write("market/products/" + pid, bundle_card(pid, title, priority, custom))

for pid in ("help_find_pack", "add_time_pack"):
    write("market/products/" + pid, node("Pack_" + pid, rect((440, 440)), [{"type": "CanvasGroup"},
                                                                          {"type": "UIPackProduct", "Id": pid}], [
        node("Back", rect(**FULL), [image("sprites/ui/panel_dialog", [40, 40, 40, 40], raycast=False)]),
        dict(node("Item", rect((220, 240), (0, 70)), [{"type": "UIProductPreviewItem"}], [
            icon("Icon", "hint" if pid == "help_find_pack" else "add_time", 170, (0, 30)),
            text("Text", rect((220, 70), (0, -100)), 56, None, PURPLE, literal="+3")])),
        button("BuyButton", rect((300, 130), (0, -140)), "button_green", [
            text("Price", rect(**FULL), 48, None, literal=""),
            text("Text", rect(**FULL), 52, "ui.offer.get")])]))

# ---- widgets
def widget(comp, sprite, timer=False):
    children = [button("Button", rect(**FULL), "button_white", [icon("Icon", sprite, 130, (0, 8))], border=(60, 60, 60, 60)),
                node("Alarm", rect((64, 64), (62, 62)), [image("sprites/ui/alert_badge", raycast=False)])]
    if timer:
        children.append(node("TimerBack", rect((210, 56), (0, -100)), [image("sprites/ui/hud_pill", [28, 28, 28, 28], raycast=False)]))
        children.append(text("Timer", rect((210, 56), (0, -100)), 34, None, "#FFFFFF", literal=""))
    return node(comp, rect((180, 180)), [{"type": "CanvasGroup"}, {"type": comp, "alarm": "@Window/Alarm"}], [
        node("Window", rect(**FULL), [], children)])

write("widgets/infinity_lives_widget", widget("InfinityLivesWidget", "infinity"))
write("widgets/more_hints_widget", widget("MoreHintsWidget", "hint"))
write("widgets/newbie_set_widget", widget("NewbieSetWidget", "tab_bonus_active", True))

# ---- market tab
write("tabs/market_tab", node("MarketTab", rect(**FULL), [{"type": "CanvasGroup"}, {"type": "UIMarketTab"}], [
    node("Panel", rect((1000, 1350), (0, 5)), [image("sprites/ui/panel_dialog", [40, 40, 40, 40])], [
        text("Title", rect((760, 110), (0, 595)), 72, "ui.market.title", PURPLE),
        node("Viewport", rect((960, 1150), (0, -70)),
             [{"type": "Image", "raycastTarget": True, "color": "#FFFFFF00"},
              {"type": "ScrollRect", "content": "@Content", "horizontal": False, "vertical": True,
               "movementType": "Elastic"}], [
            node("Content", rect((960, 0), (0, 0), amin=(0.5, 1), pivot=(0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "UpperCenter",
                   "padding": [0, 0, 10, 30], "controlChildWidth": False, "controlChildHeight": True,
                   "childForceExpandWidth": False, "childForceExpandHeight": False},
                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])])]))
