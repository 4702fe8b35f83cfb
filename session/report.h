// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session's lab report: A4 pages in French, drawn by one routine on any
// paint device (a PDF, a printer, an image in the tests). Black on white, so
// that it stays legible when printed without colour.

#include "guidedsession.h"

#include <QByteArray>
#include <QRectF>
#include <functional>

class QPainter;

namespace noci {

// The thermode's temperature for a heat level, through 32 °C at level 20, 45 °C
// at 60 and 52 °C at 100, linear in between (and beyond, along the end segments).
double levelTemperature(double level);

// The first level at which the curve fires, or −1 when it never does.
int curveThreshold(const ResponseCurveTable& curve);

// A rate as the report writes it: "20", "5,5".
QString rateText(double rate);

class SessionReport {
public:
    SessionReport(const GuidedSession& session, const ResponseCurveTable& curve);

    // Draws the report within `area` (device pixels) of each page, calling
    // `newPage` between pages (it returns false to stop). Returns the pages drawn.
    int paint(QPainter& painter, const QRectF& area, const std::function<bool()>& newPage) const;

    // Where a measure's traces come from: the session's record, redrawn as
    // the sweep was drawn live, given the record's indices of the measure's
    // counted ticks. Without it, or when it gives no images, the step's own
    // ticks are redrawn from a Clear.
    using SweepSource = std::function<StepTraces(const QVector<qint64>& recordIndices)>;
    void setSweepSource(SweepSource source) { m_source = std::move(source); }

    // The whole report as an A4 PDF file's bytes.
    QByteArray pdf() const;

    // Every line of text the report holds, in order (what a reader finds on the pages).
    QStringList lines() const;

private:
    const GuidedSession& m_session;
    ResponseCurveTable m_curve;
    SweepSource m_source;
};

} // namespace noci
