#include "unoci.h"
#include "upresxp.h"
#include "uschema.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nociception"));
    noci::TFormNoci formNoci;
    formNoci.show();
    return app.exec();
}
