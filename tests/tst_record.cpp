// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's record on a bench without a window: the markers a run of
// ticks puts on the traces, the past sweeps redrawn from the record, the
// record's bound, and the exports made from it.
#include "export.h"
#include "failonwarning.h"
#include "liverates.h"
#include "markers.h"
#include "recorder.h"
#include "replay.h"
#include "timescales.h"
#include "tracefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace noci;
using namespace tracetest;

namespace {

constexpr int TopHeight = 122;
const QDateTime SessionStart(QDate(2026, 3, 9), QTime(14, 5, 0));

// A bench with the traces of a 1024 × 768 screen (shorter, to wrap sooner),
// the curve rate = level div 2, and the session's recorder.
struct RecordedBench {
    QTemporaryDir dir;
    Bench bench;
    SessionRecorder recorder{bench};
    BenchLayout layout = stackedLayout(300, TopHeight, TopHeight + 1);

    RecordedBench() {
        QFile curve(dir.filePath(QStringLiteral("c1.crb")));
        if (curve.open(QIODevice::WriteOnly))
            for (int level = 0; level <= MaxLevel; ++level)
                curve.write(QByteArray::number(level / 2) + "\r\n");
        curve.close();
        bench.loadCurve(curve.fileName());
        bench.placeTraces(layout);
        bench.clear();
    }
    void ticks(int n, const StimulusSample& s) {
        for (int i = 0; i < n; ++i)
            bench.tick(s);
    }
};

QImage imageOf(const TraceSet& t, TraceChannel c) {
    return t.canvas[size_t(c)].image;
}

// The marker's dotted line stands at x on every trace, and the band left of
// x + 1 holds ink only where earlier markers stand.
bool markerAt(const TraceSet& t, int x) {
    const MarkerBand band = markerBand(imageOf(t, TraceChannel::Nociceptor));
    for (const TraceCanvas& c : t.canvas)
        if (c.image.pixel(x, band.bottom - 1) != markerColour(c.pen != qRgb(0, 0, 0)))
            return false;
    return true;
}

QString toText(const QVector<int>& v) {
    QStringList s;
    for (int x : v)
        s << QString::number(x);
    return s.join(QLatin1Char(' '));
}

// A marker's whole dotted line at x on every trace: ink every other row of
// the band from its last but one up, the background between.
bool dottedLineAt(const TraceSet& t, int x) {
    const MarkerBand band = markerBand(imageOf(t, TraceChannel::Nociceptor));
    for (const TraceCanvas& c : t.canvas) {
        const bool black = c.pen != qRgb(0, 0, 0);
        for (int y = band.bottom; y >= band.top; --y) {
            const bool dot = (band.bottom - 1 - y) % 2 == 0;
            if (c.image.pixel(x, y) != (dot ? markerColour(black) : backgroundColour(black)))
                return false;
        }
    }
    return true;
}

// Columns of the touch trace that hold a spike.
QVector<int> touchSpikes(const TraceSet& t) {
    const QImage& image = imageOf(t, TraceChannel::Somesthetic);
    const int row = spikeRowOf(imageOf(t, TraceChannel::Nociceptor).height());
    QVector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) != backgroundColour(true))
            columns << x;
    return columns;
}

int markerLines(const TraceSet& t, bool black) {
    const MarkerBand band = markerBand(imageOf(t, TraceChannel::Nociceptor));
    const QImage& top = imageOf(t, TraceChannel::Nociceptor);
    int n = 0;
    for (int x = 0; x < top.width(); ++x)
        n += top.pixel(x, band.bottom - 1) == markerColour(black) &&
             top.pixel(x, band.bottom - 3) == markerColour(black) &&
             top.pixel(x, band.bottom) == backgroundColour(black);
    return n;
}

} // namespace

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void markersWhereTheLearnerActs();
    void markersStandWhereTheirConditionBegins();
    void pastSweepsRedrawAsDrawnLive();
    void boundIsReachedNotPassed_data();
    void boundIsReachedNotPassed();
    void boundKeepsTheLatestTicks();
    void csvOpensInAFrenchSpreadsheet();
    void csvAndCaptionFollowTheLanguage();
    void timeScaleNamedInTheCaption();
    void pictureHoldsTracesAndCaption();
};

