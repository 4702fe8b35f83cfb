<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../../core/curve.cpp" line="+70"/>
        <source>Erreur de lecture du fichier de courbe «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Error reading the curve file “%1”: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Erreur de lecture du fichier de courbe&#xa0;: %1</source>
        <translation>Error reading the curve file: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«&#xa0;%1&#xa0;» est un dossier et non un fichier de courbe</source>
        <translation>“%1” is a folder, not a curve file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire</source>
        <translation>“%1” is not a regular file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier de courbe «&#xa0;%1&#xa0;» est bien trop grand (%2&#xa0;Mo)&#xa0;: une courbe tient en quelques kilo-octets</source>
        <translation>The curve file “%1” is far too large (%2 MB): a curve takes a few kilobytes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Accès refusé au fichier de courbe «&#xa0;%1&#xa0;»</source>
        <translation>Access denied to the curve file “%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible d’ouvrir le fichier de courbe «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot open the curve file “%1”: %2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Saisie numérique incorrecte</source>
        <translation>Invalid numeric entry</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../../core/export.cpp" line="+53"/>
        <source>temps (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>niveau</source>
        <translation>level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fibre nociceptive C (imp/s)</source>
        <translation>C nociceptive fibre (spikes/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fibre somesthésique Aβ (imp/s)</source>
        <translation>Aβ touch fibre (spikes/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neurone nociceptif médullaire (imp/s)</source>
        <translation>spinal nociceptive neuron (spikes/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enregistré</source>
        <translation>recorded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repère</source>
        <translation>marker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 pixels par dixième de seconde</source>
        <translation>%1 pixels per tenth of a second</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Echelle temporelle&#xa0;: %1 (1 graduation = 1 seconde)</source>
        <translation>Time scale: %1 (1 division = 1 second)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nociception, balayage du %1 à %2 — %3</source>
        <translation>Nociception, sweep of %1 at %2 — %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dd/MM/yyyy</source>
        <comment>the date in the caption of a sweep</comment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../../core/journal.cpp" line="+215"/>
        <source>Le journal de la séance ne peut plus être écrit dans «&#xa0;%1&#xa0;» (%2)&#xa0;: l’enregistrement continue, mais un arrêt brutal du programme le perdrait</source>
        <translation>The session’s journal can no longer be written in “%1” (%2): the recording goes on, but it would be lost if the program stopped abruptly</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>impossible de le lire, %1</source>
        <translation>it cannot be read, %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ce n’est pas un journal de séance, ou son en-tête est abîmé</source>
        <translation>it is not a session journal, or its header is damaged</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>bien plus grand que quatre heures de séance (%1)</source>
        <translation>far larger than four hours of session (%1)</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>illisible à partir de l’octet %1 sur %2, bien avant sa fin</source>
        <translation>unreadable from byte %1 of %2, well before its end</translation>
    </message>
</context>
<context>
    <name>Markers</name>
    <message>
        <location filename="../../core/markers.cpp" line="+30"/>
        <source>repos</source>
        <translation>rest</translation>
    </message>
</context>
<context>
    <name>StimulusVariable</name>
    <message>
        <location filename="../../core/variables.cpp" line="+34"/>
        <location line="+126"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>la thermode</source>
        <translation>the thermode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chaleur (°C)</source>
        <translation>heat (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chaleur %1</source>
        <translation>heat %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>%1 à %2 (elle est à %3%4)</source>
        <translation>%1 at %2 (it is at %3%4)</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>%1 jusqu’à Intensité %2</source>
        <translation>%1 up to Intensity %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le toucher</source>
        <translation>touch stimulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toucher (intensité)</source>
        <translation>touch (intensity)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fin du toucher</source>
        <translation>end of touch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toucher %1</source>
        <translation>touch %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 à l’intensité %2 (il est à %3%4)</source>
        <translation>%1 at intensity %2 (it is at %3%4)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 met le grattage</source>
        <translation>%1 starts scratching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 arrête le grattage</source>
        <translation>%1 stops scratching</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>le grattage</source>
        <translation>scratching</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+2"/>
        <source>grattage</source>
        <translation>scratching</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>fin du grattage</source>
        <translation>end of scratching</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>grattage %1</source>
        <translation>scratching %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arrêter le grattage</source>
        <translation>scratching stopped</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %3</source>
        <translation>%1 %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>la morphine</source>
        <translation>morphine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morphine (dose)</source>
        <translation>morphine (dose)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fin de la morphine</source>
        <translation>end of morphine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morphine %1</source>
        <translation>morphine %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 injecte la naloxone</source>
        <translation>%1 injects naloxone</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>la naloxone</source>
        <translation>naloxone</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+2"/>
        <source>naloxone</source>
        <translation>naloxone</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>fin de la naloxone</source>
        <translation>end of naloxone</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>revenir sans naloxone (elle agit jusqu’au repos)</source>
        <translation>no naloxone (it acts until rest)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>la naloxone l’empêche d’agir</source>
        <translation>naloxone keeps it from acting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une fois la naloxone injectée, la morphine n’agit plus jusqu’au repos (touche R).</source>
        <translation>once naloxone is injected, morphine no longer acts until rest (key R).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 injecte le sérum physiologique</source>
        <translation>%1 injects saline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le sérum physiologique</source>
        <translation>saline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sérum physiologique</source>
        <translation>saline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fin du sérum</source>
        <translation>end of saline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NaCl 0,9&#xa0;%</source>
        <translation>NaCl 0.9%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>le sérum physiologique (NaCl 0,9&#xa0;%)</source>
        <translation>saline (0.9% NaCl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>revenir sans sérum physiologique (il reste jusqu’au repos)</source>
        <translation>no saline (it stays until rest)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>la thermode n’a qu’une température à la fois.</source>
        <translation>the thermode has only one temperature at a time.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thermode (°C)</source>
        <translation>thermode (°C)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>TimeScale</name>
    <message>
        <location filename="../../core/timescales.h" line="+36"/>
        <source>Etroite</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>balayage lent</source>
        <translation>slow sweep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>réglage de départ</source>
        <translation>default setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <translation>Wide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>balayage rapide</source>
        <translation>fast sweep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Très large</source>
        <translation>Very wide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>potentiels étalés</source>
        <translation>spikes spread out</translation>
    </message>
</context>
<context>
    <name>Traces</name>
    <message>
        <location filename="../../core/traces.cpp" line="+83"/>
        <source>Echelle temporelle&#xa0;: 1 graduation = 1 seconde</source>
        <translation>Time scale: 1 division = 1 second</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Electroneurogramme (fibre issue d&apos;un récepteur nociceptif)</source>
        <translation>Electroneurogram (fibre from a nociceptive receptor)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Electroneurogramme (fibre somesthésique)</source>
        <translation>Electroneurogram (touch fibre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Electroneurogramme (fibre issue d&apos;un neurone nociceptif médullaire)</source>
        <translation>Electroneurogram (fibre from a spinal nociceptive neuron)</translation>
    </message>
</context>
</TS>
