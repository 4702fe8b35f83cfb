// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lab report: what it says, that it prints in black and white, and the PDF a reader gets.
#include "failonwarning.h"
#include "pdfsubsets.h"
#include "report.h"
#include "reportblocks.h"
#include "sessionfixture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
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
        // A4 is 210 by 297 mm, and at 100 dots per inch 210 / 25.4 * 100 gives 827 and 297 / 25.4
        // * 100 gives 1169. The 3937 dots per metre set below are the same 100 dots per inch, so
        // sizes given in points or millimetres scale to match.
        QImage page(827, 1169, QImage::Format_RGB32);
        page.setDotsPerMeterX(3937);
        page.setDotsPerMeterY(3937);
        // A new QImage holds uninitialised pixels, so without the fill the colour check could fail
        // on noise.
        page.fill(Qt::white);
        return page;
    };
    pages.append(blank());
    // The report keeps drawing with the painter it was given, so a new page
    // is the same painter begun again on a new image.
    QPainter painter(&pages.last());
    // 15 mm is 15 / 25.4 * 100 = 59 pixels, taken off both sides, which leaves 709 by 1051 to draw
    // in. The margin check reads row 20, well above this area.
    const QRectF area(59, 59, 827 - 118, 1169 - 118); // 15 mm margins
    report.paint(painter, area, [&] {
        // The painter must let go of its image first, because appending can move the images that
        // the vector holds.
        painter.end();
        pages.append(blank());
        // The result of begin() goes back to paint(), which learns from it whether the new page
        // can be drawn on.
        return painter.begin(&pages.last());
    });
    painter.end();
    return pages;
}

