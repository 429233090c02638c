"""Ends Kirvalo by a screen reader's press on "Quitter", as soon as the window
is on the accessibility bus. run_with_screen_reader.sh runs it again and
again: the program must end with status 0 every time, after the answer to the
press has reached the reader.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from atspi_client import Failure, button, do_action, open_application  # noqa: E402


def main():
    try:
        _, window = open_application()
        do_action(button(window, "Quitter"), "Press")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
