// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each test function fails on any warning it did not announce with
// QTest::ignoreMessage: a warning is a fault that slipped through, even when
// the function's checks all hold. Called from every test's init(). Only the
// offscreen platform's notices that it lacks a window feature (raising a
// window, size hints) are let through: on a display they do not occur.

#include <QRegularExpression>
#include <QTest>

inline void failOnAnyWarning() {
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!This plugin does not support (raise|propagateSizeHints)\\(\\)$)")));
}
