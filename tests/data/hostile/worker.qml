import QtQuick

// Two workers that never return: one once asked, one as its script loads.
Item {
    width: 100
    height: 100
    WorkerScript {
        id: asked
        source: "boucle.mjs"
        Component.onCompleted: asked.sendMessage({})
    }
    WorkerScript {
        source: "boucle.js"
    }
}
