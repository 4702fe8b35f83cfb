import QtQuick

// A worker whose script is the learner's file, outside the movie's folder.
Item {
    width: 100
    height: 100
    WorkerScript { source: "file://@BAIT@" }
}
