"""Input queued behind the answer to a message box, on a real X display.

A user who answers a box and clicks at once on a busy machine leaves both
in the program's queue: the program finds the answer and the click together.
Each case opens a box with a real click, stops the program (SIGSTOP, standing
in for the busy machine), queues the key that answers the box and a real click
on the window with xdotool, and lets the program go on. The click must run
after the handler that opened the box has returned, as if it had come later:
the window is then read through the accessibility bus.

Run by run_with_screen_reader.sh, which starts the X display, the buses and
the program; the program is ended with "Quitter".
"""

import os
import signal
import sys
import time
from pathlib import Path

import pyatspi

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from atspi_client import (  # noqa: E402
    BAND_COUNT_GROUP, Failure, answer_box, box_text, button, check, child, click_at, do_action,
    has_state, message_box, message_boxes, open_application, option, program_pid, wait_for,
    xdotool)

ZERO_VALUE_BOX = "Valeur"
INFORMATION_BOX = "Informations"


def band_one_brown_chosen(application, window):
    wait_for("band 1's digit to read 1",
             lambda: box_text(window, "Chiffre de l'anneau 1") == "1")
    check(has_state(option(window, "Anneau 1", "Brun"), pyatspi.STATE_CHECKED),
          "band 1's Brun is not chosen")


def digits_cleared(application, window):
    wait_for("the digits to be cleared",
             lambda: box_text(window, "Chiffre de l'anneau 2") == ""
             and box_text(window, "Chiffre de l'anneau 3") == "")


def zero_value_box_follows(application, window):
    answer_box(application, ZERO_VALUE_BOX)


def information_box_follows(application, window):
    answer_box(application, INFORMATION_BOX)


def six_bands_chosen(application, window):
    wait_for("6 anneaux to be chosen",
             lambda: has_state(option(window, BAND_COUNT_GROUP, "6 anneaux"),
                               pyatspi.STATE_CHECKED))
    check(has_state(child(window, pyatspi.ROLE_PANEL, "Anneau 6"), pyatspi.STATE_SENSITIVE),
          "band 6 is not enabled")


def choose_black_digits(window):
    """Bands 2 and 3 black: their digits read 0, the value stays zero."""
    for band in ["Anneau 2", "Anneau 3"]:
        do_action(option(window, band, "Noir"), "Toggle")
    wait_for("the digits to read 0", lambda: box_text(window, "Chiffre de l'anneau 3") == "0")


# What is set before the box, the button that opens it and the box's title,
# the key that answers it, the control clicked behind the answer, and what the
# window must show once both have run, in that order.
CASES = [
    (None, "Calculez la valeur", ZERO_VALUE_BOX, "Return", ("Anneau 1", "Brun"),
     band_one_brown_chosen),
    (choose_black_digits, "Calculez la valeur", ZERO_VALUE_BOX, "Escape",
     "Effacer les données", digits_cleared),
    (None, "Informations", INFORMATION_BOX, "Return", "Calculez la valeur",
     zero_value_box_follows),
    (None, "Calculez la valeur", ZERO_VALUE_BOX, "Return", "Informations",
     information_box_follows),
    (None, "Calculez la valeur", ZERO_VALUE_BOX, "Return", (BAND_COUNT_GROUP, "6 anneaux"),
     six_bands_chosen),
]


def control(window, name):
    return option(window, *name) if isinstance(name, tuple) else button(window, name)


def restart(application, window):
    do_action(button(window, "Redémarrer le programme"), "Press")
    wait_for("4 anneaux after the restart",
             lambda: has_state(option(window, BAND_COUNT_GROUP, "4 anneaux"),
                               pyatspi.STATE_CHECKED))
    check(not message_boxes(application), "a box is open after the restart")


def queue_behind_box(application, window, opener, title, key, then):
    xdotool(*click_at(button(window, opener)))
    box = wait_for(f"the box {title!r}", lambda: message_box(application))
    check(box.name == title, f"{opener!r} opened {box.name!r}")
    # The key goes where the X focus is: on the box, as a window manager puts it.
    xdotool("search", "--all", "--sync", "--onlyvisible", "--pid", str(program_pid()),
            "--name", f"^{title}$", "windowfocus", "--sync")
    target = click_at(control(window, then))
    pid = program_pid()
    os.kill(pid, signal.SIGSTOP)
    try:
        xdotool("key", key, *target)
        # Lets the X server hand both to the program's connection.
        time.sleep(0.2)
    finally:
        os.kill(pid, signal.SIGCONT)
    wait_for(f"the box {title!r} to close",
             lambda: not any(b.name == title for b in message_boxes(application)))


def main():
    done = []
    try:
        application, window = open_application()
        for setup, opener, title, key, then, expect in CASES:
            what = f"{title} box, {key}, then {then}"
            restart(application, window)
            if setup:
                setup(window)
            queue_behind_box(application, window, opener, title, key, then)
            expect(application, window)
            done.append(what)
        do_action(button(window, "Quitter"), "Press")
    except Failure as failure:
        print("\n".join(f"passed: {what}" for what in done))
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("\n".join(f"passed: {what}" for what in done))
    return 0


if __name__ == "__main__":
    sys.exit(main())
