// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The restore of a previous session the program did not close, and the
// journal of this one.
#include "recordview.h"

#include "errorreport.h"
#include "journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace noci {

namespace {

// Whole seconds, the remainder dropped: 59 s stays in seconds, while 125 s gives 2 min 05 s, its
// seconds padded to two digits.
QString durationText(qint64 ticks) {
    const qint64 s = ticks / TicksPerSecond;
    if (s < 60)
        return QCoreApplication::translate("noci::RecordView", "%1\u00a0s").arg(s);
    return QCoreApplication::translate("noci::RecordView", "%1\u00a0min %2\u00a0s")
        .arg(s / 60)
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

void RecordView::setJournalFolder(const QString& folder) {
    // What an earlier call left is dropped first, its lock included, before another is asked for.
    // An empty folder stops there, with no journal and nothing held elsewhere.
    m_journalLock.reset();
    m_journalFolder.clear();
    m_journalHeldElsewhere = false;
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    m_journalLock = lockJournalFolder(folder);
    // The folder is remembered only with its lock in hand, so a non-empty m_journalFolder tells
    // beginSession that this copy may read and write the journal.
    if (m_journalLock)
        m_journalFolder = folder;
    else
        m_journalHeldElsewhere = true;
}

void RecordView::beginSession() {
    if (m_journalHeldElsewhere) {
        reportError(
            tr("Nociception est déjà ouvert sur ce compte\u00a0: cette fenêtre-ci fonctionne, mais "
               "sa séance n’est pas gardée en cas d’arrêt brutal. La séance de l’autre fenêtre "
               "reste intacte."));
        return;
    }
    if (m_journalFolder.isEmpty())
        return;
    const QString path = QDir(m_journalFolder).filePath(QLatin1String(JournalFileName));
    // Read before startJournal, at the end, is given this same path.
    JournalContents previous = readJournal(path);
    if (previous.state == JournalContents::State::Damaged) {
        // Set aside before the new journal starts under the same name. An empty result means the
        // move failed: the message then says so, and the session starts all the same.
        const QString aside = setJournalAside(path, QDateTime::currentDateTime());
        reportError(tr("Le journal de la séance précédente est abîmé (%1)\u00a0: une nouvelle "
                       "séance commence. %2")
                        .arg(previous.problem,
                             aside.isEmpty()
                                 ? tr("Le fichier abîmé n’a pas pu être mis de côté.")
                                 : tr("Le fichier abîmé est gardé sous le nom «\u00a0%1\u00a0».")
                                       .arg(QFileInfo(aside).fileName())));
    } else if (previous.state == JournalContents::State::Intact && !previous.closed &&
               previous.record->hasRecordedTick()) {
        // The program did not close that session itself: a crash, a kill or a power cut.
        const SessionRecord& old = *previous.record;
        // Only the ticks flagged as recorded count, so with pauses the duration told can be
        // shorter than the time between the two hours in the question.
        qint64 recorded = 0;
        for (qint64 i = old.firstIndex(); i < old.endIndex(); ++i)
            recorded += old.at(i).has(TickRecorded);
        const QDateTime began = old.timeOf(old.firstIndex());
        const QString question =
            tr("Reprendre la séance précédente\u00a0?\n\nCommencée le %1 à %2 et "
               "arrêtée à %3, elle compte %4 d’enregistrement. Si vous ne la "
               "reprenez pas, elle sera effacée.")
                .arg(began.toString(tr("dd/MM/yyyy", "the day a session began")),
                     began.toString(QStringLiteral("HH:mm")),
                     old.timeOf(old.endIndex() - 1).toString(QStringLiteral("HH:mm")),
                     durationText(recorded));
        // Carrying on takes an explicit yes: any other way out of the box leaves this false, and
        // the session starts with a new record.
        bool yes = false;
        if (ask) {
            yes = ask(question);
        } else {
            QMessageBox box(QMessageBox::Question, tr("Modèle pour la nociception"), question,
                            QMessageBox::NoButton, m_client->window());
            QPushButton* carry = box.addButton(tr("Reprendre"), QMessageBox::YesRole);
            box.addButton(tr("Nouvelle séance"), QMessageBox::NoRole);
            box.setDefaultButton(carry);
            box.exec();
            yes = box.clickedButton() == carry;
        }
        if (yes) {
            // This empties previous.record, which `old` refers to, so nothing may read `old` from
            // here on.
            m_recorder.carryOn(std::move(previous.record));
            // The cursor's keys depend on the record holding a recorded tick, which the restored
            // one does; without this they would stay disabled until the next pause.
            enableReading();
        }
    }
    // Reached whether the previous journal was carried on, refused, damaged or closed properly. It
    // comes last so that a restored record is already in the recorder when the journal starts.
    m_recorder.startJournal(path);
}

} // namespace noci
