// The experiment: a foot on a heating plate, its two sensory fibres and the
// spinal cord with the recording electrodes. The program reads the four root
// properties feu, stim, gratte and morphine every 100 ms.
import QtQuick
import QtQuick.Shapes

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

    // The player keeps the proportions and centres the movie: this fills the
    // margins it leaves around it with the movie's own background.
    Rectangle {
        z: -1
        x: -parent.width
        y: -parent.height
        width: 3 * parent.width
        height: 3 * parent.height
        color: parent.color
    }

    readonly property var temperatures: ["32 °C", "45 °C", "52 °C"]
    readonly property color teal: "#20a0a0"
    readonly property color jaune: "#ffff00"
    readonly property color rouge: "#ff0000"
    readonly property color texte: "#e8edf3"
    readonly property color texte2: "#9fb0c4"
    readonly property color accent: "#4fb3bf"
    readonly property color chaud: ["#5d6878", "#e8782a", "#ff4a1c"][feu]

    // Whatever sets them, the four variables stay integers within their ranges.
    function borne(v, haut) {
        return Math.max(0, Math.min(haut, Math.round(v)))
    }
    onFeuChanged: if (feu !== borne(feu, 2)) feu = borne(feu, 2)
    onStimChanged: if (stim !== borne(stim, 2)) stim = borne(stim, 2)
    onGratteChanged: if (gratte !== borne(gratte, 1)) gratte = borne(gratte, 1)
    onMorphineChanged: if (morphine !== borne(morphine, 3)) morphine = borne(morphine, 3)

    function choisirFeu(n) { feu = n }
    function cyclerFeu() { feu = (feu + 1) % 3 }
    function cyclerStim() { stim = (stim + 1) % 3 }
    function basculerGratte() { gratte = gratte === 1 ? 0 : 1 }
    function cyclerMorphine() { morphine = (morphine + 1) % 4 }
    function sansMorphine() { morphine = 0 }
    function repos() {
        feu = 0
        stim = 0
        gratte = 0
        morphine = 0
    }

    // Enter, Return, Esc, Space, F1 and F5 belong to the program: they are
    // left unhandled so that they reach it. On an AZERTY keyboard the digit
    // keys without Maj give à, & and é, accepted as 0, 1 and 2.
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
        else if (k === Qt.Key_T)
            cyclerStim()
        else if (k === Qt.Key_G)
            basculerGratte()
        else if (k === Qt.Key_M)
            (event.modifiers & Qt.ShiftModifier) ? sansMorphine() : cyclerMorphine()
        else if (k === Qt.Key_N)
            sansMorphine()
        else if (k === Qt.Key_R)
            repos()
        else
            pris = false
        event.accepted = pris
    }

    // ---------------------------------------------------------------- scene

    // Heat rising from the plate: one phase drives every wave, and only while
    // the plate is hot and the movie plays. Only the small waves move, five
    // steps a second: each step redraws whatever the glow and the fibres
    // cover around them (about 300 000 pixels), which at 60 steps a second,
    // or with the whole glow pulsing, would keep a machine without a graphics
    // card busy.
    property real phase: 0
    Timer {
        interval: 200
        repeat: true
        running: movie.playing && movie.feu > 0
        onTriggered: movie.phase = (movie.phase + 1 / 8) % 1
    }

    // Glow above the plate, behind the foot.
    Shape {
        anchors.fill: parent
        visible: movie.feu > 0
        opacity: [0, 0.45, 0.8][movie.feu]
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 365; centerY: 400
                centerRadius: 320
                focalX: 365; focalY: 400
                GradientStop { position: 0; color: movie.chaud }
                GradientStop { position: 1; color: "#00ff7a1a" }
            }
            startX: 45; startY: 400
            PathArc { x: 685; y: 400; radiusX: 320; radiusY: 110 }
        }
    }

    // Waves of heat where the plate is not covered by the foot.
    Repeater {
        model: [{ x: 78, d: 0 }, { x: 598, d: 0 }, { x: 628, d: 0.5 }, { x: 100, d: 0.5 }]
        delegate: Shape {
            required property var modelData
            readonly property real p: (movie.phase + modelData.d) % 1
            visible: movie.feu > 0
            x: modelData.x
            y: 352 - p * 58
            opacity: (1 - p) * (movie.feu === 2 ? 0.95 : 0.7)
            width: 22
            height: 40
            ShapePath {
                strokeColor: movie.chaud
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 11; startY: 40
                PathQuad { x: 11; y: 20; controlX: 22; controlY: 30 }
                PathQuad { x: 11; y: 0; controlX: 0; controlY: 10 }
            }
        }
    }

    // The foot and the lower leg, seen from the side, toes to the right.
    Shape {
        id: pied
        anchors.fill: parent
        ShapePath {
            strokeColor: "#a8735c"
            strokeWidth: 2.5
            joinStyle: ShapePath.RoundJoin
            fillGradient: LinearGradient {
                x1: 0; y1: 200
                x2: 0; y2: 392
                GradientStop { position: 0; color: "#e6bc9f" }
                GradientStop { position: 0.62; color: "#dfb090" }
                GradientStop { position: 1; color: ["#c99273", "#e07a52", "#ef5a3a"][movie.feu] }
            }
            startX: 252; startY: 0
            PathCubic { x: 266; y: 232; control1X: 256; control1Y: 80; control2X: 258; control2Y: 176 }
            PathCubic { x: 400; y: 314; control1X: 286; control1Y: 268; control2X: 338; control2Y: 296 }
            PathCubic { x: 548; y: 348; control1X: 460; control1Y: 330; control2X: 516; control2Y: 336 }
            PathCubic { x: 586; y: 378; control1X: 572; control1Y: 354; control2X: 588; control2Y: 364 }
            PathCubic { x: 556; y: 392; control1X: 585; control1Y: 390; control2X: 572; control2Y: 392 }
            PathCubic { x: 420; y: 390; control1X: 520; control1Y: 392; control2X: 470; control2Y: 391 }
            PathCubic { x: 250; y: 387; control1X: 362; control1Y: 381; control2X: 300; control2Y: 381 }
            PathCubic { x: 146; y: 380; control1X: 200; control1Y: 393; control2X: 162; control2Y: 393 }
            PathCubic { x: 126; y: 316; control1X: 124; control1Y: 366; control2X: 118; control2Y: 338 }
            PathCubic { x: 156; y: 198; control1X: 134; control1Y: 288; control2X: 156; control2Y: 246 }
            PathCubic { x: 142; y: 0; control1X: 156; control1Y: 120; control2X: 134; control2Y: 60 }
        }
        // Ankle bone, toe creases and toenail.
        ShapePath {
            strokeColor: "#b98468"
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 196; startY: 262
            PathCubic { x: 226; y: 262; control1X: 200; control1Y: 244; control2X: 222; control2Y: 244 }
            PathMove { x: 546; y: 350 }
            PathQuad { x: 552; y: 388; controlX: 540; controlY: 372 }
            PathMove { x: 526; y: 378 }
            PathQuad { x: 536; y: 391; controlX: 528; controlY: 388 }
            PathMove { x: 508; y: 382 }
            PathQuad { x: 518; y: 392; controlX: 510; controlY: 390 }
            PathMove { x: 160; y: 214 }
            PathCubic { x: 150; y: 330; control1X: 162; control1Y: 260; control2X: 148; control2Y: 300 }
        }
        ShapePath {
            strokeColor: "#c9a08c"
            strokeWidth: 1.5
            fillColor: "#f3d9cb"
            startX: 560; startY: 352
            PathQuad { x: 580; y: 368; controlX: 574; controlY: 354 }
            PathQuad { x: 560; y: 352; controlX: 562; controlY: 366 }
        }
    }

    // The heating plate and its thermometer.
    Rectangle {
        id: plaque
        x: 60
        y: 392
        width: 610
        height: 14
        radius: 4
        color: movie.chaud
        border.color: movie.feu > 0 ? "#ffc48a" : "#7d8898"
        border.width: 1
    }
    Rectangle {
        x: 72
        y: 406
        width: 586
        height: 26
        color: "#2c3646"
        border.color: "#46546a"
        Text {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "Plaque chauffante"
            color: movie.texte2
            font { family: "DejaVu Sans"; pixelSize: 17 }
        }
        Rectangle {
            id: thermometre
            objectName: "thermometre"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            height: 22
            radius: 4
            color: "#111822"
            border.color: movie.feu > 0 ? movie.chaud : "#46546a"
            Text {
                anchors.centerIn: parent
                text: movie.temperatures[movie.feu] + " · " + ["peau au repos", "chaleur modérée", "chaleur forte"][movie.feu]
                color: movie.feu > 0 ? "#ffb070" : movie.texte
                font { family: "DejaVu Sans"; pixelSize: 15; bold: true }
            }
        }
    }

    // ---------------------------------------------------------- the fibres

    // Nociceptor fibre (Aδ/C): free endings in the skin of the sole, up the
    // leg, through the spinal ganglion into the dorsal horn, where it excites
    // the spinal nociceptive neuron.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: movie.teal
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 404; startY: 380
            PathCubic { x: 200; y: 236; control1X: 330; control1Y: 340; control2X: 206; control2Y: 300 }
            PathCubic { x: 290; y: 132; control1X: 194; control1Y: 170; control2X: 220; control2Y: 132 }
            PathLine { x: 830; y: 132 }
            PathCubic { x: 950; y: 174; control1X: 892; control1Y: 132; control2X: 926; control2Y: 148 }
            PathCubic { x: 986; y: 208; control1X: 966; control1Y: 184; control2X: 978; control2Y: 196 }
        }
        // Free nerve endings.
        ShapePath {
            strokeColor: movie.teal
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 404; startY: 380
            PathLine { x: 390; y: 388 }
            PathMove { x: 404; y: 380 }
            PathLine { x: 408; y: 390 }
            PathMove { x: 404; y: 380 }
            PathLine { x: 424; y: 386 }
        }
    }

    // Touch fibre (Aβ): a corpuscle in the skin of the instep, the same road,
    // then up the dorsal column, with a branch to the inhibitory interneuron.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: movie.jaune
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 446; startY: 330
            PathCubic { x: 236; y: 240; control1X: 370; control1Y: 306; control2X: 248; control2Y: 286 }
            PathCubic { x: 310; y: 160; control1X: 228; control1Y: 186; control2X: 250; control2Y: 160 }
            PathLine { x: 830; y: 160 }
            PathCubic { x: 950; y: 182; control1X: 890; control1Y: 160; control2X: 920; control2Y: 170 }
            PathCubic { x: 1022; y: 150; control1X: 980; control1Y: 188; control2X: 1016; control2Y: 170 }
            PathLine { x: 1022; y: 34 }
            PathMove { x: 962; y: 184 }
            PathCubic { x: 1018; y: 220; control1X: 986; control1Y: 192; control2X: 1004; control2Y: 204 }
        }
        ShapePath {
            strokeColor: movie.jaune
            strokeWidth: 3
            fillColor: movie.jaune
            startX: 1012; startY: 44
            PathLine { x: 1022; y: 24 }
            PathLine { x: 1032; y: 44 }
            PathLine { x: 1012; y: 44 }
        }
        // Encapsulated ending (corpuscle).
        ShapePath {
            strokeColor: movie.jaune
            strokeWidth: 2
            fillColor: "#66ffff00"
            startX: 446; startY: 322
            PathArc { x: 446; y: 338; radiusX: 10; radiusY: 8; useLargeArc: true }
            PathArc { x: 446; y: 322; radiusX: 10; radiusY: 8; useLargeArc: true }
        }
    }

    // Spinal cord in cross-section, dorsal side up.
    Shape {
        id: moelle
        anchors.fill: parent
        ShapePath {
            strokeColor: "#7f93ab"
            strokeWidth: 2
            fillColor: "#d9dee6"
            startX: 1040; startY: 144
            PathArc { x: 1040; y: 356; radiusX: 146; radiusY: 106; useLargeArc: true }
            PathArc { x: 1040; y: 144; radiusX: 146; radiusY: 106; useLargeArc: true }
        }
        // Grey matter: the butterfly of the dorsal and ventral horns.
        ShapePath {
            strokeColor: "#8a97a8"
            strokeWidth: 1.5
            fillColor: "#a9b3c1"
            startX: 1040; startY: 232
            PathCubic { x: 980; y: 164; control1X: 1020; control1Y: 206; control2X: 984; control2Y: 196 }
            PathCubic { x: 960; y: 184; control1X: 972; control1Y: 158; control2X: 958; control2Y: 168 }
            PathCubic { x: 986; y: 262; control1X: 962; control1Y: 214; control2X: 982; control2Y: 236 }
            PathCubic { x: 970; y: 318; control1X: 970; control1Y: 280; control2X: 954; control2Y: 304 }
            PathCubic { x: 1040; y: 290; control1X: 994; control1Y: 338; control2X: 1026; control2Y: 308 }
            PathCubic { x: 1110; y: 318; control1X: 1054; control1Y: 308; control2X: 1086; control2Y: 338 }
            PathCubic { x: 1094; y: 262; control1X: 1126; control1Y: 304; control2X: 1110; control2Y: 280 }
            PathCubic { x: 1120; y: 184; control1X: 1098; control1Y: 236; control2X: 1118; control2Y: 214 }
            PathCubic { x: 1100; y: 164; control1X: 1122; control1Y: 168; control2X: 1108; control2Y: 158 }
            PathCubic { x: 1040; y: 232; control1X: 1096; control1Y: 196; control2X: 1060; control2Y: 206 }
        }
        // Dorsal median septum and central canal.
        ShapePath {
            strokeColor: "#8a97a8"
            strokeWidth: 1.5
            fillColor: "#ffffff"
            startX: 1040; startY: 144
            PathLine { x: 1040; y: 240 }
            PathMove { x: 1044; y: 256 }
            PathArc { x: 1036; y: 256; radiusX: 4; radiusY: 4 }
            PathArc { x: 1044; y: 256; radiusX: 4; radiusY: 4 }
        }
    }

    // Morphine in the dorsal horn: a tint that deepens with the dose.
    Rectangle {
        x: 950
        y: 150
        width: 180
        height: 80
        radius: 40
        color: "#7a5cff"
        opacity: movie.morphine * 0.12
        visible: movie.morphine > 0
    }


    // Spinal ganglion with the cell bodies of both fibres.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#7f93ab"
            strokeWidth: 2
            fillColor: "#3a4a62"
            startX: 854; startY: 116
            PathArc { x: 854; y: 176; radiusX: 44; radiusY: 30; useLargeArc: true }
            PathArc { x: 854; y: 116; radiusX: 44; radiusY: 30; useLargeArc: true }
        }
        ShapePath {
            strokeColor: movie.teal
            strokeWidth: 3
            fillColor: movie.teal
            startX: 842; startY: 132
            PathLine { x: 842; y: 142 }
            PathArc { x: 842; y: 156; radiusX: 7; radiusY: 7 }
            PathArc { x: 842; y: 142; radiusX: 7; radiusY: 7 }
        }
        ShapePath {
            strokeColor: movie.jaune
            strokeWidth: 3
            fillColor: movie.jaune
            startX: 868; startY: 160
            PathLine { x: 868; y: 150 }
            PathArc { x: 868; y: 130; radiusX: 10; radiusY: 10 }
            PathArc { x: 868; y: 150; radiusX: 10; radiusY: 10 }
        }
    }

    // Spinal nociceptive neuron: its body in the dorsal horn, its axon
    // crossing the midline and rising toward the thalamus.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: movie.rouge
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 996; startY: 216
            PathCubic { x: 1040; y: 276; control1X: 1000; control1Y: 250; control2X: 1020; control2Y: 272 }
            PathCubic { x: 1146; y: 300; control1X: 1080; control1Y: 284; control2X: 1120; control2Y: 296 }
            PathCubic { x: 1202; y: 190; control1X: 1180; control1Y: 304; control2X: 1202; control2Y: 250 }
            PathLine { x: 1202; y: 70 }
        }
        ShapePath {
            strokeColor: movie.rouge
            strokeWidth: 3
            fillColor: movie.rouge
            startX: 1192; startY: 70
            PathLine { x: 1202; y: 50 }
            PathLine { x: 1212; y: 70 }
            PathLine { x: 1192; y: 70 }
        }
        ShapePath {
            strokeColor: "#b00000"
            strokeWidth: 2
            fillColor: movie.rouge
            startX: 984; startY: 208
            PathLine { x: 1006; y: 206 }
            PathLine { x: 998; y: 228 }
            PathLine { x: 984; y: 208 }
        }
        // Inhibitory interneuron, excited by the touch fibre.
        ShapePath {
            strokeColor: "#4b5666"
            strokeWidth: 3
            fillColor: "#4b5666"
            capStyle: ShapePath.RoundCap
            startX: 1024; startY: 218
            PathArc { x: 1024; y: 232; radiusX: 7; radiusY: 7 }
            PathArc { x: 1024; y: 218; radiusX: 7; radiusY: 7 }
            PathMove { x: 1019; y: 229 }
            PathLine { x: 1006; y: 220 }
        }
    }
    Text {
        x: 1010; y: 226
        text: "−"
        color: "#1b2330"
        font { family: "DejaVu Sans"; pixelSize: 18; bold: true }
    }
    Text {
        x: 966; y: 186
        text: "+"
        color: "#005a5a"
        font { family: "DejaVu Sans"; pixelSize: 18; bold: true }
    }

    // --------------------------------------------- the recording electrodes

    // A needle whose tip is the item's origin, pointing down before rotation.
    component Electrode: Item {
        id: el
        property color couleur: "white"
        Rectangle { x: -2; y: -40; width: 4; height: 40; color: "#c8d2de" }
        Rectangle {
            x: -8; y: -54
            width: 16; height: 14
            radius: 3
            color: "#2c3646"
            border.color: el.couleur
            border.width: 2
        }
    }
    Electrode { x: 600; y: 129; couleur: movie.teal }
    Electrode { x: 700; y: 163; rotation: 180; couleur: movie.jaune }
    Electrode { x: 1205; y: 206; rotation: 90; couleur: movie.rouge }

    // ----------------------------------------------------------- the labels

    component Etiquette: Text {
        font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
        style: Text.Outline
        styleColor: "#1b2330"
    }
    component Note: Text {
        color: "#9fb0c4"
        font { family: "DejaVu Sans"; pixelSize: 17 }
    }
    Etiquette { x: 318; y: 100; text: "Fibre nociceptive (Aδ/C)"; color: movie.teal }
    Etiquette { x: 330; y: 170; text: "Fibre somesthésique (Aβ)"; color: movie.jaune }
    Etiquette { x: 890; y: 364; text: "Neurone nociceptif médullaire"; color: "#ff4040" }
    Note { x: 890; y: 390; text: "Moelle épinière, coupe transversale" }
    Note { x: 854 - width / 2; y: 180; text: "Ganglion spinal" }
    Note { x: 1012 - width; y: 24; text: "colonne dorsale" }
    Note { x: 1276 - width; y: 22; text: "vers le thalamus" }
    Note { x: 620; y: 64; text: "électrodes d’enregistrement" }
    Note { x: 804; y: 236; text: "corne dorsale" }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#9fb0c4"
            strokeWidth: 1
            fillColor: "transparent"
            startX: 916; startY: 246
            PathLine { x: 968; y: 208 }
        }
    }

    // -------------------------------------------------- stimulating electrode

    Item {
        id: stimulateur
        // Probe resting on the instep, its wire to the stimulator.
        Shape {
            width: 1280
            height: 540
            ShapePath {
                strokeColor: "#6b7a8f"
                strokeWidth: 2
                fillColor: "transparent"
                startX: 560; startY: 282
                PathCubic { x: 596; y: 276; control1X: 576; control1Y: 266; control2X: 584; control2Y: 282 }
            }
            ShapePath {
                strokeColor: "#8b98aa"
                strokeWidth: 1.5
                fillColor: "#c8d2de"
                startX: 476; startY: 330
                PathLine { x: 556; y: 276 }
                PathLine { x: 566; y: 290 }
                PathLine { x: 484; y: 340 }
                PathLine { x: 476; y: 330 }
            }
        }
        Rectangle {
            x: 468
            y: 326
            width: 14
            height: 14
            radius: 7
            color: movie.stim > 0 ? movie.jaune : "#8b98aa"
            opacity: movie.stim > 0 ? movie.etincelle : 1
        }
        Rectangle {
            x: 596
            y: 246
            width: 200
            height: 62
            radius: 8
            color: "#243044"
            border.color: movie.stim > 0 ? movie.jaune : "#46546a"
            Text {
                x: 10; y: 6
                text: "Stimulateur (Aβ)"
                color: movie.texte
                font { family: "DejaVu Sans"; pixelSize: 17 }
            }
            Row {
                x: 10; y: 34
                spacing: 6
                Repeater {
                    model: 2
                    Rectangle {
                        required property int index
                        width: 34
                        height: 16
                        radius: 3
                        color: index < movie.stim ? movie.jaune : "#3a4a62"
                    }
                }
                Text {
                    text: ["arrêt", "faible", "forte"][movie.stim]
                    color: movie.stim > 0 ? movie.jaune : movie.texte2
                    font { family: "DejaVu Sans"; pixelSize: 16 }
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    // The probe's tip flashes with each shock while the movie plays, faster
    // for the stronger stimulation. Like the heat waves, it steps on a timer:
    // a smooth 60 fps animation would redraw the shapes around it sixty times
    // a second.
    property real etincelle: 1
    Timer {
        interval: movie.stim === 2 ? 200 : 400
        repeat: true
        running: movie.playing && movie.stim > 0
        onTriggered: movie.etincelle = movie.etincelle < 1 ? 1 : 0.25
        onRunningChanged: movie.etincelle = 1
    }

    // ------------------------------------------------------------- the brush

    // The brush rubs back and forth along the skin, in six steps a stroke.
    readonly property var course: [0, 0.85, 0.85, 0, -0.85, -0.85]
    property int pas: 0
    readonly property real frotte: movie.course[movie.pas]
    Timer {
        interval: 200
        repeat: true
        running: movie.playing && movie.gratte === 1
        onTriggered: movie.pas = (movie.pas + 1) % movie.course.length
        onRunningChanged: movie.pas = 0
    }
    Item {
        id: brosse
        visible: movie.gratte === 1
        // Slides along the skin of the instep (slope about 0.5).
        x: 336 + movie.frotte * 22
        y: 272 + movie.frotte * 10
        Shape {
            ShapePath {
                strokeColor: "#6f4a2a"
                strokeWidth: 2
                fillColor: "#9a6a3c"
                startX: 30; startY: 2
                PathLine { x: 82; y: -70 }
                PathLine { x: 96; y: -60 }
                PathLine { x: 46; y: 12 }
                PathLine { x: 30; y: 2 }
            }
            ShapePath {
                strokeColor: "#e8e0c8"
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 26; startY: 6
                PathLine { x: 14; y: 26 }
                PathMove { x: 32; y: 10 }
                PathLine { x: 22; y: 30 }
                PathMove { x: 38; y: 14 }
                PathLine { x: 30; y: 34 }
                PathMove { x: 44; y: 16 }
                PathLine { x: 38; y: 36 }
            }
        }
    }

    // ------------------------------------------------------------ the syringe

    // Intrathecal morphine: the needle points at the dorsal horn and the
    // plunger goes in by one step per dose.
    Item {
        id: seringue
        x: 1044
        y: -10
        width: 28
        height: 170
        transformOrigin: Item.Bottom
        rotation: 22
        Rectangle { x: 13; y: 120; width: 3; height: 50; color: "#c8d2de" }
        Rectangle {
            x: 2; y: 36
            width: 24; height: 86
            radius: 4
            color: "#33ffffff"
            border.color: "#c8d2de"
            border.width: 2
            Rectangle {
                x: 3
                width: 18
                y: 6 + movie.morphine * 18
                height: 78 - y
                color: "#9d86ff"
                opacity: 0.85
            }
        }
        Rectangle {
            x: 11; width: 6
            y: 6 + movie.morphine * 18
            height: 38
            color: "#8b98aa"
        }
        Rectangle {
            x: 0; width: 28; height: 6
            y: 4 + movie.morphine * 18
            radius: 2
            color: "#c8d2de"
        }
    }
    Etiquette {
        x: 1100; y: 100
        text: "Morphine"
        color: "#b9a8ff"
        font.pixelSize: 17
    }
    Text {
        x: 1100; y: 122
        text: movie.morphine === 0 ? "aucune" : "dose " + movie.morphine
        color: "#b9a8ff"
        font { family: "DejaVu Sans"; pixelSize: 16 }
        style: Text.Outline
        styleColor: "#1b2330"
    }

    // ------------------------------------------------------------ controls

    component Touche: Rectangle {
        property alias lettre: l.text
        // Dark on a lit button, light otherwise.
        property bool sombre: false
        width: Math.max(24, l.implicitWidth + 10)
        height: 24
        radius: 4
        color: "transparent"
        border.color: sombre ? "#1b2330" : "#9fb0c4"
        border.width: 1.5
        Text {
            id: l
            anchors.centerIn: parent
            color: parent.sombre ? "#1b2330" : "#e8edf3"
            font { family: "DejaVu Sans"; pixelSize: 16; bold: true }
        }
    }
    component Bouton: Rectangle {
        id: b
        property bool actif: false
        property color couleurActive: "#4fb3bf"
        signal clique()
        radius: 8
        color: actif ? couleurActive : (zone.pressed ? "#3d5070" : (zone.containsMouse ? "#34445e" : "#2b3950"))
        border.color: actif ? couleurActive : "#3d5070"
        border.width: 1.5
        MouseArea {
            id: zone
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: b.clique()
        }
    }
    component Carte: Rectangle {
        property alias titre: t.text
        height: 94
        radius: 10
        color: "#243044"
        border.color: "#33445c"
        Text {
            id: t
            x: 12; y: 6
            color: "#9fb0c4"
            font { family: "DejaVu Sans"; pixelSize: 17 }
        }
    }

    Row {
        x: 12
        y: 440
        spacing: 10

        Carte {
            width: 428
            titre: "Chaleur de la plaque"
            Row {
                x: 10; y: 32
                spacing: 8
                Repeater {
                    model: [{ t: "32 °C", s: "repos" }, { t: "45 °C", s: "modérée" }, { t: "52 °C", s: "forte" }]
                    delegate: Bouton {
                        required property int index
                        required property var modelData
                        objectName: "feu" + index
                        width: 130
                        height: 54
                        actif: movie.feu === index
                        couleurActive: ["#4fb3bf", "#e8782a", "#ff5a2a"][index]
                        onClique: movie.choisirFeu(index)
                        Column {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                text: modelData.t
                                color: parent.parent.actif ? "#1b2330" : "#e8edf3"
                                font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
                            }
                            Text {
                                text: modelData.s
                                color: parent.parent.actif ? "#1b2330" : "#9fb0c4"
                                font { family: "DejaVu Sans"; pixelSize: 16 }
                            }
                        }
                        Touche {
                            lettre: String(index)
                            sombre: parent.actif
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }

        Carte {
            width: 222
            titre: "Stimulation Aβ"
            Bouton {
                objectName: "stim"
                x: 10; y: 32
                width: 202; height: 54
                actif: movie.stim > 0
                couleurActive: "#ffff00"
                onClique: movie.cyclerStim()
                Column {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: "Intensité " + movie.stim
                        color: movie.stim > 0 ? "#1b2330" : "#e8edf3"
                        font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
                    }
                    Text {
                        text: ["arrêt", "faible", "forte"][movie.stim]
                        color: movie.stim > 0 ? "#1b2330" : "#9fb0c4"
                        font { family: "DejaVu Sans"; pixelSize: 16 }
                    }
                }
                Touche {
                    lettre: "T"
                    sombre: parent.actif
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Carte {
            width: 170
            titre: "Grattage"
            Bouton {
                objectName: "gratte"
                x: 10; y: 32
                width: 150; height: 54
                actif: movie.gratte === 1
                onClique: movie.basculerGratte()
                Column {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: movie.gratte === 1 ? "Oui" : "Non"
                        color: movie.gratte === 1 ? "#1b2330" : "#e8edf3"
                        font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
                    }
                    Text {
                        text: movie.gratte === 1 ? "frottement" : "peau libre"
                        color: movie.gratte === 1 ? "#1b2330" : "#9fb0c4"
                        font { family: "DejaVu Sans"; pixelSize: 16 }
                    }
                }
                Touche {
                    lettre: "G"
                    sombre: parent.actif
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Carte {
            width: 270
            titre: "Morphine (voie intrathécale)"
            Bouton {
                objectName: "morphine"
                x: 10; y: 32
                width: 160; height: 54
                actif: movie.morphine > 0
                couleurActive: "#9d86ff"
                onClique: movie.cyclerMorphine()
                Column {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: "Dose " + movie.morphine
                        color: movie.morphine > 0 ? "#1b2330" : "#e8edf3"
                        font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
                    }
                    Row {
                        spacing: 4
                        topPadding: 4
                        Repeater {
                            model: 3
                            Rectangle {
                                required property int index
                                width: 16; height: 10; radius: 2
                                color: index < movie.morphine ? "#1b2330" : "#4a5a74"
                            }
                        }
                    }
                }
                Touche {
                    lettre: "M"
                    sombre: parent.actif
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Bouton {
                objectName: "morphine0"
                x: 178; y: 32
                width: 82; height: 54
                onClique: movie.sansMorphine()
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Sans"
                        color: "#e8edf3"
                        font { family: "DejaVu Sans"; pixelSize: 17; bold: true }
                    }
                    Touche { lettre: "N"; anchors.horizontalCenter: parent.horizontalCenter; height: 20 }
                }
            }
        }

        Carte {
            width: 128
            titre: "Tout à zéro"
            Bouton {
                objectName: "repos"
                x: 10; y: 32
                width: 108; height: 54
                onClique: movie.repos()
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Repos"
                        color: "#e8edf3"
                        font { family: "DejaVu Sans"; pixelSize: 17; bold: true }
                    }
                    Touche { lettre: "R"; anchors.horizontalCenter: parent.horizontalCenter; height: 20 }
                }
            }
        }
    }
}
