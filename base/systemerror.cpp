// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemerror.h"

#include <cerrno>

namespace noci {

QString systemErrorText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("dossier introuvable");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("le disque est plein");
    case EROFS:
        return QStringLiteral("le support est en lecture seule");
    case EISDIR:
        return QStringLiteral("c’est un dossier");
    case EINVAL:
        return QStringLiteral("ce n’est pas un fichier ordinaire");
    case ELOOP:
        return QStringLiteral("c’est un lien symbolique");
    case ENAMETOOLONG:
        return QStringLiteral("le nom est trop long");
    case EFBIG:
        return QStringLiteral("le fichier est trop grand");
    case EIO:
        return QStringLiteral("erreur d’entrée-sortie");
    default:
        return QStringLiteral("erreur du système n°\u00A0%1").arg(error);
    }
}

} // namespace noci
