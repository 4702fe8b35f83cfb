<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>aide</name>
    <message>
        <location filename="../../movies/aide.qml" line="+71"/>
        <source>Toucher</source>
        <translation>Touch</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>52&#xa0;°C</source>
        <translation>52&#xa0;°C</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chaleur</source>
        <translation>Heat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32&#xa0;°C</source>
        <translation>32&#xa0;°C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fibre C (nocicepteur)</source>
        <translation>C fibre (nociceptor)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fibre somesthésique Aβ</source>
        <translation>Aβ touch fibre</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+107"/>
        <source>Neurone nociceptif médullaire</source>
        <translation>Spinal nociceptive neuron</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>1 graduation = 1&#xa0;s — calculé par le banc, échelle normale</source>
        <translation>1 division = 1&#xa0;s — computed by the bench, normal time scale</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Aide — Modèle pour la nociception</source>
        <translation>Help — A model of nociception</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schéma des voies</source>
        <translation>Pathway diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vue du dispositif</source>
        <translation>Set-up view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Le banc d’expérience</source>
        <translation>The experimental bench</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L’écran principal réunit trois zones&#xa0;:</source>
        <translation>The main screen has three areas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• &lt;b&gt;en haut à gauche&lt;/b&gt;, les trois &lt;b&gt;électroneurogrammes&lt;/b&gt;&#xa0;: chaque trait vertical est un potentiel d’action enregistré&#xa0;;</source>
        <translation>• &lt;b&gt;top left&lt;/b&gt;, the three &lt;b&gt;electroneurograms&lt;/b&gt;: each vertical line is a recorded action potential;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• &lt;b&gt;en bas à gauche&lt;/b&gt;, l’&lt;b&gt;image de l’expérience&lt;/b&gt;&#xa0;: c’est là que l’on agit sur la préparation (chaleur, toucher, grattage, morphine, naloxone)&#xa0;;</source>
        <translation>• &lt;b&gt;bottom left&lt;/b&gt;, the &lt;b&gt;picture of the experiment&lt;/b&gt;: this is where you act on the preparation (heat, touch, scratching, morphine, naloxone);</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• &lt;b&gt;à droite&lt;/b&gt;, le &lt;b&gt;panneau de commandes&lt;/b&gt;&#xa0;: démarrer, mettre en pause, arrêter l’enregistrement, choisir l’échelle de temps, ouvrir l’aide ou les limites du modèle.</source>
        <translation>• &lt;b&gt;on the right&lt;/b&gt;, the &lt;b&gt;control panel&lt;/b&gt;: start, pause and stop the recording, choose the time scale, open the help or the model limits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;font color=&apos;#9fb0c4&apos;&gt;Pages suivantes&#xa0;: flèches du clavier, Page&#xa0;préc. / Page&#xa0;suiv., ou boutons en bas.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#9fb0c4&apos;&gt;Next pages: the arrow keys, Page&#xa0;Up / Page&#xa0;Down, or the buttons at the bottom.&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fibre issue d’un récepteur nociceptif</source>
        <translation>Fibre from a nociceptive receptor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fibre somesthésique</source>
        <translation>Touch fibre</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Image de l’expérience
(patte du rat, chaleur, toucher,
grattage, morphine, naloxone)</source>
        <translation>Picture of the experiment
(the rat’s paw, heat, touch,
scratching, morphine, naloxone)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Panneau
de commande</source>
        <translation>Control
