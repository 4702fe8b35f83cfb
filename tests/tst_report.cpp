// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab report: what it says, that it prints in black and white, and the PDF a reader gets.
#include "report.h"
#include "sessionfixture.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace noci;
using namespace noci::test;

namespace {

// The pages drawn on A4 images at 100 dots per inch.
QVector<QImage> pageImages(const SessionReport& report) {
    QVector<QImage> pages;
    const auto blank = [] {
        QImage page(827, 1169, QImage::Format_RGB32);
        page.setDotsPerMeterX(3937);
        page.setDotsPerMeterY(3937);
        page.fill(Qt::white);
        return page;
    };
    pages.append(blank());
    // The report keeps drawing with the painter it was given, so a new page
    // is the same painter begun again on a new image.
    QPainter painter(&pages.last());
    const QRectF area(59, 59, 827 - 118, 1169 - 118); // 15 mm margins
    report.paint(painter, area, [&] {
        painter.end();
        pages.append(blank());
        return painter.begin(&pages.last());
    });
    painter.end();
    return pages;
}

QString pdfText(const QByteArray& pdf, const QString& folder) {
    const QString path = folder + QStringLiteral("/compte rendu é.pdf");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void temperatures_data();
    void temperatures();
    void thresholdAndRates();
    void reportHoldsTheSession();
    void skippedStepsAreSaid();
    void pagesAreBlackAndWhite();
    void pdfReadsBack();
};

void TestReport::temperatures_data() {
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("celsius");
    QTest::addRow("rest") << 20.0 << 32.0;
    QTest::addRow("moderate") << 60.0 << 45.0;
    QTest::addRow("strong") << 100.0 << 52.0;
    QTest::addRow("between rest and moderate") << 40.0 << 38.5;
    QTest::addRow("between moderate and strong") << 80.0 << 48.5;
}

void TestReport::temperatures() {
    QFETCH(double, level);
    QFETCH(double, celsius);
    QCOMPARE(levelTemperature(level), celsius);
}

void TestReport::thresholdAndRates() {
    ResponseCurveTable curve{};
    QCOMPARE(curveThreshold(curve), -1);
    curve[57] = 3;
    curve[58] = 4;
    QCOMPARE(curveThreshold(curve), 57);
    const ResponseCurveTable shipped = shippedCurve();
    const int t = curveThreshold(shipped);
    QVERIFY(t > RestLevel && t <= MaxLevel);
    QCOMPARE(shipped[size_t(t - 1)], 0);
    QCOMPARE(rateText(20), QStringLiteral("20"));
    QCOMPARE(rateText(5.5), QStringLiteral("5,5"));
    QCOMPARE(rateText(6.96), QStringLiteral("7"));
}

void TestReport::reportHoldsTheSession() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench, 2);
    const QStringList lines = SessionReport(s, bench.curve).lines();
    const QString all = lines.join(QLatin1Char('\n'));
    QVERIFY(all.contains(QStringLiteral("Nom\u00a0: Léa Martin")));
    QVERIFY(all.contains(QStringLiteral("Groupe\u00a0: TP 3")));
    QVERIFY(all.contains(QStringLiteral("23 décembre 2026")));
    // Each experiment's predictions beside what was observed.
    QVERIFY(all.contains(QStringLiteral("fibre nociceptive C | augmente\u00a0; pourquoi\u00a0: la "
                                        "chaleur l’active | augmente | oui")));
    QVERIFY(
        all.contains(QStringLiteral("neurone nociceptif médullaire | diminue | augmente | non")));
    // The measured rates are the model's at each measure's steady level.
    const SessionExperiment& heat = s.script().experiments[0];
    for (const SessionMeasure& m : heat.measures) {
        const NerveRates r = nerveRates(targetLevel(m.condition.feu), m.condition, bench.curve);
        const QString row =
            QStringList{m.label, QString::number(r.NociceptorRate),
                        QString::number(r.SomestheticRate), QString::number(r.SpinalRate)}
                .join(QStringLiteral(" | "));
        QVERIFY2(lines.contains(row), qPrintable(row));
        QVERIFY(
            lines.contains(m.label + QStringLiteral(" | ") + QString::number(r.NociceptorRate)));
    }
    QVERIFY(all.contains(QStringLiteral("seuil vers")));
    QVERIFY(all.contains(QStringLiteral("Réponse\u00a0: ") + heat.answers.first()));
    QVERIFY(all.contains(QStringLiteral("Réponse\u00a0: Le toucher ferme la porte.")));
    QVERIFY(all.contains(QStringLiteral("Réponse\u00a0: neurone nociceptif médullaire (c’était le "
                                        "tracé de la fibre nociceptive C)")));
    QVERIFY(all.contains(QStringLiteral("Aucune étape passée.")));
    QVERIFY(!all.contains(QStringLiteral("non mesurée")));
}

void TestReport::skippedStepsAreSaid() {
    GuidedSession s(shippedSessionScript());
    s.setIdentity(QStringLiteral("Tom"), QString(), QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    s.advance();
    while (s.step() == SessionStep::Predict) {
        for (TraceChannel c :
             {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
            s.setPrediction(c, Trend::Same, QString());
        s.advance();
        s.skipDo();
        s.advance();
        s.advance();
    }
    s.declineChallenge();
    QCOMPARE(s.step(), SessionStep::Finished);
    const QString all = SessionReport(s, shippedCurve()).lines().join(QLatin1Char('\n'));
    for (int e = 1; e <= 3; ++e)
        QVERIFY(all.contains(
            QStringLiteral("Expérience %1\u00a0: étape «\u00a0Faire\u00a0» passée").arg(e)));
    QVERIFY(all.contains(QStringLiteral("Défi non relevé.")));
    QVERIFY(all.contains(QStringLiteral("non mesurée")));
    QVERIFY(all.contains(QStringLiteral("Réponse\u00a0: sans réponse")));
    QVERIFY(all.contains(QStringLiteral("Groupe\u00a0: —")));
}

void TestReport::pagesAreBlackAndWhite() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench);
    const QVector<QImage> pages = pageImages(SessionReport(s, bench.curve));
    QVERIFY(pages.size() >= 2);
    int dark = 0;
    for (const QImage& page : pages)
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb p = page.pixel(x, y);
                if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                    QFAIL(qPrintable(QStringLiteral("colour at %1, %2").arg(x).arg(y)));
                dark += qGray(p) < 64;
            }
    QVERIFY(dark > 20000);
    // Nothing is drawn in the margins.
    for (const QImage& page : pages)
        for (int x = 0; x < page.width(); ++x)
            QCOMPARE(page.pixel(x, 20), qRgb(255, 255, 255));
}

void TestReport::pdfReadsBack() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench);
    const QByteArray pdf = SessionReport(s, bench.curve).pdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString text = pdfText(pdf, dir.path());
    QVERIFY2(text.contains(QStringLiteral("Léa Martin")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("La chaleur et le codage en fréquence")));
    QVERIFY(text.contains(QStringLiteral("la chaleur l’active")));
    QVERIFY(text.contains(QStringLiteral("fibre nociceptive C"))); // letters, not a ligature glyph
    QVERIFY(text.contains(QStringLiteral("Le toucher ferme la porte.")));
    QVERIFY(text.contains(QStringLiteral("Température de la thermode")));
    QVERIFY(text.count(QLatin1Char('\f')) >= 1); // more than one page
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
