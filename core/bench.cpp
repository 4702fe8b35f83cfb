// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench.h"

#include "curve.h"

namespace noci {

Bench::Bench(QObject* parent) : QObject(parent) {}

TickResult Bench::tick(const StimulusSample& sample) {
    // Each tick starts from the level the last one left, recording or not, so the level keeps
    // following the stimulus during a pause.
    m_level = smoothLevel(m_level, targetLevel(sample));
    m_rates = nerveRates(m_level, sample, m_curve);

    TickResult result;
    result.sample = sample;
    result.level = m_level;
    result.rates = m_rates;
    result.recorded = m_recording;
    // Without recording, the result still carries the fresh level and rates, but no sweep is drawn
    // and no spike columns are filled in.
    if (m_recording) {
        SweepOutcome swept = sweepTraces(m_traces, m_rates, m_sweepStep, blackBackground());
        m_swept = true;
        result.restarted = swept.restarted;
        result.spikeColumns = std::move(swept.spikeColumns);
    }
    result.sweepPos = m_traces.SweepPos;
    result.sweepStep = m_sweepStep;
    emit ticked(result);
    return result;
}

void Bench::start() {
    m_recording = true;
    emit recordingSet(true);
    clear();
}

void Bench::pauseResume() {
    m_recording = !m_recording;
    emit recordingSet(m_recording);
    copyToWindow();
}

void Bench::stop() {
    m_recording = false;
    emit recordingSet(false);
    clear();
    m_traces.SweepPos = 0;
    copyToWindow();
}

void Bench::clear() {
    clearTraces(m_traces, blackBackground(), m_sweepStep);
    m_swept = false;
    emit cleared();
}

void Bench::copyToWindow() {
    copyTraces(m_traces);
}

void Bench::setScale(qint32 sweepStep) {
    // Stored before the clear, which passes the step on to the traces.
    m_sweepStep = sweepStep;
    clear();
}

// Stores the choice without redrawing or signalling; a later clear passes it to the traces.
void Bench::setBackground(Background background) {
    m_background = background;
}

void Bench::loadCurve(const QString& path) {
    loadResponseCurve(path, m_curve);
}

// Emits no signal and leaves the curve, background and traces as they are.
void Bench::resetToStart() {
    m_sweepStep = NormalSweepStep;
    m_level = RestLevel;
    m_recording = false;
}

void Bench::placeTraces(const BenchLayout& layout) {
    // Unqualified, the name would find this one-argument member instead.
    noci::placeTraces(m_traces, layout);
}

} // namespace noci
