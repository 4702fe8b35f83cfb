// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guided session's panel, shown in the command panel's area beside the
// live bench: one page per step, built from the session's state, with the
// buttons that move it on. It only reads and sets the GuidedSession.

#include "guidedsession.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace noci {

class SessionPanel : public QWidget {
    Q_OBJECT
public:
    explicit SessionPanel(QWidget* parent = nullptr);

    // The session shown; the panel follows its changes. Not owned.
    void setSession(GuidedSession* session);
    // A French message to show on the first page (a teacher's file that was wrong).
    void setNotice(const QString& notice);

    QPushButton* nextButton() const { return m_next; }
    // The commands benchCommand() sends, each from one button.
    static QStringList benchCommands();

signals:
    // A command of the bench, as the command panel sends it ("startrecord"…).
    void benchCommand(const QString& command);
    void saveRequested();  // Enregistrer en PDF…
    void printRequested(); // Imprimer…
    void closeRequested(); // back to the command panel
    void restartRequested();
    // The page now wants the keyboard on the experiment (Faire).
    void experimentFocusWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void nameButtons();
    void fitButtonRow();
    void rebuild();
    void refresh();
    void keepKeys(QWidget* w);
    QLabel* text(const QString& html, bool bold = false);
    void buildIdentity();
    void buildPredict();
    void buildDo();
    void buildObserve();
    void buildCompare();
    void buildQuestion();
    void buildExplain();
    void buildChallengeOffer();
    void buildChallengeAnswer();
    void buildChallengeExplain();
    void buildFinished();
    QString stepsLine() const;
    QString doStatus() const;
    QString ratesTable(const SessionExperiment& x, const ExperimentRecord& r) const;
    QWidget* choices(const QStringList& captions, int checked, const QString& name,
                     const std::function<void(int)>& chosen);

    QPointer<GuidedSession> m_session;
    QString m_notice;
    SessionStep m_builtStep = SessionStep::Finished;
    int m_builtExperiment = -1;

    QLabel* m_title = nullptr;
    QLabel* m_steps = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
    QLabel* m_status = nullptr; // Faire's progress, refreshed at each change
    QPushButton* m_next = nullptr;
    QPushButton* m_skip = nullptr;
    QPushButton* m_leave = nullptr;
    QBoxLayout* m_buttonRow = nullptr; // m_skip and m_next
    QWidget* m_recordRow = nullptr;
    QList<QPushButton*> m_recordButtons; // as RecordButtons
    QWidget* m_focusFirst = nullptr;
};

} // namespace noci
