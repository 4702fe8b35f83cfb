// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every movie sees of the bench: the context property `banc`, read-only.
// It shows the response curve the bench loaded and the live state of the last
// tick, and computes the model's rates and the traces' spikes for any sample
// through the bench's own code, on a bench of its own. Nothing in it reaches
// the bench: the bench feeds it from C++ (follow, setCurve), and a movie can
// only read its properties and call its three computations (movies/CONTRAT.md).

#include "model.h"
#include "timescales.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace noci {

class Bench;

class BenchView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<int> courbe READ courbe NOTIFY courbeChanged)
    Q_PROPERTY(int niveau READ niveau NOTIFY niveauChanged)
    Q_PROPERTY(int nocicepteur READ nocicepteur NOTIFY tauxChanged)
    Q_PROPERTY(int somesthesique READ somesthesique NOTIFY tauxChanged)
    Q_PROPERTY(int spinal READ spinal NOTIFY tauxChanged)
    Q_PROPERTY(bool enregistrement READ enregistrement NOTIFY enregistrementChanged)
    Q_PROPERTY(int pas READ pas NOTIFY pasChanged)
    Q_PROPERTY(bool couvert READ couvert NOTIFY couvertChanged)
    Q_PROPERTY(bool cadence READ cadence NOTIFY cadenceChanged)

public:
    // Samples one rehearsal may hold: a minute of ticks.
    static constexpr int MaxRehearsalTicks = 600;

    // The one view every player shows its movies, made with the application
    // (a child of it) on first use.
    static BenchView* shared();

    explicit BenchView(QObject* parent = nullptr);

    QList<int> courbe() const { return m_curve; }
    int niveau() const { return m_level; }
    int nocicepteur() const { return m_rates.NociceptorRate; }
    int somesthesique() const { return m_rates.SomestheticRate; }
    int spinal() const { return m_rates.SpinalRate; }
    bool enregistrement() const { return m_recording; }
    int pas() const { return m_sweepStep; }
    // A full-screen screen covers the bench: nothing of it shows.
    bool couvert() const { return m_covered; }
    // A bench feeds the view its ticks: tic() comes every 100 ms.
    bool cadence() const { return bool(m_following); }

    // One tick of the model from level `niveau`, as the bench runs it:
    // { niveau, nocicepteur, somesthesique, spinal }, the level moved toward
    // the heat's target and the rates at that level, with the loaded curve.
    Q_INVOKABLE QVariantMap taux(int feu, int stim, int gratte, int morphine, int niveau) const;
    // Pixels between two spikes of rate `taux` at `pas` pixels per tick, as the
    // traces draw them; 0 for no spike.
    Q_INVOKABLE int espacement(int taux, int pas) const;
    // A recording of `echantillons` (per tick, an object holding the
    // experiment's variables by their names, variables.h, a missing one at
    // rest; at most MaxRehearsalTicks) on a bench of its own with the loaded
    // curve, started from level `niveau` at `pas` pixels per tick (1 to
    // WidestSweepStep): per tick, { niveau, nocicepteur, somesthesique,
    // spinal, pointes }, where pointes holds for each trace (nociceptor,
    // somesthetic, spinal) the sweep positions of the spikes that tick drew.
    // The sweep starts at 0, as after Démarrer; the first tick only places the pens.
    Q_INVOKABLE QVariantList enregistrer(const QVariantList& echantillons, int pas,
                                         int niveau) const;

    // Fed by the bench, never by a movie.
    void setCurve(const ResponseCurveTable& curve);
    void setLive(qint32 level, const NerveRates& rates, bool recording, qint32 sweepStep);
    // Follows `bench`: its curve and live state now and after each of its
    // ticks, then tic(), until it is destroyed.
    void follow(const Bench& bench);
    void setCovered(bool covered);

signals:
    void courbeChanged();
    void niveauChanged();
    void tauxChanged();
    void enregistrementChanged();
    void pasChanged();
    void couvertChanged();
    void cadenceChanged();
    // A tick of the followed bench, once the live state shows it. A movie
    // that steps its animation here is drawn in the tick's own frame.
    void tic();

private:
    ResponseCurveTable m_table{};
    QList<int> m_curve;
    qint32 m_level = RestLevel;
    NerveRates m_rates;
    bool m_recording = false;
    qint32 m_sweepStep = NormalSweepStep;
    bool m_covered = false;
    QMetaObject::Connection m_following;
    QMetaObject::Connection m_followedGone;
};

} // namespace noci
