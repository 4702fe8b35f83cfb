#include "uschema.h"

namespace noci {

TFormSchema::TFormSchema(QWidget* parent) : QDialog(parent) {}

} // namespace noci