// What one of poppler's tools prints about the PDF: its output, then what it complained of.
QPair<QString, QString> pdfTool(const QString& tool, const QByteArray& pdf, const QString& folder,
                                const QStringList& before = {}, const QStringList& after = {}) {
    const QString path = folder + QStringLiteral("/compte rendu é.pdf");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(tool, QStringList(before) << path << after);
    p.waitForFinished(60000);
    return {QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString pdfText(const QByteArray& pdf, const QString& folder) {
    return pdfTool(QStringLiteral("pdftotext"), pdf, folder, {QStringLiteral("-layout")},
                   {QStringLiteral("-")})
        .first;
}

// Every in-use entry of the cross-reference table points at its object.
bool xrefHolds(const QByteArray& pdf) {
    const qsizetype start = pdf.lastIndexOf("startxref\n") + 10;
    const qsizetype table = pdf.mid(start, pdf.indexOf('\n', start) - start).trimmed().toLongLong();
    if (!pdf.mid(table).startsWith("xref\n0 "))
        return false;
    const qsizetype countAt = table + 7;
    const int count = pdf.mid(countAt, pdf.indexOf('\n', countAt) - countAt).trimmed().toInt();
    const qsizetype first = pdf.indexOf('\n', countAt) + 1;
    for (int n = 1; n < count; ++n) {
        const QByteArray entry = pdf.mid(first + 20 * n, 20);
        if (entry[17] == 'n' &&
            !pdf.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(n) + " 0 obj"))
            return false;
    }
    return count > 1;
}

QString capitalisedPlace(int place) {
    QString p = challengePlace(place);
    p[0] = p[0].toUpper();
    return p;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void rates();
    void figuresHoldTheirMeasure();
    void reportHoldsTheSession();
    void skippedStepsAreSaid();
    void pagesAreBlackAndWhite();
    void pdfReadsBack();
    void headingStaysWithWhatFollows_data();
    void headingStaysWithWhatFollows();
    void pdfHoldsFontSubsetsAndLosslessTraces();
    void untaggableFilesComeBackAsTheyWere_data();
    void untaggableFilesComeBackAsTheyWere();
};

void TestReport::rates() {
    QCOMPARE(rateText(20), QStringLiteral("20"));
    QCOMPARE(rateText(5.5), QStringLiteral("5,5"));
    QCOMPARE(rateText(6.96), QStringLiteral("7"));
}

void TestReport::reportHoldsTheSession() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench, 2);
    s.setConclusion(QStringLiteral("La douleur se module dans la moelle."));
    const QStringList lines = SessionReport(s).lines();
    const QString all = lines.join(QLatin1Char('\n'));
    QVERIFY(all.contains(QStringLiteral("Compte rendu de Léa Martin")));
    QVERIFY(all.contains(QStringLiteral("Groupe\u00a0: TP 3")));
    QVERIFY(all.contains(QStringLiteral("23 décembre 2026")));
    // One colon at most in the title.
    QVERIFY(lines.first().count(QLatin1Char(':')) <= 1);
    // Each experiment's predictions beside what was observed, the gaps explained.
    QVERIFY(all.contains(QStringLiteral("fibre nociceptive C | augmente\u00a0; pourquoi\u00a0: la "
                                        "chaleur l’active | augmente | oui")));
    QVERIFY(all.contains(
        QStringLiteral("neurone nociceptif médullaire | diminue\u00a0; pourquoi\u00a0: inhibé | "
                       "augmente | non")));
    QVERIFY(all.contains(QStringLiteral("Écart expliqué (neurone nociceptif médullaire)\u00a0: je "
                                        "n’avais pas pensé à la moelle")));
    // The learner's counts beside the rates measured, the model's at each
    // measure's steady level.
    const SessionExperiment& heat = s.script().experiments[0];
    for (const SessionMeasure& m : heat.measures) {
        const NerveRates r = nerveRates(targetLevel(m.condition), m.condition, bench.curve);
        QStringList row{m.label};
        for (qint32 rate : {r.NociceptorRate, r.SomestheticRate, r.SpinalRate})
            row << QString::number(rate) + QStringLiteral(" / ") + QString::number(rate);
        QVERIFY2(lines.contains(row.join(QStringLiteral(" | "))), qPrintable(row.join('|')));
    }
    // The coding curve is the learner's to draw: the loaded curve's threshold
    // is not given, and the learner's own counts are its points, one at each
    // measure's temperature.
    QVERIFY(!all.contains(QStringLiteral("seuil vers")));
    QVector<QPointF> curve;
    for (const reportdetail::Block& b : reportdetail::buildBlocks(s))
        if (b.kind == reportdetail::Block::Kind::Curve)
            curve = b.own;
    QVERIFY(curve.size() >= 5);
    QCOMPARE(curve.size(), heat.measures.size());
    for (qsizetype m = 0; m < curve.size(); ++m) {
        const StimulusSample& c = heat.measures[m].condition;
        QCOMPARE(curve[m].x(), double(sampleDegrees(c)));
        QCOMPARE(curve[m].y(), double(nerveRates(targetLevel(c), c, bench.curve).NociceptorRate));
    }
    QVERIFY(all.contains(QStringLiteral("Votre estimation du seuil\u00a0: 43\u00a0°C")));
    QVERIFY(all.contains(QStringLiteral("Réponse\u00a0: ") + heat.choices[rightChoice(heat)].text +
                         QStringLiteral(" (juste). ") + heat.choices[rightChoice(heat)].feedback));
    // The challenge: each place, the element named, what it was.
    const ChallengeRecord& c = s.challengeRecord();
    for (int place = 0; place < 3; ++place)
        QVERIFY(lines.contains(QStringList{capitalisedPlace(place),
                                           channelShortName(TraceChannel::Spinal),
                                           QStringLiteral("le toucher le freine"),
                                           c.shown[size_t(place)] == TraceChannel::Spinal
                                               ? QStringLiteral("juste")
                                               : channelShortName(c.shown[size_t(place)])}
                                   .join(QStringLiteral(" | "))));
    QVERIFY(all.contains(QStringLiteral("Tracés reconnus\u00a0: 1 sur 3.")));
    QVERIFY(all.contains(QStringLiteral("Conclusion\nLa douleur se module dans la moelle.")));
    QVERIFY(all.contains(QStringLiteral("Aucune étape passée.")));
    QVERIFY(!all.contains(QStringLiteral("non mesurée")));
}

