#include "upresxp.h"

namespace noci {

TFormPresentationXP::TFormPresentationXP(QWidget* parent) : QMainWindow(parent) {}

} // namespace noci