// A recording opens with a marker stating its whole condition, then a
// marker for each change between recorded ticks, none for the ticks between,
// none while paused; a change made while paused is marked at the first tick
// after resuming. Each stands, on all three traces, at the first column drawn
// with its condition: where the tick's sweep step began (the column it shares
// with the step before), or where the first step after a Clear placed the pens.
void TestRecord::markersWhereTheLearnerActs() {
    RecordedBench b;
    b.bench.start();
    b.ticks(1, {2, 1, 0, 1});
    const int opening = b.bench.traces().SweepPos + SweepMargin;
    QCOMPARE(markerLines(b.bench.traces(), true), 1);
    b.ticks(1, {2, 1, 0, 1});
    const int rest = b.bench.traces().SweepPos + SweepMargin;
    b.ticks(3, {});

    const int heat = b.bench.traces().SweepPos + SweepMargin;
    b.ticks(1, {2, 0, 0, 0});
    b.ticks(4, {2, 0, 0, 0});
    const int touch = b.bench.traces().SweepPos + SweepMargin;
    b.ticks(1, {2, 1, 0, 0});
    b.bench.pauseResume();
    b.ticks(5, {2, 1, 0, 2}); // paused: nothing drawn, nothing marked
    QCOMPARE(markerLines(b.bench.traces(), true), 4);
    b.bench.pauseResume();
    const int morphine = b.bench.traces().SweepPos + SweepMargin;
    b.ticks(1, {2, 1, 0, 2});
    b.ticks(3, {2, 1, 0, 2});

    for (int x : {opening, rest, heat, touch, morphine})
        QVERIFY2(markerAt(b.bench.traces(), x), qPrintable(QString::number(x)));
    QCOMPARE(markerLines(b.bench.traces(), true), 5);

    QStringList labels;
    const SessionRecord& r = b.recorder.record();
    r.visit(r.firstIndex(), r.endIndex() - 1, [&](qint64, const TickEntry&, const QString& l) {
        if (!l.isEmpty())
            labels << l;
    });
    QCOMPARE(labels, QStringList({QStringLiteral("52\u00a0°C · toucher 1 · morphine 1"),
                                  QStringLiteral("repos"), QStringLiteral("52\u00a0°C"),
                                  QStringLiteral("toucher 1"), QStringLiteral("morphine 2")}));

    // Clear takes them away with the traces; the next recorded tick opens anew.
    b.bench.clear();
    QCOMPARE(markerLines(b.bench.traces(), true), 0);
    b.ticks(1, {2, 1, 0, 2});
    QVERIFY(markerAt(b.bench.traces(), b.bench.traces().SweepPos + SweepMargin));
    QCOMPARE(b.recorder.record().at(b.recorder.record().endIndex() - 1).flags & TickMarked,
             TickMarked);
}

// Each marker stands at the first column drawn with its condition. On the
// narrow scale the strong touch (41/s) strikes every one of its 40 columns a
// second, the touch at rest (1/s) one column in 40: each run of the strong
// touch's spikes begins at its marker's line, and the marker of its end stands
// at the run's last column, the one its last step shares with the first step
// without it. So live, and on the sweep redrawn from the record.
void TestRecord::markersStandWhereTheirConditionBegins() {
    RecordedBench b;
    b.bench.setScale(4);
    b.bench.start();
    const StimulusSample strong{0, 2, 0, 0};
    b.ticks(6, {});
    for (int n : {5, 3, 1})
        b.ticks(n, strong), b.ticks(4, {});
    const auto check = [](const TraceSet& t, const QString& what) {
        const QVector<int> spikes = touchSpikes(t);
        QVector<int> expected{4 + SweepMargin}; // the opening, where the first step placed the pens
        for (qsizetype i = 0; i < spikes.size(); ++i) {
            qsizetype end = i;
            while (end + 1 < spikes.size() && spikes[end + 1] == spikes[end] + 1)
                ++end;
            if (end - i >= 3)
                expected << spikes[i] << spikes[end];
            i = end;
        }
        QCOMPARE(expected.size(), 1 + 2 * 3);
        QVector<int> lines;
        for (int x = 0; x < imageOf(t, TraceChannel::Nociceptor).width(); ++x)
            if (dottedLineAt(t, x))
                lines << x;
        QVERIFY2(lines == expected, qPrintable(what + QStringLiteral(": lines ") + toText(lines) +
                                               QStringLiteral(", expected ") + toText(expected)));
    };
    check(b.bench.traces(), QStringLiteral("live"));
    const QVector<SweepSpan> spans = b.recorder.record().sweeps();
    QCOMPARE(spans.size(), 1);
    TraceSet replayed;
    placeTraces(replayed, b.layout);
    replaySweep(b.recorder.record(), spans.first(), replayed);
    check(replayed, QStringLiteral("redrawn"));
}

