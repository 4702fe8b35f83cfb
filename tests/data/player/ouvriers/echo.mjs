WorkerScript.onMessage = function (message) {
    WorkerScript.sendMessage({ text: message.text, count: message.count + 1 })
}
