<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>ChosenFile</name>
    <message>
        <location filename="../../sandbox/chosenfile.cpp" line="+183"/>
        <source>le processus d’écriture ne répond plus</source>
        <translation>the writing process no longer responds</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seuls des fichiers .png, .csv ou .pdf, non cachés, s’enregistrent</source>
        <translation>only .png, .csv or .pdf files, not hidden, can be saved</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
</context>
<context>
    <name>Sandbox</name>
    <message>
        <location filename="../../sandbox/sandbox.cpp" line="+192"/>
        <source>règles Landlock refusées (%1)</source>
        <translation>Landlock rules refused (%1)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>un fil d’exécution n’a pas pu être confiné</source>
        <translation>a thread could not be confined</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>filtre seccomp indisponible</source>
        <translation>seccomp filter unavailable</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>filtre seccomp refusé (%1)</source>
        <translation>seccomp filter refused (%1)</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>ce noyau n’a pas Landlock, les écritures ne sont pas confinées par le système</source>
        <translation>this kernel has no Landlock: writes are not confined by the system</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1&#xa0;; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nociception&#xa0;: confinement incomplet&#xa0;: %1</source>
        <translation>Nociception: incomplete confinement: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Confinement par le système&#xa0;: non appliqué.</source>
        <translation>Confinement by the system: not applied.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confinement par le système (Landlock, version %1)&#xa0;: le programme n’écrit lui-même que dans son dossier d’impression, son journal et les fichiers de l’élève passent par un processus à part et ne lit, hors du système, que les fichiers de ses films.</source>
        <translation>Confinement by the system (Landlock, version %1): the program itself writes only in its printing folder, its journal and the learner’s files go through a separate process, and outside the system it reads only its movies’ files.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Confinement par le système (Landlock, version %1)&#xa0;: le programme n’écrit lui-même que dans son dossier d’impression, son journal et les fichiers de l’élève passent par un processus à part.</source>
        <translation>Confinement by the system (Landlock, version %1): the program itself writes only in its printing folder; its journal and the learner’s files go through a separate process.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sans Landlock&#xa0;: les écritures ne sont pas confinées par le système, seules les protections du lecteur de films s’appliquent.</source>
        <translation>Without Landlock: writes are not confined by the system; only the movie player’s protections apply.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Il ne peut lancer aucun programme, charger aucun code nouveau ni ouvrir de connexion internet (seccomp).</source>
        <translation>It can start no program, load no new code and open no internet connection (seccomp).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le filtre des programmes, du code et des connexions (seccomp) manque.</source>
        <translation>The filter on programs, code and connections (seccomp) is missing.</translation>
    </message>
</context>
<context>
    <name>SaveHelper</name>
    <message>
        <location filename="../../sandbox/savehelper.cpp" line="+93"/>
        <source>Impossible d’enregistrer&#xa0;: la fenêtre d’enregistrement ne répond plus.</source>
        <translation>Could not save: the save window no longer responds.</translation>
    </message>
</context>
</TS>