// A long session with every kind of sweep: restarts at the right edge, a
// scale change, the white screen, "noir" chosen mid-sweep, a stop and a
// resume from the stopped state, markers close together. Each sweep, redrawn
// from the record on fresh images, is pixel for pixel the live one as it
// stood at its last tick.
void TestRecord::pastSweepsRedrawAsDrawnLive() {
    RecordedBench b;
    QVector<QPair<qint64, std::array<QImage, 3>>> lastOfSweep; // by the sweep's first tick
    qint64 sweepBegan = 0;
    QObject::connect(&b.bench, &Bench::ticked, [&](const TickResult&) {
        const SessionRecord& r = b.recorder.record();
        const qint64 i = r.endIndex() - 1;
        const TickEntry& e = r.at(i);
        if (e.has(TickCleared) || e.has(TickRestarted))
            sweepBegan = i;
        std::array<QImage, 3> images;
        for (size_t c = 0; c < 3; ++c)
            images[c] = b.bench.traces().canvas[c].image.copy();
        if (!lastOfSweep.isEmpty() && lastOfSweep.last().first == sweepBegan)
            lastOfSweep.last().second = images;
        else
            lastOfSweep.append({sweepBegan, images});
    });

    const std::function<void(int, StimulusSample)> run = [&](int n, StimulusSample s) {
        b.ticks(n, s);
    };
    b.bench.start();
    run(20, {});
    run(30, {2, 0, 0, 0}); // the sweep restarts at the right edge during it
    run(1, {2, 1, 0, 0});
    run(1, {2, 2, 0, 0}); // markers on consecutive ticks
    run(15, {2, 0, 1, 1});
    b.bench.setScale(4);
    run(40, {1, 0, 1, 1});
    b.bench.setBackground(Background::White);
    b.bench.clear();
    run(25, {0, 0, 0, 3});
    b.bench.setBackground(Background::Black); // shows from the next Clear
    run(50, {2, 0, 0, 0});
    b.bench.stop();
    run(5, {1, 0, 0, 0});
    b.bench.pauseResume(); // from stopped: records on the cleared traces
    run(12, {0, 0, 0, 0});

    const QVector<SweepSpan> spans = b.recorder.record().sweeps();
    QVERIFY(spans.size() >= 6);
    int compared = 0;
    for (const SweepSpan& span : spans) {
        const auto found = std::find_if(lastOfSweep.begin(), lastOfSweep.end(),
                                        [&](const auto& p) { return p.first == span.first; });
        QVERIFY2(found != lastOfSweep.end(), qPrintable(QString::number(span.first)));
        TraceSet replayed;
        placeTraces(replayed, b.layout);
        replaySweep(b.recorder.record(), span, replayed);
        for (TraceChannel c : AllChannels) {
            const QString what =
                QStringLiteral("sweep from tick %1, trace %2").arg(span.first).arg(int(c));
            QVERIFY(sameImage(imageOf(replayed, c), found->second[size_t(c)], what));
        }
        ++compared;
    }
    QCOMPARE(compared, spans.size());
}

// The bound itself: a record of MaxTicks ticks keeps them all; the next one
// drops the oldest block.
void TestRecord::boundIsReachedNotPassed_data() {
    QTest::addColumn<qint64>("appended");
    QTest::addColumn<qint64>("firstKept");
    QTest::addRow("at the bound") << SessionRecord::MaxTicks << qint64(0);
    QTest::addRow("one past it") << SessionRecord::MaxTicks + 1 << SessionRecord::DropTicks;
}

