import QtQuick 2.15

// Two workers that answer a message, one a module and one a plain script, and
// one whose script fails.
Item {
    id: racine
    width: 100
    height: 100
    property string module: ""
    property string plain: ""

    WorkerScript {
        source: "ouvriers/echo.mjs"
        onMessage: (reply) => racine.module = reply.text + " " + reply.count
        Component.onCompleted: sendMessage({ text: "bonjour", count: 41 })
    }
    WorkerScript {
        source: "ouvriers/echo.js"
        onMessage: (reply) => racine.plain = reply.text + " " + reply.count
        Component.onCompleted: sendMessage({ text: "salut", count: 1 })
    }
    WorkerScript {
        source: "ouvriers/casse.js"
    }
}
