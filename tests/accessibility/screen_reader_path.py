"""The window as a screen reader finds it on the accessibility bus, through
pyatspi, the AT-SPI client library that Orca is written on.

Reads the application, its window, the band-count group, the six band groups
with every colour, the boxes and the buttons, with their French names and
roles, and prints what it read. Then uses the window by AT-SPI actions:
"Calculez la valeur" with nothing chosen opens the zero-value message box,
which is read and closed by its button; while that box is open, presses and
toggles on the window start nothing; "5 anneaux" and Brun, Noir, Noir, Rouge
in bands 1 to 4 give 10000 / 10 / 0,01 in the three result boxes, read
through the Text interface; a press on "Calculez la valeur" followed at once
by a real click on "Effacer les données" runs them in that order; "Quitter"
ends the program.

Run by run_with_screen_reader.sh, which starts the bus and the program.
"""

import sys
import time
from pathlib import Path

import pyatspi

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from atspi_client import (  # noqa: E402
    BAND_COUNT_GROUP, Failure, answer_box, box_button, box_text, button, check, child,
    click_at, describe, do_action, has_state, message_box, message_boxes, open_application,
    option, text_of, wait_for, within, xdotool)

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


def read_window(application, window, read):
    """Checks every group, colour, box and button."""
    read.append(describe(application))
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


def answer_zero_value_box(application, window, read):
    do_action(child(window, pyatspi.ROLE_PUSH_BUTTON, "Calculez la valeur"), "Press")
    box = wait_for("the zero-value message box", lambda: message_box(application))
    texts = [a.name for a in within(box)]
    read.append(f"  {describe(box)}: {[t for t in texts[1:] if t]}")
    check(box.name == "Valeur", f"the message box is titled {box.name!r}")
    check("Entrez des données supérieur à 0" in texts, f"the message box reads {texts}")
    do_action(box_button(box), "Press")
    wait_for("the message box to close", lambda: message_box(application) is None)


def nothing_while_box_is_open(application, window, read):
    """Actions on the window while the zero-value box is open start nothing,
    as clicks on the blocked window do: no second box, no selection, and the
    program goes on."""
    do_action(button(window, "Calculez la valeur"), "Press")
    wait_for("the zero-value message box", lambda: message_box(application))
    for name in ["Informations", "Effacer les données", "Quitter"]:
        do_action(button(window, name), "Press")
    brown = option(window, "Anneau 1", "Brun")
    six_bands = option(window, BAND_COUNT_GROUP, "6 anneaux")
    do_action(brown, "Toggle")
    do_action(six_bands, "Toggle")
    # What Qt's own buttons would do comes within a tenth of a second.
    time.sleep(0.5)
    boxes = message_boxes(application)
    check([box.name for box in boxes] == ["Valeur"],
          f"the open boxes are {[box.name for box in boxes]} instead of the zero-value box alone")
    answer_box(application, "Valeur")
    check(not has_state(brown, pyatspi.STATE_CHECKED), "band 1's Brun was chosen behind the box")
    check(not has_state(six_bands, pyatspi.STATE_CHECKED), "6 anneaux was chosen behind the box")
    read.append("  Informations, Effacer, Quitter, Brun and 6 anneaux behind the box: nothing")


def press_then_click(application, window, read):
    """A press through the screen reader, then at once a real click: they run
    in that order. Calculez shows the value, then Effacer clears it; the other
    way round, Calculez would find nothing and open the zero-value box."""
    do_action(button(window, "Calculez la valeur"), "Press")
    xdotool(*click_at(button(window, "Effacer les données")))
    wait_for("Effacer to clear the result", lambda: box_text(window, "Valeur en ohms") == "")
    time.sleep(0.5)
    check(not message_boxes(application), "a box opened: Effacer ran before Calculez")
    read.append("  Press on Calculez, then a click on Effacer: the result shown, then cleared")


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
        application, window = open_application()
        read_window(application, window, read)
        read.append("Actions:")
        answer_zero_value_box(application, window, read)
        nothing_while_box_is_open(application, window, read)
        calculate(window, read)
        press_then_click(application, window, read)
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
