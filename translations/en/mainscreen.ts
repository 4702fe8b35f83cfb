<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>TraceNodes</name>
    <message>
        <location filename="../../mainscreen/traceaccess.cpp" line="+34"/>
        <source>Fibre nociceptive</source>
        <translation>C nociceptive fibre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fibre somesthésique</source>
        <translation>Aβ touch fibre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neurone nociceptif médullaire</source>
        <translation>Spinal nociceptive neuron</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1&#xa0;: %2 impulsion par seconde</source>
        <comment>none</comment>
        <translation>%1: %2 spikes per second</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&#xa0;: %2 impulsion par seconde</source>
        <comment>one</comment>
        <translation>%1: %2 spike per second</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&#xa0;: %2 impulsions par seconde</source>
        <translation>%1: %2 spikes per second</translation>
    </message>
</context>
<context>
    <name>noci::RecordView</name>
    <message>
        <location filename="../../mainscreen/recordview.cpp" line="+95"/>
        <source>Enregistrer les tracés…</source>
        <translation>Save the traces…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Afficher les fréquences</source>
        <translation>Show the firing rates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balayage précédent</source>
        <translation>Previous sweep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balayage suivant</source>
        <translation>Next sweep</translation>
    </message>
    <message>
        <location filename="../../mainscreen/recordview_cursor.cpp" line="+54"/>
        <location filename="../../mainscreen/recordview_restore.cpp" line="+26"/>
        <source>%1&#xa0;s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <location filename="../../mainscreen/recordview_export.cpp" line="+36"/>
        <source>Enregistrer les tracés avant de quitter&#xa0;?

Une partie de l’enregistrement n’est dans aucun fichier&#xa0;: si vous quittez sans enregistrer, elle sera perdue.</source>
        <translation>Save the traces before quitting?

Part of the recording is not in any file: if you quit without saving, it will be lost.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../mainscreen/recordview_restore.cpp" line="+63"/>
        <source>Modèle pour la nociception</source>
        <translation>A model of nociception</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitter sans enregistrer</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>yyyy-MM-dd HH&apos;h&apos;mm</source>
        <comment>the date and time in the name a save proposes</comment>
        <translation>yyyy-MM-dd HH.mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tracés %1.png</source>
        <comment>the name a save proposes</comment>
        <translation>traces %1.png</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>L’enregistrement de la séance est intact&#xa0;: vous pouvez réessayer ailleurs.</source>
        <translation>The session’s recording is intact: you can try again somewhere else.</translation>
    </message>
    <message>
        <location filename="../../mainscreen/recordview_readouts.cpp" line="+44"/>
        <source>…&#xa0;imp/s</source>
        <translation>…&#xa0;spikes/s</translation>
    </message>
    <message>
        <location filename="../../mainscreen/recordview_restore.cpp" line="-62"/>
        <source>%1&#xa0;min %2&#xa0;s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nociception est déjà ouvert sur ce compte&#xa0;: cette fenêtre-ci fonctionne, mais sa séance n’est pas gardée en cas d’arrêt brutal. La séance de l’autre fenêtre reste intacte.</source>
        <translation>Nociception is already open on this account: this window works, but its session is not kept if the program stops suddenly. The other window’s session remains intact.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Le journal de la séance précédente est abîmé (%1)&#xa0;: une nouvelle séance commence. %2</source>
        <translation>The previous session’s journal is damaged (%1): a new session begins. %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier abîmé n’a pas pu être mis de côté.</source>
        <translation>The damaged file could not be set aside.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le fichier abîmé est gardé sous le nom «&#xa0;%1&#xa0;».</source>
        <translation>The damaged file is kept under the name “%1”.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reprendre la séance précédente&#xa0;?

Commencée le %1 à %2 et arrêtée à %3, elle compte %4 d’enregistrement. Si vous ne la reprenez pas, elle sera effacée.</source>
        <translation>Resume the previous session?

Started on %1 at %2 and stopped at %3, it holds %4 of recording. If you do not resume it, it will be erased.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dd/MM/yyyy</source>
        <comment>the day a session began</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reprendre</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouvelle séance</source>
        <translation>New session</translation>
    </message>
    <message>
        <location filename="../../mainscreen/recordview_sweeps.cpp" line="+88"/>
        <source>Balayage %1 sur %2 · %3</source>
        <translation>Sweep %1 of %2 · %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../../mainscreen/recordview_overlay.cpp" line="+31"/>
        <source>%n&#xa0;imp/s</source>
        <translation>
            <numerusform>%n&#xa0;spike/s</numerusform>
            <numerusform>%n&#xa0;spikes/s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>noci::TFormNoci</name>
    <message>
        <location filename="../../mainscreen/unoci.cpp" line="+256"/>
        <source>Modèle pour la nociception</source>
        <translation>A model of nociception</translation>
    </message>
    <message>
        <location filename="../../mainscreen/unoci_controls.cpp" line="+106"/>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Séance &amp;guidée…</source>
        <translation>&amp;Guided session…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimer le compte rendu…</source>
        <translation>&amp;Print the report…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecran</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EffacerEcran</source>
        <translation>Clear screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur de l&apos;écran</source>
        <translation>Screen colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blanc</source>
        <translation>white</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noir</source>
        <translation>black</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Echelle temporelle</source>
        <translation>Time scale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tampon</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demarrer l&apos;enregistrement</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrêter l&apos;enregistrement</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause / Reprendre</source>
        <translation>Pause / Resume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obtenir de l&apos;aide</source>
        <translation>Get help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En savoir plus</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>limites de ce modèle</source>
        <translation>limits of this model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>temps</source>
        <translation>time</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>À propos de Nociception</source>
        <translation>About Nociception</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nociception

Simulation d’une expérience d’électrophysiologie sur la nociception.

%1</source>
        <translation>Nociception

A simulation of an electrophysiology experiment on nociception.

%1</translation>
    </message>
    <message>
        <location filename="../../mainscreen/unoci_sound.cpp" line="+47"/>
        <source>&amp;Son</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Écouter les impulsions</source>
        <translation>Listen to the spikes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fibre nociceptive seule</source>
        <translation>C nociceptive fibre only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fibre somesthésique seule</source>
        <translation>Aβ touch fibre only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neurone nociceptif médullaire seul</source>
        <translation>Spinal nociceptive neuron only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les trois tracés mélangés</source>
        <translation>The three traces mixed</translation>
    </message>
</context>
</TS>