// Each measure's figure is that measure's own window: its condition at the
// end, what led to it before, and nothing of an earlier measure beyond a
// second before the change. The naloxone's shows the spinal neuron back at
// its rate after its marker.
void TestReport::figuresHoldTheirMeasure() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench);
    QVector<reportdetail::Block> figures;
    for (const reportdetail::Block& b : reportdetail::buildBlocks(s))
        if (b.kind == reportdetail::Block::Kind::Traces)
            figures.append(b);
    int count = 0;
    for (const SessionExperiment& x : s.script().experiments)
        count += int(x.measures.size());
    QCOMPARE(figures.size(), count);
    const auto labels = [](const reportdetail::Block& b) {
        QStringList out;
        for (const TraceMarker& m : b.traces.markers)
            out << m.label;
        return out;
    };
    // Experiment 2, after the first's: the touch figure holds the touch, the
    // heat one does not.
    const int e2 = int(s.script().experiments[0].measures.size());
    QCOMPARE(labels(figures[e2]), QStringList({QStringLiteral("52\u00a0°C")}));
    QVERIFY(labels(figures[e2 + 1]).last().contains(QStringLiteral("toucher")));
    // Experiment 3: without morphine, the saline, the doses; experiment 4: the
    // doses, then the naloxone.
    QCOMPARE(labels(figures[e2 + 2]), QStringList({QStringLiteral("52\u00a0°C")}));
    QCOMPARE(labels(figures[e2 + 3]).last(), QStringLiteral("NaCl 0,9\u00a0%"));
    QVERIFY(labels(figures[e2 + 4]).last().contains(QStringLiteral("morphine")));
    QCOMPARE(labels(figures[e2 + 6]).last(), QStringLiteral("naloxone"));
    const QImage& spinal = figures[e2 + 6].traces.images[2];
    const int at = figures[e2 + 6].traces.markers.last().x;
    const auto spikes = [&spinal](int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += spinal.pixel(x, spinal.height() / 2) != backgroundColour(false);
        return n;
    };
    const int rate = nerveRates(MaxLevel, {2, 0, 0, 0, 1}, bench.curve).SpinalRate;
    QVERIFY(rate > 0);
    QVERIFY(std::abs(spikes(at + 8, at + 88) - rate) <= 1);
    QVERIFY(spikes(at - 80, at) < rate / 2);
}

