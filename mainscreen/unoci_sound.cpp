// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound monitor's menu, its key and its commands: a click per spike drawn,
// for one trace or the three mixed, off at start.
#include "unoci.h"

#include "errorreport.h"
#include "soundmonitor.h"

#include <QActionGroup>
#include <QMenuBar>

namespace noci {

void TFormNoci::buildSoundMenu() {
    m_sound = new SoundMonitor(this);
    connect(m_sound, &SoundMonitor::unavailable, this,
            [](const QString& message) { reportError(message); });

    Son1 = menuBar()->addMenu(QString());
    Ecouter1 = Son1->addAction(QString());
    Ecouter1->setCheckable(true);
    Ecouter1->setShortcut(Qt::Key_S);
    Ecouter1->setShortcutContext(Qt::WindowShortcut);
    // The check mark has already changed when the entry or its key fires it.
    connect(Ecouter1, &QAction::triggered, this, [this] { guarded([this] { followSound(); }); });
    Son1->addSeparator();

    soundSources = new QActionGroup(this);
    auto source = [this](void (TFormNoci::*handler)()) {
        QAction* a = Son1->addAction(QString());
        a->setCheckable(true);
        soundSources->addAction(a);
        connectGuarded(a, &QAction::triggered, this, handler);
        return a;
    };
    SonNoci1 = source(&TFormNoci::SonNoci1Click);
    SonSomesth1 = source(&TFormNoci::SonSomesth1Click);
    SonMedul1 = source(&TFormNoci::SonMedul1Click);
    SonTous1 = source(&TFormNoci::SonTous1Click);
    SonTous1->setChecked(true);
}

void TFormNoci::nameSoundMenu() {
    Son1->setTitle(tr("&Son"));
    Ecouter1->setText(tr("Écouter les impulsions"));
    SonNoci1->setText(tr("Fibre nociceptive seule"));
    SonSomesth1->setText(tr("Fibre somesthésique seule"));
    SonMedul1->setText(tr("Neurone nociceptif médullaire seul"));
    SonTous1->setText(tr("Les trois tracés mélangés"));
}

void TFormNoci::Ecouter1Click() {
    Ecouter1->setChecked(!Ecouter1->isChecked());
    followSound();
}

// The audio output is open only while the sound is on and the bench records:
// an open stream wakes the program and the sound server about once per tick.
void TFormNoci::followSound(bool recording) {
    m_sound->setEnabled(Ecouter1->isChecked() && recording);
}

void TFormNoci::setSoundSource(QAction* entry, SoundSource source) {
    entry->setChecked(true);
    m_soundSource = source;
}

void TFormNoci::SonNoci1Click() {
    setSoundSource(SonNoci1, SoundSource::Nociceptor);
}
void TFormNoci::SonSomesth1Click() {
    setSoundSource(SonSomesth1, SoundSource::Somesthetic);
}
void TFormNoci::SonMedul1Click() {
    setSoundSource(SonMedul1, SoundSource::Spinal);
}
void TFormNoci::SonTous1Click() {
    setSoundSource(SonTous1, SoundSource::Mix);
}

// The sound's part of a tick: heard as it is drawn, and only while recording.
// Nothing is made while no output plays it, so a bench without sound ticks as
// fast with the sound on as off.
void TFormNoci::hearTick(const TickResult& tick) {
    followSound(tick.recorded);
    if (tick.recorded && m_sound->isOpen())
        m_sound->play(tickSound(tick, m_soundSource));
}

} // namespace noci
