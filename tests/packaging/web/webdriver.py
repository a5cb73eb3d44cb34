# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven through chromedriver's W3C WebDriver protocol, which is
plain HTTP with JSON: no client library is needed. Chromium's DevTools commands go
through chromedriver's goog/cdp/execute."""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request


class WebDriverError(Exception):
    pass


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Chromium:
    """One chromedriver and one browser session; use it in a with statement."""

    def __init__(self, extra_args=(), window=(800, 600)):
        for tool in ("chromium", "chromedriver"):
            if not shutil.which(tool):
                raise WebDriverError(f"{tool} is not installed (scripts/lib/emscripten.sh lists it)")
        self.profile = tempfile.mkdtemp(prefix="globina-chromium-")
        self.port = free_port()
        self.driver = subprocess.Popen(
            ["chromedriver", f"--port={self.port}"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        self.base = f"http://127.0.0.1:{self.port}"
        self._wait_for_driver()
        args = [
            "--headless=new",
            "--disable-gpu",
            # Chromium draws WebGL in software without a GPU only when asked to.
            "--enable-unsafe-swiftshader",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            f"--user-data-dir={self.profile}",
            f"--window-size={window[0]},{window[1]}",
            *extra_args,
        ]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        options = {"binary": shutil.which("chromium"), "args": args}
        capabilities = {"alwaysMatch": {"browserName": "chrome", "goog:chromeOptions": options}}
        answer = self._call("POST", "/session", {"capabilities": capabilities})
        self.session = f"/session/{answer['sessionId']}"

    def __enter__(self):
        return self

    def __exit__(self, *_):
        try:
            self._call("DELETE", self.session)
        except (WebDriverError, OSError):
            pass
        self.driver.terminate()
        self.driver.wait(timeout=30)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _wait_for_driver(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            try:
                if self._call("GET", "/status").get("ready"):
                    return
            except (WebDriverError, OSError):
                pass
            time.sleep(0.1)
        raise WebDriverError("chromedriver did not start within 30 s")

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(
            self.base + path, data=data, method=method, headers={"Content-Type": "application/json"}
        )
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as error:
            try:
                value = json.load(error)["value"]
                message = f"{value.get('error')}: {value.get('message', '').splitlines()[0]}"
            except (ValueError, KeyError, IndexError):
                message = str(error)
            raise WebDriverError(f"{method} {path}: {message}") from None

    def session_call(self, method, path, body=None):
        return self._call(method, self.session + path, body)

    def open(self, url):
        self.session_call("POST", "/url", {"url": url})

    def reload(self):
        self.session_call("POST", "/refresh", {})

    def run(self, script, *args):
        """The value of a function body run in the page with ARGS as arguments."""
        return self.session_call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        """Like run, for a body that calls its last argument with the value."""
        return self.session_call("POST", "/execute/async", {"script": script, "args": list(args)})

    def devtools(self, command, **params):
        return self.session_call("POST", "/goog/cdp/execute", {"cmd": command, "params": params})

    def _key_actions(self, actions):
        keyboard = {"type": "key", "id": "keyboard", "actions": actions}
        self.session_call("POST", "/actions", {"actions": [keyboard]})

    def keys(self, *keys):
        """Presses and releases each key in turn, as a real keyboard does."""
        actions = []
        for key in keys:
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self._key_actions(actions)

    def chord(self, *keys):
        """Presses KEYS together and lets them go in the reverse order."""
        actions = [{"type": "keyDown", "value": key} for key in keys]
        self._key_actions(actions + [{"type": "keyUp", "value": key} for key in reversed(keys)])

    def screenshot(self):
        return base64.b64decode(self.session_call("GET", "/screenshot"))

    def wait(self, script, what, seconds=60, *args):
        """Runs SCRIPT until it returns a true value, which is returned."""
        deadline = time.monotonic() + seconds
        while True:
            value = self.run(script, *args)
            if value:
                return value
            if time.monotonic() > deadline:
                raise WebDriverError(f"waited {seconds} s for {what}")
            time.sleep(0.05)
