// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session's lab report: A4 pages in the program's language, drawn by one
// routine on any paint device (a PDF, a printer, an image in the tests).
// Black on white, so that it stays legible when printed without colour.

#include "guidedsession.h"

#include <QByteArray>
#include <QRectF>
#include <functional>

class QPainter;

namespace noci {

// A rate as the report writes it, in the program's language: "20", "5,5" ("5.5").
QString rateText(double rate);

class SessionReport {
public:
    explicit SessionReport(const GuidedSession& session);

    // Draws the report within `area` (device pixels) of each page, calling
    // `newPage` between pages (it returns false to stop). Returns the pages drawn.
    int paint(QPainter& painter, const QRectF& area, const std::function<bool()>& newPage) const;

    // The whole report as an A4 PDF file's bytes.
    QByteArray pdf() const;

    // Every line of text the report holds, in order (what a reader finds on the pages).
    QStringList lines() const;

private:
    const GuidedSession& m_session;
};

} // namespace noci
