// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The experiment: an anaesthetised rat, its hind paw on a contact thermode,
// two sensory fibres recorded on filaments teased from the sciatic nerve, a
// microelectrode on the ascending fibre of a nociceptive neuron of the dorsal
// horn, in the anterolateral cord, and an intrathecal catheter. The program reads the root's variable
// properties (feu, stim, gratte, morphine…) every 100 ms. This document holds
// what the parts share (the variables, the keys, the clock that steps what
// moves); the parts that draw the scene and the controls are in the folder
// "pied" beside it.
import QtQuick
import "pied"

Rectangle {
    id: movie
    objectName: "pied"
    width: 1280
    height: 540
    color: "#1b2330"
    focus: true

    signal fsCommand(string command, string args)
    property bool playing: false

    // Heat: 0 skin at rest (32 °C), 1 moderate (45 °C), 2 strong (52 °C).
    property int feu: 0
    // Stimulation of the touch pathway: 0 off, 1 weak, 2 strong.
    property int stim: 0
    // Scratching the skin: 0 or 1.
    property int gratte: 0
    // Morphine dose, 0 to 3.
    property int morphine: 0
    // Naloxone, the opioid antagonist: 1 once given. It brings the morphine
    // back to none and keeps it there until everything is set back to rest.
    property int naloxone: 0
    // Saline (NaCl 0,9 %), the injection's control: 1 once injected, until
    // everything is set back to rest. It acts on nothing.
    property int serum: 0
    // The thermode at one of its finer settings, between the heat's three:
    // its temperature in °C (38, 41, 43, 47 or 50), feu then 0; 0 leaves the
    // heat to feu. The program turns a temperature into its level.
    property int thermode: 0

    readonly property var temperatures: ["32 °C", "45 °C", "52 °C"]
    readonly property var reglagesFins: [38, 41, 43, 47, 50]
    // The thermode's temperature, in °C, whichever sets it.
    readonly property int degres: thermode > 0 ? thermode : [32, 45, 52][feu]
    // The heat as the scene draws it, 0 to 2: the picture of the nearest
    // heat level up to 47 °C, of the strong heat from 50 °C.
    readonly property int allure: thermode > 0 ? (thermode < 50 ? 1 : 2) : feu
    // The thermode's readout: its temperature and what it does to the skin.
    readonly property string lecture: (thermode > 0 ? thermode + " °C" : temperatures[feu]) + " · "
        + (degres <= 32 ? qsTr("peau au repos") : degres < 43 ? qsTr("chaleur douce")
           : degres < 50 ? qsTr("chaleur modérée") : qsTr("chaleur forte"))
    readonly property color teal: "#20a0a0"
    readonly property color jaune: "#ffff00"
    readonly property color rouge: "#ff0000"
    readonly property color texte: "#e8edf3"
    readonly property color texte2: "#9fb0c4"
    readonly property color accent: "#4fb3bf"
    readonly property color chaud: ["#5d6878", "#e8782a", "#ff4a1c"][allure]

    // Whatever sets them, the variables stay integers within their ranges.
    function borne(v, haut) {
        return Math.max(0, Math.min(haut, Math.round(v)))
    }
    // The heat level and a finer setting are one temperature: either given
    // brings the other back to rest.
    onFeuChanged: {
        if (feu !== borne(feu, 2))
            feu = borne(feu, 2)
        if (feu !== 0)
            thermode = 0
    }
    onThermodeChanged: {
        if (thermode !== borne(thermode, 52))
            thermode = borne(thermode, 52)
        if (thermode !== 0)
            feu = 0
    }
    onStimChanged: {
        if (stim !== borne(stim, 2))
            stim = borne(stim, 2)
        remettreEtincelle()
    }
    onGratteChanged: {
        if (gratte !== borne(gratte, 1))
            gratte = borne(gratte, 1)
        pas = 0
    }
    onMorphineChanged: {
        const permise = naloxone === 1 ? 0 : borne(morphine, 3)
        if (morphine !== permise)
            morphine = permise
    }
    onSerumChanged: if (serum !== borne(serum, 1)) serum = borne(serum, 1)
    onNaloxoneChanged: {
        if (naloxone !== borne(naloxone, 1))
            naloxone = borne(naloxone, 1)
        if (naloxone === 1)
            morphine = 0
    }

    function choisirFeu(n) {
        thermode = 0
        feu = n
    }
    function cyclerFeu() { choisirFeu((feu + 1) % 3) }
    function choisirThermode(t) { thermode = t }
    function cyclerStim() { stim = (stim + 1) % 3 }
    function basculerGratte() { gratte = gratte === 1 ? 0 : 1 }
    // One more dose, up to the third; none once naloxone was given.
    function donnerMorphine() {
        if (naloxone === 0 && morphine < 3)
            morphine = morphine + 1
    }
    function donnerNaloxone() { naloxone = 1 }
    function donnerSerum() { serum = 1 }
    function repos() {
        thermode = 0
        feu = 0
        stim = 0
        gratte = 0
        naloxone = 0
        morphine = 0
        serum = 0
    }

    // Enter, Return, Esc, Space, F1 and F5 belong to the program: they are
    // left unhandled so that they reach it. On an AZERTY keyboard the digit
    // keys without Maj give à, &, é, ", ', (, - and è, accepted as 0 to 7.
    readonly property var touchesFines: [[Qt.Key_3, Qt.Key_QuoteDbl], [Qt.Key_4, Qt.Key_Apostrophe],
        [Qt.Key_5, Qt.Key_ParenLeft], [Qt.Key_6, Qt.Key_Minus], [Qt.Key_7, Qt.Key_Egrave]]
    function reglageDeTouche(k) {
        for (let i = 0; i < touchesFines.length; ++i)
            if (touchesFines[i].indexOf(k) >= 0)
                return reglagesFins[i]
        return 0
    }
    Keys.onPressed: (event) => {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) {
            event.accepted = false
            return
        }
        const k = event.key
        let pris = true
        if (k === Qt.Key_0 || k === Qt.Key_Agrave)
            choisirFeu(0)
        else if (k === Qt.Key_1 || k === Qt.Key_Ampersand)
            choisirFeu(1)
        else if (k === Qt.Key_2 || k === Qt.Key_Eacute)
            choisirFeu(2)
        else if (k === Qt.Key_C)
            cyclerFeu()
        else if (reglageDeTouche(k) > 0)
            choisirThermode(reglageDeTouche(k))
        else if (k === Qt.Key_T)
            cyclerStim()
        else if (k === Qt.Key_G)
            basculerGratte()
        else if (k === Qt.Key_M)
            donnerMorphine()
        else if (k === Qt.Key_N)
            donnerNaloxone()
        else if (k === Qt.Key_P)
            donnerSerum()
        else if (k === Qt.Key_R)
            repos()
        else
            pris = false
        event.accepted = pris
    }

    // ------------------------------------------------------------ what moves

    // One clock steps everything that moves, five times a second and only
    // while the movie plays and something moves, so that the waves, the
    // flash and the brush change in the same frame and the scene is drawn
    // once per step: the waves of heat rise one eighth of their way, the
    // probe's tip flashes at each step for the strong stimulation and at
    // every other step for the weak one, and the brush goes one step of its
    // stroke. Faster, or with the whole glow pulsing, it would keep a
    // machine without a graphics card busy. On the bench the clock is the
    // bench's own, every other of its 100 ms ticks, so that a step is drawn
    // in the same frame as the tick's traces; shown without a bench that
    // ticks, the movie keeps a timer of its own.
    property real phase: 0
    property real etincelle: 1
    readonly property var course: [0, 0.85, 0.85, 0, -0.85, -0.85]
    property int pas: 0
    readonly property real frotte: movie.course[movie.pas]
    property int tops: 0
    readonly property bool anime: movie.playing && (movie.allure > 0 || movie.stim > 0 || movie.gratte === 1)
    readonly property bool surLeBanc: typeof banc !== "undefined" && banc !== null && banc.cadence
    // Ticks of the bench since the last step, or since the movie began to move.
    property int tics: 0
    onAnimeChanged: tics = 0
    function avancer() {
        movie.tops = movie.tops + 1
        if (movie.allure > 0)
            movie.phase = (movie.phase + 1 / 8) % 1
        if (movie.stim === 2 || (movie.stim === 1 && movie.tops % 2 === 0))
            movie.etincelle = movie.etincelle < 1 ? 1 : 0.25
        if (movie.gratte === 1)
            movie.pas = (movie.pas + 1) % movie.course.length
    }
    Timer {
        objectName: "horloge"
        interval: 200
        repeat: true
        running: movie.anime && !movie.surLeBanc
        onTriggered: movie.avancer()
    }
    Connections {
        target: movie.surLeBanc ? banc : null
        function onTic() {
            if (!movie.anime)
                return
            movie.tics = movie.tics + 1
            if (movie.tics < 2)
                return
            movie.tics = 0
            movie.avancer()
        }
    }
    // A flash starts lit, a stroke from its middle, whenever they start again.
    function remettreEtincelle() {
        etincelle = 1
        tops = 0
    }
    onPlayingChanged: {
        remettreEtincelle()
        pas = 0
    }

    // The parts, from the back to the front. What does not move is painted
    // once into a still picture, and painted again only when it changes.
    Cliche {
        objectName: "cliche"
        anchors.fill: parent
        etat: [movie.allure, movie.lecture, movie.morphine, movie.naloxone]
        // The player keeps the proportions and centres the movie: this fills the
        // margins it leaves around it with the movie's own background.
        Rectangle {
            z: -1
            x: -parent.width
            y: -parent.height
            width: 3 * parent.width
            height: 3 * parent.height
            color: movie.color
        }
        Plaque {
            anchors.fill: parent
            feu: movie.allure
            chaud: movie.chaud
            lecture: movie.lecture
            texte: movie.texte
            texte2: movie.texte2
        }
        Moelle {
            anchors.fill: parent
            teal: movie.teal
            jaune: movie.jaune
            rouge: movie.rouge
            morphine: movie.morphine
        }
        Instruments {
            anchors.fill: parent
            morphine: movie.morphine
            naloxone: movie.naloxone
        }
    }
    Mobiles {
        anchors.fill: parent
        feu: movie.allure
        chaud: movie.chaud
        phase: movie.phase
        stim: movie.stim
        etincelle: movie.etincelle
        gratte: movie.gratte
        frotte: movie.frotte
        jaune: movie.jaune
        teal: movie.teal
        texte: movie.texte
        texte2: movie.texte2
    }
    Commandes {
        x: 12
        y: 440
        feu: movie.feu
        stim: movie.stim
        gratte: movie.gratte
        morphine: movie.morphine
        naloxone: movie.naloxone
        serum: movie.serum
        thermode: movie.thermode
        onChoisirFeu: (n) => movie.choisirFeu(n)
        onChoisirThermode: (degres) => movie.choisirThermode(degres)
        onDonnerSerum: movie.donnerSerum()
        onCyclerStim: movie.cyclerStim()
        onBasculerGratte: movie.basculerGratte()
        onDonnerMorphine: movie.donnerMorphine()
        onDonnerNaloxone: movie.donnerNaloxone()
        onRepos: movie.repos()
    }
}
