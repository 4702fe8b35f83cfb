// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bench: the one owner of the recording state, the time scale, the screen
// colour, the response curve, Level, the last rates and the three traces, with
// the operations the menu and the command panel run on them. Free of widgets:
// the main screen reads the experiment movie, calls tick() and repaints what
// the copies changed; anything else that follows the ticks listens to ticked().

#include "layout.h"
#include "model.h"
#include "timescales.h"
#include "traces.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>
#include <array>

namespace noci {

enum class Background { White, Black };

// What one tick did, for whoever follows the ticks (the window's repaint,
// and the record, the readouts or the sound that listen beside it).
struct TickResult {
    StimulusSample sample;  // the variables read from the experiment movie
    qint32 level = 0;       // Level after this tick
    NerveRates rates;       // the rates at that level
    bool recorded = false;  // Recording was on: the sweep stepped and drew
    qint32 sweepPos = 0;    // SweepPos after this tick
    qint32 sweepStep = 0;   // pixels per tick in force
    bool restarted = false; // the sweep wrapped to the left and cleared this tick
    // x, in each trace image (indexed by TraceChannel), of the spikes drawn
    // this tick; each spike is reported by one tick only (see SweepOutcome).
    std::array<QVector<int>, 3> spikeColumns;
    bool operator==(const TickResult&) const = default;
};

class Bench : public QObject {
    Q_OBJECT
public:
    explicit Bench(QObject* parent = nullptr);

    // The tick: moves Level toward the heat's target, computes the three
    // rates and, while recording, runs the sweep step (which ends with a
    // copy). Emits ticked() once with what it returns.
    TickResult tick(const StimulusSample& sample);

    // Start: recording on a fresh sweep (Clear).
    void start();
    // Pause / resume: toggles recording, keeps the sweep, copies to the window.
    void pauseResume();
    // Stop: recording off, Clear, sweep position 0, copy to the window.
    void stop();
    // Clear: the traces blank, with graduations and labels, the sweep at the
    // left; ends with a copy to the window.
    void clear();
    // Copy to window: the window's images take what the traces hold.
    void copyToWindow();
    // Time scale: the sweep advances `sweepStep` pixels per tick; clears.
    void setScale(qint32 sweepStep);
    // Screen colour: takes effect at the next Clear.
    void setBackground(Background background);
    // Reads the response curve file; throws Error as loadResponseCurve does.
    void loadCurve(const QString& path);
    // Takes a curve already read (a rehearsal bench borrows the main one's).
    void setCurve(const ResponseCurveTable& curve) { m_curve = curve; }

    // The activation's starting state: the normal scale, Level at rest,
    // recording stopped. The traces wait for the caller's Clear.
    void resetToStart();
    // Sizes and places the three traces, blank.
    void placeTraces(const BenchLayout& layout);
    // The window area the copies changed since the last call, to repaint.
    QRect takeWindowUpdate() { return noci::takeWindowUpdate(m_traces); }

    bool recording() const { return m_recording; }
    // Whether the traces hold no sweep step since the last Clear: a Clear
    // now would change nothing but their labels.
    bool blank() const { return !m_swept; }
    qint32 sweepStep() const { return m_sweepStep; }
    Background background() const { return m_background; }
    bool blackBackground() const { return m_background == Background::Black; }
    const ResponseCurveTable& curve() const { return m_curve; }
    qint32 level() const { return m_level; }
    const NerveRates& rates() const { return m_rates; }
    const TraceSet& traces() const { return m_traces; }
    TraceSet& traces() { return m_traces; }

    // The state alone, without Clear or copy: for tests and benchmarks that
    // set up a bench in a given state.
    void setRecording(bool on) { m_recording = on; }
    void setLevel(qint32 level) { m_level = level; }

signals:
    void ticked(const noci::TickResult& result);
    // A Clear ran (Start, Stop, a scale, the white screen, Clear itself); the
    // sweep's own restart at the right edge is told by TickResult::restarted.
    void cleared();
    // Start, Pause / resume or Stop set the recording state (changed or not).
    void recordingSet(bool recording);

private:
    bool m_recording = false;
    bool m_swept = false;
    qint32 m_sweepStep = NormalSweepStep;
    Background m_background = Background::Black;
    ResponseCurveTable m_curve{};
    qint32 m_level = RestLevel;
    NerveRates m_rates;
    TraceSet m_traces;
};

} // namespace noci

Q_DECLARE_METATYPE(noci::TickResult)
