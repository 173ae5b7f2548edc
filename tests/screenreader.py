#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader meets it: from outside the game, over the AT-SPI
# accessibility bus, the way Orca reads a program. It starts the game, finds
# its buttons by their names and presses them through AT-SPI's action
# interface, reads the buy list's rows, hears the keyboard's focus move, reads
# a message box's text, and walks the shop window's controls. Any control a
# player can use without a name, or with a role a screen reader cannot use,
# fails it.
#
# usage: screenreader.py <herbhustle> <game folder> <screenshot folder>
# (run by tests/screenreader.sh, which starts the display and the buses)
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GAME, FOLDER, SHOTS = sys.argv[1:4]
# The roles a control the player uses may have: button, check box, list, list
# item, text field, tab, menu item, progress bar, and the amount's spin box.
USABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_SPIN_BUTTON,
}

game = None
focused = []  # the names of the controls the screen reader was told have the focus, in order


def say(text):
    print("screenreader: " + text, flush=True)


def fail(text):
    say("FAILED: " + text)
    subprocess.run(["import", "-window", "root", os.path.join(SHOTS, "screenreader-failed.png")], check=False)
    try:
        for window in application():
            say("  window %r (%s): %s" % (window.name, window.getRoleName(), window.description))
    except Exception as error:  # the game may be gone
        say("  no windows to show: %s" % error)
    end_game()
    sys.exit(1)


def end_game():
    if game and game.poll() is None:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


def pump():
    """Lets AT-SPI's events (the focus) arrive."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, check, seconds=20):
    deadline = time.time() + seconds
    while True:
        pump()
        try:
            found = check()
        except Exception:  # an object gone while it was looked at: look again
            found = None
        if found:
            return found
        if game.poll() is not None:
            fail("the game ended while waiting for %s" % what)
        if time.time() > deadline:
            fail("waited %d s for %s" % (seconds, what))
        time.sleep(0.1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "herbhustle":
            return app
    return None


def has(obj, state):
    return obj.getState().contains(state)


def walk(root):
    """Every object under root that is on the screen, root first."""
    yield root
    for child in root:
        if child is not None and has(child, pyatspi.STATE_SHOWING):
            yield from walk(child)


def window(name):
    app = application()
    for w in app or []:
        if w is not None and w.name == name and has(w, pyatspi.STATE_SHOWING):
            return w
    return None


def find(root, name, role=None):
    for obj in walk(root):
        if obj.name == name and (role is None or obj.getRole() == role):
            return obj
    return None


def press(obj):
    """Presses a control through AT-SPI's action interface, as a screen reader does."""
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail("%r (%s) has no press action" % (obj.name, obj.getRoleName()))


def enabled(obj):
    return obj if obj is not None and has(obj, pyatspi.STATE_ENABLED) else None


def check_controls(win, where):
    """Every control of the window a player can use has a name and a usable role,
    and every picture on show has a name (decoration is not on show)."""
    problems = []
    for obj in walk(win):
        role = obj.getRole()
        if has(obj, pyatspi.STATE_FOCUSABLE):
            if not obj.name.strip():
                problems.append("a %s without a name" % obj.getRoleName())
            if role not in USABLE_ROLES:
                problems.append("%r is a %s" % (obj.name, obj.getRoleName()))
        if role == pyatspi.ROLE_IMAGE and not obj.name.strip():
            problems.append("a picture without a name is announced")
    if problems:
        fail("in %s: %s" % (where, "; ".join(problems)))


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)


def focus_in(win):
    """The control of the window that has the keyboard's focus, as AT-SPI's
    states say: a list or a row of tabs, not one of its items (Qt calls the
    chosen item focused while its list is not)."""
    for obj in walk(win):
        if has(obj, pyatspi.STATE_FOCUSED) and obj.getRole() not in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB):
            return obj
    return None


def tab_and_follow(win):
    """One press of Tab: the screen reader is told of the focus's new place,
    and it is where the keyboard's focus now is."""
    heard = len(focused)
    key("Tab")
    wait_for("the screen reader to hear the focus move", lambda: len(focused) > heard)
    now = wait_for("the focused control", lambda: focus_in(win))
    # the control itself, or its chosen item (the tab or the row it is on)
    if focused[-1] not in [now.name] + [item.name for item in now if item is not None]:
        fail("the focus is on %r, the screen reader was told %r" % (now.name, focused[-1]))


def on_focus(event):
    if event.detail1 == 1:
        focused.append(event.source.name)


def start_game():
    global game
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([GAME], cwd=FOLDER, env=env)
    wait_for("the game on the accessibility bus", application)


def through_the_launcher():
    launcher = wait_for("the launcher", lambda: next((w for w in application() if w is not None
                                                      and find(w, "PLAY HERBHUSTLE") is not None), None))
    play = wait_for("the play button to be enabled", lambda: enabled(find(launcher, "PLAY HERBHUSTLE")), 30)
    check_controls(launcher, "the launcher")
    press(play)
    question = wait_for("the first-time question", lambda: window("Playin for the first time?"))
    if "Need a short intoduction?" not in question.description:
        fail("the first-time question opens without its words: %r" % question.description)
    press(wait_for("No, thanks.", lambda: find(question, "No, thanks.", pyatspi.ROLE_PUSH_BUTTON)))


