<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>MovieViewer</name>
    <message>
        <location filename="../../screens/fullscreen.cpp" line="+36"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
</TS>
