#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The English edition as a screen reader finds it, read through AT-SPI.

Starts the program as tst_atspi.py does, with LANG=en_US.UTF-8 (LC_ALL and
LC_MESSAGES unset): its window's title and the command panel's buttons are
in English, then « Quit » ends it. Run inside a private session bus:
    dbus-run-session -- tst_atspi_english.py PROGRAM DATA_FOLDER
Exits 77 (skipped) when AT-SPI or Xvfb is not installed.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_atspi as atspi  # noqa: E402 (its helpers; it exits 77 without AT-SPI)
from tst_atspi import check, find, frame, press, program_app, wait_for, walk  # noqa: E402

TITLE = "A model of nociception"
PANEL = ["Start", "Pause / Resume", "Stop", "Help", "Model limits", "Guided session", "Quit"]


def main():
    program, data = sys.argv[1], sys.argv[2]
    if not os.path.exists(atspi.LAUNCHER) or not shutil.which("Xvfb"):
        sys.exit(77)
    xserver, display = atspi.start_x_server()
    os.environ["DISPLAY"] = display
    launcher = subprocess.Popen([atspi.LAUNCHER, "--launch-immediately"])
    home = tempfile.TemporaryDirectory()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               HOME=home.name, LANG="en_US.UTF-8",
               XDG_CACHE_HOME=os.path.join(home.name, "cache"),
               XDG_CONFIG_HOME=os.path.join(home.name, "config"),
               PULSE_SERVER="unix:" + os.path.join(home.name, "no-sound-server"))
    for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(variable, None)
    proc = subprocess.Popen([program], cwd=data, env=env)
    try:
        run(proc)
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(10)
        launcher.terminate()
        launcher.wait(10)
        xserver.terminate()
        xserver.wait(10)
        home.cleanup()
    if atspi.failures:
        print(f"{len(atspi.failures)} check(s) failed")
        sys.exit(1)


def run(proc):
    app = wait_for(lambda: program_app(proc.pid))
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    main_frame = wait_for(lambda: frame(app, TITLE))
    if not check(main_frame is not None, f"its window “{TITLE}” is listed"):
        return
    wait_for(lambda: find(main_frame, atspi.pyatspi.ROLE_PUSH_BUTTON, "Quit"))
    buttons = {n.name: n for n in walk(main_frame, True)
               if n.getRole() == atspi.pyatspi.ROLE_PUSH_BUTTON}
    for name in PANEL:
        check(name in buttons, f"button “{name}” found")
    check("Démarrer" not in buttons and "Quitter" not in buttons, "no French button left")
    if "Quit" in buttons:
        check(press(buttons["Quit"]), "“Quit” pressed")
        wait_for(lambda: proc.poll() is not None, 30)
        check(proc.poll() is not None, "the program has ended")


if __name__ == "__main__":
    main()
