<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Commandes</name>
    <message>
        <location filename="../../movies/pied/Commandes.qml" line="+63"/>
        <source>Touche&#xa0;: %1.</source>
        <translation>Key: %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chaleur de la thermode (°C)</source>
        <translation>Thermode heat (°C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>peau au repos</source>
        <translation>skin at rest</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>chaleur douce</source>
        <translation>mild heat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>chaleur modérée</source>
        <translation>moderate heat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>chaleur forte</source>
        <translation>strong heat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1&#xa0;°C, %2</source>
        <translation>%1&#xa0;°C, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chaleur de la thermode.</source>
        <translation>Thermode heat.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Toucher</source>
        <translation>Touch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Toucher, intensité %1</source>
        <translation>Touch, intensity %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stimulation de la voie du toucher&#xa0;: chaque appui passe à l’intensité suivante, puis revient à l’arrêt.</source>
        <translation>Touch stimulation: each press goes to the next intensity, then back to off.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Intensité %1</source>
        <translation>Intensity %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>arrêt</source>
        <translation>off</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>faible</source>
        <translation>weak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>forte</source>
        <translation>strong</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Grattage</source>
        <translation>Scratching</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Grattage, oui</source>
        <translation>Scratching, on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grattage, non</source>
        <translation>Scratching, off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gratte la peau de la patte, ou arrête le grattage.</source>
        <translation>Scratches the skin of the paw, or stops the scratching.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Oui</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>grattage</source>
        <translation>scratching</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>peau libre</source>
        <translation>bare skin</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Injections (voie intrathécale)</source>
        <translation>Injections (intrathecal)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sérum physiologique, injecté</source>
        <translation>Saline, injected</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sérum physiologique, non injecté</source>
        <translation>Saline, not injected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NaCl 0,9&#xa0;%, le témoin de l’injection&#xa0;: le même volume sans principe actif, jusqu’au repos.</source>
        <translation>0.9% NaCl, the injection’s control: the same volume with no active substance, until rest.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>NaCl 0,9&#xa0;%</source>
        <translation>0.9% NaCl</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Morphine, dose %1</source>
        <translation>Morphine, dose %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dans ce modèle, la naloxone occupe les récepteurs&#xa0;: aucune dose n’agit avant le repos.</source>
        <translation>In this model, naloxone occupies the receptors: no dose acts until rest.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chaque appui ajoute une dose, jusqu’à trois.</source>
        <translation>Each press adds one dose, up to three.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dose %1</source>
        <translation>Dose %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Naloxone, donnée</source>
        <translation>Naloxone, given</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Naloxone, non donnée</source>
        <translation>Naloxone, not given</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L’antagoniste de la morphine&#xa0;: elle lève son effet jusqu’au repos.</source>
        <translation>Morphine’s antagonist: it reverses its effect until rest.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Naloxone</source>
        <translation>Naloxone</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tout à zéro</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+12"/>
        <source>Repos</source>
        <translation>Rest</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Ramène la thermode, le toucher, le grattage et les injections au repos.</source>
        <translation>Brings the thermode, the touch, the scratching and the injections back to rest.</translation>
    </message>
</context>
<context>
    <name>Feuilletage</name>
    <message>
        <location filename="../../movies/commun/Feuilletage.qml" line="+46"/>
        <source>‹&#xa0; Précédent</source>
        <translation>‹&#xa0; Previous</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Suivant&#xa0; ›</source>
        <translation>Next&#xa0; ›</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <location filename="../../movies/pied/Instruments.qml" line="+115"/>
        <source>Naloxone</source>
        <translation>Naloxone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Morphine</source>
        <translation>Morphine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>la morphine n’agit plus</source>
        <translation>morphine no longer acts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dose %1 (maximum)</source>
        <translation>dose %1 (maximum)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dose %1</source>
        <translation>dose %1</translation>
    </message>
</context>
<context>
    <name>Mobiles</name>
    <message>
        <location filename="../../movies/pied/Mobiles.qml" line="+108"/>
        <source>Stimulateur (Aβ)</source>
        <translation>Stimulator (Aβ)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>arrêt</source>
        <translation>off</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>faible</source>
        <translation>weak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>forte</source>
        <translation>strong</translation>
    </message>
</context>
<context>
    <name>Moelle</name>
    <message>
        <location filename="../../movies/pied/Moelle.qml" line="+283"/>
        <source>Fibre nociceptive C</source>
        <translation>C nociceptive fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fibre somesthésique Aβ</source>
        <translation>Aβ touch fibre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neurone nociceptif médullaire</source>
        <translation>Spinal nociceptive neuron</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moelle lombaire, coupe transversale</source>
        <translation>Lumbar spinal cord, cross-section</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ganglion spinal</source>
        <translation>Dorsal root ganglion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cordon dorsal</source>
        <translation>dorsal column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cordon antérolatéral,
vers le thalamus</source>
        <translation>anterolateral column,
to the thalamus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filaments du nerf sciatique</source>
        <translation>sciatic nerve filaments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>microélectrode</source>
        <translation>microelectrode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corne dorsale</source>
        <translation>dorsal horn</translation>
    </message>
</context>
<context>
    <name>Plaque</name>
    <message>
        <location filename="../../movies/pied/Plaque.qml" line="+141"/>
        <source>Thermode de contact</source>
        <translation>Contact thermode</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Rat anesthésié&#xa0;: patte postérieure sur la thermode</source>
        <translation>Anaesthetised rat: hind paw on the thermode</translation>
    </message>
</context>
<context>
    <name>menu_panel2</name>
    <message>
        <location filename="../../movies/menu_panel2.qml" line="+83"/>
        <source>Touche&#xa0;: %1.</source>
        <translation>Key: %1.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Échelle %1</source>
        <translation>Time scale: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pixels par tic, %2&#xa0;; efface les tracés.</source>
        <translation>%1 pixels per tick, %2; clears the traces.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Écouter %1</source>
        <translation>Listen to %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le son fait entendre %1.</source>
        <translation>The sound plays %1.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nociception</source>
        <translation>Nociception</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Commandes de l’enregistrement</source>
        <translation>Recording controls</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ENREGISTREMENT</source>
        <translation>RECORDING</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Démarrer</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démarre l’enregistrement sur des tracés effacés.</source>
        <translation>Starts recording on cleared traces.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrée</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pause / Reprendre</source>
        <translation>Pause / Resume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Met l’enregistrement en pause, ou le reprend là où il s’était arrêté.</source>
        <translation>Pauses the recording, or resumes it where it stopped.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrête l’enregistrement et efface les tracés.</source>
        <translation>Stops the recording and clears the traces.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ÉCHELLE TEMPORELLE</source>
        <translation>TIME SCALE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 graduation = 1 seconde</source>
        <translation>1 division = 1 second</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Étroite</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>balayage lent</source>
        <translation>slow sweep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>réglage de départ</source>
        <translation>default setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <translation>Wide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>balayage rapide</source>
        <translation>fast sweep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Très large</source>
        <translation>Very wide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>potentiels étalés</source>
        <translation>spikes spread out</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LÉGENDE DES TRACÉS</source>
        <translation>KEY TO THE TRACES</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fibre nociceptive C</source>
        <translation>C nociceptive fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fibre somesthésique Aβ</source>
        <translation>Aβ touch fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neurone nociceptif médullaire</source>
        <translation>Spinal nociceptive neuron</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fait entendre ou taire un clic par impulsion dessinée, pendant l’enregistrement.</source>
        <translation>Plays or silences a click for each spike drawn, during the recording.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>la fibre nociceptive seule</source>
        <translation>the nociceptive fibre alone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>la fibre somesthésique seule</source>
        <translation>the touch fibre alone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aβ</source>
        <translation>Aβ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>moelle</source>
        <translation>cord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>le neurone nociceptif médullaire seul</source>
        <translation>the spinal nociceptive neuron alone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tous</source>
        <translation>all</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>les trois tracés mélangés</source>
        <translation>the three traces mixed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EN SAVOIR PLUS</source>
        <translation>FIND OUT MORE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvre l’aide.</source>
        <translation>Opens the help.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Limites du modèle</source>
        <translation>Model limits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvre la page sur les limites de ce modèle.</source>
        <translation>Opens the page on this model’s limits.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Séance guidée</source>
        <translation>Guided session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvre la séance guidée à la place de ce panneau.</source>
        <translation>Opens the guided session in place of this panel.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ferme le programme.</source>
        <translation>Closes the program.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Affiche ou cache la fréquence de chaque tracé, comptée sur la dernière seconde. Raccourci&#xa0;: Ctrl+F.</source>
        <translation>Shows or hides the firing rate of each trace, counted over the last second. Shortcut: Ctrl+F.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fréquences</source>
        <translation>Rates</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Balayage précédent</source>
        <translation>Previous sweep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À l’arrêt ou en pause, montre le balayage d’avant. Touche&#xa0;: Page précédente.</source>
        <translation>When stopped or paused, shows the sweep before. Key: Page Up.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Balayage suivant</source>
        <translation>Next sweep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À l’arrêt ou en pause, montre le balayage d’après. Touche&#xa0;: Page suivante.</source>
        <translation>When stopped or paused, shows the sweep after. Key: Page Down.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enregistre les tracés en image et le relevé en tableau. Raccourci&#xa0;: Ctrl+S.</source>
        <translation>Saves the traces as a picture and the readings as a table. Shortcut: Ctrl+S.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>pied</name>
    <message>
        <location filename="../../movies/pied.qml" line="+55"/>
        <source>peau au repos</source>
        <translation>skin at rest</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>chaleur douce</source>
        <translation>mild heat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chaleur modérée</source>
        <translation>moderate heat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>chaleur forte</source>
        <translation>strong heat</translation>
    </message>
</context>
<context>
    <name>velmor_photo</name>
    <message>
        <location filename="../../movies/velmor_photo.qml" line="+54"/>
        <source>Vue du dispositif expérimental</source>
        <translation>View of the experimental set-up</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+13"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>OSCILLOSCOPE</source>
        <translation>OSCILLOSCOPE</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>AMPLIFICATEUR ×3</source>
        <translation>AMPLIFIER ×3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>STIMULATEUR</source>
        <translation>STIMULATOR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0,5&#xa0;mA</source>
        <translation>0.5&#xa0;mA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>THERMODE</source>
        <translation>THERMODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32,0&#xa0;°C</source>
        <translation>32.0&#xa0;°C</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2&#xa0;μL/min</source>
        <translation>2&#xa0;μL/min</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Rat anesthésié sur couverture chauffante, sous champ opératoire</source>
        <translation>Anaesthetised rat on a heating blanket, under a surgical drape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patte postérieure&#xa0;: la peau stimulée</source>
        <translation>Hind paw: the stimulated skin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermode&#xa0;: chaleur à 32, 45 ou 52&#xa0;°C</source>
        <translation>Thermode: heat at 32, 45 or 52&#xa0;°C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pinceau (grattage)&#xa0;; le stimulateur active la voie du toucher</source>
        <translation>Brush (scratching); the stimulator activates the touch pathway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Électrodes à crochet, chacune sous un filament du nerf sciatique&#xa0;: fibre C, fibre Aβ</source>
        <translation>Hook electrodes, each under a filament of the sciatic nerve: C fibre, Aβ fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microélectrode dans le cordon antérolatéral (moelle lombaire)&#xa0;: fibre ascendante du neurone nociceptif médullaire</source>
        <translation>Microelectrode in the anterolateral column (lumbar cord): ascending fibre of the spinal nociceptive neuron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amplificateur à trois voies, stimulateur, régulateur de la thermode</source>
        <translation>Three-channel amplifier, stimulator, thermode controller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oscilloscope&#xa0;: les trois électroneurogrammes</source>
        <translation>Oscilloscope: the three electroneurograms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pousse-seringue et cathéter intrathécal&#xa0;: morphine, puis naloxone</source>
        <translation>Syringe pump and intrathecal catheter: morphine, then naloxone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cage de Faraday, table antivibrations</source>
        <translation>Faraday cage, anti-vibration table</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>«&#xa0;Illustration du dispositif — ce n’est pas une photographie&#xa0;»</source>
        <translation>“Illustration of the set-up — this is not a photograph”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dessin d’un montage type d’électrophysiologie&#xa0;; les proportions et les détails sont simplifiés.</source>
        <translation>Drawing of a typical electrophysiology set-up; proportions and details are simplified.</translation>
    </message>
</context>
<context>
    <name>velmor_schema</name>
    <message>
        <location filename="../../movies/velmor_schema.qml" line="+78"/>
        <source>Schéma des voies&#xa0;: nocicepteur, toucher et corne dorsale</source>
        <translation>Diagram of the pathways: nociceptor, touch and dorsal horn</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+13"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>épiderme</source>
        <translation>epidermis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>derme</source>
        <translation>dermis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peau de la patte</source>
        <translation>Skin of the paw</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Chaleur
(thermode)</source>
        <translation>Heat
(thermode)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toucher,
grattage</source>
        <translation>Touch,
scratching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nocicepteur
(terminaison libre)</source>
        <translation>nociceptor
(free nerve ending)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mécanorécepteur</source>
        <translation>mechanoreceptor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fibre C (nociceptive)</source>
        <translation>C fibre (nociceptive)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fibre Aβ (toucher)</source>
        <translation>Aβ fibre (touch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ganglion spinal</source>
        <translation>dorsal root ganglion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nerf
périphérique</source>
        <translation>peripheral
nerve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>racine
dorsale</source>
        <translation>dorsal
root</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corne dorsale</source>
        <translation>dorsal horn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>récepteurs opioïdes μ
(site d’action de la morphine)</source>
        <translation>μ opioid receptors
(where morphine acts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>interneurone
inhibiteur</source>
        <translation>inhibitory
interneuron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neurone nociceptif
médullaire</source>
        <translation>spinal nociceptive
neuron</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>faisceau
spinothalamique,
vers le thalamus</source>
        <translation>spinothalamic
tract,
to the thalamus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moelle lombaire, coupe transversale</source>
        <translation>Lumbar spinal cord, cross-section</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;b&gt;&lt;font color=&apos;#4fb3bf&apos;&gt;Contrôle de la porte&lt;/font&gt;&lt;/b&gt;&#xa0;: la fibre C excite le neurone nociceptif médullaire, un neurone de projection (+). La fibre Aβ du toucher excite l’interneurone inhibiteur (+), qui freine ce neurone (−)&#xa0;: le message nociceptif transmis vers le thalamus diminue. La morphine agit sur les récepteurs opioïdes μ des deux côtés de la synapse entre la fibre C et ce neurone.&lt;br&gt;&lt;font color=&apos;#9fb0c4&apos;&gt;(+) synapse excitatrice, (−) synapse inhibitrice.&lt;/font&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&apos;#4fb3bf&apos;&gt;Gate control&lt;/font&gt;&lt;/b&gt;: the C fibre excites the spinal nociceptive neuron, a projection neuron (+). The Aβ touch fibre excites the inhibitory interneuron (+), which inhibits this neuron (−): the nociceptive message sent to the thalamus decreases. Morphine acts on μ opioid receptors on both sides of the synapse between the C fibre and this neuron.&lt;br&gt;&lt;font color=&apos;#9fb0c4&apos;&gt;(+) excitatory synapse, (−) inhibitory synapse.&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>filament du nerf&#xa0;: fibre C d’un nocicepteur</source>
        <translation>nerve filament: C fibre of a nociceptor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>filament du nerf&#xa0;: fibre somesthésique Aβ</source>
        <translation>nerve filament: Aβ touch fibre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>microélectrode&#xa0;: fibre du neurone nociceptif médullaire</source>
        <translation>microelectrode: fibre of the spinal nociceptive neuron</translation>
    </message>
</context>
<context>
    <name>velmor_xp</name>
    <message>
        <location filename="../../movies/velmor_xp.qml" line="+64"/>
        <source>Présentation de l’expérience</source>
        <translation>Introducing the experiment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nociception&#xa0;: une expérience d’électrophysiologie</source>
        <translation>Nociception: an electrophysiology experiment</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chez un rat anesthésié, on chauffe la peau de la patte postérieure avec une thermode, on stimule la voie du toucher, on donne de la morphine puis de la naloxone par un cathéter intrathécal, et l’on enregistre trois éléments nerveux&#xa0;: une fibre C de nocicepteur et une fibre Aβ du toucher, chacune sur un filament du nerf sciatique, et, par une microélectrode dans le cordon antérolatéral de la moelle, la fibre ascendante d’un neurone nociceptif médullaire de la corne dorsale.</source>
        <translation>In an anaesthetised rat, the skin of the hind paw is heated with a thermode, the touch pathway is stimulated, morphine then naloxone are given through an intrathecal catheter, and three nerve elements are recorded: a C nociceptive fibre and an Aβ touch fibre, each on a filament of the sciatic nerve, and, with a microelectrode in the anterolateral column of the spinal cord, the ascending fibre of a nociceptive neuron of the dorsal horn.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>peau de la patte</source>
        <translation>skin of the paw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>moelle épinière</source>
        <translation>spinal cord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vers
l’encéphale</source>
        <translation>to the
brain</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>fibre C</source>
        <translation>C fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fibre Aβ</source>
        <translation>Aβ fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neurone nociceptif
médullaire</source>
        <translation>spinal nociceptive
neuron</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Le rat anesthésié et ce que l’on applique</source>
        <translation>The anaesthetised rat and what is applied</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chaleur</source>
        <translation>Heat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Une thermode sous la patte&#xa0;: 32&#xa0;°C (peau au repos), 45&#xa0;°C (chaleur modérée), 52&#xa0;°C (chaleur forte).</source>
        <translation>A thermode under the paw: 32&#xa0;°C (skin at rest), 45&#xa0;°C (moderate heat), 52&#xa0;°C (strong heat).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Toucher</source>
        <translation>Touch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Une stimulation de la voie du toucher active la fibre somesthésique Aβ.</source>
        <translation>Touch stimulation activates the Aβ touch fibre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grattage</source>
        <translation>Scratching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le grattage active la même fibre, moins fortement.</source>
        <translation>Scratching activates the same fibre, less strongly.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Morphine</source>
        <translation>Morphine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par le cathéter intrathécal, elle agit sur les récepteurs opioïdes μ de la corne dorsale&#xa0;; la naloxone lève son effet.</source>
        <translation>Given through the intrathecal catheter, it acts on the μ opioid receptors of the dorsal horn; naloxone reverses its effect.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trois électroneurogrammes</source>
        <translation>Three electroneurograms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1. Fibre nociceptive C</source>
        <translation>1. C nociceptive fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fibre C issue d’une terminaison libre de l’épiderme, isolée sur un filament&#xa0;: sa fréquence de décharge code l’intensité de la chaleur.</source>
        <translation>A C fibre from a free nerve ending in the epidermis, isolated on a filament: its firing rate codes the intensity of the heat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2. Fibre somesthésique Aβ</source>
        <translation>2. Aβ touch fibre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fibre Aβ issue d’un mécanorécepteur, isolée sur un filament&#xa0;: elle répond au toucher et au grattage&#xa0;; au repos, 1&#xa0;impulsion par seconde.</source>
        <translation>An Aβ fibre from a mechanoreceptor, isolated on a filament: it responds to touch and to scratching; at rest, 1&#xa0;spike per second.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Fibre d’un neurone nociceptif médullaire</source>
        <translation>3. Fibre of a spinal nociceptive neuron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fibre ascendante d’un neurone de projection de la corne dorsale, enregistrée par une microélectrode dans le cordon antérolatéral&#xa0;: elle porte le message nociceptif vers le thalamus.</source>
        <translation>The ascending fibre of a projection neuron of the dorsal horn, recorded with a microelectrode in the anterolateral column: it carries the nociceptive message to the thalamus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Trois expériences</source>
        <translation>Three experiments</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chaleur seule</source>
        <translation>Heat alone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muet au repos, le nocicepteur décharge d’autant plus vite que la chaleur est forte&#xa0;; le niveau de stimulation monte en 3,4&#xa0;s environ. Le neurone nociceptif médullaire le suit.</source>
        <translation>Silent at rest, the nociceptor fires faster the stronger the heat; the stimulation level rises in about 3.4&#xa0;s. The spinal nociceptive neuron follows it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chaleur et toucher</source>
        <translation>Heat and touch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dès que la chaleur fait décharger le neurone nociceptif médullaire, le toucher ou le grattage réduit sa décharge, pas celle du nocicepteur&#xa0;: à 45&#xa0;°C, le toucher le fait taire. C’est le contrôle de la porte.</source>
        <translation>Once the heat makes the spinal nociceptive neuron fire, touch or scratching reduces its firing, not the nociceptor’s: at 45&#xa0;°C, touch silences it. This is gate control.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chaleur, morphine et naloxone</source>
        <translation>Heat, morphine and naloxone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>La morphine ralentit le neurone nociceptif médullaire, d’autant plus que la dose est forte&#xa0;; le nocicepteur, enregistré en amont, continue de décharger. La naloxone, l’antagoniste, rétablit la décharge.</source>
        <translation>Morphine slows the spinal nociceptive neuron, the more so the higher the dose; the nociceptor, recorded upstream, keeps firing. Naloxone, the antagonist, restores the firing.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>L’aide du banc (touche F1) guide pas à pas ces trois expériences.</source>
        <translation>The bench’s help (F1 key) guides you step by step through these three experiments.</translation>
    </message>
</context>
</TS>
