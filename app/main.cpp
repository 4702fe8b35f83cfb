// Nociception: creates the three screens in their order and runs the event loop.
#include "movieplayer.h"
#include "unoci.h"
#include "upresxp.h"
#include "uschema.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    noci::useSoftwareSceneGraph();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nociception"));

    noci::TFormNoci FormNoci;
    noci::TFormPresentationXP FormPresentationXP(&FormNoci);
    noci::TFormSchema FormSchema(&FormNoci);
    FormNoci.setSchemaScreen(&FormSchema);

    FormNoci.show();
    FormNoci.activateWindow();
    return app.exec();
}
