// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guided session on the main screen: its panel takes the command panel's
// place beside the live bench while it is open, the bench's ticks feed it,
// the challenge masks one trace's title, and the report goes to a PDF file
// or a printer. Without a session the bench is as it always is.

#include "bench.h"
#include "guidedsession.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QWidget;

namespace noci {

class SessionPanel;
class GreyTrace;
class SessionReport;

class SessionUi : public QObject {
    Q_OBJECT
public:
    struct Host {
        QWidget* panelArea = nullptr;    // where the command panel stands
        QWidget* commandPanel = nullptr; // hidden while the session's panel shows
        QWidget* traceArea = nullptr;    // the widget the traces are painted on
        Bench* bench = nullptr;
        std::function<QString()> workingFolder;
        std::function<void(const QString&)> command; // runs a command panel command
        std::function<void()> focusExperiment;
        // Sets the experiment back to rest, as its R key does.
        std::function<void()> restExperiment;
    };

    explicit SessionUi(Host host, QObject* parent = nullptr);
    ~SessionUi() override;

    // Shows the panel: a new session read from the working folder's file (or
    // the shipped one), or the one in progress.
    void open();
    // Back to the command panel; the session stays for later, its measure
    // waiting: the ticks meanwhile count for nothing.
    void close();
    // « Nouvelle séance »: after asking, when the learner has neither saved
    // nor printed the report of a session begun, drops it, sets the
    // experiment at rest and starts a new one. False when the learner kept it.
    bool startAgain();
    bool isOpen() const;
    GuidedSession* session() const { return m_session.get(); }
    SessionPanel* panel() const;

    // Ctrl+P: the standard print dialog for a printer; the PDF file goes
    // through chooseAndSaveReport (also when no printer is installed).
    void printReport();
    // Writes the report as a PDF to `path`; returns false with a French message.
    bool saveReport(const QString& path, QString* frenchError);
    // The panel's "Enregistrer en PDF…": the standard file dialog, then saveReport.
    void chooseAndSaveReport();

signals:
    void openChanged(bool open);

private:
    void start();
    void follow(const TickResult& tick);
    void updateMask();
    SessionReport report() const;
    void giveKeyboardBack();

    Host m_host;
    std::unique_ptr<GuidedSession> m_session;
    bool m_reportKept = false; // saved or printed since the session last changed
    QPointer<SessionPanel> m_panel;
    std::array<QPointer<QLabel>, 3> m_mask;    // by place, during the challenge
    std::array<QPointer<GreyTrace>, 3> m_grey; // by place
};

} // namespace noci
