#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in the running program, read through AT-SPI.

Starts an X server and the accessibility bus, then the program in its data
folder, and reads
its accessible tree as a screen reader would: every control of the command
panel and of the experiment by its French name, the traces' descriptions
following the rates, the help and limits pages' text; and it presses buttons
through AT-SPI. Run inside a private session bus:
    dbus-run-session -- tst_atspi.py PROGRAM DATA_FOLDER
Exits 77 (skipped) when AT-SPI or Xvfb is not installed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    sys.exit(77)

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TITLE = "Modèle pour la nociception"
NBSP = "\u00a0"

PANEL = [
    "Démarrer", "Pause / Reprendre", "Arrêter",
    "Échelle étroite", "Échelle normale", "Échelle large", "Échelle très large",
    "Son", "Écouter la fibre nociceptive seule", "Écouter la fibre somesthésique seule",
    "Écouter le neurone nociceptif médullaire seul", "Écouter les trois tracés mélangés",
    "Aide", "Limites du modèle", "Séance guidée", "Quitter",
    "Fréquences", "Balayage précédent", "Balayage suivant", "Enregistrer",
]
EXPERIMENT = [
    "32\u00a0°C, peau au repos", "38\u00a0°C, chaleur douce", "41\u00a0°C, chaleur douce",
    "43\u00a0°C, chaleur modérée", "45\u00a0°C, chaleur modérée", "47\u00a0°C, chaleur modérée",
    "50\u00a0°C, chaleur forte", "52\u00a0°C, chaleur forte",
    "Toucher, intensité 0", "Grattage, non", "Sérum physiologique, non injecté",
    "Morphine, dose 0", "Naloxone, non donnée", "Repos",
]
# A heading of the second page of the help and of the limits.
NEXT_PAGE = {"Aide": "La préparation et ce que l’on y fait", "Limites du modèle": "Dans le modèle"}
TRACES = ["Fibre nociceptive", "Fibre somesthésique", "Neurone nociceptif médullaire"]

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)
    return condition


def wait_for(condition, timeout=60.0):
    """Polls a condition of the program's tree until it holds (the bound only
    matters when it never does: a loaded machine may take long to start the
    program and its accessibility bus)."""
    deadline = time.monotonic() + timeout
    while True:
        # Hands the events that came meanwhile to their listeners.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            value = condition()
        except Exception:  # the tree changes while it is read
            value = None
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def walk(node, showing_only=False):
    """Every node under `node`, depth first."""
    if node is None:
        return
    if showing_only and not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), showing_only)


def program_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def frame(app, name):
    for f in app:
        if f is not None and f.name == name:
            return f
    return None


def find(root, role, name, showing_only=True):
    for n in walk(root, showing_only):
        if n.getRole() == role and n.name == name:
            return n
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    return action.doAction(index)


def rate_words(name, rate):
    return f"{name}{NBSP}: {rate} {'impulsion' if rate < 2 else 'impulsions'} par seconde"


def start_x_server():
    """An X server of its own, on a display number it picks itself; tried
    again if it does not answer (another server may take the same number).
    It never resets: by default it would when its last client left (the
    check below), and drop whoever connected meanwhile."""
    for _ in range(3):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                   "1024x768x24", "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            display = ":" + f.readline().strip()
        answers = subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL).returncode == 0
        if answers and server.poll() is None:
            return server, display
        server.terminate()
        server.wait(10)
    sys.exit(77)


def main():
    program, data = sys.argv[1], sys.argv[2]
    if not os.path.exists(LAUNCHER) or not shutil.which("Xvfb"):
        sys.exit(77)
    xserver, display = start_x_server()
    os.environ["DISPLAY"] = display
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"])
    # A home of its own: no session of an earlier run is offered back; and no
    # sound server.
    home = tempfile.TemporaryDirectory()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               HOME=home.name,
               XDG_CACHE_HOME=os.path.join(home.name, "cache"),
               XDG_CONFIG_HOME=os.path.join(home.name, "config"),
               PULSE_SERVER="unix:" + os.path.join(home.name, "no-sound-server"))
    proc = subprocess.Popen([program], cwd=data, env=env)
    try:
        run(proc, data)
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(10)
        launcher.terminate()
        launcher.wait(10)
        xserver.terminate()
        xserver.wait(10)
        home.cleanup()
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)


