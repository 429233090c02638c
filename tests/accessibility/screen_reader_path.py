"""The window as a screen reader finds it on the accessibility bus, through
pyatspi, the AT-SPI client library that Orca is written on.

Reads the application, its window, the band-count group, the six band groups
with every colour, the boxes and the buttons, with their French names and
roles, and prints what it read. Then uses the window by AT-SPI actions alone:
"Calculez la valeur" with nothing chosen opens the zero-value message box,
which is read and closed by its button; "5 anneaux" and Brun, Noir, Noir,
Rouge in bands 1 to 4 give 10000 / 10 / 0,01 in the three result boxes, read
through the Text interface; "Quitter" ends the program.

Run by check_screen_reader_path.sh, which starts the bus and the program.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# Generous: the program may start under the sanitizers on a busy machine.
TIMEOUT_SECONDS = 60

WINDOW_TITLE = "Kirvalo! - Create by Marquelin"
BAND_COUNT_GROUP = "Nombres d'anneaux à la résistance"
BAND_COUNTS = ["4 anneaux", "5 anneaux", "6 anneaux"]
COLOURS = ["Noir", "Brun", "Rouge", "Orange", "Jaune", "Vert", "Bleu", "Violet", "Gris",
           "Blanc", "Or"]
# Band 6 writes its black in the feminine.
BAND_COLOURS = {f"Anneau {band}": COLOURS for band in range(1, 6)}
BAND_COLOURS["Anneau 6"] = ["Noire"] + COLOURS[1:]
BOXES = ["Chiffre de l'anneau 1", "Chiffre de l'anneau 2", "Chiffre de l'anneau 3",
         "Puissance de dix", "Valeur en ohms", "Valeur en kilo-ohms", "Valeur en méga-ohms"]
BUTTONS = ["Calculez la valeur", "Effacer les données", "Redémarrer le programme",
           "Informations", "Quitter"]
# What can be chosen in the 4-band layout: ten colours in bands 1 to 3 (gold
# is never a digit), eleven in band 4, none in bands 5 and 6.
CHOOSABLE_COLOURS = 41

# Qt's English descriptions of its actions, which its French catalogue replaces.
ENGLISH_ACTION_DESCRIPTIONS = {"Triggers the action", "Toggles the state", "Gives the focus"}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe):
    """Asks probe until it answers something, for at most TIMEOUT_SECONDS."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while True:
        try:
            found = probe()
        except GLib.GError:  # the object left the bus meanwhile
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not come within {TIMEOUT_SECONDS} s")
        time.sleep(0.05)


def children(parent, role, name):
    return [c for c in parent if c is not None and c.getRole() == role and c.name == name]


def child(parent, role, name):
    matches = children(parent, role, name)
    check(len(matches) == 1,
          f"{parent.name!r} has {len(matches)} {role} named {name!r} instead of one")
    return matches[0]


def has_state(accessible, state):
    return accessible.getState().contains(state)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def do_action(accessible, action_name):
    """Runs the named action, as a screen reader's default action does."""
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action_name in names,
          f"{accessible.name!r} offers {names}, not {action_name!r}")
    for i in range(actions.nActions):
        description = actions.getDescription(i)
        check(description not in ENGLISH_ACTION_DESCRIPTIONS,
              f"{accessible.name!r}: action {names[i]!r} is described in English: {description!r}")
    check(actions.doAction(names.index(action_name)), f"{accessible.name!r}: {action_name} refused")


def describe(accessible):
    states = []
    if has_state(accessible, pyatspi.STATE_CHECKED):
        states.append("checked")
    if not has_state(accessible, pyatspi.STATE_SENSITIVE):
        states.append("disabled")
    suffix = f" ({', '.join(states)})" if states else ""
    return f"{accessible.getRoleName()} {accessible.name!r}{suffix}"


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == "Kirvalo":
            return application
    return None


