import QtQuick

// A worker sending as fast as it can: `lag` is how far it ran ahead of the
// messages the movie has handled.
Item {
    id: root
    width: 100
    height: 100
    property int received: 0
    property int lag: 0
    WorkerScript {
        source: "flood.js"
        onMessage: (message) => {
            root.lag = Math.max(root.lag, message.i - root.received);
            root.received++;
        }
    }
}
