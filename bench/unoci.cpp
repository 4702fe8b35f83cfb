/*
 * Defines the header's shared globals once: recording off, sweep step 8.
 */
#include "unoci.h"

namespace noci {

bool Recording = false;
qint32 SweepStep = 8;
ResponseCurveTable ResponseCurve{};

TFormNoci::TFormNoci(QWidget* parent) : QMainWindow(parent) {}
TFormNoci::~TFormNoci() = default;

} // namespace noci
