WorkerScript.onMessage = function () {
    for (;;) {}
}
