// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemerror.h"

#include <QCoreApplication>

#include <cerrno>

namespace noci {

// The caller passes the errno value it saved; nothing here reads errno itself. The text is looked
// up at each call, so it follows the translators installed at that moment, and the French source
// is shown when none of them knows it.
QString systemErrorText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SystemError", "accès refusé");
    case ENOENT:
    // ENOTDIR means that a part of the path is not a folder, so it shares the wording of a missing
    // one.
    case ENOTDIR:
        return QCoreApplication::translate("SystemError", "dossier introuvable");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("SystemError", "le disque est plein");
    case EROFS:
        return QCoreApplication::translate("SystemError", "le support est en lecture seule");
    case EISDIR:
        return QCoreApplication::translate("SystemError", "c’est un dossier");
    case EINVAL:
        return QCoreApplication::translate("SystemError", "ce n’est pas un fichier ordinaire");
    case ELOOP:
        return QCoreApplication::translate("SystemError", "c’est un lien symbolique");
    case ENAMETOOLONG:
        return QCoreApplication::translate("SystemError", "le nom est trop long");
    case EFBIG:
        return QCoreApplication::translate("SystemError", "le fichier est trop grand");
    case EIO:
        return QCoreApplication::translate("SystemError", "erreur d’entrée-sortie");
    default:
        // The number is put in after translation, so a translation can place %1 where it likes;
        // the no-break space keeps "n°" and the number on one line.
        return QCoreApplication::translate("SystemError", "erreur du système n°\u00A0%1")
            .arg(error);
    }
}

} // namespace noci