def read_window(application, read):
    """Checks every group, colour, box and button; returns the window."""
    check(application.getRole() == pyatspi.ROLE_APPLICATION, "Kirvalo is not an application")
    read.append(describe(application))
    wait_for("the window", lambda: children(application, pyatspi.ROLE_FRAME, WINDOW_TITLE))
    window = child(application, pyatspi.ROLE_FRAME, WINDOW_TITLE)
    read.append("  " + describe(window))

    band_count = child(window, pyatspi.ROLE_PANEL, BAND_COUNT_GROUP)
    read.append("    " + describe(band_count))
    check([c.name for c in band_count] == BAND_COUNTS,
          f"the band-count group holds {[c.name for c in band_count]}")
    for option in band_count:
        check(option.getRole() == pyatspi.ROLE_RADIO_BUTTON, f"{option.name!r} is no radio button")
        read.append("      " + describe(option))
    check(has_state(band_count[0], pyatspi.STATE_CHECKED), "4 anneaux is not checked at start")

    choosable = 0
    for band, colours in BAND_COLOURS.items():
        group = child(window, pyatspi.ROLE_PANEL, band)
        read.append("    " + describe(group))
        check([c.name for c in group] == colours, f"{band} holds {[c.name for c in group]}")
        for colour in group:
            check(colour.getRole() == pyatspi.ROLE_RADIO_BUTTON,
                  f"{band}: {colour.name!r} is no radio button")
            choosable += has_state(colour, pyatspi.STATE_SENSITIVE)
            read.append("      " + describe(colour))
    check(choosable == CHOOSABLE_COLOURS,
          f"{choosable} colours can be chosen instead of {CHOOSABLE_COLOURS}")

    for name in BOXES:
        box = child(window, pyatspi.ROLE_TEXT, name)
        check(has_state(box, pyatspi.STATE_EDITABLE), f"{name!r} is not editable")
        read.append(f"    {describe(box)}: {text_of(box)!r}")
    for name in BUTTONS:
        read.append("    " + describe(child(window, pyatspi.ROLE_PUSH_BUTTON, name)))
    return window


def message_box(application):
    boxes = [c for c in application
             if c is not None and c.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)]
    return boxes[0] if len(boxes) == 1 else None


def within(accessible):
    """The accessible and everything under it, depth first."""
    found = [accessible]
    for c in accessible:
        if c is not None:
            found += within(c)
    return found


def answer_zero_value_box(application, window, read):
    do_action(child(window, pyatspi.ROLE_PUSH_BUTTON, "Calculez la valeur"), "Press")
    box = wait_for("the zero-value message box", lambda: message_box(application))
    texts = [a.name for a in within(box)]
    read.append(f"  {describe(box)}: {[t for t in texts[1:] if t]}")
    check(box.name == "Valeur", f"the message box is titled {box.name!r}")
    check("Entrez des données supérieur à 0" in texts, f"the message box reads {texts}")
    buttons = [a for a in within(box) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(len(buttons) == 1, f"the message box has {len(buttons)} buttons")
    do_action(buttons[0], "Press")
    wait_for("the message box to close", lambda: message_box(application) is None)


def choose(group, name):
    option = child(group, pyatspi.ROLE_RADIO_BUTTON, name)
    do_action(option, "Toggle")
    wait_for(f"{group.name} {name} checked", lambda: has_state(option, pyatspi.STATE_CHECKED))


def calculate(window, read):
    choose(child(window, pyatspi.ROLE_PANEL, BAND_COUNT_GROUP), "5 anneaux")
    for band, colour, digit, box in [("Anneau 1", "Brun", "1", "Chiffre de l'anneau 1"),
                                     ("Anneau 2", "Noir", "0", "Chiffre de l'anneau 2"),
                                     ("Anneau 3", "Noir", "0", "Chiffre de l'anneau 3"),
                                     ("Anneau 4", "Rouge", "2", "Puissance de dix")]:
        choose(child(window, pyatspi.ROLE_PANEL, band), colour)
        echo = child(window, pyatspi.ROLE_TEXT, box)
        wait_for(f"{box} to read {digit}", lambda: text_of(echo) == digit)
        read.append(f"  {band} {colour}: {box!r} reads {digit!r}")
    do_action(child(window, pyatspi.ROLE_PUSH_BUTTON, "Calculez la valeur"), "Press")
    for box, value in [("Valeur en ohms", "10000"), ("Valeur en kilo-ohms", "10"),
                       ("Valeur en méga-ohms", "0,01")]:
        result = child(window, pyatspi.ROLE_TEXT, box)
        wait_for(f"{box} to read {value}", lambda: text_of(result) == value)
        read.append(f"  {box!r} reads {value!r}")


def main():
    read = []
    try:
        application = wait_for("Kirvalo on the accessibility bus", find_application)
        # Every question goes to the program: nothing is answered from a cache
        # that an event might not have refreshed yet.
        application.setCacheMask(pyatspi.cache.NONE)
        window = read_window(application, read)
        read.append("Actions:")
        answer_zero_value_box(application, window, read)
        calculate(window, read)
        do_action(child(window, pyatspi.ROLE_PUSH_BUTTON, "Quitter"), "Press")
    except Failure as failure:
        print("\n".join(read))
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("Read through AT-SPI:")
    print("\n".join(read))
    return 0


if __name__ == "__main__":
    sys.exit(main())