void TestReport::skippedStepsAreSaid() {
    GuidedSession s(shippedSessionScript());
    s.setIdentity(QStringLiteral("Tom"), QString(), QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    s.advance();
    while (s.step() == SessionStep::Predict) {
        for (TraceChannel c :
             {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
            s.setPrediction(c, Trend::Same, QStringLiteral("rien"));
        s.advance();
        s.skipDo();
        s.advance(); // Observe: nothing to count
        s.advance(); // Compare: nothing measured, no gap
        s.setAnswer(QString());
        s.advance(); // Question: waits for an answer
        QCOMPARE(s.step(), SessionStep::Question);
        s.setChoice(0);
        s.advance();
        s.advance();
    }
    s.declineChallenge();
    QCOMPARE(s.step(), SessionStep::Finished);
    const QString all = SessionReport(s).lines().join(QLatin1Char('\n'));
    for (int e = 1; e <= 4; ++e)
        QVERIFY(all.contains(
            QStringLiteral("Expérience %1\u00a0: étape «\u00a0Faire\u00a0» passée").arg(e)));
    QVERIFY(all.contains(QStringLiteral("Défi non relevé.")));
    QVERIFY(all.contains(QStringLiteral("non mesurée")));
    QVERIFY(all.contains(QStringLiteral("(pas de conclusion écrite)")));
    QVERIFY(all.contains(QStringLiteral("Groupe\u00a0: —")));
}

void TestReport::pagesAreBlackAndWhite() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench);
    const QVector<QImage> pages = pageImages(SessionReport(s));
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
    const QByteArray pdf = SessionReport(s).pdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString text = pdfText(pdf, dir.path());
    QVERIFY2(text.contains(QStringLiteral("Léa Martin")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("La chaleur et le codage en fréquence")));
    QVERIFY(text.contains(QStringLiteral("la chaleur l’active")));
    QVERIFY(text.contains(QStringLiteral("fibre nociceptive C"))); // letters, not a ligature glyph
    QVERIFY(text.contains(QStringLiteral("Température de la thermode")));
    // The coding curve's heading on the page of the curve itself.
    for (const QString& page : text.split(QLatin1Char('\f')))
        if (page.contains(QStringLiteral("Codage de l’intensité par le nocicepteur")))
            QVERIFY(page.contains(QStringLiteral("Température de la thermode")));
    // The traces' own texts are text too, drawn at the page's resolution.
    QVERIFY(text.contains(QStringLiteral("Electroneurogramme (fibre somesthésique)")));
    QVERIFY(text.contains(QStringLiteral("Conclusion")));
    // The traces' pictures are two-tone and kept as they are: no JPEG.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        return;
    QProcess list;
    list.start(QStringLiteral("pdfimages"),
               {QStringLiteral("-list"), dir.path() + QStringLiteral("/compte rendu é.pdf")});
    QVERIFY(list.waitForFinished(60000));
    const QStringList rows = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
    int images = 0;
    for (const QString& row : rows.mid(2)) {
        const QStringList cells = row.simplified().split(QLatin1Char(' '));
        if (cells.size() < 10)
            continue;
        ++images;
        QVERIFY2(cells[8] != QLatin1String("jpeg") && cells[7] == QLatin1String("1"),
                 qPrintable(row));
    }
    QVERIFY(images >= 3 * 8);
    QVERIFY(text.count(QLatin1Char('\f')) >= 1); // more than one page
}

void TestReport::headingStaysWithWhatFollows_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("follower"); // a text the following block prints
    QTest::addRow("coding curve") << int(reportdetail::Block::Kind::Curve)
                                  << QStringLiteral("Température de la thermode");
    QTest::addRow("table") << int(reportdetail::Block::Kind::Table) << QStringLiteral("En-tête");
}

// A heading is never left at the foot of a page with what it introduces on
// the next: whatever room the lines before it leave, the heading and the
// block after it are read back on one page of the PDF.
void TestReport::headingStaysWithWhatFollows() {
    QFETCH(int, kind);
    QFETCH(QString, follower);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    using reportdetail::Block;
    Block next;
    next.kind = Block::Kind(kind);
    next.text = QStringLiteral("Légende");
    next.rows = {{QStringLiteral("En-tête"), QStringLiteral("Valeur")}};
    for (int r = 0; r < 30; ++r)
        next.rows << QStringList{QStringLiteral("ligne %1").arg(r), QStringLiteral("1")};
    next.columns = {0.5, 0.5};
    next.points = {{32, 0}, {52, 40}};
    const auto block = [](Block::Kind k, const QString& text) {
        Block b;
        b.kind = k;
        b.text = text;
        return b;
    };
    QTemporaryDir dir;
    // From no line before the heading to more than a page of them, one more each time.
    for (int lines = 0; lines < 60; ++lines) {
        QVector<Block> blocks;
        for (int l = 0; l < lines; ++l)
            blocks << block(Block::Kind::Text, QStringLiteral("ligne avant %1").arg(l));
        blocks << block(Block::Kind::Heading, QStringLiteral("Titre gardé")) << next;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            writer.setResolution(300);
            QPainter painter(&writer);
            reportdetail::drawBlocks(
                painter, QRectF(0, 0, writer.width(), writer.height()),
                [&writer] { return writer.newPage(); }, blocks);
        }
        const QStringList pages = pdfText(bytes, dir.path()).split(QLatin1Char('\f'));
        int heading = -1;
        for (int p = 0; p < pages.size(); ++p)
            if (pages[p].contains(QStringLiteral("Titre gardé")))
                heading = p;
        QVERIFY2(heading >= 0, qPrintable(QString::number(lines)));
        QVERIFY2(
            pages[heading].contains(follower),
            qPrintable(
                QStringLiteral("%1 lines before: heading on page %2").arg(lines).arg(heading + 1)));
    }
}