panel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>La préparation et ce que l’on y fait</source>
        <translation>The preparation and what you do to it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Un &lt;b&gt;rat anesthésié&lt;/b&gt;&#xa0;: sa patte postérieure repose sur une &lt;b&gt;thermode&lt;/b&gt;&#xa0;; deux fibres du nerf sciatique, isolées sur des &lt;b&gt;filaments&lt;/b&gt;, sont enregistrées, et une &lt;b&gt;microélectrode&lt;/b&gt; enregistre, dans le cordon antérolatéral de la moelle, la fibre ascendante d’un neurone nociceptif médullaire de la corne dorsale, en route vers le thalamus. Un &lt;b&gt;cathéter intrathécal&lt;/b&gt; amène les produits à la moelle lombaire.</source>
        <translation>An &lt;b&gt;anaesthetised rat&lt;/b&gt;: its hind paw rests on a &lt;b&gt;thermode&lt;/b&gt;; two fibres of the sciatic nerve, each isolated on a &lt;b&gt;filament&lt;/b&gt;, are recorded, and a &lt;b&gt;microelectrode&lt;/b&gt; in the anterolateral column of the spinal cord records the ascending fibre of a spinal nociceptive neuron of the dorsal horn, on its way to the thalamus. An &lt;b&gt;intrathecal catheter&lt;/b&gt; delivers the drugs to the lumbar spinal cord.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>• &lt;b&gt;Grattage&lt;/b&gt; (G)&#xa0;: il active la même fibre, moins fortement&#xa0;;</source>
        <translation>• &lt;b&gt;Scratching&lt;/b&gt; (G): it activates the same fibre, less strongly;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• &lt;b&gt;Morphine&lt;/b&gt; (M)&#xa0;: une dose de plus à chaque appui, trois au plus&#xa0;;</source>
        <translation>• &lt;b&gt;Morphine&lt;/b&gt; (M): one more dose at each press, three at most;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• &lt;b&gt;Naloxone&lt;/b&gt; (N)&#xa0;: l’antagoniste&#xa0;; elle lève l’effet de la morphine, et aucune dose n’agit plus ensuite&#xa0;;</source>
        <translation>• &lt;b&gt;Naloxone&lt;/b&gt; (N): the antagonist; it reverses the effect of morphine, and no further dose acts after it;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>peau au repos</source>
        <translation>skin at rest</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>chaleur modérée</source>
        <translation>moderate heat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chaleur forte</source>
        <translation>strong heat</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>• &lt;b&gt;Chaleur&lt;/b&gt; (0 à 7, ou C)&#xa0;: huit températures de la thermode, de 32 à 52&#xa0;°C&#xa0;;</source>
        <translation>• &lt;b&gt;Heat&lt;/b&gt; (0 to 7, or C): eight temperatures of the thermode, from 32 to 52&#xa0;°C;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• &lt;b&gt;Toucher&lt;/b&gt; (T)&#xa0;: la stimulation de la voie du toucher&#xa0;; elle active la fibre somesthésique Aβ&#xa0;;</source>
        <translation>• &lt;b&gt;Touch&lt;/b&gt; (T): the stimulation of the touch pathway; it activates the Aβ touch fibre;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>• &lt;b&gt;Sérum physiologique&lt;/b&gt; (P)&#xa0;: NaCl 0,9&#xa0;%, le témoin de l’injection, sans effet&#xa0;;</source>
        <translation>• &lt;b&gt;Saline&lt;/b&gt; (P): 0.9% NaCl, the control for the injection, with no effect;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• &lt;b&gt;Repos&lt;/b&gt; (R)&#xa0;: chaleur, toucher, grattage, sérum, morphine et naloxone reviennent au repos.</source>
        <translation>• &lt;b&gt;Rest&lt;/b&gt; (R): heat, touch, scratching, saline, morphine and naloxone go back to rest.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le niveau de chaleur suit la consigne en 3,4&#xa0;s au plus.</source>
        <translation>The heat level follows its setting in 3.4&#xa0;s at most.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les huit températures de la thermode</source>
        <translation>The thermode’s eight temperatures</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>chaleur douce</source>
        <translation>mild heat</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>touche&#xa0;%1</source>
        <translation>key %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>niveau&#xa0;%1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&#xa0;°C</source>
        <translation>%1&#xa0;°C</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le programme tire le niveau de la température par les droites qui passent par 32&#xa0;°C (niveau 20), 45&#xa0;°C (niveau 60) et 52&#xa0;°C (niveau 100), arrondi au niveau le plus proche&#xa0;; la courbe du nocicepteur donne sa fréquence à chaque niveau.</source>
        <translation>The program takes the level from the temperature along the straight lines through 32&#xa0;°C (level 20), 45&#xa0;°C (level 60) and 52&#xa0;°C (level 100), rounded to the nearest level; the nociceptor’s curve gives its firing rate at each level.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Au-delà d’environ 43&#xa0;°C, la chaleur active les nocicepteurs (canal TRPV1). Chez l’homme éveillé, 45&#xa0;°C est déjà douloureux&#xa0;; chez ce rat anesthésié, le message nociceptif est transmis mais il n’y a pas de douleur&#xa0;: c’est la nociception.</source>
        <translation>Above about 43&#xa0;°C, heat activates the nociceptors (through the TRPV1 channel). In an awake human, 45&#xa0;°C is already painful; in this anaesthetised rat, the nociceptive message is transmitted but there is no pain: this is nociception.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enregistrer</source>
        <translation>Recording</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le panneau de commandes, à droite, et le clavier pilotent l’enregistrement comme un oscilloscope.</source>
        <translation>The control panel, on the right, and the keyboard drive the recording like an oscilloscope.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Démarrer&lt;/b&gt; efface les tracés et repart du bord gauche. &lt;b&gt;Pause&lt;/b&gt; fige le balayage, &lt;b&gt;Reprendre&lt;/b&gt; le poursuit au même endroit. &lt;b&gt;Arrêter&lt;/b&gt; efface les tracés.</source>
        <translation>&lt;b&gt;Start&lt;/b&gt; clears the traces and begins again at the left edge. &lt;b&gt;Pause&lt;/b&gt; freezes the sweep, &lt;b&gt;Resume&lt;/b&gt; carries it on from the same place. &lt;b&gt;Stop&lt;/b&gt; clears the traces.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Une graduation vaut toujours 1 seconde&#xa0;: le nombre de potentiels d’action entre deux graduations donne la fréquence de décharge, en impulsions par seconde. Les quatre &lt;b&gt;échelles de temps&lt;/b&gt; écartent plus ou moins les graduations&#xa0;; changer d’échelle efface les tracés. Chaque graduation porte exactement autant de potentiels que la fréquence, chacun sur un pixel entier&#xa0;; dès un potentiel par pixel (40&#xa0;impulsions par seconde sur l’échelle étroite, 80 sur la normale), la trace devient une bande.</source>
        <translation>One division is always 1 second: the number of action potentials between two divisions gives the firing rate, in spikes per second. The four &lt;b&gt;time scales&lt;/b&gt; set the divisions more or less far apart; changing the scale clears the traces. Each division holds exactly as many spikes as the rate, each on a whole pixel; from one spike per pixel (40&#xa0;spikes/s on the narrow scale, 80 on the normal one), the trace becomes a solid band.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;font color=&apos;#9fb0c4&apos;&gt;Le fond noir ou blanc des tracés se choisit dans le menu Ecran.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#9fb0c4&apos;&gt;The black or white background of the traces is chosen in the Screen menu.&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+142"/>
        <source>Entrée</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="-142"/>
        <location line="+142"/>
        <source>démarrer l’enregistrement</source>
        <translation>start the recording</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+142"/>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="-142"/>
        <location line="+142"/>
        <source>pause / reprendre</source>
        <translation>pause / resume</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+142"/>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="-142"/>
        <location line="+142"/>
        <source>arrêter l’enregistrement</source>
        <translation>stop the recording</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+142"/>
        <source>ouvrir cette aide</source>
        <translation>open this help</translation>
    </message>
    <message>
        <location line="-142"/>
        <location line="+142"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Étroite</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Large</source>
        <translation>Wide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Très large</source>
        <translation>Very wide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>1 graduation = 1&#xa0;s, de la plus serrée à la plus étalée</source>
        <translation>1 division = 1&#xa0;s, from the most compressed to the most spread out</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Expérience 1 — la chaleur seule</source>
        <translation>Experiment 1 — heat alone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démarrez l’enregistrement, puis appliquez la chaleur forte (52&#xa0;°C) quelques secondes avant de revenir au repos.</source>
        <translation>Start the recording, then apply strong heat (52&#xa0;°C) for a few seconds before going back to rest.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• La &lt;b&gt;fibre C&lt;/b&gt; du nocicepteur (bleu-vert) se tait au repos et décharge d’autant plus vite que la chaleur est forte&#xa0;: à 45&#xa0;°C quelques impulsions par seconde, à 52&#xa0;°C une vingtaine.</source>
        <translation>• The nociceptor’s &lt;b&gt;C fibre&lt;/b&gt; (blue-green) is silent at rest and fires faster the stronger the heat: a few spikes per second at 45&#xa0;°C, about twenty at 52&#xa0;°C.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• La montée n’est pas instantanée&#xa0;: le niveau de stimulation suit la consigne en 3,4&#xa0;s environ, et redescend de même.</source>
        <translation>• The rise is not instantaneous: the stimulation level follows its setting in about 3.4&#xa0;s, and comes down the same way.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• Le &lt;b&gt;neurone nociceptif médullaire&lt;/b&gt; (rouge) suit ici exactement le nocicepteur.</source>
        <translation>• The &lt;b&gt;spinal nociceptive neuron&lt;/b&gt; (red) follows the nociceptor exactly here.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• La &lt;b&gt;fibre somesthésique&lt;/b&gt; (jaune) garde sa décharge de repos, 1&#xa0;impulsion par seconde.</source>
        <translation>• The &lt;b&gt;touch fibre&lt;/b&gt; (yellow) keeps its resting discharge, 1&#xa0;spike per second.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;font color=&apos;#9fb0c4&apos;&gt;Comparez ensuite 32&#xa0;°C, 45&#xa0;°C et 52&#xa0;°C.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#9fb0c4&apos;&gt;Then compare 32&#xa0;°C, 45&#xa0;°C and 52&#xa0;°C.&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Expérience 2 — la chaleur et le toucher</source>
        <translation>Experiment 2 — heat and touch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Appliquez la chaleur forte, puis stimulez la voie du toucher (T) ou grattez (G).</source>
        <translation>Apply strong heat, then stimulate the touch pathway (T) or scratch (G).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• À 52&#xa0;°C, la stimulation d’intensité 1 &lt;b&gt;divise par deux&lt;/b&gt; la décharge du neurone nociceptif médullaire&#xa0;: l’écart entre ses potentiels double. L’intensité 2 le fait taire. À 45&#xa0;°C (chaleur modérée), la stimulation d’intensité 1 suffit à le faire taire. La fibre C ne change pas.</source>
        <translation>• At 52&#xa0;°C, stimulation at intensity 1 &lt;b&gt;halves&lt;/b&gt; the firing of the spinal nociceptive neuron: the interval between its spikes doubles. Intensity 2 silences it. At 45&#xa0;°C (moderate heat), stimulation at intensity 1 is enough to silence it. The C fibre does not change.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>• C’est le &lt;b&gt;contrôle de la porte&lt;/b&gt;&#xa0;: la fibre Aβ active un interneurone inhibiteur de la corne dorsale, qui freine le neurone.</source>
        <translation>• This is &lt;b&gt;gate control&lt;/b&gt;: the Aβ fibre activates an inhibitory interneuron in the dorsal horn, which holds the neuron back.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• Au repos (32&#xa0;°C), le neurone nociceptif médullaire est muet&#xa0;: le toucher n’a rien à freiner.</source>
        <translation>• At rest (32&#xa0;°C), the spinal nociceptive neuron is silent: touch has nothing to hold back.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;font color=&apos;#9fb0c4&apos;&gt;Le grattage agit comme la stimulation, moins fortement.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#9fb0c4&apos;&gt;Scratching acts like the stimulation, less strongly.&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Expérience 3 — la morphine et la naloxone</source>
        <translation>Experiment 3 — morphine and naloxone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Appliquez la chaleur forte, attendez une décharge stable, donnez une dose de morphine après l’autre (M), puis la naloxone (N).</source>
        <translation>Apply strong heat, wait for a steady discharge, give morphine one dose at a time (M), then naloxone (N).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• À 52&#xa0;°C, chaque dose &lt;b&gt;ralentit&lt;/b&gt; le neurone nociceptif médullaire&#xa0;: les doses 1, 2 et 3 donnent trois écarts différents entre potentiels. À 45&#xa0;°C, deux doses le font taire.</source>
        <translation>• At 52&#xa0;°C, each dose &lt;b&gt;slows&lt;/b&gt; the spinal nociceptive neuron: doses 1, 2 and 3 give three different intervals between spikes. At 45&#xa0;°C, two doses silence it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• La &lt;b&gt;fibre C&lt;/b&gt; décharge au même rythme&#xa0;: son électrode est sur le nerf, en amont de la moelle. La morphine agit dans la corne dorsale, sur les &lt;b&gt;récepteurs opioïdes μ&lt;/b&gt; des terminaisons centrales de la fibre (moins de glutamate et de substance P libérés) et du neurone.</source>
        <translation>• The &lt;b&gt;C fibre&lt;/b&gt; fires at the same rate: its electrode is on the nerve, upstream of the spinal cord. Morphine acts in the dorsal horn, on the &lt;b&gt;μ opioid receptors&lt;/b&gt; of the fibre’s central terminals (less glutamate and substance P released) and of the neuron.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• La &lt;b&gt;naloxone&lt;/b&gt;, antagoniste des récepteurs opioïdes, est une contre-épreuve pharmacologique&#xa0;: la décharge revient, et la morphine n’agit plus.</source>
        <translation>• &lt;b&gt;Naloxone&lt;/b&gt;, an opioid receptor antagonist, is a pharmacological counter-test: the firing comes back, and morphine no longer acts.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;font color=&apos;#9fb0c4&apos;&gt;Dans ce modèle, l’effet est immédiat&#xa0;; voir «&#xa0;Limites du modèle&#xa0;».&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#9fb0c4&apos;&gt;In this model, the effect is immediate; see “Model limits”.&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Produits</source>
        <translation>Drugs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nociception et douleur</source>
        <translation>Nociception and pain</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>La nociception n’est pas la douleur</source>
        <translation>Nociception is not pain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La nociception est la détection et la transmission des stimulus qui menacent les tissus&#xa0;; la douleur est une perception, consciente, qui demande un cerveau éveillé. Chez ce rat anesthésié, il y a nociception (ses nocicepteurs et ses neurones médullaires déchargent), pas de douleur.</source>
        <translation>Nociception is the detection and transmission of stimuli that threaten the tissues; pain is a conscious perception, which requires an awake brain. In this anaesthetised rat there is nociception (its nociceptors and spinal neurons fire), but no pain.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fibres Aδ et C&#xa0;: première et seconde douleur</source>
        <translation>Aδ and C fibres: first and second pain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les fibres &lt;b&gt;Aδ&lt;/b&gt;, fines et myélinisées (5 à 30&#xa0;m/s), portent une première douleur, vive et localisée&#xa0;; les fibres &lt;b&gt;C&lt;/b&gt;, amyéliniques (0,5 à 2&#xa0;m/s), une seconde douleur, sourde et brûlante. La fibre enregistrée ici est une fibre C&#xa0;: les nocicepteurs C polymodaux sont les plus nombreux et répondent à la chaleur dès 43&#xa0;°C environ, à quelques dizaines d’impulsions par seconde au plus, comme la courbe du banc.</source>
        <translation>&lt;b&gt;Aδ&lt;/b&gt; fibres, thin and myelinated (5 to 30&#xa0;m/s), carry a first pain, sharp and well localised; &lt;b&gt;C&lt;/b&gt; fibres, unmyelinated (0.5 to 2&#xa0;m/s), a second pain, dull and burning. The fibre recorded here is a C fibre: polymodal C nociceptors are the most numerous and respond to heat from about 43&#xa0;°C, at a few tens of spikes per second at most, like the bench’s curve.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TRPV1, le capteur de la chaleur</source>
        <translation>TRPV1, the heat sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le canal &lt;b&gt;TRPV1&lt;/b&gt; des terminaisons libres, dans l’épiderme, s’ouvre au-delà de 43&#xa0;°C environ (et avec la capsaïcine du piment)&#xa0;: il dépolarise la terminaison, qui émet des potentiels d’action.</source>
        <translation>The &lt;b&gt;TRPV1&lt;/b&gt; channel of free nerve endings, in the epidermis, opens above about 43&#xa0;°C (and with capsaicin, from chilli peppers): it depolarises the ending, which fires action potentials.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vers le cerveau&#xa0;: le faisceau spinothalamique</source>
        <translation>To the brain: the spinothalamic tract</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le neurone nociceptif médullaire est un neurone de projection de la corne dorsale&#xa0;: son axone croise la ligne médiane et monte dans le &lt;b&gt;faisceau spinothalamique&lt;/b&gt;, dans le cordon antérolatéral, vers le thalamus puis le cortex. C’est cette fibre que la microélectrode enregistre.</source>
        <translation>The spinal nociceptive neuron is a projection neuron of the dorsal horn: its axon crosses the midline and ascends in the &lt;b&gt;spinothalamic tract&lt;/b&gt;, in the anterolateral column, to the thalamus and then the cortex. This is the fibre the microelectrode records.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>En clinique</source>
        <translation>In the clinic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frotter la peau là où l’on s’est cogné atténue la douleur&#xa0;: les fibres Aβ ferment la porte. La &lt;b&gt;neurostimulation transcutanée&lt;/b&gt; (TENS) agit de même. La &lt;b&gt;morphine intrathécale&lt;/b&gt; soulage des douleurs sévères en agissant sur la corne dorsale&#xa0;; la &lt;b&gt;naloxone&lt;/b&gt; corrige un surdosage d’opioïdes.</source>
        <translation>Rubbing the spot where you have bumped yourself eases the pain: the Aβ fibres close the gate. &lt;b&gt;Transcutaneous electrical nerve stimulation&lt;/b&gt; (TENS) works the same way. &lt;b&gt;Intrathecal morphine&lt;/b&gt; relieves severe pain by acting on the dorsal horn; &lt;b&gt;naloxone&lt;/b&gt; reverses an opioid overdose.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>À retenir</source>
        <translation>Key points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>• La fréquence de décharge du &lt;b&gt;nocicepteur&lt;/b&gt; (une fibre C) code l’intensité de la chaleur&#xa0;: muet au repos (32&#xa0;°C), il décharge à 45&#xa0;°C et plus vite à 52&#xa0;°C.</source>
        <translation>• The firing rate of the &lt;b&gt;nociceptor&lt;/b&gt; (a C fibre) codes the intensity of the heat: silent at rest (32&#xa0;°C), it fires at 45&#xa0;°C and faster at 52&#xa0;°C.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• Le &lt;b&gt;neurone nociceptif médullaire&lt;/b&gt;, neurone de projection de la corne dorsale, relaie ce message vers le thalamus&#xa0;; sans toucher ni morphine, il suit ici le nocicepteur.</source>
        <translation>• The &lt;b&gt;spinal nociceptive neuron&lt;/b&gt;, a projection neuron of the dorsal horn, relays this message to the thalamus; with no touch and no morphine, it follows the nociceptor here.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• L’activité des fibres &lt;b&gt;Aβ&lt;/b&gt; du toucher ferme la «&#xa0;porte&#xa0;»&#xa0;: elle diminue la transmission du message nociceptif dans la corne dorsale, sans agir sur le nocicepteur lui-même&#xa0;: à 45&#xa0;°C, le toucher fait déjà taire le neurone médullaire.</source>
        <translation>• Activity in the &lt;b&gt;Aβ&lt;/b&gt; touch fibres closes the “gate”: it reduces the transmission of the nociceptive message in the dorsal horn, without acting on the nociceptor itself: at 45&#xa0;°C, touch already silences the spinal neuron.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>• La &lt;b&gt;morphine&lt;/b&gt; diminue la transmission dans la corne dorsale&#xa0;; le nocicepteur, enregistré en amont, continue de décharger. La &lt;b&gt;naloxone&lt;/b&gt; lève cet effet.</source>
        <translation>• &lt;b&gt;Morphine&lt;/b&gt; reduces transmission in the dorsal horn; the nociceptor, recorded upstream, goes on firing. &lt;b&gt;Naloxone&lt;/b&gt; reverses this effect.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le &lt;b&gt;schéma des voies&lt;/b&gt; et la &lt;b&gt;vue du dispositif&lt;/b&gt; s’ouvrent par les boutons en haut à droite. Ce modèle simplifie beaucoup&#xa0;: ses limites sont décrites par le bouton «&#xa0;Limites du modèle&#xa0;» du panneau de commandes (menu Aide, En savoir plus).</source>
        <translation>The &lt;b&gt;pathway diagram&lt;/b&gt; and the &lt;b&gt;set-up view&lt;/b&gt; open from the buttons at the top right. This model simplifies a great deal: its limits are described behind the “Model limits” button of the control panel (Help menu, Learn more).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le clavier</source>
        <translation>The keyboard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tout se fait aussi au clavier.</source>
        <translation>Everything can also be done from the keyboard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;L’expérience&lt;/b&gt;&#xa0;: 0, 1, 2 (ou à, &amp;amp;, é) choisissent 32, 45 ou 52&#xa0;°C, et 3 à 7 (sur un clavier AZERTY, les mêmes touches sans Maj) les réglages fins, 38, 41, 43, 47 et 50&#xa0;°C&#xa0;; C passe au niveau de chaleur suivant&#xa0;; T stimule la voie du toucher, G gratte, M donne une dose de morphine, N la naloxone, P le sérum physiologique (NaCl 0,9&#xa0;%, le témoin de l’injection), R ramène tout au repos. Ces touches restent les mêmes quelle que soit la langue du programme&#xa0;: ce sont les lettres inscrites sur les boutons de l’expérience.</source>
        <translation>&lt;b&gt;The experiment&lt;/b&gt;: 0, 1, 2 (or à, &amp;amp;, é on a French keyboard) choose 32, 45 or 52&#xa0;°C, and 3 to 7 (on a French keyboard, the same keys without Shift) the finer settings, 38, 41, 43, 47 and 50&#xa0;°C; C steps to the next heat level; T stimulates the touch pathway, G scratches, M gives a dose of morphine, N naloxone, P saline (0.9% NaCl, the control for the injection), R brings everything back to rest. These keys are the same whatever the program’s language: they are the letters shown on the experiment’s buttons.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Les menus&lt;/b&gt;&#xa0;: Alt+F (Fichier), Alt+A (Aide) ou Alt+S (Son) ouvrent un menu&#xa0;; les flèches passent aux autres menus, dont Ecran (couleur de l’écran, échelle temporelle, langue)&#xa0;; Entrée choisit.</source>
        <translation>&lt;b&gt;The menus&lt;/b&gt;: Alt+F (File), Alt+H (Help) or Alt+S (Sound) open a menu; the arrow keys move to the other menus, Screen among them (screen colour, time scale, language); Enter chooses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;L’aide, les limites, le schéma, la vue du dispositif&lt;/b&gt;&#xa0;: les flèches, Page&#xa0;préc. et Page&#xa0;suiv., Origine et Fin tournent les pages&#xa0;; Tab passe d’un bouton à l’autre (un cadre jaune montre lequel), Entrée ou Espace l’actionne&#xa0;; Échap ferme.</source>
        <translation>&lt;b&gt;The help, the limits, the diagram, the set-up view&lt;/b&gt;: the arrow keys, Page&#xa0;Up and Page&#xa0;Down, Home and End turn the pages; Tab moves from one button to the next (a yellow frame shows which), Enter or Space presses it; Esc closes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>recopier les tracés à l’écran</source>
        <translation>redraw the traces on the screen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>entendre les impulsions, ou les faire taire</source>
        <translation>hear the spikes, or silence them</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S</source>
        <extracomment>The sound key: the letter stays S in every language.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fréquences sur les tracés</source>
        <translation>firing rates on the traces</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>← →, Maj+← →</source>
        <translation>← →, Shift+← →</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>curseur sur les tracés (en pause)</source>
        <translation>cursor on the traces (when paused)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page préc. / suiv.</source>
        <translation>Page Up / Down</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>balayages d’avant, d’après (en pause)</source>
        <translation>earlier, later sweeps (when paused)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enregistrer les tracés</source>
        <translation>save the traces</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>imprimer le compte rendu</source>
        <translation>print the report</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
</context>
<context>
    <name>limites</name>
    <message>
        <location filename="../../movies/limites.qml" line="+28"/>
        <source>Un modèle pédagogique</source>
        <translation>A teaching model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le banc reproduit trois phénomènes qualitatifs&#xa0;: la fréquence de décharge du nocicepteur code l’intensité de la chaleur&#xa0;; le toucher réduit la transmission du message nociceptif dans la corne dorsale&#xa0;; la morphine la diminue aussi, et la naloxone lève son effet.</source>
        <translation>The bench reproduces three qualitative phenomena: the nociceptor’s firing rate codes the intensity of the heat; touch reduces the transmission of the nociceptive message in the dorsal horn; morphine reduces it too, and naloxone reverses its effect.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toutes les 100&#xa0;ms, le programme calcule trois fréquences entières, en impulsions par seconde, à partir de quatre réglages&#xa0;: chaleur, stimulation, grattage, dose de morphine.</source>
        <translation>Every 100&#xa0;ms, the program computes three firing rates, as whole numbers of spikes per second, from four settings: heat, stimulation, scratching, morphine dose.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Les pages suivantes disent, pour chaque élément, ce que le programme calcule réellement et ce qu’il laisse de côté. Les fréquences affichées illustrent des mécanismes&#xa0;; elles ne sont pas des mesures et ne se comparent pas à des valeurs publiées.</source>
        <translation>The following pages say, for each element, what the program really computes and what it leaves out. The rates shown illustrate mechanisms; they are not measurements and are not to be compared with published values.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le nocicepteur&#xa0;: une courbe fixe</source>
        <translation>The nociceptor: a fixed curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La fréquence de la fibre du nocicepteur est lue dans une &lt;b&gt;courbe de réponse fixe&lt;/b&gt; (fichier c1.crb), en fonction du seul niveau de stimulation&#xa0;: à niveau égal, toujours la même fréquence, quelle que soit la durée ou l’histoire de la stimulation. La courbe livrée est muette jusque vers 43&#xa0;°C et donne 6&#xa0;impulsions par seconde à 45&#xa0;°C, 20 à 52&#xa0;°C, comme une fibre C.</source>
        <translation>The rate of the nociceptor’s fibre is read from a &lt;b&gt;fixed response curve&lt;/b&gt; (the file c1.crb), as a function of the stimulation level alone: at the same level, always the same rate, whatever the duration or the history of the stimulation. The shipped curve is silent up to about 43&#xa0;°C and gives 6&#xa0;spikes per second at 45&#xa0;°C, 20 at 52&#xa0;°C, like a C fibre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fréquence du nocicepteur = courbe[niveau]</source>
        <translation>nociceptor rate = curve[level]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un nocicepteur &lt;b&gt;s’adapte&lt;/b&gt; à une chaleur maintenue&#xa0;; il se &lt;b&gt;sensibilise&lt;/b&gt; après des stimulations répétées ou une lésion (hyperalgésie)&#xa0;; sa réponse &lt;b&gt;varie&lt;/b&gt; d’un essai à l’autre et d’une fibre à l’autre&#xa0;; il peut continuer à décharger après la fin du stimulus (&lt;b&gt;post-décharge&lt;/b&gt;). Aucun de ces phénomènes n’est modélisé.</source>
        <translation>A nociceptor &lt;b&gt;adapts&lt;/b&gt; to sustained heat; it becomes &lt;b&gt;sensitised&lt;/b&gt; after repeated stimulation or an injury (hyperalgesia); its response &lt;b&gt;varies&lt;/b&gt; from one trial to the next and from one fibre to another; it can go on firing after the stimulus has ended (&lt;b&gt;afterdischarge&lt;/b&gt;). None of these phenomena is modelled.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La chaleur&#xa0;: un niveau lissé</source>
        <translation>Heat: a smoothed level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La thermode a huit réglages, de 32 à 52&#xa0;°C (touches 0 à 7)&#xa0;; chacun fixe une consigne, tirée de la température par les droites qui passent par 32&#xa0;°C (niveau 20, le repos), 45&#xa0;°C (60, chaleur modérée) et 52&#xa0;°C (100, chaleur forte), arrondie au niveau le plus proche&#xa0;: 43&#xa0;°C donne ainsi le niveau 54. Le niveau de stimulation s’en rapproche d’un dixième de l’écart toutes les 100&#xa0;ms, d’une unité au moins&#xa0;; il faut environ &lt;b&gt;3,4&#xa0;s&lt;/b&gt; pour passer du repos au niveau fort, et autant pour revenir.</source>
        <translation>The thermode has eight settings, from 32 to 52&#xa0;°C (keys 0 to 7); each sets a target, taken from the temperature along the straight lines through 32&#xa0;°C (level 20, rest), 45&#xa0;°C (60, moderate heat) and 52&#xa0;°C (100, strong heat), rounded to the nearest level: 43&#xa0;°C thus gives level 54. The stimulation level moves towards it by a tenth of the gap every 100&#xa0;ms, by one unit at least; it takes about &lt;b&gt;3.4&#xa0;s&lt;/b&gt; to go from rest to the strong level, and as long to come back.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>consigne = 20 + 40 × (T − 32) / 13 pour T ≤ 45&#xa0;°C, 60 + 40 × (T − 45) / 7 au-delà
niveau ← niveau + (consigne − niveau) / 10</source>
        <translation>target = 20 + 40 × (T − 32) / 13 for T ≤ 45&#xa0;°C, 60 + 40 × (T − 45) / 7 above
level ← level + (target − level) / 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce niveau n’est &lt;b&gt;pas une température de peau&lt;/b&gt;. La température atteinte au niveau des terminaisons nerveuses libres, dans l’épiderme, dépend de la thermode, du contact, de la conduction thermique des tissus et de la circulation sanguine&#xa0;; elle monte et redescend selon des cinétiques propres, qui ne sont pas calculées ici.</source>
        <translation>This level is &lt;b&gt;not a skin temperature&lt;/b&gt;. The temperature reached at the free nerve endings, in the epidermis, depends on the thermode, the contact, the thermal conduction of the tissues and the blood flow; it rises and falls with kinetics of its own, which are not computed here.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Une seule fibre de chaque sorte</source>
        <translation>A single fibre of each kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trois éléments uniques&#xa0;: &lt;b&gt;une&lt;/b&gt; fibre C issue d’un nocicepteur, &lt;b&gt;une&lt;/b&gt; fibre somesthésique Aβ, &lt;b&gt;un&lt;/b&gt; neurone nociceptif médullaire. Le neurone nociceptif médullaire ne reçoit que ces deux fibres.</source>
        <translation>Only three elements: &lt;b&gt;one&lt;/b&gt; C fibre from a nociceptor, &lt;b&gt;one&lt;/b&gt; Aβ touch fibre, &lt;b&gt;one&lt;/b&gt; spinal nociceptive neuron. The spinal nociceptive neuron receives only these two fibres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Un nerf périphérique contient des milliers de fibres Aβ, Aδ et C. Des électrodes à crochet posées sur le nerf entier enregistrent un &lt;b&gt;signal composé&lt;/b&gt; de toutes ses fibres&#xa0;; pour une seule fibre, il faut isoler un &lt;b&gt;filament&lt;/b&gt; du nerf, comme dans le dispositif montré ici. Un neurone de la corne dorsale reçoit la &lt;b&gt;convergence&lt;/b&gt; de nombreuses fibres, de champs récepteurs voisins, cutanés et viscéraux.</source>
        <translation>A peripheral nerve holds thousands of Aβ, Aδ and C fibres. Hook electrodes on the whole nerve record a &lt;b&gt;compound signal&lt;/b&gt; from all its fibres; to record a single fibre, a &lt;b&gt;filament&lt;/b&gt; has to be teased out of the nerve, as in the set-up shown here. A dorsal horn neuron receives the &lt;b&gt;convergence&lt;/b&gt; of many fibres, from neighbouring receptive fields, cutaneous and visceral.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le toucher&#xa0;: une soustraction à seuil</source>
        <translation>Touch: a subtraction with a threshold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tant que le niveau de stimulation reste au plus à 45 (repos, début de montée), le toucher n’a &lt;b&gt;aucun effet&lt;/b&gt; sur le neurone nociceptif médullaire. Au-delà (chaleur modérée ou forte), sa fréquence &lt;b&gt;perd la moitié&lt;/b&gt; de celle de la fibre somesthésique, sans descendre sous zéro. Ce seuil de chaleur est une &lt;b&gt;règle de ce modèle&lt;/b&gt;, pas un résultat expérimental&#xa0;; avec la courbe livrée, muette jusqu’au niveau 53, il ne se voit pas sur les tracés&#xa0;: sous le seuil, le neurone médullaire n’a aucune décharge à perdre.</source>
        <translation>As long as the stimulation level stays at 45 or below (rest, the start of the rise), touch has &lt;b&gt;no effect&lt;/b&gt; on the spinal nociceptive neuron. Above it (moderate or strong heat), the neuron’s rate &lt;b&gt;loses half&lt;/b&gt; that of the touch fibre, without going below zero. This heat threshold is a &lt;b&gt;rule of this model&lt;/b&gt;, not an experimental finding; with the shipped curve, silent up to level 53, it does not show on the traces: below the threshold, the spinal neuron has no firing to lose.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>si niveau &gt; 45&#xa0;: spinal = nocicepteur − somesthésique / 2</source>
        <translation>if level &gt; 45: spinal = nociceptor − touch / 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L’inhibition par le toucher n’a &lt;b&gt;pas de seuil de chaleur&lt;/b&gt;&#xa0;: elle passe par des &lt;b&gt;interneurones inhibiteurs&lt;/b&gt; (GABA, glycine) et agit de façon graduée. Les neurones &lt;b&gt;à large gamme dynamique&lt;/b&gt; sont même excités par le toucher seul. Les entrées des fibres C inhibent aussi l’interneurone, ce qui &lt;b&gt;ouvre la porte&lt;/b&gt;. Manquent encore la sommation temporelle des entrées C (&lt;b&gt;wind-up&lt;/b&gt;), les &lt;b&gt;contrôles descendants&lt;/b&gt; issus du tronc cérébral (substance grise périaqueducale, bulbe rostroventromédian ou BRVM) et les contrôles inhibiteurs diffus induits par stimulation nociceptive (CIDN).</source>
        <translation>Inhibition by touch has &lt;b&gt;no heat threshold&lt;/b&gt;: it works through &lt;b&gt;inhibitory interneurons&lt;/b&gt; (GABA, glycine) and is graded. &lt;b&gt;Wide dynamic range&lt;/b&gt; neurons are even excited by touch alone. C fibre inputs also inhibit the interneuron, which &lt;b&gt;opens the gate&lt;/b&gt;. Also missing are the temporal summation of C fibre inputs (&lt;b&gt;wind-up&lt;/b&gt;), the &lt;b&gt;descending controls&lt;/b&gt; from the brainstem (periaqueductal grey, rostral ventromedial medulla or RVM) and diffuse noxious inhibitory controls (DNIC).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>La morphine&#xa0;: une règle de calcul</source>
        <translation>Morphine: a rule of arithmetic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La fréquence du neurone nociceptif médullaire est &lt;b&gt;divisée par (dose + 1)&lt;/b&gt;, puis &lt;b&gt;diminuée de la dose&lt;/b&gt;, sans descendre sous zéro, d’une à trois doses&#xa0;: à 45&#xa0;°C, deux doses le font taire&#xa0;; à 52&#xa0;°C, les trois doses le ralentissent chacune davantage. L’effet est immédiat et constant&#xa0;: ni délai d’action, ni durée, ni élimination&#xa0;; la naloxone ramène la dose à zéro et empêche toute nouvelle dose jusqu’au retour au repos (R)&#xa0;: c’est une règle de ce modèle. Le calcul ne touche pas la fibre du nocicepteur, enregistrée dans le nerf, en amont de la moelle.</source>
        <translation>The spinal nociceptive neuron’s rate is &lt;b&gt;divided by (dose + 1)&lt;/b&gt;, then &lt;b&gt;reduced by the dose&lt;/b&gt;, without going below zero, for one to three doses: at 45&#xa0;°C, two doses silence it; at 52&#xa0;°C, each of the three doses slows it further. The effect is immediate and constant: no onset delay, no duration, no elimination; naloxone brings the dose back to zero and blocks any further dose until the return to rest (R): this is a rule of this model. The calculation does not affect the nociceptor’s fibre, which is recorded in the nerve, upstream of the spinal cord.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>spinal = spinal / (dose + 1) − dose</source>
        <translation>spinal = spinal / (dose + 1) − dose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La morphine est un agoniste des &lt;b&gt;récepteurs opioïdes μ&lt;/b&gt;. Dans la corne dorsale, ils sont &lt;b&gt;présynaptiques&lt;/b&gt;, sur les terminaisons centrales des fibres Aδ et C (moins de glutamate et de substance P libérés), et &lt;b&gt;postsynaptiques&lt;/b&gt; (hyperpolarisation du neurone de projection). Elle agit aussi en périphérie et aux étages supraspinaux, avec une cinétique et une relation dose-effet. La &lt;b&gt;naloxone&lt;/b&gt;, antagoniste compétitif, la déplace des récepteurs&#xa0;; son action est plus brève que celle de la morphine, et une dose plus forte de morphine peut la surmonter&#xa0;: rien n’attend un retour au repos pour agir de nouveau.</source>
        <translation>Morphine is an agonist of &lt;b&gt;μ opioid receptors&lt;/b&gt;. In the dorsal horn they are &lt;b&gt;presynaptic&lt;/b&gt;, on the central terminals of Aδ and C fibres (less glutamate and substance P released), and &lt;b&gt;postsynaptic&lt;/b&gt; (hyperpolarisation of the projection neuron). It also acts in the periphery and at supraspinal levels, with its own kinetics and a dose–response relationship. &lt;b&gt;Naloxone&lt;/b&gt;, a competitive antagonist, displaces it from the receptors; its action is shorter than that of morphine, and a larger dose of morphine can overcome it: morphine does not have to wait for a return to rest to act again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Des décharges parfaitement régulières</source>
        <translation>Perfectly regular firing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les potentiels d’action d’une fréquence donnée sont &lt;b&gt;régulièrement espacés&lt;/b&gt;&#xa0;; chaque tracé montre un seul élément, sans bruit, et les trois changent dans le même pas de 100&#xa0;ms, sans délai de conduction ni délai synaptique. Le tracé place chaque potentiel sur un &lt;b&gt;pixel entier&lt;/b&gt;&#xa0;: chaque graduation en porte exactement autant que la fréquence&#xa0;; quand la fréquence ne divise pas 10 × pas, les écarts alternent entre deux nombres de pixels voisins (sur l’échelle normale, 3 et 4&#xa0;pixels à 21&#xa0;impulsions par seconde). Dès 10 × pas impulsions par seconde (80 sur l’échelle normale), chaque pixel porte un potentiel&#xa0;: la trace devient une bande.</source>
        <translation>The action potentials of a given rate are &lt;b&gt;evenly spaced&lt;/b&gt;; each trace shows a single element, with no noise, and all three change in the same 100&#xa0;ms step, with no conduction delay and no synaptic delay. The trace puts each spike on a &lt;b&gt;whole pixel&lt;/b&gt;: each division holds exactly as many as the rate; when the rate does not divide 10 × step, the intervals alternate between two neighbouring numbers of pixels (on the normal scale, 3 and 4&#xa0;pixels at 21&#xa0;spikes per second). From 10 × step spikes per second (80 on the normal scale), every pixel holds a spike: the trace becomes a solid band.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>potentiels par graduation = fréquence, 10 × pas au plus</source>
        <translation>spikes per division = rate, 10 × step at most</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les intervalles entre potentiels d’action sont &lt;b&gt;irréguliers&lt;/b&gt;&#xa0;; une électrode capte souvent &lt;b&gt;plusieurs unités&lt;/b&gt;, d’amplitudes différentes, dans du &lt;b&gt;bruit&lt;/b&gt;. L’enregistrement d’un nerf entier donne un &lt;b&gt;potentiel d’action composé&lt;/b&gt;&#xa0;: volées Aβ, Aδ puis C, séparées par leurs vitesses de conduction (Aβ&#xa0;: 35 à 75&#xa0;m/s&#xa0;; Aδ&#xa0;: 5 à 30&#xa0;m/s&#xa0;; C&#xa0;: 0,5 à 2&#xa0;m/s).</source>
        <translation>The intervals between action potentials are &lt;b&gt;irregular&lt;/b&gt;; an electrode often picks up &lt;b&gt;several units&lt;/b&gt;, of different amplitudes, in &lt;b&gt;noise&lt;/b&gt;. Recording from a whole nerve gives a &lt;b&gt;compound action potential&lt;/b&gt;: Aβ, Aδ then C volleys, separated by their conduction velocities (Aβ: 35 to 75&#xa0;m/s; Aδ: 5 to 30&#xa0;m/s; C: 0.5 to 2&#xa0;m/s).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La fibre somesthésique&#xa0;: une somme</source>
        <translation>The touch fibre: a sum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa fréquence est une &lt;b&gt;somme linéaire&lt;/b&gt; de la stimulation et du grattage, avec une décharge de repos de 1&#xa0;impulsion par seconde&#xa0;; elle croît sans limite.</source>
        <translation>Its rate is a &lt;b&gt;linear sum&lt;/b&gt; of the stimulation and the scratching, with a resting discharge of 1&#xa0;spike per second; it grows without limit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>somesthésique = 20 × stimulation + 10 × grattage + 1</source>
        <translation>touch = 20 × stimulation + 10 × scratching + 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les mécanorécepteurs cutanés sont à adaptation rapide ou lente&#xa0;; leur réponse dépend de la force, de la vitesse et de la durée d’appui, elle &lt;b&gt;sature&lt;/b&gt;, et les récepteurs à adaptation rapide déchargent surtout au début et à la fin du contact.</source>
        <translation>Cutaneous mechanoreceptors are rapidly or slowly adapting; their response depends on the force, speed and duration of the pressure, it &lt;b&gt;saturates&lt;/b&gt;, and rapidly adapting receptors fire mostly at the beginning and the end of the contact.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Limites du modèle</source>
        <translation>Model limits</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schéma des voies</source>
        <translation>Pathway diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vue du dispositif</source>
        <translation>Set-up view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Ce que montre le banc</source>
        <translation>What the bench shows</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dans le modèle</source>
        <translation>In the model</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Comment lire cette liste</source>
        <translation>How to read this list</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dans la réalité</source>
        <translation>In reality</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Limite %1 sur %2</source>
        <translation>Limit %1 of %2</translation>
    </message>
</context>
</TS>
