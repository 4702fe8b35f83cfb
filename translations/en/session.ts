<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>ExperimentKeys</name>
    <message>
        <location filename="../../session/experimentkeys.cpp" line="+64"/>
        <source>une fois</source>
        <translation>once</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deux fois</source>
        <translation>twice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trois fois</source>
        <translation>three times</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n fois</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>R remet tout au repos</source>
        <translation>R sets everything back to rest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>, puis </source>
        <translation>, then </translation>
    </message>
</context>
<context>
    <name>GuidedSession</name>
    <message>
        <location filename="../../session/guidedsession.cpp" line="+397"/>
        <source>, et %1</source>
        <translation>, and %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Il faut %1&#xa0;: %2.</source>
        <translation>This measure needs %1: %2.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../../session/report.cpp" line="+33"/>
        <source>%1&#xa0;; pourquoi&#xa0;: %2</source>
        <translation>%1; why: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>non mesurée</source>
        <translation>not measured</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Compte rendu de %1    Groupe&#xa0;: %2    Date&#xa0;: %3</source>
        <translation>Report of %1    Group: %2    Date: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Expérience %1&#xa0;: %2</source>
        <translation>Experiment %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prédiction&#xa0;: %1</source>
        <translation>Prediction: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+117"/>
        <source>Tracé</source>
        <translation>Trace</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Prédiction</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observé</source>
        <translation>Observed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prévu&#xa0;?</source>
        <translation>As predicted?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>non mesuré</source>
        <translation>not measured</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Écart expliqué (%1)&#xa0;: %2</source>
        <translation>Difference explained (%1): %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mesure (imp/s&#xa0;: compté / mesuré)</source>
        <translation>Measure (spikes/s: counted / measured)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Expérience %1&#xa0;: étape «&#xa0;Faire&#xa0;» passée, mesures non réalisées.</source>
        <translation>Experiment %1: “Do” step skipped, measures not made.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mesure %1, «&#xa0;%2&#xa0;» (1 graduation = 1 seconde)</source>
        <translation>Measure %1, “%2” (1 division = 1 second)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Codage de l’intensité par le nocicepteur</source>
        <translation>Intensity coding by the nociceptor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fréquence du nocicepteur selon la température (croix&#xa0;: vos comptages&#xa0;; carrés&#xa0;: les mesures du programme&#xa0;; tirets&#xa0;: votre seuil)</source>
        <translation>The nociceptor’s firing rate against temperature (crosses: your counts; squares: the program’s measures; dashes: your threshold)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Votre estimation du seuil&#xa0;: %1</source>
        <translation>Your estimate of the threshold: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>non donnée</source>
        <translation>not given</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question&#xa0;: %1</source>
        <translation>Question: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+40"/>
        <source>sans réponse</source>
        <translation>no answer</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1 (juste)</source>
        <translation>%1 (right)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (fausse)</source>
        <translation>%1 (wrong)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Réponse&#xa0;: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Défi&#xa0;: %1</source>
        <translation>Challenge: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Défi non relevé.</source>
        <translation>Challenge not taken up.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Défi&#xa0;: étape «&#xa0;Faire&#xa0;» passée.</source>
        <translation>Challenge: “Do” step skipped.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Réponse</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pourquoi</source>
        <translation>Why</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C’était</source>
        <translation>It was</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>juste</source>
        <translation>right</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracés reconnus&#xa0;: %1 sur 3.</source>
        <translation>Traces recognised: %1 of 3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conclusion</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(pas de conclusion écrite)</source>
        <translation>(no conclusion written)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Étapes passées</source>
        <translation>Skipped steps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aucune étape passée.</source>
        <translation>No step skipped.</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <location filename="../../session/reportpages.cpp" line="+310"/>
        <source>Température de la thermode (°C)</source>
        <translation>Thermode temperature (°C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>imp/s</source>
        <translation>spikes/s</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>votre seuil</source>
        <translation>your threshold</translation>
    </message>
</context>
<context>
    <name>SessionScript</name>
    <message>
        <location filename="../../session/sessionscript.cpp" line="+31"/>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1, ligne %2&#xa0;: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 n’a pas de ligne «&#xa0;%2&#xa0;: …&#xa0;».</source>
        <translation>%1 has no line “%2: …”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>la clé %1 est déjà donnée ligne %2 dans cette partie.</source>
        <translation>the key %1 is already given on line %2 in this part.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 doit être un nombre entier de %2 à %3, pas %4.</source>
        <translation>%1 must be a whole number from %2 to %3, not %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>un des choix, entre deux «&#xa0;|&#xa0;», est vide.</source>
        <translation>one of the choices, between two “|”, is empty.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 n’est pas de la forme «&#xa0;variable=valeur&#xa0;» (%2).</source>
        <translation>%1 is not of the form “variable=value” (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>variable %1 inconnue&#xa0;: les variables sont %2.</source>
        <translation>unknown variable %1: the variables are %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>«&#xa0;%1=%2&#xa0;» et «&#xa0;%3=%4&#xa0;» ne vont pas ensemble&#xa0;: %5</source>
        <translation>“%1=%2” and “%3=%4” do not go together: %5</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>la mesure n’a pas de nom.</source>
        <translation>the measure has no name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>la durée en secondes</source>
        <translation>the duration in seconds</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>la mesure %1 n’a pas de consigne.</source>
        <translation>the measure %1 has no instruction.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>la séance a déjà un défi&#xa0;: il ne peut y en avoir qu’un.</source>
        <translation>the session already has a challenge: there can be only one.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>l’expérience commencée ici</source>
        <translation>the experiment begun here</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>l’expérience %1 doit avoir au moins deux lignes «&#xa0;mesure&#xa0;: …&#xa0;» à comparer.</source>
        <translation>the experiment %1 must have at least two lines “mesure: …” to compare.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>«&#xa0;comparer&#xa0;» attend deux numéros de mesure, par exemple «&#xa0;comparer&#xa0;: 1 3&#xa0;».</source>
        <translation>“comparer” expects two measure numbers, for example “comparer: 1 3”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>le numéro de mesure</source>
        <translation>the measure number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>les deux mesures à comparer doivent être différentes.</source>
        <translation>the two measures to compare must be different.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>le défi commencé ici</source>
        <translation>the challenge begun here</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>le défi doit avoir au moins une ligne «&#xa0;mesure&#xa0;: …&#xa0;».</source>
        <translation>the challenge must have at least one line “mesure: …”.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>en tête du fichier</source>
        <translation>at the head of the file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dans une expérience</source>
        <translation>in an experiment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dans le défi</source>
        <translation>in the challenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clé %1 inconnue %2&#xa0;; les clés possibles sont&#xa0;: %3.</source>
        <translation>unknown key %1 %2; the possible keys are: %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>la clé %1 n’a pas de texte après «&#xa0;:&#xa0;».</source>
        <translation>the key %1 has no text after “:”.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>le tracé caché est 1 (nocicepteur), 2 (somesthésique) ou 3 (médullaire), pas %1.</source>
        <translation>the hidden trace is 1 (nociceptor), 2 (somatosensory) or 3 (spinal), not %1.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>«&#xa0;tableau&#xa0;» vaut «&#xa0;oui&#xa0;» ou «&#xa0;non&#xa0;», pas %1.</source>
        <translation>“tableau” is “oui” or “non”, not %1.</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>la condition de la mesure est vide (par exemple «&#xa0;feu=2 stim=1&#xa0;»).</source>
        <translation>the measure’s condition is empty (for example “feu=2 stim=1”).</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message numerus="yes">
        <location line="+88"/>
        <source>il faut au moins %n choix séparés par «&#xa0;|&#xa0;».</source>
        <translation>
            <numerusform>at least %n choice is needed.</numerusform>
            <numerusform>at least %n choices separated by “|” are needed.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 n’est pas un réglage de %2 (%3).</source>
        <translation>%1 is not a setting of %2 (%3).</translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <source>une mesure a quatre parties séparées par «&#xa0;|&#xa0;»&#xa0;: nom | condition | secondes | consigne (%n trouvée(s)).</source>
        <translation>
            <numerusform>a measure has four parts separated by “|”: name | condition | seconds | instruction (%n found).</numerusform>
            <numerusform>a measure has four parts separated by “|”: name | condition | seconds | instruction (%n found).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>l’expérience %1 a besoin d’une ligne «&#xa0;bonne réponse&#xa0;: …&#xa0;» et d’au moins une ligne «&#xa0;mauvaise réponse&#xa0;: …&#xa0;».</source>
        <translation>the experiment %1 needs a line “bonne réponse: …” and at least one line “mauvaise réponse: …”.</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>«&#xa0;réponses&#xa0;» et «&#xa0;bonne réponse&#xa0;», «&#xa0;mauvaise réponse&#xa0;» ne vont pas ensemble dans une expérience.</source>
        <translation>“réponses” does not go with “bonne réponse” and “mauvaise réponse” in one experiment.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>«&#xa0;réponses&#xa0;» et «&#xa0;%1&#xa0;» ne vont pas ensemble dans une expérience.</source>
        <translation>“réponses” and “%1” do not go together in one experiment.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>une réponse a deux parties séparées par «&#xa0;|&#xa0;»&#xa0;: la réponse | ce que l’élève lit s’il la choisit.</source>
        <translation>an answer has two parts separated by “|”: the answer | what the learner reads on choosing it.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>partie %1 inconnue&#xa0;: les parties sont [expérience] et [défi].</source>
        <translation>unknown part %1: the parts are [expérience] and [défi].</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 n’est ni un commentaire (# …), ni une partie ([expérience], [défi]), ni une ligne «&#xa0;clé&#xa0;: texte&#xa0;».</source>
        <translation>%1 is neither a comment (# …), nor a part ([expérience], [défi]), nor a line “key: text”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>le fichier ne contient aucune expérience ([expérience]).</source>
        <translation>the file holds no experiment ([expérience]).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Séance guidée</source>
        <translation>Guided session</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>augmente</source>
        <translation>rises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ne change pas</source>
        <translation>does not change</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>diminue</source>
        <translation>falls</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>s’éteint</source>
        <translation>falls silent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sans réponse</source>
        <translation>no answer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>fibre nociceptive C</source>
        <translation>C nociceptive fibre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fibre somesthésique Aβ</source>
        <translation>Aβ touch fibre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>neurone nociceptif médullaire</source>
        <translation>spinal nociceptive neuron</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>tracé du haut</source>
        <translation>top trace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracé du milieu</source>
        <translation>middle trace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracé du bas</source>
        <translation>bottom trace</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>le tracé du %1</source>
        <translation>the trace of the %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le tracé de la %1</source>
        <translation>the trace of the %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 ne peut pas être lu&#xa0;: ce n’est pas un fichier ordinaire.</source>
        <translation>%1 cannot be read: it is not a regular file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ne peut pas être lu&#xa0;: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>%1 est trop long (plus de %2 Kio) pour un fichier de séance.</source>
        <translation>%1 is too long (more than %2 KiB) for a session file.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, ligne %2&#xa0;: caractères illisibles&#xa0;; enregistrez le fichier en UTF-8.</source>
        <translation>%1, line %2: unreadable characters; save the file as UTF-8.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>La séance fournie avec le programme est utilisée à la place.</source>
        <translation>The session shipped with the program is used instead.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>séance fournie</source>
        <translation>shipped session</translation>
    </message>
</context>
<context>
    <name>StepLog</name>
    <message>
        <location filename="../../session/steplog.cpp" line="+41"/>
        <source>repos</source>
        <translation>rest</translation>
    </message>
</context>
</TS>
