"""What the AT-SPI clients of the tests share: finding Kirvalo and its
controls on the accessibility bus through pyatspi, the client library that
Orca is written on, reading them, running their actions, and real X input
aimed at them with xdotool.

The clients run under run_with_screen_reader.sh, which starts the buses and
the program, and gives the program's process id in KIRVALO_PID.
"""

import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

# Generous: the program may start under the sanitizers on a busy machine.
TIMEOUT_SECONDS = 60

WINDOW_TITLE = "Kirvalo! - Create by Marquelin"
BAND_COUNT_GROUP = "Nombres d'anneaux à la résistance"

# Qt's English descriptions of its actions, which its French catalogue replaces.
ENGLISH_ACTION_DESCRIPTIONS = {"Triggers the action", "Toggles the state", "Gives the focus"}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def program_ended():
    try:
        with open(f"/proc/{program_pid()}/stat", encoding="ascii") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def wait_for(what, probe):
    """Asks probe until it answers something, for at most TIMEOUT_SECONDS."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while True:
        check(not program_ended(), f"the program ended while waiting for {what}")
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


def button(window, name):
    return child(window, pyatspi.ROLE_PUSH_BUTTON, name)


def option(window, group, name):
    return child(child(window, pyatspi.ROLE_PANEL, group), pyatspi.ROLE_RADIO_BUTTON, name)


def box_text(window, name):
    return text_of(child(window, pyatspi.ROLE_TEXT, name))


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
    """The program started for this client; one that has just ended may still
    be listed for a moment."""
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if (application is not None and application.name == "Kirvalo"
                and application.get_process_id() == program_pid()):
            return application
    return None


def open_application():
    """Kirvalo and its window, once both are on the bus."""
    application = wait_for("Kirvalo on the accessibility bus", find_application)
    # Every question goes to the program: nothing is answered from a cache
    # that an event might not have refreshed yet.
    application.setCacheMask(pyatspi.cache.NONE)
    check(application.getRole() == pyatspi.ROLE_APPLICATION, "Kirvalo is not an application")
    wait_for("the window", lambda: children(application, pyatspi.ROLE_FRAME, WINDOW_TITLE))
    return application, child(application, pyatspi.ROLE_FRAME, WINDOW_TITLE)


def message_boxes(application):
    return [c for c in application
            if c is not None and c.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)]


def message_box(application):
    boxes = message_boxes(application)
    return boxes[0] if len(boxes) == 1 else None


def within(accessible):
    """The accessible and everything under it, depth first."""
    found = [accessible]
    for c in accessible:
        if c is not None:
            found += within(c)
    return found


def box_button(box):
    buttons = [a for a in within(box) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(len(buttons) == 1, f"the message box has {len(buttons)} buttons")
    return buttons[0]


def answer_box(application, title):
    """Waits for the one open box, checks its title and closes it by its button."""
    box = wait_for(f"the box {title!r}", lambda: message_box(application))
    check(box.name == title, f"the open box is {box.name!r}, not {title!r}")
    do_action(box_button(box), "Press")
    wait_for("the message box to close", lambda: not message_boxes(application))


def program_pid():
    return int(os.environ["KIRVALO_PID"])


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click_at(accessible):
    """xdotool's words for a left click in the middle of the control."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ["mousemove", str(extents.x + extents.width // 2),
            str(extents.y + extents.height // 2), "click", "1"]
