// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// An image in a folder beside the movie's whose name begins with the movie
// folder's ("film-eleve" beside "film"): outside it all the same.
Item {
    width: 100
    height: 100
    Image { objectName: "image"; source: "file://@SIBLING@" }
}
