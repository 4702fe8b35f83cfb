for (let i = 0; i < 200000; ++i) WorkerScript.sendMessage({ i: i });
