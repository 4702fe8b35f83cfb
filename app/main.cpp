// Nociception: creates the three screens in their order and runs the event loop.
#include "movieplayer.h"
#include "unoci.h"
#include "upresxp.h"
#include "uschema.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    // The software scene graph is the default: on machines without a graphics
    // card it costs a fraction of what OpenGL through a software rasteriser
    // does (see benchmarks/README.md). Qt's own choice, when the environment
    // makes one, is respected, so that both paths can be measured.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") &&
        qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        noci::useSoftwareSceneGraph();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nociception"));
    // The program speaks French whatever the machine's language: Qt's own
    // texts too (key names in the menus, the error box's button).
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    noci::TFormNoci FormNoci;
    noci::TFormPresentationXP FormPresentationXP(&FormNoci);
    noci::TFormSchema FormSchema(&FormNoci);
    FormNoci.setSchemaScreen(&FormSchema);

    FormNoci.show();
    FormNoci.activateWindow();
    return app.exec();
}
