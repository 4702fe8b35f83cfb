// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the shipped movies stands out from what lies under it: at
// least 4.5:1 in contrast, 3:1 for large text (24 px, or 18.7 px bold). Each
// movie is drawn at its design size, once as it is and once with its texts
// made transparent; a text's colour (its own, or a colour its styled markup
// gives, faded by its opacity) is compared with the median colour under it.
// Paged movies are read page by page, the experiment in several states;
// texts of controls out of use are left out, as they may be dimmed.
#include "failonwarning.h"
#include "moviefixture.h"
#include "movieview.h"

#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace {

double channel(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(QColor c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double effectiveOpacity(const QQuickItem* item) {
    double o = 1;
    for (; item; item = item->parentItem())
        o *= item->opacity();
    return o;
}

QColor blend(QColor over, QColor under, double alpha) {
    return QColor::fromRgbF(float(over.redF() * alpha + under.redF() * (1 - alpha)),
                            float(over.greenF() * alpha + under.greenF() * (1 - alpha)),
                            float(over.blueF() * alpha + under.blueF() * (1 - alpha)));
}

QList<QQuickItem*> texts(QQuickItem* item) {
    QList<QQuickItem*> out;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        out << item;
    for (QQuickItem* child : item->childItems())
        out += texts(child);
    return out;
}

// The median colour of `image` within `r`, by luminance.
QColor medianUnder(const QImage& image, QRect r) {
    r &= image.rect();
    std::vector<std::pair<double, QRgb>> pixels;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            pixels.emplace_back(luminance(QColor(p)), p);
        }
    if (pixels.empty())
        return {};
    auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return QColor(middle->second);
}

struct Reading {
    QString what;
    double ratio;
    double needed;
};

// Every visible text of the movie as it stands now.
QList<Reading> readTexts(noci::MoviePlayer* player) {
    QQuickItem* root = player->rootItem();
    QList<QQuickItem*> shown;
    for (QQuickItem* t : texts(root))
        // A control out of use may be dimmed, as the buttons of a first or a
        // last page are.
        if (t->isVisible() && t->isEnabled() && effectiveOpacity(t) > 0.05)
            shown << t;
    QList<double> opacities;
    for (QQuickItem* t : shown) {
        opacities << t->opacity();
        t->setOpacity(0);
    }
    const QImage under = player->view()->grabFramebuffer();
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown[i]->setOpacity(opacities[i]);

    QList<Reading> out;
    static const QRegularExpression markup(QStringLiteral("color=['\"]?(#[0-9a-fA-F]{6})"));
    for (QQuickItem* t : shown) {
        const QRect r = t->mapRectToScene(QRectF(0, 0, t->width(), t->height())).toAlignedRect();
        const QColor background = medianUnder(under, r);
        if (!background.isValid())
            continue;
        const QFont font = t->property("font").value<QFont>();
        const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
        const bool large = px >= 24 || (font.bold() && px >= 18.66);
        QList<QColor> colours{t->property("color").value<QColor>()};
        const QString text = t->property("text").toString();
        for (auto it = markup.globalMatch(text); it.hasNext();)
            colours << QColor(it.next().captured(1));
        for (const QColor& c : colours) {
            const QColor seen = blend(c, background, effectiveOpacity(t) * c.alphaF());
            out.append({QStringLiteral("« %1 » %2 on %3 (%4 px)")
                            .arg(text.left(40), c.name(), background.name())
                            .arg(px),
                        contrast(seen, background), large ? 3.0 : 4.5});
        }
    }
    return out;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void textsStandOut_data();
    void textsStandOut();
};

void TestContrast::textsStandOut_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QStringList>("states"); // variable=value,... per state
    QTest::addRow("panel") << "menu_panel2.swf" << QStringList{""};
    QTest::addRow("experiment") << "pied.swf"
                                << QStringList{"", "feu=1", "feu=2,stim=1,gratte=1,morphine=1",
                                               "feu=2,stim=2,morphine=3", "naloxone=1,morphine=1"};
    for (const char* name : {"aide", "limites", "velmor_schema", "velmor_photo", "velmor_xp"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) + QStringLiteral(".swf")
                                  << QStringList{""};
}

void TestContrast::textsStandOut() {
    QFETCH(QString, movie);
    QFETCH(QStringList, states);
    auto stage = openStage(movie, QSize(100, 100), false);
    noci::MoviePlayer* player = stage->player;
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
    // At its design size, drawn one to one.
    const QSize design(int(player->rootItem()->width()), int(player->rootItem()->height()));
    player->setGeometry(QRect(QPoint(0, 0), design));
    stage->host.resize(design);
    QTRY_COMPARE(player->rootItem()->scale(), 1.0);

    QStringList failures;
    int read = 0;
    auto readAll = [&](const QString& where) {
        for (const Reading& r : readTexts(player)) {
            ++read;
            if (r.ratio < r.needed)
                failures << QStringLiteral("%1 %2: %3:1, needs %4:1")
                                .arg(where, r.what)
                                .arg(r.ratio, 0, 'f', 2)
                                .arg(r.needed);
        }
    };
    // Between two readings the event loop runs, as it does between two frames
    // on the screen: without it, a loaded machine stretches the pages' drawing
    // into a stall the script watchdog takes for a movie's endless script.
    for (const QString& state : states) {
        QCoreApplication::processEvents();
        for (const QString& setting : state.split(u',', Qt::SkipEmptyParts)) {
            const QStringList kv = setting.split(u'=');
            QVERIFY(player->SetVariable(kv[0], kv[1]));
        }
        // A paged movie, page by page.
        const int pages = player->GetVariable(QStringLiteral("pageCount")).toInt();
        if (pages > 0) {
            for (int p = 0; p < pages; ++p) {
                QCoreApplication::processEvents();
                QVERIFY(player->SetVariable(QStringLiteral("page"), QString::number(p)));
                QCOMPARE(player->GetVariable(QStringLiteral("page")), QString::number(p));
                readAll(QStringLiteral("page %1").arg(p + 1));
            }
        } else {
            readAll(state.isEmpty() ? QStringLiteral("at start") : state);
        }
    }
    QVERIFY(read > 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
