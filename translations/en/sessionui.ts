<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>noci::SaveFiles</name>
    <message>
        <location filename="../../sessionui/savefiles.cpp" line="+40"/>
        <source>Enregistrer le compte rendu</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>compte rendu.pdf</source>
        <comment>the name offered for a report</comment>
        <translation>report.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«&#xa0;%1&#xa0;» est un lien symbolique&#xa0;: le compte rendu n’a pas été enregistré, choisissez un autre nom.</source>
        <translation>“%1” is a symbolic link: the report has not been saved. Please choose another name.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enregistrer les tracés</source>
        <translation>Save the traces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image PNG et tableau CSV (*.png *.csv)</source>
        <translation>PNG image and CSV table (*.png *.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracés.png</source>
        <comment>the name offered for the traces</comment>
        <translation>traces.png</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«&#xa0;%1&#xa0;» est un lien symbolique&#xa0;: les tracés n’ont pas été enregistrés, choisissez un autre nom.</source>
        <translation>“%1” is a symbolic link: the traces have not been saved. Please choose another name.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>«&#xa0;%1&#xa0;»</source>
        <comment>a quoted file name</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 existe déjà. Le remplacer&#xa0;?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 et %2 existent déjà. Les remplacer&#xa0;?</source>
        <translation>%1 and %2 already exist. Replace them?</translation>
    </message>
</context>
<context>
    <name>noci::SessionPanel</name>
    <message>
        <location filename="../../sessionui/panelparts.h" line="+37"/>
        <source>noci&amp;shy;cepteur</source>
        <translation>noci&amp;shy;ceptor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>somes&amp;shy;thésique</source>
        <translation>touch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>médul&amp;shy;laire</source>
        <translation>spinal</translation>
    </message>
    <message>
        <location filename="../../sessionui/sessionpanel.cpp" line="+30"/>
        <source>Démarrer</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Fermer la séan&amp;ce</source>
        <translation>&amp;Close the session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revenir au panneau de commandes&#xa0;; la séance reste en cours (menu Fichier, Séance guidée…).</source>
        <translation>Back to the command panel; the session stays in progress (File menu, Guided session…).</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Présentation</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fin de la séance</source>
        <translation>End of the session</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Défi (facultatif)</source>
        <translation>Challenge (optional)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prédire</source>
        <translation>Predict</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faire</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observer</source>
        <translation>Observe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparer</source>
        <translation>Compare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Répondre</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expliquer</source>
        <translation>Explain</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Expérience %1 sur %2&#xa0;: %3</source>
        <translation>Experiment %1 of %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Séance guidée</source>
        <translation>Guided session</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Terminer sans le défi</source>
        <translation>Finish &amp;without the challenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Passer l’étape</source>
        <translation>S&amp;kip this step</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Relever le défi</source>
        <translation>&amp;Take the challenge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S&amp;uivant</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>&lt;b&gt;Fichier de séance&#xa0;:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Session file:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nom&#xa0;:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Groupe&#xa0;:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Écrivez votre nom (et votre groupe), puis Suivant.</source>
        <translation>Write your name (and your group), then click Next.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Pour chaque tracé, choisissez et dites pourquoi.</source>
        <translation>For each trace, choose and say why.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prédiction pour la %1</source>
        <translation>Prediction for the %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Prédiction pour le %1</source>
        <translation>Prediction for the %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../sessionui/sessionpanel_steps.cpp" line="+355"/>
        <source>Pourquoi&#xa0;?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pourquoi, pour %1</source>
        <translation>Why, for the %1</translation>
    </message>
    <message>
        <location filename="../../sessionui/sessionpanel_steps.cpp" line="-312"/>
        <source>faite ✓</source>
        <translation>done ✓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>passée</source>
        <translation>skipped</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 / %2 s</source>
        <translation>%1 / %2 s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>à venir</source>
        <translation>to come</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>L’enregistrement est arrêté ou en pause&#xa0;: Entrée le démarre, Espace le reprend.</source>
        <translation>Recording is stopped or paused: Enter starts it, Space resumes it.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>La température se stabilise…</source>
        <translation>The temperature is settling…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mesure en cours, continuez d’enregistrer.</source>
        <translation>Measuring: keep recording.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Étape terminée&#xa0;:&lt;/b&gt; toutes les mesures sont faites. Cliquez sur Suivant (Alt+U).</source>
        <translation>&lt;b&gt;Step finished:&lt;/b&gt; every measurement is done. Click Next (Alt+N).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Réalisez chaque mesure dans l’ordre&#xa0;: l’expérience et ses touches (0 à 7, T, G, M, N, P, R) restent disponibles à gauche.</source>
        <translation>Take each measurement in turn: the experiment and its keys (0 to 7, T, G, M, N, P, R) are still there on the left.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>imp/s&lt;br&gt;(vous / mesuré)</source>
        <translation>spikes/s&lt;br&gt;(you / measured)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Comptez les potentiels d’action (les pics) de chaque tracé sur une ou plusieurs graduations (une graduation par seconde), après la ligne pointillée du changement, et écrivez vos comptes. Le programme montrera ensuite ses propres mesures.</source>
        <translation>Count the action potentials (the spikes) on each trace over one or more divisions (one division per second), after the dotted line of the change, and write down your counts. The program will then show its own measurements.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mesure %1&#xa0;: %2</source>
        <translation>Measurement %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tracés de la mesure %1</source>
        <translation>Traces of measurement %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Graduations comptées, mesure %1</source>
        <translation>Divisions counted, measurement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sur combien de graduations&#xa0;?</source>
        <translation>Over how many divisions?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>pics comptés</source>
        <translation>spikes counted</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pics comptés, %1, mesure %2</source>
        <translation>Spikes counted, %1, measurement %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1&#xa0;:</source>
        <comment>the label of a form field</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Aucune mesure faite&#xa0;: rien à compter.</source>
        <translation>No measurement taken: nothing to count.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vos comptes et les fréquences mesurées par le programme&#xa0;:</source>
        <translation>Your counts and the firing rates the program measured:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>De «&#xa0;%1&#xa0;» à «&#xa0;%2&#xa0;»&#xa0;:</source>
        <translation>From “%1” to “%2”:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;b&gt;%1&lt;/b&gt;&#xa0;: vous aviez prédit «&#xa0;%2&#xa0;»&#xa0;; non mesuré (étape passée).</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: you predicted “%2”; not measured (step skipped).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;%1&lt;/b&gt;&#xa0;: vous aviez prédit «&#xa0;%2&#xa0;»&#xa0;; observé «&#xa0;%3&#xa0;»&#xa0;: &lt;b&gt;prévu&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: you predicted “%2”; observed “%3”: &lt;b&gt;as predicted&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;%1&lt;/b&gt;&#xa0;: vous aviez prédit «&#xa0;%2&#xa0;»&#xa0;; observé «&#xa0;%3&#xa0;»&#xa0;: &lt;b&gt;non prévu&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: you predicted “%2”; observed “%3”: &lt;b&gt;not as predicted&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Expliquez l’écart</source>
        <translation>Explain the difference</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expliquez l’écart pour la %1</source>
        <translation>Explain the difference for the %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expliquez l’écart pour le %1</source>
        <translation>Explain the difference for the %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>D’après vos comptes, à partir de quelle température la fibre nociceptive C décharge-t-elle&#xa0;?</source>
        <translation>From your counts, at what temperature does the C nociceptive fibre start to fire?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>votre seuil, en °C</source>
        <translation>your threshold, in °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Votre seuil du nocicepteur, en degrés</source>
        <translation>Your threshold for the nociceptor, in degrees</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+17"/>
        <source>Votre réponse</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Réponse</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choisissez, puis Suivant&#xa0;: votre réponse est alors gardée et commentée.</source>
        <translation>Choose, then click Next: your answer is then kept and commented on.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+20"/>
        <source>Votre réponse&#xa0;: «&#xa0;%1&#xa0;»</source>
        <translation>Your answer: “%1”</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Votre réponse&#xa0;: «&#xa0;%1&#xa0;», c’est la bonne réponse.</source>
        <translation>Your answer: “%1”, which is the right answer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Votre réponse&#xa0;: «&#xa0;%1&#xa0;», ce n’est pas la bonne réponse.</source>
        <translation>Your answer: “%1”, which is not the right answer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;la bonne réponse&lt;/b&gt;, «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>&lt;b&gt;the right answer&lt;/b&gt;, “%1”: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>«&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Les autres réponses&#xa0;:%1</source>
        <translation>The other answers:%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Explication</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Les expériences sont faites. Pour finir, un défi facultatif&#xa0;: les titres des trois tracés seront masqués, les tracés dessinés en gris et dans un autre ordre. À vous de reconnaître l’élément enregistré sur chacun (fibre ou neurone) d’après sa réponse à la chaleur et au toucher.</source>
        <translation>The experiments are done. To finish, an optional challenge: the titles of the three traces will be hidden, and the traces drawn in grey and in another order. It is up to you to recognise the element recorded on each one (fibre or neuron) from its response to heat and to touch.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Élément du %1</source>
        <translation>Element on the %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pourquoi, pour le %1</source>
        <translation>Why, for the %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tracés reconnus&#xa0;: %1 sur 3.</source>
        <translation>Traces recognised: %1 of 3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1&#xa0;: %2 — reconnu.</source>
        <translation>%1: %2 — recognised.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1&#xa0;: %2 — pas reconnu.</source>
        <translation>%1: %2 — not recognised.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Séance terminée. Écrivez votre conclusion&#xa0;: ce que les expériences montrent de la nociception. Le compte rendu reprend vos prédictions, vos comptes, les mesures, les tracés de chaque mesure, vos réponses et cette conclusion.</source>
        <translation>Session finished. Write your conclusion: what the experiments show about nociception. The report brings together your predictions, your counts, the measurements, the traces of each measurement, your answers and this conclusion.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Conclusion</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Enregistrer le compte rendu en PDF…</source>
        <translation>Sa&amp;ve the report as PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimer le compte rendu… (Ctrl+P)</source>
        <translation>&amp;Print the report… (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nouvelle séance</source>
        <translation>&amp;New session</translation>
    </message>
</context>
<context>
    <name>noci::SessionUi</name>
    <message>
        <location filename="../../sessionui/sessionui.cpp" line="+46"/>
        <source>compte rendu</source>
        <comment>the name a save proposes</comment>
        <translation>report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>compte rendu %1</source>
        <comment>the name a save proposes, then the learner name</comment>
        <translation>report %1</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Nouvelle séance</source>
        <translation>New session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le compte rendu de cette séance n’a été ni enregistré ni imprimé. Commencer une nouvelle séance efface celle-ci.</source>
        <translation>This session’s report has been neither saved nor printed. Starting a new session erases this one.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Effacer et recommencer</source>
        <translation>&amp;Erase and start again</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Garder cette séance</source>
        <translation>&amp;Keep this session</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Compte rendu</source>
        <translation>Report</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Imprimer le compte rendu</source>
        <translation>Print the report</translation>
    </message>
</context>
</TS>
