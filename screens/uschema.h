#pragma once
// The explanation screen: help, model limits, diagram and photograph movies.

#include <QDialog>

namespace noci {

class TFormSchema : public QDialog {
    Q_OBJECT
public:
    explicit TFormSchema(QWidget* parent = nullptr);
    QString MovieName;
};

} // namespace noci
