<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>SoundOutput</name>
    <message>
        <location filename="../../sound/soundoutput.cpp" line="+41"/>
        <source>Son indisponible&#xa0;: aucune sortie audio n’est accessible sur cet ordinateur, le banc continue sans son</source>
        <translation>Sound unavailable: no audio output can be reached on this computer; the bench goes on without sound</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Son interrompu&#xa0;: la sortie audio ne répond plus, le banc continue sans son</source>
        <translation>Sound interrupted: the audio output no longer answers; the bench goes on without sound</translation>
    </message>
</context>
</TS>
