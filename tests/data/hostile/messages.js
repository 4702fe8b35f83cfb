// Answers what it was sent (the type of each part), or sends what it is asked.
WorkerScript.onMessage = function (message) {
    if (message === "plain") {
        WorkerScript.sendMessage({ n: 1.5, s: "é", l: [1, [null, true]], when: new Date(0) });
    } else if (message === "cyclic") {
        const a = [];
        a.push(a);
        WorkerScript.sendMessage(a);
    } else if (message === "shared") {
        let d = { v: 1 };
        for (let k = 0; k < 60; ++k)
            d = { l: d, r: d };
        WorkerScript.sendMessage(d);
    } else if (message === "function") {
        WorkerScript.sendMessage(function () { return 1; });
    } else if (message === "api") {
        WorkerScript.sendMessage(WorkerScript);
    } else {
        WorkerScript.sendMessage({ answer: typeof message === "object" && message !== null
            ? Object.keys(message).map(k => k + ":" + typeof message[k]).join(",")
            : typeof message });
    }
};
