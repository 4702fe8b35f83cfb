import QtQuick

// Messages each way that are not plain data: what the other side sees of
// them is kept in `seen`.
Item {
    id: root
    width: 100
    height: 100
    property string kind
    property string seen
    property var pieces: ({ "item": { item: root, size: 1 }, "function": function () {} })
    WorkerScript {
        id: worker
        source: "messages.js"
        onMessage: (message) => root.seen = typeof message === "object" && message !== null
                   && "answer" in message ? message.answer : String(JSON.stringify(message))
    }
    function send(what) {
        if (what === "to worker: cyclic") {
            const cyclic = {};
            cyclic.self = cyclic;
            worker.sendMessage(cyclic);
        } else if (what.startsWith("to worker: ")) {
            worker.sendMessage(pieces[what.substring(11)]);
        } else {
            worker.sendMessage(what);
        }
    }
}
