// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least the bench's job can cost, to measure the program against: three
// one-pixel traces at the bench's places, advancing 8 columns every 100 ms
// with a spike every other column, each drawn in its own QImage, and only the
// rectangle that changed repainted. No movie, no menu, no model. Each tick
// writes a line "t" to the standard output, so that scripts/measure.sh, which
// runs it beside the program, counts the ticks it did.
#include "layout.h"
#include "timescales.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>

namespace {

constexpr int Step = noci::NormalSweepStep; // pixels per tick
constexpr int Margin = 8;                   // the trace stands 8 pixels right of the left edge
constexpr int Spacing = 2;                  // a spike every other column: a strong discharge

class Floor : public QWidget {
public:
    Floor() {
        setWindowTitle(QStringLiteral("floor"));
        setWindowFlag(Qt::FramelessWindowHint);
        // Every pixel is painted from the images or left alone: no fill.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start(100);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        const noci::BenchLayout l = noci::benchLayout(width(), height());
        const std::array<QRect, 3> places{l.ImageOscilloN, l.ImageOscilloN2, l.ImageOscilloN3};
        for (size_t i = 0; i < places.size(); ++i) {
            m_place[i] = places[i];
            m_image[i] = QImage(places[i].size(), QImage::Format_RGB32);
            m_image[i].fill(Qt::black);
        }
        m_x = Margin;
    }

    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        for (size_t i = 0; i < m_image.size(); ++i) {
            const QRect target = m_place[i] & e->rect();
            if (!target.isEmpty())
                p.drawImage(target.topLeft(), m_image[i], target.translated(-m_place[i].topLeft()));
        }
    }

private:
    void tick() {
        if (m_image[0].isNull())
            return;
        const int width = m_image[2].width();
        QRect changed;
        if (m_x + Step >= width) {
            m_x = Margin;
            for (size_t i = 0; i < m_image.size(); ++i) {
                m_image[i].fill(Qt::black);
                changed |= m_place[i];
            }
        }
        const int baseline = 3 * m_image[0].height() / 4;
        const int top = m_image[0].height() / 4;
        for (size_t i = 0; i < m_image.size(); ++i) {
            QImage& img = m_image[i];
            const QRgb pen = qRgb(255, 255, 0);
            for (int x = m_x; x < m_x + Step; ++x) {
                reinterpret_cast<QRgb*>(img.scanLine(baseline))[x] = pen;
                if (x % Spacing == 0)
                    for (int y = top; y < baseline; ++y)
                        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = pen;
            }
            changed |= QRect(m_x, top, Step, baseline - top + 1).translated(m_place[i].topLeft());
        }
        m_x += Step;
        update(changed);
        std::fputs("t\n", stdout);
        std::fflush(stdout);
    }

    std::array<QImage, 3> m_image;
    std::array<QRect, 3> m_place;
    int m_x = Margin;
    QTimer m_timer;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Floor floor;
    floor.setGeometry(QGuiApplication::primaryScreen()->geometry());
    floor.show();
    return app.exec();
}
