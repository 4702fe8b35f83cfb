#pragma once
// Files the learner saves on purpose (exports): written to a temporary file
// beside the target and renamed into place, so that a failure leaves no
// half-written file and an older file of that name intact.

#include <QByteArray>
#include <QString>

namespace noci {

// False with a French message (what failed and what to do) when the file
// could not be written.
bool saveChosenFile(const QString& path, const QByteArray& bytes, QString* frenchError);

} // namespace noci