void TestRecord::boundIsReachedNotPassed() {
    QFETCH(qint64, appended);
    QFETCH(qint64, firstKept);
    SessionRecord r(SessionStart);
    TickEntry e;
    e.flags = TickRecorded;
    for (qint64 i = 0; i < appended; ++i)
        r.append(e);
    QCOMPARE(r.firstIndex(), firstKept);
    QCOMPARE(r.size(), appended - firstKept);
    QCOMPARE(r.endIndex(), appended);
}

// Past the bound the oldest ticks go, in one block; what is kept keeps its
// times and its markers (the first kept one is decided by a dropped tick).
void TestRecord::boundKeepsTheLatestTicks() {
    SessionRecord r(SessionStart);
    const qint64 total = SessionRecord::MaxTicks + 7;
    const qint64 firstKept = SessionRecord::DropTicks;
    for (qint64 i = 0; i < total; ++i) {
        TickEntry e;
        e.flags = TickRecorded;
        // The heat changes on the first kept tick, from the dropped tick's value.
        e.sample.feu = i < firstKept ? 1 : 2;
        r.append(e);
    }
    QCOMPARE(r.size(), total - SessionRecord::DropTicks);
    QCOMPARE(r.firstIndex(), firstKept);
    QCOMPARE(r.timeOf(firstKept), SessionStart.addMSecs(firstKept * 100));
    QStringList labels;
    r.visit(firstKept, firstKept + 1,
            [&](qint64, const TickEntry&, const QString& l) { labels << l; });
    QCOMPARE(labels, QStringList({QStringLiteral("52\u00a0°C"), QString()}));
}

void TestRecord::csvOpensInAFrenchSpreadsheet() {
    SessionRecord r(SessionStart);
    TickEntry idle;
    idle.level = 20;
    idle.rates = {0, 1, 0};
    r.append(idle);
    TickEntry hot = idle;
    hot.flags = TickRecorded;
    r.append(hot);
    hot.sample = {2, 1, 0, 0};
    hot.level = 28;
    hot.rates = {3, 21, 0};
    for (int i = 0; i < 11; ++i)
        r.append(hot);
    TickEntry given = idle;
    given.flags = TickRecorded;
    given.sample = {1, 0, 0, 0, 1};
    r.append(given);

    const QByteArray csv = recordCsv(r);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = csv.mid(3).split('\n');
    QCOMPARE(lines.size(), 1 + 14 + 1); // header, ticks, the empty rest after the last CR LF
    QCOMPARE(QString::fromUtf8(lines[0]),
             QStringLiteral("temps (s);chaleur (°C);toucher (intensité);grattage;morphine (dose);"
                            "naloxone;sérum physiologique;niveau;fibre nociceptive C (imp/s);"
                            "fibre somesthésique Aβ (imp/s);"
                            "neurone nociceptif médullaire (imp/s);enregistré;repère\r"));
    QCOMPARE(lines[1], QByteArray("\"0,0\";32;0;0;0;0;0;20;0;1;0;non;\r"));
    // The first recorded tick opens the recording with its whole condition.
    QCOMPARE(QString::fromUtf8(lines[2]),
             QStringLiteral("\"0,1\";32;0;0;0;0;0;20;0;1;0;oui;32\u00a0°C\r"));
    QCOMPARE(QString::fromUtf8(lines[3]),
             QStringLiteral("\"0,2\";52;1;0;0;0;0;28;3;21;0;oui;\"52\u00a0°C, toucher 1\"\r"));
    QCOMPARE(lines[13], QByteArray("\"1,2\";52;1;0;0;0;0;28;3;21;0;oui;\r"));
    QCOMPARE(
        lines[14],
        QByteArray("\"1,3\";45;0;0;0;1;0;20;0;1;0;oui;\"45\u00a0°C, fin du toucher, naloxone\"\r"));
    QVERIFY(lines.last().isEmpty());
}

