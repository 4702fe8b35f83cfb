// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What saving the guided session's report costs: the shipped session done
// as a learner would, then its PDF written, with the process's peak memory
// before and after, and the time the PDF takes.
#include "report.h"
#include "sessionfixture.h"

#include <QFile>
#include <QTest>
#include <utility>

using namespace noci;
using namespace noci::test;

namespace {

// The process's peak resident memory, in kilobytes (VmHWM).
qint64 peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

class BenchmarkReport : public QObject {
    Q_OBJECT
private slots:
    void pdf();
};

void BenchmarkReport::pdf() {
    GuidedSession session(shippedSessionScript(), 1);
    ModelBench bench;
    runWholeSession(session, bench);
    const SessionReport report(session);
    const qint64 before = peakKilobytes();
    QByteArray bytes;
    QBENCHMARK {
        bytes = report.pdf();
    }
    const qint64 after = peakKilobytes();
    // The first round alone says what the first report costs; QBENCHMARK runs
    // the function again for its timing.
    static bool told = false;
    if (!std::exchange(told, true))
        qInfo("peak before the report: %lld kB, after: %lld kB (+%lld kB); PDF: %lld kB", before,
              after, after - before, qint64(bytes.size() / 1024));
}

QTEST_MAIN(BenchmarkReport)
#include "benchmark_report.moc"
