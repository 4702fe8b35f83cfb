// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the index after the last tick the session journal at the given path
// holds: scripts/measure.sh reads it at the start and at the end of a measure
// to count the ticks the running program did meanwhile (the journal is written
// every few ticks, so the count is exact to within those). Prints "-" for a
// journal it cannot read.
#include "journal.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: journalticks JOURNAL\n");
        return 2;
    }
    const noci::JournalContents journal = noci::readJournal(QString::fromLocal8Bit(argv[1]));
    if (journal.state != noci::JournalContents::State::Intact || !journal.record) {
        std::puts("-");
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(journal.record->endIndex()));
    return 0;
}
