// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchview.h"

#include "bench.h"
#include "variables.h"

#include <QCoreApplication>

namespace noci {

namespace {

// Reads one variable from a movie's object: a missing key or a value that is not a number gives
// the variable's rest value.
qint32 sampleValue(const QVariantMap& sample, const StimulusVariable& v) {
    bool ok = false;
    const double value = sample.value(v.name).toDouble(&ok);
    // NaN converts with ok true but differs from itself, so this comparison catches it.
    if (!ok || !(value == value))
        return v.rest;
    // Bounded before the cast, since a double out of qint32's range has no defined conversion: 3e9
    // or infinity becomes 1000000000.
    return qint32(qBound(-1e9, value, 1e9));
}

QVariantMap ratesMap(qint32 level, const NerveRates& rates) {
    return {{QStringLiteral("niveau"), level},
            {QStringLiteral("nocicepteur"), rates.NociceptorRate},
            {QStringLiteral("somesthesique"), rates.SomestheticRate},
            {QStringLiteral("spinal"), rates.SpinalRate}};
}

} // namespace

BenchView* BenchView::shared() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    // Looked up among the application's own children, not kept in a static pointer, so the view
    // never outlives its application.
    auto* view = app->findChild<BenchView*>(QString(), Qt::FindDirectChildrenOnly);
    return view ? view : new BenchView(app);
}

BenchView::BenchView(QObject* parent) : QObject(parent) {
    m_curve = QList<int>(m_table.begin(), m_table.end());
}

QVariantMap BenchView::taux(int feu, int stim, int scratching, int morphine, int niveau) const {
    const StimulusSample sample = sampleOfValues({feu, stim, scratching, morphine});
    // The rates below are taken at this moved level, not at the `niveau` passed in.
    const qint32 level = smoothLevel(qBound(MinLevel, niveau, MaxLevel), targetLevel(sample));
    return ratesMap(level, nerveRates(level, sample, m_table));
}

int BenchView::espacement(int taux, int pas) const {
    return taux > 0 && pas > 0 ? spikeSpacing(pas, taux) : 0;
}

QVariantList BenchView::enregistrer(const QVariantList& echantillons, int pas, int niveau) const {
    const qint32 step = qBound(1, pas, WidestSweepStep);
    // Samples past the cap are ignored. Ten samples at 4 pixels per tick make a width of (10 + 2)
    // * 4 = 48, plus the two margins.
    const qsizetype ticks = qMin<qsizetype>(echantillons.size(), MaxRehearsalTicks);
    // Traces wide enough that the sweep never wraps, and just tall enough to
    // hold a spike: only where the spikes fall is kept.
    const int width = int(ticks + 2) * step + 2 * SweepMargin;
    BenchLayout layout;
    layout.ImageOscilloN = QRect(0, 0, width, 16);
    layout.ImageOscilloN2 = QRect(0, 16, width, 16);
    layout.ImageOscilloN3 = QRect(0, 32, width, 16);
    Bench rehearsal;
    rehearsal.setCurve(m_table);
    rehearsal.placeTraces(layout);
    rehearsal.setScale(step);
    rehearsal.setLevel(qBound(MinLevel, niveau, MaxLevel));
    rehearsal.start();

    QVariantList out;
    out.reserve(ticks);
    for (qsizetype i = 0; i < ticks; ++i) {
        const QVariantMap s = echantillons.at(i).toMap();
        StimulusSample sample;
        for (const StimulusVariable& v : stimulusVariables())
            v.set(sample, sampleValue(s, v));
        const TickResult tick = rehearsal.tick(sample);
        QVariantList spikes;
        for (const QVector<int>& columns : tick.spikeColumns) {
            QVariantList positions;
            // Columns are counted from the image's edge; without its margin, the sweep's start is
            // 0.
            for (int x : columns)
                positions << x - SweepMargin;
            spikes << QVariant(positions);
        }
        QVariantMap entry = ratesMap(tick.level, tick.rates);
        entry.insert(QStringLiteral("pointes"), spikes);
        out << entry;
    }
    return out;
}

void BenchView::setCurve(const ResponseCurveTable& curve) {
    // follow() calls this at every tick: an unchanged curve must not signal.
    if (curve == m_table)
        return;
    m_table = curve;
    // Both copies change before the signal, so a handler reads the new curve.
    m_curve = QList<int>(curve.begin(), curve.end());
    emit courbeChanged();
}

// Signals go out one by one, so a niveauChanged handler may still read the previous rates; tic()
// comes once all are set.
void BenchView::setLive(qint32 level, const NerveRates& rates, bool recording, qint32 sweepStep) {
    if (level != m_level) {
        m_level = level;
        emit niveauChanged();
    }
    if (rates != m_rates) {
        m_rates = rates;
        emit tauxChanged();
    }
    if (recording != m_recording) {
        m_recording = recording;
        emit enregistrementChanged();
    }
    if (sweepStep != m_sweepStep) {
        m_sweepStep = sweepStep;
        emit pasChanged();
    }
}

void BenchView::follow(const Bench& bench) {
    // Read before the disconnects, which make cadence() false: passing from one bench to another
    // then signals no change.
    const bool wasFollowing = cadence();
    disconnect(m_following);
    disconnect(m_followedGone);
    const auto update = [this, &bench] {
        setCurve(bench.curve());
        setLive(bench.level(), bench.rates(), bench.recording(), bench.sweepStep());
    };
    m_following = connect(&bench, &Bench::ticked, this, [this, update] {
        update();
        emit tic();
    });
    // The connection to a dying bench can still count as live while destroyed() runs, so both
    // handles are emptied by hand before cadenceChanged() is emitted.
    m_followedGone = connect(&bench, &QObject::destroyed, this, [this] {
        m_following = {};
        m_followedGone = {};
        emit cadenceChanged();
    });
    // Shows the bench's present state without waiting for a tick, and without a tic().
    update();
    if (!wasFollowing)
        emit cadenceChanged();
}

void BenchView::setCovered(bool covered) {
    if (covered == m_covered)
        return;
    m_covered = covered;
    emit couvertChanged();
}

} // namespace noci