def run(proc, data):
    app = wait_for(lambda: program_app(proc.pid))
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    main_frame = wait_for(lambda: frame(app, TITLE))
    check(main_frame is not None, f"its window « {TITLE} » is listed")
    check(all(f is None or f.name != "Offscreen" for f in app),
          "no movie shows up as a separate « Offscreen » frame")

    # Every control of the panel and of the experiment, by its French name.
    wait_for(lambda: find(main_frame, pyatspi.ROLE_PUSH_BUTTON, "Quitter"))
    buttons = {n.name: n for n in walk(main_frame, True)
               if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    for name in PANEL + EXPERIMENT:
        check(name in buttons, f"button « {name} » found")
    for name, node in buttons.items():
        check(bool(node.description), f"button « {name} » has a description")

    # The traces, as charts whose descriptions tell their rates.
    charts = {n.name: n for n in walk(main_frame, True) if n.getRole() == pyatspi.ROLE_CHART}
    for name in TRACES:
        check(name in charts, f"trace « {name} » found")
    if not all(name in charts for name in TRACES):
        return
    check(charts["Fibre somesthésique"].description == rate_words("Fibre somesthésique", 1),
          "the somesthetic fibre's description says 1 impulse per second at rest")

    # The strongest heat, pressed through AT-SPI: the nociceptor fibre's
    # description climbs to the curve's rate at the highest level.
    with open(os.path.join(data, "c1.crb"), encoding="ascii") as f:
        curve = [int(line.split()[0]) for line in f if line.strip()]
    strong = curve[100]
    told = []

    def description_changed(event):
        if event.source is not None and event.source.name == "Fibre nociceptive":
            told.append(event.source.description)

    pyatspi.Registry.registerEventListener(description_changed,
                                           "object:property-change:accessible-description")
    check(press(buttons["52\u00a0°C, chaleur forte"]), "« 52 °C, chaleur forte » pressed")
    reached = wait_for(lambda: charts["Fibre nociceptive"].description
                       == rate_words("Fibre nociceptive", strong))
    check(reached, f"the nociceptor fibre's description follows the heat to {strong} impulsions")
    wait_for(lambda: told and told[-1] == rate_words("Fibre nociceptive", strong))
    rates_on_the_way = len(set(curve[20:101]))
    check(0 < len(told) <= rates_on_the_way,
          f"a screen reader was told {len(told)} times, at most once per rate on the way")
    check(all(a != b for a, b in zip(told, told[1:])),
          "each time it was told a new rate")
    pyatspi.Registry.deregisterEventListener(description_changed,
                                             "object:property-change:accessible-description")
    check(find(main_frame, pyatspi.ROLE_PUSH_BUTTON, "52\u00a0°C, chaleur forte") is not None,
          "the heat button keeps its name")

    # Start, through the panel: the sweep position in the menu bar moves.
    temps = None
    for n in walk(main_frame):
        if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "temps":
            temps = n
    check(press(buttons["Démarrer"]), "« Démarrer » pressed")
    moving = wait_for(lambda: next((n for n in walk(main_frame)
                                    if n.getRole() == pyatspi.ROLE_MENU_ITEM
                                    and re.fullmatch(r"[1-9][0-9]*", n.name)), None))
    check(moving is not None, "recording: the sweep position shows in the menu bar")

    # Sound on, with no sound server: said once, in a box a screen reader reads.
    check(press(buttons["Son"]), "« Son » pressed")
    box = wait_for(lambda: next((f for f in app if f is not None and f.getRole() in
                                 (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                                 and f.getState().contains(pyatspi.STATE_SHOWING)), None))
    if check(box is not None, "sound unavailable: a box says so"):
        texts = " ".join(n.name + " " + n.description for n in walk(box))
        check("Son indisponible" in texts, f"the box says « Son indisponible » ({texts.strip()})")
        ok = next((n for n in walk(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
        check(ok is not None and press(ok), "the box's button pressed")
        wait_for(lambda: not box.getState().contains(pyatspi.STATE_SHOWING))

    # The help and the limits pages show their text.
    for button in ("Aide", "Limites du modèle"):
        check(press(buttons[button]), f"« {button} » pressed")
        screen = wait_for(lambda: next((f for f in app if f is not None and f.name != TITLE
                                        and f.getState().contains(pyatspi.STATE_SHOWING)
                                        and find(f, pyatspi.ROLE_PUSH_BUTTON, "Fermer")), None))
        if not check(screen is not None, f"« {button} » shows its screen with « Fermer »"):
            continue
        texts = [n.name for n in walk(screen, True)
                 if n.getRole() == pyatspi.ROLE_LABEL and n.name.strip()]
        check(len(texts) >= 5, f"« {button} » exposes its text ({len(texts)} texts)")
        print("      " + " | ".join(t[:40].replace("\n", " ") for t in texts[:6]))
        # The next page, which may be made only as it is turned to, is read in its turn.
        check(press(find(screen, pyatspi.ROLE_PUSH_BUTTON, "Suivant" + NBSP + " ›")),
              "« Suivant » pressed")
        heading = NEXT_PAGE[button]
        check(wait_for(lambda: find(screen, pyatspi.ROLE_LABEL, heading)) is not None,
              f"« {button} », next page: « {heading} » is read")
        check(press(find(screen, pyatspi.ROLE_PUSH_BUTTON, "Fermer")), "« Fermer » pressed")
        wait_for(lambda: not screen.getState().contains(pyatspi.STATE_SHOWING))

    # The guided session's panel stands in the command panel's place: the
    # command panel's buttons leave the tree while it shows; each prediction
    # list is named by its trace.
    check(press(buttons["Séance guidée"]), "« Séance guidée » pressed")
    name = wait_for(lambda: find(main_frame, pyatspi.ROLE_TEXT, "Nom"))
    if check(name is not None, "the session asks the learner's name"):
        check(all(n.name not in ("Quitter", "Fréquences", "Échelle large")
                  for n in walk(main_frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON),
              "the hidden command panel's buttons are out of the tree")
        name.queryEditableText().setTextContents("Léa")
        check(press(find(main_frame, pyatspi.ROLE_PUSH_BUTTON, "Suivant")), "« Suivant » pressed")
        lists = wait_for(lambda: [n.name for n in walk(main_frame, True)
                                  if n.name.startswith("Prédiction pour")])
        check(lists == ["Prédiction pour la fibre nociceptive C",
                        "Prédiction pour la fibre somesthésique Aβ",
                        "Prédiction pour le neurone nociceptif médullaire"],
              f"the prediction lists are named by their traces ({lists})")
        check(press(find(main_frame, pyatspi.ROLE_PUSH_BUTTON, "Fermer la séance")),
              "« Fermer la séance » pressed")
        back = wait_for(lambda: find(main_frame, pyatspi.ROLE_PUSH_BUTTON, "Quitter"))
        check(back is not None, "the command panel's buttons are back")
        buttons["Quitter"] = back

    # Quit, through the panel: the recording was not saved, a box a screen
    # reader reads asks first.
    check(press(buttons["Quitter"]), "« Quitter » pressed")
    box = wait_for(lambda: next((f for f in app if f is not None and f.getRole() in
                                 (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                                 and f.getState().contains(pyatspi.STATE_SHOWING)), None))
    if check(box is not None, "unsaved recording: a box asks before quitting"):
        texts = " ".join(n.name + " " + n.description for n in walk(box))
        check("Enregistrer les tracés avant de quitter" in texts,
              f"the box asks « Enregistrer les tracés avant de quitter ? » ({texts.strip()})")
        leave = find(box, pyatspi.ROLE_PUSH_BUTTON, "Quitter sans enregistrer")
        check(leave is not None and press(leave), "« Quitter sans enregistrer » pressed")
    try:
        proc.wait(20)
    except subprocess.TimeoutExpired:
        pass
    check(proc.poll() is not None, "the program has ended")


if __name__ == "__main__":
    main()
