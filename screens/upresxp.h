#pragma once
// The presentation screen of the experimental set-up.

#include <QMainWindow>

namespace noci {

class TFormPresentationXP : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPresentationXP(QWidget* parent = nullptr);
};

} // namespace noci
