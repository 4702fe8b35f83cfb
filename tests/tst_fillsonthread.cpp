// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's raster engine fills on the GUI thread, inside the tick's scope, what it
// would split over the global thread pool, with the same pixels; every other
// thread and pool gets Qt's own answer.
#include "failonwarning.h"
#include "fillsonthread.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>

using namespace noci;

namespace {

// The threads the global pool has started in this process so far.
int pooledThreads() {
    int n = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)")
            ++n;
    }
    return n;
}

// An antialiased, translucent fill of some thousand spans.
QImage bigFill() {
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(27, 35, 48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 74, 28, 200), 3));
    p.setBrush(QColor(79, 179, 191, 120));
    p.drawEllipse(QRectF(20.3, 10.7, 550.4, 570.1));
    return image;
}

} // namespace

class TestFillsOnThread : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void fillsStayOnThePaintingThread();
    void otherThreadsAndPoolsAsQtAnswers();
};

void TestFillsOnThread::fillsStayOnThePaintingThread() {
    QCOMPARE(pooledThreads(), 0);
    QImage inScope;
    {
        const FillsOnThisThread fills;
        QVERIFY(FillsOnThisThread::active());
        inScope = bigFill();
    }
    QVERIFY(!FillsOnThisThread::active());
    QCOMPARE(pooledThreads(), 0);
    // Out of it, the engine splits the same fill over the pool, to the same pixels.
    const QImage split = bigFill();
    if (pooledThreads() == 0)
        QSKIP("This Qt fills on the painting thread anyway: the scope has nothing to change");
    QCOMPARE(inScope, split);
}

void TestFillsOnThread::otherThreadsAndPoolsAsQtAnswers() {
    QThreadPool* global = QThreadPool::globalInstance();
    QThreadPool own;
    QVERIFY(!global->contains(QThread::currentThread()));
    {
        const FillsOnThisThread fills;
        const FillsOnThisThread nested;
        QVERIFY(global->contains(QThread::currentThread()));
        QVERIFY(!own.contains(QThread::currentThread()));
    }
    QVERIFY(!global->contains(QThread::currentThread()));

    // A pool's own thread is the pool's and no other's, inside a scope or not.
    std::atomic<int> answers{0};
    QSemaphore done;
    for (QThreadPool* pool : {global, &own}) {
        pool->start([&, pool] {
            const bool outside = pool->contains(QThread::currentThread());
            const FillsOnThisThread fills;
            const bool inside = pool->contains(QThread::currentThread());
            const bool other = (pool == global ? &own : global)->contains(QThread::currentThread());
            answers += (outside && inside && !other) ? 1 : 0;
            done.release();
        });
    }
    QVERIFY(done.tryAcquire(2, 10000));
    QCOMPARE(answers.load(), 2);
}

QTEST_MAIN(TestFillsOnThread)
#include "tst_fillsonthread.moc"
