"""Headless Chromium driven through its DevTools protocol, and a web server
for a folder, both on 127.0.0.1: what the page test (check_page.py) and the
page's load benchmark (bench/web_load.py) start and stop."""
import json
import pathlib
import signal
import subprocess
import sys
import time
import urllib.request

import websocket


class Failure(Exception):
    pass


class DevTools:
    """One page's DevTools connection: commands, and every event kept."""

    def __init__(self, address):
        self.socket = websocket.create_connection(address, timeout=120)
        self.next_id = 0
        self.events = []

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def close(self):
        self.socket.close()


def start_server(site):
    server = subprocess.Popen(
        [sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", site],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = server.stdout.readline()
    # "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
    words = line.split()
    if "port" not in words:
        server.kill()
        raise Failure(f"the web server did not start: {line!r}")
    return server, int(words[words.index("port") + 1])


def start_browser(profile):
    port_file = pathlib.Path(profile, "DevToolsActivePort")
    port_file.unlink(missing_ok=True)
    browser = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
         f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-extensions", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
         "--force-device-scale-factor=1", "--window-size=1000,800",
         "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return browser, devtools_address(browser, port_file)
    except BaseException:
        stop(browser)
        raise


def devtools_address(browser, port_file):
    for _ in range(600):
        if port_file.exists() and len(port_file.read_text().split()) >= 2:
            break
        if browser.poll() is not None:
            raise Failure("Chromium ended as it started")
        time.sleep(0.1)
    else:
        raise Failure("Chromium gave no DevTools port")
    port = int(port_file.read_text().split()[0])
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
        pages = [target for target in json.load(answer) if target["type"] == "page"]
    return pages[0]["webSocketDebuggerUrl"]


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