// In English the table takes commas between its fields and a decimal point, a
// field holding a comma quoted; the caption writes its date as English does.
// French stays as above.
void TestRecord::csvAndCaptionFollowTheLanguage() {
    SessionRecord r(SessionStart);
    TickEntry given;
    given.level = 20;
    given.rates = {0, 1, 0};
    given.flags = TickRecorded;
    given.sample = {2, 1, 0, 0};
    for (int i = 0; i < 12; ++i)
        r.append(given);
    given.sample = {1, 0, 0, 0, 1};
    r.append(given);
    QCOMPARE(csvFormatOf(Language::French), (CsvFormat{';', ','}));
    const QList<QByteArray> lines = recordCsv(r, csvFormatOf(Language::English)).mid(3).split('\n');
    QCOMPARE(lines[0].count(','), 12);
    QVERIFY(!lines[0].contains(';'));
    QCOMPARE(QString::fromUtf8(lines[1]),
             QStringLiteral("0.0,52,1,0,0,0,0,20,0,1,0,oui,52\u00a0°C · toucher 1\r"));
    QCOMPARE(lines[12], QByteArray("1.1,52,1,0,0,0,0,20,0,1,0,oui,\r"));
    QCOMPARE(
        QString::fromUtf8(lines[13]),
        QStringLiteral("1.2,45,0,0,0,1,0,20,0,1,0,oui,\"45\u00a0°C, fin du toucher, naloxone\"\r"));

    const auto french = qScopeGuard([] { setLanguage(Language::French); });
    setLanguage(Language::English);
    QCOMPARE(recordCsv(r).mid(3).split('\n')[1].left(5), QByteArray("0.0,5"));
    QCOMPARE(sweepCaption(SessionStart, NormalSweepStep),
             QStringLiteral("Nociception, sweep of 9 March 2026 at 14:05:00 — Time scale: Normal "
                            "(1 division = 1 second)"));
    setLanguage(Language::French);
    QCOMPARE(recordCsv(r).mid(3).split('\n')[1].left(7), QByteArray("\"0,0\";5"));
    QCOMPARE(sweepCaption(SessionStart, NormalSweepStep),
             QStringLiteral("Nociception, balayage du 09/03/2026 à 14:05:00 — Echelle "
                            "temporelle\u00a0: Normale (1 graduation = 1 seconde)"));
}

// Each scale of the table is named by its caption; a step of none of them
// says its pixels.
void TestRecord::timeScaleNamedInTheCaption() {
    for (const TimeScale& scale : TimeScales)
        QCOMPARE(timeScaleText(scale.sweepStep),
                 QStringLiteral("Echelle temporelle\u00a0: %1 (1 graduation = 1 seconde)")
                     .arg(scale.captionText()));
    QCOMPARE(timeScaleText(WidestSweepStep + 1),
             QStringLiteral("Echelle temporelle\u00a0: %1 pixels par dixième de seconde "
                            "(1 graduation = 1 seconde)")
                 .arg(WidestSweepStep + 1));
}

void TestRecord::pictureHoldsTracesAndCaption() {
    RecordedBench b;
    b.bench.start();
    b.ticks(10, {2, 0, 0, 0});
    const TraceSet& t = b.bench.traces();
    const QString caption = sweepCaption(SessionStart, 8);
    QCOMPARE(caption, QStringLiteral("Nociception, balayage du 09/03/2026 à 14:05:00 — Echelle "
                                     "temporelle\u00a0: Normale (1 graduation = 1 seconde)"));
    const QImage picture = sweepPicture(t, caption);
    const QRect traces = b.layout.ImageOscilloN | b.layout.ImageOscilloN3;
    QCOMPARE(picture.width(), traces.width());
    QVERIFY(picture.height() > traces.height() + 10);
    for (const TraceCanvas& c : t.canvas)
        QCOMPARE(picture.copy(QRect(c.topLeft - traces.topLeft(), c.image.size())), c.image);
    const QRect strip(0, traces.height(), picture.width(), picture.height() - traces.height());
    // Dark text on white: the caption's antialiased letters.
    const int paper = countColour(picture, strip, White);
    QVERIFY(strip.width() * strip.height() - paper > 400);
    QCOMPARE(countColour(picture, strip.adjusted(0, 0, 0, -strip.height() + 2), White),
             2 * strip.width());
    const QImage back = QImage::fromData(pngBytes(picture), "PNG");
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);

    // Wider than the picture, the caption goes on two lines: nothing is cut
    // at the right edge, and the strip is taller.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const QFontMetrics fm(font);
    QVERIFY(fm.horizontalAdvance(caption) > picture.width());
    QVERIFY(strip.height() >= 2 * fm.lineSpacing());
    QCOMPARE(
        countColour(picture, QRect(picture.width() - 4, strip.top(), 4, strip.height()), White),
        4 * strip.height());
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