def alert():
    """The message box on show, if one is."""
    for w in application():
        if w is not None and w.getRole() == pyatspi.ROLE_ALERT and has(w, pyatspi.STATE_SHOWING):
            return w
    return None


def read_and_close(box):
    """Reads a message box as a screen reader announces it, and presses its OK."""
    caption, text = box.name, box.description
    say("the message box %r says: %s" % (caption, text))
    if caption != "HerbHustle" or not text.strip():
        fail("a message box reads %r: %r" % (caption, text))
    if find(box, text) is None:
        fail("the message box's text is not in it")
    press(find(box, "OK", pyatspi.ROLE_PUSH_BUTTON))
    wait_for("the message box to close", lambda: alert() is None)
    return text


def the_buy_list(main):
    press(wait_for('"Buy"', lambda: enabled(find(main, "Buy", pyatspi.ROLE_PUSH_BUTTON))))
    # The first look at the market comes with a word of advice.
    read_and_close(wait_for("the advice on buying", alert))
    kinds = wait_for("the kinds on offer", lambda: find(main, "Kinds on offer", pyatspi.ROLE_LIST))
    prices = find(main, "Prices per 100g", pyatspi.ROLE_LIST)
    rows = [row.name for row in kinds if row is not None]
    price_rows = [row.name for row in prices if row is not None]
    say("the buy list reads: " + ", ".join("%s at %s" % pair for pair in zip(rows, price_rows)))
    if not rows or len(rows) != len(price_rows):
        fail("the buy list has %d rows and %d prices" % (len(rows), len(price_rows)))
    for row in kinds:
        if row.getRole() != pyatspi.ROLE_LIST_ITEM or not row.name.strip():
            fail("a row of the buy list reads %r as a %s" % (row.name, row.getRoleName()))
    for price in price_rows:
        float(price)  # a price reads as a number
    check_controls(main, "the main window with the buy panel")
    return kinds, rows


def the_facts_box(main, kinds, rows):
    # The keyboard goes to the list and chooses its first row; the screen
    # reader hears where the focus is, and then the facts' box.
    find(main, "Ok", pyatspi.ROLE_PUSH_BUTTON).queryComponent().grabFocus()
    wait_for("the focus on \"Ok\"", lambda: focused and focused[-1] == "Ok")
    for _ in range(12):  # on with Tab to the kinds, the screen reader told of each step
        tab_and_follow(main)
        if focused[-1] == "Kinds on offer":
            break
    else:
        fail("Tab never reached the kinds on offer")
    key("Down")
    wait_for("the focus on the first row", lambda: rows[0] in focused)
    press(wait_for('"Dope Facts"', lambda: enabled(find(main, "Dope Facts", pyatspi.ROLE_PUSH_BUTTON))))
    facts = read_and_close(wait_for("the facts' message box", alert))
    if not facts.startswith(rows[0] + " is know as "):
        fail("the facts are not those of the row chosen, %r" % rows[0])


def the_shop(main):
    press(wait_for('"Ok"', lambda: enabled(find(main, "Ok", pyatspi.ROLE_PUSH_BUTTON))))
    press(wait_for('"Begin Day"', lambda: enabled(find(main, "Begin Day", pyatspi.ROLE_PUSH_BUTTON))))
    shop = wait_for("the shop", lambda: window("Shop open!"))
    if "Never ever dissapoint your customers" not in shop.description:
        fail("the shop opens without its words: %r" % shop.description)
    check_controls(shop, "the shop")
    controls = [obj for obj in walk(shop) if has(obj, pyatspi.STATE_FOCUSABLE)]
    say("the shop's controls: " + ", ".join("%s %r" % (o.getRoleName(), o.name) for o in controls))
    for name, role in (("Sort of Grass", pyatspi.ROLE_LIST), ("Sort of Piece", pyatspi.ROLE_LIST),
                       ("1 gram more Grass", pyatspi.ROLE_PUSH_BUTTON), ("10 gram less Piece", pyatspi.ROLE_PUSH_BUTTON),
                       ("S E L L   I T", pyatspi.ROLE_PUSH_BUTTON),
                       ("Sorry, I don't have what you want.", pyatspi.ROLE_PUSH_BUTTON)):
        if find(shop, name, role) is None:
            fail("the shop has no %s %r" % (pyatspi.Role(role), name))
    # Tab from the deal's button on: the screen reader follows each step.
    find(shop, "S E L L   I T").queryComponent().grabFocus()
    wait_for("the focus on the sell button", lambda: focused and focused[-1] == "S E L L   I T")
    for _ in range(3):
        tab_and_follow(shop)
    press(find(shop, "Sorry, I don't have what you want.", pyatspi.ROLE_PUSH_BUTTON))


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    start_game()
    through_the_launcher()
    main_window = wait_for("the main window", lambda: window("GHV 2"))
    water = find(main_window, "Water for your plants", pyatspi.ROLE_PROGRESS_BAR)
    if water is None or water.queryValue().currentValue != 100:
        fail("the water bar does not read as a full progress bar")
    check_controls(main_window, "the main window")
    kinds, rows = the_buy_list(main_window)
    the_facts_box(main_window, kinds, rows)
    the_shop(main_window)
    say("the keyboard's focus, as the screen reader heard it: " + " > ".join(focused))
    end_game()
    say("passed")


main()
