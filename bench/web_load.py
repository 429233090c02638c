#!/usr/bin/env python3
"""web_load.py SITE FLOOR_BUILD ROUNDS

Prints the size of Kirvalo's page (each file raw and gzipped, as a server
compressing with gzip sends it), then the time from navigation to the window
drawn in headless Chromium: Kirvalo's page (SITE), and the same page with the
one-label program of FLOOR_BUILD in Kirvalo's place, loaded in turn ROUNDS
times each with the browser's cache off. "Drawn" is the first screenshot in
which the canvas shows more than one colour; screenshots are taken as fast as
the browser gives them (every 30 to 60 ms here), so each time is late by up
to that much.
"""
import base64
import gzip
import io
import pathlib
import shutil
import statistics
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from chromium import DevTools, Failure, start_browser, start_server, stop  # noqa: E402

PAGE_FILES = ("index.html", "kirvalo.js", "kirvalo.wasm", "kirvalo.png")


def sizes(site):
    total_raw = total_gzip = 0
    for name in PAGE_FILES:
        data = pathlib.Path(site, name).read_bytes()
        packed = len(gzip.compress(data, compresslevel=9))
        total_raw += len(data)
        total_gzip += packed
        print(f"  {name:14} {len(data):>11,} bytes, gzipped {packed:>10,}")
    print(f"  {'the page':14} {total_raw:>11,} bytes, gzipped {total_gzip:>10,}")


def time_to_drawn(tools, address):
    tools.send("Page.navigate", url="about:blank")
    started = time.monotonic()
    tools.send("Page.navigate", url=address)
    while time.monotonic() - started < 120:
        box = tools.send("Runtime.evaluate", returnByValue=True, expression=(
            "(c => c && c.style.display === 'block' ? (r => [r.left, r.top, r.width, r.height])"
            "(c.getBoundingClientRect()) : null)(document.getElementById('fenetre'))"))
        rectangle = box.get("result", {}).get("value")
        if rectangle and rectangle[2] > 0:
            shot = tools.send("Page.captureScreenshot", format="png", clip={
                "x": rectangle[0], "y": rectangle[1], "width": rectangle[2],
                "height": rectangle[3], "scale": 1})
            picture = Image.open(io.BytesIO(base64.b64decode(shot["data"])))
            if len(picture.convert("RGB").getcolors(1 << 16) or [0, 0]) > 1:
                return time.monotonic() - started
    raise Failure(f"{address}: the window was not drawn within two minutes")


def main():
    site, floor_build, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    print("Kirvalo's page:")
    sizes(site)
    work = pathlib.Path(tempfile.mkdtemp(prefix="kirvalo-web-load-"))
    servers = []
    browser = tools = None
    try:
        # The floor runs in Kirvalo's own page, under Kirvalo's file names.
        floor_site = work / "floor"
        floor_site.mkdir()
        for name in ("index.html", "kirvalo.png"):
            shutil.copy(pathlib.Path(site, name), floor_site / name)
        for suffix in (".js", ".wasm"):
            shutil.copy(pathlib.Path(floor_build, "floor" + suffix), floor_site / ("kirvalo" + suffix))
        print("The one-label page:")
        sizes(floor_site)
        addresses = {}
        for name, folder in (("kirvalo", site), ("one label", floor_site)):
            server, port = start_server(folder)
            servers.append(server)
            addresses[name] = f"http://127.0.0.1:{port}/"
        browser, address = start_browser(work / "profile")
        tools = DevTools(address)
        tools.send("Network.enable")
        tools.send("Network.setCacheDisabled", cacheDisabled=True)
        tools.send("Emulation.setDeviceMetricsOverride", width=1000, height=800,
                   deviceScaleFactor=1, mobile=False)
        times = {name: [] for name in addresses}
        ratios = []
        for name in addresses:  # one load each to warm the browser up
            time_to_drawn(tools, addresses[name])
        for _ in range(rounds):
            for name in addresses:
                times[name].append(time_to_drawn(tools, addresses[name]))
            ratios.append(times["kirvalo"][-1] / times["one label"][-1])
        print(f"Navigation to window drawn, {rounds} rounds, cache off:")
        for name, values in times.items():
            print(f"  {name:10} median {statistics.median(values):.3f} s, "
                  f"fastest {min(values):.3f} s, slowest {max(values):.3f} s")
        print(f"  median per-round ratio kirvalo / one label: {statistics.median(ratios):.3f}")
    finally:
        if tools:
            tools.close()
        for process in [browser, *servers]:
            if process:
                stop(process)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
