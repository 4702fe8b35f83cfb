// A worker that never returns once asked.
WorkerScript.onMessage = function() {
    for (;;) {}
}