void TestReport::pdfHoldsFontSubsetsAndLosslessTraces() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench);
    const QByteArray pdf = SessionReport(s).pdf();
    QVERIFY(xrefHolds(pdf));
    // Each font dictionary names the subset its descriptor holds.
    const QRegularExpression baseFont(QStringLiteral("/BaseFont /([^\\s/]+)"));
    int fonts = 0;
    for (auto it = baseFont.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); ++fonts) {
        const QString name = it.next().captured(1);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^[A-Z]{6}\\+DejaVuSans")).match(name).hasMatch(),
            qPrintable(name));
        QVERIFY(pdf.contains("/FontName /" + name.toLatin1()));
    }
    QVERIFY(fonts >= 4); // regular and bold, each a font and its glyphs' font
    // The traces are kept pixel for pixel: no JPEG, which blurs the spikes.
    QVERIFY(pdf.contains("/Subtype /Image"));
    QVERIFY(!pdf.contains("/DCTDecode"));
    QVERIFY2(pdf.size() < 200 * 1024, qPrintable(QString::number(pdf.size())));

    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("pdffonts (poppler-utils) is not installed");
    QTemporaryDir dir;
    const auto [listing, complaints] = pdfTool(QStringLiteral("pdffonts"), pdf, dir.path());
    QCOMPARE(complaints, QString());
    const QStringList rows = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QCOMPARE(rows.size(), fonts / 2);
    for (const QString& row : rows) {
        // name, type (two words), encoding, then emb, sub, uni: yes for each.
        const QStringList cells = row.simplified().split(QLatin1Char(' '));
        QVERIFY2(cells.size() >= 7, qPrintable(row));
        QCOMPARE(cells.mid(4, 3), (QStringList{QStringLiteral("yes"), QStringLiteral("yes"),
                                               QStringLiteral("yes")}));
    }
}

void TestReport::untaggableFilesComeBackAsTheyWere_data() {
    QTest::addColumn<QByteArray>("pdf");
    const QByteArray font = "1 0 obj\n<< /Type /Font /BaseFont /Sans >>\nendobj\n"
                            "2 0 obj\n<< /Type /FontDescriptor /FontName /ABCDEF+Sans >>\nendobj\n";
    QTest::addRow("no cross-reference table") << QByteArray("%PDF-1.4\n" + font + "%%EOF\n");
    QTest::addRow("startxref pointing elsewhere")
        << QByteArray("%PDF-1.4\n" + font + "startxref\n3\n%%EOF\n");
    const QByteArray cut = "%PDF-1.4\n" + font;
    QTest::addRow("a table shorter than it says")
        << QByteArray(cut +
                      "xref\n0 4\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n"
                      "<< /Size 4 >>\nstartxref\n" +
                      QByteArray::number(cut.size()) + "\n%%EOF\n");
    QTest::addRow("no tagged font")
        << QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Font /BaseFont /Sans >>\nendobj\n"
                      "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \n"
                      "trailer\n<< /Size 2 >>\nstartxref\n58\n%%EOF\n");
}

void TestReport::untaggableFilesComeBackAsTheyWere() {
    QFETCH(QByteArray, pdf);
    QCOMPARE(tagFontSubsets(pdf), pdf);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
