<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../app/commandline.cpp" line="+22"/>
        <source>Utilisation&#xa0;: nociception [--dossier DOSSIER]
Simulation d’une expérience d’électrophysiologie sur la nociception.

Options&#xa0;:
  --dossier DOSSIER  lit les films et la courbe dans DOSSIER au lieu du
                     dossier courant
  -h, --help         affiche cette aide
  -v, --version      affiche la version

Les options de Qt (-platform, -style…) sont aussi acceptées.
</source>
        <translation>Usage: nociception [--dossier FOLDER]
Simulation of an electrophysiology experiment on nociception.

Options:
  --dossier FOLDER   reads the movies and the curve in FOLDER instead of
                     the current folder
  -h, --help         shows this help
  -v, --version      shows the version

Qt’s options (-platform, -style…) are accepted too.
</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>nociception&#xa0;: %1
Essayez «&#xa0;nociception --help&#xa0;».
</source>
        <translation>nociception: %1
Try “nociception --help”.
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>aucun écran n’est désigné (ni DISPLAY ni WAYLAND_DISPLAY)</source>
        <translation>no display is named (neither DISPLAY nor WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>l’écran «&#xa0;%1&#xa0;» ne répond pas</source>
        <translation>the display “%1” does not answer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nociception ne peut pas ouvrir sa fenêtre&#xa0;: %1. Lancez-le depuis une session graphique.
</source>
        <translation>Nociception cannot open its window: %1. Start it from a graphical session.
</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>option inconnue «&#xa0;%1%2&#xa0;».</source>
        <translation>unrecognised option “%1%2”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>«&#xa0;%1&#xa0;» attend une valeur.</source>
        <translation>“%1” needs a value.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>argument inattendu «&#xa0;%1&#xa0;».</source>
        <translation>unexpected argument “%1”.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nociception ne peut pas travailler dans le dossier «&#xa0;%1&#xa0;»&#xa0;: il n’existe pas ou n’est pas accessible.
</source>
        <translation>Nociception cannot work in the folder “%1”: it does not exist or cannot be reached.
</translation>
    </message>
</context>
</TS>
