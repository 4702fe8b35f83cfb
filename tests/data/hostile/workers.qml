import QtQuick
import QtQml.Models

// Twenty workers at once, from one Instantiator.
Item {
    width: 100
    height: 100
    Instantiator {
        model: 20
        delegate: WorkerScript {
            source: "repos.js"
        }
    }
}
