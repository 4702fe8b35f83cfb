const moi = {};
moi.moi = moi;
WorkerScript.sendMessage(moi);
