WorkerScript.onMessage = function () {};
