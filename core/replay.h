// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A past sweep redrawn from the session's record, exactly as it was drawn live.

#include "record.h"
#include "traces.h"

namespace noci {

// Redraws `span` of `record` on `traces`, which hold the images placed as
// when the sweep was drawn: the Clear (or the restart at the right edge) that
// began it, then every recorded tick's sweep step and marker, as the bench
// drew them. Ends with a copy to the window.
void replaySweep(const SessionRecord& record, const SweepSpan& span, TraceSet& traces);

} // namespace noci
