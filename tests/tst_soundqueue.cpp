// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound queue between the ticks and the sound thread: it never holds more
// than its capacity, keeps the newest samples in order and counts what it
// dropped, so that a lagging output delays the clicks by a bounded time.
#include "failonwarning.h"
#include "soundoutput.h"

#include <QTest>
#include <numeric>

using namespace noci;

namespace {

// `n` samples numbered from `from`: which ones the queue kept shows.
QVector<qint16> numbered(int from, int n) {
    QVector<qint16> out(n);
    std::iota(out.begin(), out.end(), qint16(from));
    return out;
}

} // namespace

class TestSoundQueue : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void boundKeepsTheNewest_data();
    void boundKeepsTheNewest();
};

void TestSoundQueue::boundKeepsTheNewest_data() {
    QTest::addColumn<QList<int>>("pushes"); // sizes pushed in turn, numbered on
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("dropped");
    QTest::addRow("under the bound") << QList<int>{4, 3} << 10 << 0;
    QTest::addRow("at the bound") << QList<int>{4, 6} << 10 << 0;
    QTest::addRow("one past it") << QList<int>{4, 7} << 10 << 1;
    QTest::addRow("a push larger than the whole queue") << QList<int>{3, 25} << 10 << 18;
    QTest::addRow("a lagging output, tick after tick") << QList<int>{6, 6, 6, 6} << 10 << 14;
}

void TestSoundQueue::boundKeepsTheNewest() {
    QFETCH(QList<int>, pushes);
    QFETCH(int, capacity);
    QFETCH(int, dropped);
    SoundChannel channel;
    channel.capacity = capacity;
    int total = 0;
    for (int n : pushes) {
        channel.push(numbered(total, n));
        total += n;
        QVERIFY(channel.samples.size() <= capacity);
    }
    const int kept = qMin(total, capacity);
    QCOMPARE(channel.samples, numbered(total - kept, kept));
    QCOMPARE(channel.dropped, qint64(dropped));
}

QTEST_GUILESS_MAIN(TestSoundQueue)
#include "tst_soundqueue.moc"
