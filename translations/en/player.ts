<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>MovieEngine</name>
    <message>
        <location filename="../../player/movieengine.cpp" line="+53"/>
        <source>Accès au réseau refusé&#xa0;: %1</source>
        <translation>Network access refused: %1</translation>
    </message>
</context>
<context>
    <name>MovieUrlGuard</name>
    <message>
        <location filename="../../player/urlguard.cpp" line="+64"/>
        <source>«&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>«&#xa0;%1&#xa0;» demande de charger du code du système (plugin)&#xa0;: un film n’en charge pas</source>
        <translation>“%1” asks for the system’s code to be loaded (plugin): a movie loads none</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>le module «&#xa0;%1&#xa0;» n’est pas de ceux qu’un film peut importer</source>
        <translation>the module “%1” is not one a movie may import</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>«&#xa0;%1&#xa0;» est hors de l’ordinateur&#xa0;: un film n’a pas accès au réseau</source>
        <translation>“%1” is outside this computer: a movie has no network access</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>«&#xa0;%1&#xa0;» est hors du dossier du film&#xa0;: un film n’ouvre que les fichiers de son dossier</source>
        <translation>“%1” is outside the movie’s folder: a movie opens only the files in its folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire</source>
        <translation>“%1” is not an ordinary file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>«&#xa0;%1&#xa0;» est bien trop grand (%2)</source>
        <translation>“%1” is far too large (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>«&#xa0;%1&#xa0;» est introuvable</source>
        <translation>“%1” cannot be found</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«&#xa0;%1&#xa0;» n’a pas pu être lu</source>
        <translation>“%1” could not be read</translation>
    </message>
</context>
<context>
    <name>noci::MoviePlayer</name>
    <message>
        <location filename="../../player/movieplayer.cpp" line="+46"/>
        <source>ligne %1&#xa0;: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>ses scripts s’appellent sans fin (%1)&#xa0;: l’appel a été arrêté</source>
        <translation>its scripts call themselves endlessly (%1): the call was stopped</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>la racine du document n’est pas un élément graphique (Item)</source>
        <translation>the document’s root is not a graphical element (Item)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>son raccourci voulait %1, réservé au programme&#xa0;: il a été désactivé</source>
        <translation>its shortcut wanted %1, which the program keeps for itself: it was disabled</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>il a ouvert une fenêtre, qui a été fermée&#xa0;: un film reste dans sa zone</source>
        <translation>it opened a window, which was closed: a movie stays within its area</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Le film «&#xa0;%1&#xa0;» n’a pas pu être chargé&#xa0;: %2</source>
        <translation>The movie “%1” could not be loaded: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>erreur inconnue</source>
        <translation>unknown error</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Le film «&#xa0;%1&#xa0;» n’a pas pu ouvrir une adresse&#xa0;: %2 (et %n&#xa0;autres)</source>
        <translation>
            <numerusform>The movie “%1” could not open what it asked for: %2 (and %n other address)</numerusform>
            <numerusform>The movie “%1” could not open what it asked for: %2 (and %n other addresses)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le film «&#xa0;%1&#xa0;» n’a pas pu ouvrir une adresse&#xa0;: %2 (et une autre)</source>
        <translation>The movie “%1” could not open what it asked for: %2 (and 1 other address)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le film «&#xa0;%1&#xa0;» n’a pas pu ouvrir une adresse&#xa0;: %2</source>
        <translation>The movie “%1” could not open what it asked for: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Le film «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>The movie “%1”: %2</translation>
    </message>
</context>
<context>
    <name>noci::MovieWorker</name>
    <message>
        <location filename="../../player/movieworker.cpp" line="+133"/>
        <source>un message de son WorkerScript était trop grand, trop profond ou circulaire&#xa0;: il n’a pas été transmis</source>
        <translation>a message from its WorkerScript was too large, too deep or circular: it was not passed on</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>le script «&#xa0;%1&#xa0;» de son WorkerScript est bien trop grand (%2&#xa0;Mo)&#xa0;: il n’a pas été lu</source>
        <translation>the script “%1” of its WorkerScript is far too large (%2 MB): it was not read</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1: un script de WorkerScript doit être un fichier local</source>
        <translation>%1: a WorkerScript’s script must be a local file</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>il a lancé plus de %1&#xa0;WorkerScript à la fois&#xa0;: les suivants n’ont pas démarré</source>
        <translation>it started more than %1 WorkerScripts at once: the next ones did not start</translation>
    </message>
</context>
<context>
    <name>noci::ScriptWatchdog</name>
    <message>
        <location filename="../../player/watchdog.cpp" line="+63"/>
        <source>Le film «&#xa0;%1&#xa0;» occupait le processeur presque sans répit&#xa0;: son script a été interrompu</source>
        <translation>The movie “%1” kept the processor busy almost without a break: its script was interrupted</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le film «&#xa0;%1&#xa0;» a été fermé&#xa0;: il faisait dépasser au programme la mémoire qui lui est permise (%2&#xa0;Mo)</source>
        <translation>The movie “%1” was closed: it took the program past the memory it is allowed (%2 MB)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nociception&#xa0;: un film a fait grossir le programme à %1&#xa0;Mo sans lui rendre la main&#xa0;: le programme s’arrête pour ne pas épuiser la mémoire de l’ordinateur.</source>
        <translation>Nociception: a movie made the program grow to %1 MB without giving control back: the program stops so as not to exhaust the computer’s memory.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Un film ne répondait plus&#xa0;: son script a été interrompu</source>
        <translation>A movie was no longer responding: its script was interrupted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le film «&#xa0;%1&#xa0;» ne répondait plus&#xa0;: son script a été interrompu</source>
        <translation>The movie “%1” was no longer responding: its script was interrupted</translation>
    </message>
</context>
</TS>
