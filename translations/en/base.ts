<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>BoundedFile</name>
    <message>
        <location filename="../../base/boundedfile.cpp" line="+21"/>
        <source>%1&#xa0;Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>lecture impossible (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>c’est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ce n’est pas un fichier ordinaire</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>le fichier est bien trop grand (%1, au plus %2)</source>
        <translation>the file is far too large (%1, %2 at most)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../base/language.cpp" line="+266"/>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Français</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../../base/systemerror.cpp" line="+17"/>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dossier introuvable</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>le support est en lecture seule</source>
        <translation>the medium is read-only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>c’est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ce n’est pas un fichier ordinaire</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>c’est un lien symbolique</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>le fichier est trop grand</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erreur d’entrée-sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erreur du système n°&#xa0;%1</source>
        <translation>system error no. %1</translation>
    </message>
</context>
</TS>
