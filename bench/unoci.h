#pragma once
// The main screen: the nociception bench.

#include "model.h"
#include "traces.h"

#include <QMainWindow>

namespace noci {

class MoviePlayer;

// Shared state of the bench.
extern bool Recording;
extern qint32 SweepStep;
extern ResponseCurveTable ResponseCurve;

class TFormNoci : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormNoci(QWidget* parent = nullptr);
    ~TFormNoci() override;
};

} // namespace noci
