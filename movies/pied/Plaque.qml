// The foot on the heating plate: the glow and the waves of heat above the
// plate, the foot and the lower leg, the plate and its thermometer. Fills the
// movie.
import QtQuick
import QtQuick.Shapes

Item {
    id: scene

    // Heat of the plate, 0 to 2, and its colour.
    required property int feu
    required property color chaud
    // Phase of the waves of heat, 0 to 1.
    required property real phase
    required property var temperatures
    required property color texte
    required property color texte2

    // Glow above the plate, behind the foot.
    Shape {
        anchors.fill: parent
        visible: scene.feu > 0
        opacity: [0, 0.45, 0.8][scene.feu]
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 365; centerY: 400
                centerRadius: 320
                focalX: 365; focalY: 400
                GradientStop { position: 0; color: scene.chaud }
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
            readonly property real p: (scene.phase + modelData.d) % 1
            visible: scene.feu > 0
            x: modelData.x
            y: 352 - p * 58
            opacity: (1 - p) * (scene.feu === 2 ? 0.95 : 0.7)
            width: 22
            height: 40
            ShapePath {
                strokeColor: scene.chaud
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
                GradientStop { position: 1; color: ["#c99273", "#e07a52", "#ef5a3a"][scene.feu] }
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
        color: scene.chaud
        border.color: scene.feu > 0 ? "#ffc48a" : "#7d8898"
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
            color: scene.texte2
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
            border.color: scene.feu > 0 ? scene.chaud : "#46546a"
            Text {
                anchors.centerIn: parent
                text: scene.temperatures[scene.feu] + " · " + ["peau au repos", "chaleur modérée", "chaleur forte"][scene.feu]
                color: scene.feu > 0 ? "#ffb070" : scene.texte
                font { family: "DejaVu Sans"; pixelSize: 15; bold: true }
            }
        }
    }
}
