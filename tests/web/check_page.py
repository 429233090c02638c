#!/usr/bin/env python3
"""check_page.py SITE GOLDEN REFERENCES

Opens Kirvalo's page as a user does, in a real browser: serves the folder SITE
(build-web/) on 127.0.0.1 from a web server it starts, opens it in headless
Chromium (Debian's), driven through the DevTools protocol, and checks:

- the window, once drawn, is the Linux window's golden image (GOLDEN/start_up.png)
  within a stated tolerance;
- 6 anneaux, Brun, Noir, Noir, Rouge, « Calculez la valeur » shows 10000, 10 and
  0,01, as the Linux window does (GOLDEN/ten_kilo_ohm.png), the result boxes
  nearly pixel for pixel;
- Alt+E then Alt+C, on a zero reading, opens the « Valeur » box, drawn as in
  REFERENCES/zero_value_box.png; Return closes it and the window goes on;
- a right click in a text box opens Qt's menu in French
  (REFERENCES/context_menu.png);
- « Quitter » ends the program, and the page says so in French;
- every request the page made went to the server, and none failed; the
  browser's console shows no error;
- without JavaScript, and without WebAssembly, the page says so in French.

REFERENCES holds pictures of what the browser alone draws (a box's frame, a
menu), taken from this test and looked at: KIRVALO_WRITE_WEB_REFERENCES=1 writes
them anew. Every process the test starts is stopped on the way out.
"""
import base64
import io
import os
import pathlib
import shutil
import sys
import tempfile
import time

from PIL import Image, ImageChops

from chromium import DevTools, Failure, start_browser, start_server, stop

WINDOW_SIZE = (651, 632)
# A channel that differs by more than a quarter of its range counts as a
# different pixel; the browser may differ from the Linux window in that many
# pixels, from the anti-aliasing of WebGL's scaling of letters' edges.
CHANNEL_TOLERANCE = 64
WINDOW_PIXELS_TOLERATED = 2000
# In a result box, one digit changed for another changes about 23 pixels
# (10000 and 47500 differ in 69); the browser draws the digits' edges a
# little differently from Linux (11 pixels at most here).
RESULT_PIXELS_TOLERATED = 15
REFERENCE_PIXELS_TOLERATED = 40

# Where the user clicks, in window pixels: the middle of an option's circle,
# of a button, of a text box.
SIX_BANDS = (479, 144)
BAND_1_BROWN = (25, 222)
BAND_2_BLACK = (137, 206)
BAND_3_BLACK = (249, 206)
BAND_4_RED = (361, 238)
CALCULATE = (181, 476)
QUIT = (581, 604)
BAND_1_ECHO = (25, 417)
# The three result boxes: left, top, width, height.
RESULT_BOXES = {"ohm": (11, 520, 129, 19), "kilo-ohm": (243, 520, 129, 19),
                "mega-ohm": (478, 520, 129, 19)}
# Where a box and a menu show, for the reference pictures.
BOX_AREA = (198, 243, 254, 146)
MENU_AREA = (24, 416, 174, 154)


