// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

// A wait in these tests ends as soon as its condition holds: its ceiling only
// bounds a failure. The suite also runs beside its sanitizer build and fresh
// minimal roots, where a step that takes a tenth of a second alone may take
// seconds, so Qt's default ceiling of five seconds is too short there.
constexpr int Patience = 20000;

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, Patience)
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, Patience)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, Patience)
