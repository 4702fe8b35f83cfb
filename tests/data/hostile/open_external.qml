import QtQuick

// Every kind of address handed to the desktop, at once.
Item {
    width: 100
    height: 100
    property int tried: 0
    Component.onCompleted: {
        const urls = ["http://example.invalid/", "https://example.invalid/", "mailto:a@example.invalid",
                      "file://@BAIT@", "sortie.html", "ftp://example.invalid/", "tel:0102030405",
                      "javascript:alert(1)", "vnc://example.invalid", "x-scheme-handler:z",
                      "smb://example.invalid/share", "ssh://example.invalid", "data:text/html,x",
                      "qrc:/nociception/x", "irc://example.invalid", "steam://run/1",
                      "apt:sl", "magnet:?xt=urn:x", "NOUVEAU:chose"]
        for (const url of urls) {
            Qt.openUrlExternally(url)
            tried += 1
        }
    }
}