class Page:
    def __init__(self, tools, address):
        self.tools = tools
        self.address = address
        self.origin = (0, 0)

    def open(self):
        tools = self.tools
        for domain in ("Page", "Runtime", "Log", "Network"):
            tools.send(f"{domain}.enable")
        tools.send("Emulation.setDeviceMetricsOverride", width=1000, height=800,
                   deviceScaleFactor=1, mobile=False)
        tools.send("Page.navigate", url=self.address)
        self.wait_for("document.getElementById('fenetre')?.style.display === 'block'",
                      "the window's canvas never showed")
        rectangle = tools.evaluate(
            "(r => [r.left, r.top, r.width, r.height])"
            "(document.getElementById('fenetre').getBoundingClientRect())")
        if tuple(rectangle[2:]) != WINDOW_SIZE:
            raise Failure(f"the window's canvas is {rectangle[2]}x{rectangle[3]}, "
                          f"not {WINDOW_SIZE[0]}x{WINDOW_SIZE[1]}")
        self.origin = (rectangle[0], rectangle[1])
        self.settle()

    def wait_for(self, condition, failure, seconds=120):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.tools.evaluate(condition):
                return
            time.sleep(0.1)
        raise Failure(failure)

    def window(self):
        x, y = self.origin
        shot = self.tools.send("Page.captureScreenshot", format="png", clip={
            "x": x, "y": y, "width": WINDOW_SIZE[0], "height": WINDOW_SIZE[1], "scale": 1})
        return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")

    def settle(self):
        """Waits until the window draws the same picture twice running."""
        previous = self.window()
        for _ in range(300):
            time.sleep(0.1)
            current = self.window()
            if ImageChops.difference(current, previous).getbbox() is None:
                return current
            previous = current
        raise Failure("the window never stopped changing")

    def click(self, point, button="left"):
        x, y = self.origin[0] + point[0], self.origin[1] + point[1]
        self.tools.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.tools.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                            clickCount=1)
        return self.settle()

    def key(self, key, code, key_code, alt=False):
        modifiers = 1 if alt else 0
        for kind in ("rawKeyDown", "keyUp"):
            self.tools.send("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                            windowsVirtualKeyCode=key_code, modifiers=modifiers)
        return self.settle()


def differing_pixels(actual, expected, area=None):
    if area:
        left, top, width, height = area
        box = (left, top, left + width, top + height)
        actual, expected = actual.crop(box), expected.crop(box)
    if actual.size != expected.size:
        raise Failure(f"a picture is {actual.size}, its reference {expected.size}")
    difference = ImageChops.difference(actual, expected).getdata()
    return sum(1 for pixel in difference if max(pixel) > CHANNEL_TOLERANCE)


def compare(what, actual, expected_path, tolerated, area=None, save_as=None):
    expected = Image.open(expected_path).convert("RGB")
    found = differing_pixels(actual, expected, area)
    print(f"{what}: {found} pixels differ from {expected_path.name} (at most {tolerated})")
    if found > tolerated:
        if save_as:
            actual.save(save_as)
        raise Failure(f"{what} is not as {expected_path} shows"
                      + (f"; the browser drew {save_as}" if save_as else ""))


def compare_reference(what, window, references, name, area, work):
    left, top, width, height = area
    picture = window.crop((left, top, left + width, top + height))
    path = references / name
    if os.environ.get("KIRVALO_WRITE_WEB_REFERENCES"):
        picture.save(path)
        print(f"Wrote {path}")
        return
    compare(what, picture, path, REFERENCE_PIXELS_TOLERATED,
            save_as=pathlib.Path(work, name))


def check(page, golden, references, work, server_port):
    tools = page.tools
    page.open()
    actual_dir = pathlib.Path(work)
    compare("the window at start-up", page.settle(), golden / "start_up.png",
            WINDOW_PIXELS_TOLERATED, save_as=actual_dir / "start_up.png")

    for point in (SIX_BANDS, BAND_1_BROWN, BAND_2_BLACK, BAND_3_BLACK, BAND_4_RED):
        page.click(point)
    window = page.click(CALCULATE)
    expected = Image.open(golden / "ten_kilo_ohm.png").convert("RGB")
    for box, area in RESULT_BOXES.items():
        found = differing_pixels(window, expected, area)
        print(f"the {box} box: {found} pixels differ (at most {RESULT_PIXELS_TOLERATED})")
        if found > RESULT_PIXELS_TOLERATED:
            window.save(actual_dir / "ten_kilo_ohm.png")
            raise Failure(f"the {box} box does not read as on Linux; see {actual_dir}")
    compare("the window after 10 kilo-ohm", window, golden / "ten_kilo_ohm.png",
            WINDOW_PIXELS_TOLERATED, save_as=actual_dir / "ten_kilo_ohm.png")

    # Alt+E clears every band; Alt+C then finds a zero reading.
    cleared = page.key("e", "KeyE", 69, alt=True)
    window = page.key("c", "KeyC", 67, alt=True)
    compare_reference("the « Valeur » box", window, references, "zero_value_box.png",
                      BOX_AREA, work)
    # While the box is open, a click on the window does nothing, and the box
    # keeps the keyboard: Return closes it, and the window is as it was.
    page.click(BAND_1_BROWN)
    window = page.key("Enter", "Enter", 13)
    found = differing_pixels(window, cleared, BOX_AREA)
    if found:
        raise Failure(f"after Return, {found} pixels where the box was are not the window's")
    # The program goes on: Brun takes band 1 again.
    if differing_pixels(window, page.click(BAND_1_BROWN)) == 0:
        raise Failure("after the box, a click on Brun changed nothing")

    window = page.click(BAND_1_ECHO, button="right")
    compare_reference("Qt's menu of a text box", window, references, "context_menu.png",
                      MENU_AREA, work)
    page.key("Escape", "Escape", 27)

    page.click(QUIT)
    page.wait_for("document.getElementById('texte').textContent === 'Kirvalo est terminé.'"
                  " && !document.getElementById('relancer').hidden",
                  "the page does not say that Kirvalo has ended", seconds=30)

    check_requests_and_console(tools.events, server_port)
    check_browsers_that_cannot(page)


def check_browsers_that_cannot(page):
    """A browser without JavaScript or without WebAssembly gets a French
    sentence saying what is missing, never a blank page."""
    tools = page.tools
    tools.send("Emulation.setScriptExecutionDisabled", value=True)
    tools.send("Page.navigate", url=page.address)
    page.wait_for("document.readyState === 'complete'", "the page without JavaScript never loaded")
    text = tools.evaluate("document.body.innerText")
    if "Kirvalo a besoin de JavaScript" not in text:
        raise Failure(f"without JavaScript the page says: {text!r}")
    tools.send("Emulation.setScriptExecutionDisabled", value=False)

    tools.send("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
    tools.send("Page.navigate", url=page.address)
    page.wait_for("document.getElementById('texte')?.textContent.startsWith("
                  "'Ce navigateur ne sait pas exécuter WebAssembly')",
                  "without WebAssembly the page does not say so", seconds=30)
    print("Without JavaScript and without WebAssembly, the page says so in French.")


def check_requests_and_console(events, server_port):
    here = f"http://127.0.0.1:{server_port}/"
    requests = {}
    problems = []
    for event in events:
        method, params = event["method"], event.get("params", {})
        if method == "Network.requestWillBeSent":
            url = params["request"]["url"]
            requests[params["requestId"]] = url
            if not url.startswith(here):
                problems.append(f"a request left the page's server: {url}")
        elif method == "Network.loadingFailed":
            problems.append(f"a request failed: {requests.get(params['requestId'])}: "
                            f"{params.get('errorText')}")
        elif method == "Network.responseReceived" and params["response"]["status"] >= 400:
            problems.append(f"{params['response']['url']}: {params['response']['status']}")
        elif method == "Runtime.exceptionThrown":
            problems.append(f"an exception in the page: {params['exceptionDetails']}")
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
            problems.append("the console shows: "
                            + " ".join(str(a.get("value", a.get("description"))) for a in params["args"]))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            problems.append(f"the browser logs: {params['entry']['text']}")
    print(f"{len(requests)} requests, all to {here}: " + ", ".join(sorted(set(requests.values()))))
    if problems:
        raise Failure("\n".join(problems))


def main():
    site, golden, references = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    work = tempfile.mkdtemp(prefix="kirvalo-web-")
    server = browser = tools = None
    try:
        server, port = start_server(site)
        browser, address = start_browser(pathlib.Path(work, "profile"))
        tools = DevTools(address)
        check(Page(tools, f"http://127.0.0.1:{port}/"), golden, references, work, port)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if tools:
            tools.close()
        for process in (browser, server):
            if process:
                stop(process)
        if not any(pathlib.Path(work).glob("*.png")):
            shutil.rmtree(work, ignore_errors=True)
        else:
            print(f"Pictures of the failure are in {work}", file=sys.stderr)
    print("The page works as the desktop window does.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
