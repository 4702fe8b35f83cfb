// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A long session on the bench, compressed: the tick handler driven a million
// times without waiting, the experiment movie's variables set to any text
// at random moments, and the panel's commands and the menu's entries
// interleaved at random. Nothing may crash, report an error or grow.
//
// NOCI_SOAK_TICKS sets the number of ticks (a million by default);
// NOCI_SOAK_SEED replays a run with the seed it printed.
#include "failonwarning.h"
#include "mainscreenfixture.h"
#include "recordview.h"

#include <QAction>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>
#include <functional>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define NOCI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOCI_ASAN 1
#endif
#endif
#ifdef NOCI_ASAN
// From the sanitizer runtime (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace noci;

namespace {

constexpr quint32 DefaultSeed = 20240611;
constexpr qint64 DefaultTicks = 1000000;

qint64 envNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && v > 0 ? v : fallback;
}

// Resident size of the process, in bytes.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Bytes in live heap blocks: under AddressSanitizer the resident size also
// holds the quarantine of freed blocks, which fills up over the whole run.
qint64 liveHeapBytes() {
#ifdef NOCI_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return -1;
#endif
}

constexpr const char16_t* HexPrefixes[] = {u"$", u"x", u"X", u"0x", u"0X"};
constexpr const char16_t* Tails[] = {u"", u".5", u"abc", u" ", u"\u00e9", u"e3"};
// Arabic-Indic and full-width digits, accents, NUL, a lone surrogate, a
// no-break space, a minus sign and plain digits.
constexpr char16_t OtherUnits[] = {0x0662, 0x0663, 0xFF11, 0xFF12, 0x00E9, 0x0000,
                                   0xD800, 0x00A0, 0x2212, 0x0031, 0x0032};

// Texts of every kind a movie could hand over for a variable.
class TextMaker {
public:
    explicit TextMaker(QRandomGenerator& rng) : m_rng(rng) {}

    QString next() {
        switch (m_rng.bounded(10)) {
        case 0:
            return QString::number(m_rng.bounded(-3, 4)); // the values the movie uses
        case 1:
            return QString::number(m_rng.bounded(-1000, 1000));
        case 2:
            return digits(m_rng.bounded(10, 60), u"0123456789"); // huge
        case 3:
            return sign() + digits(m_rng.bounded(1, 12), u"0123456789") + tail();
        case 4:
            return sign() + prefix() + digits(m_rng.bounded(0, 12), u"0123456789abcdefABCDEF");
        case 5:
            return garbage(m_rng.bounded(0, 40));
        case 6:
            return QString();
        case 7:
            return nonAscii(m_rng.bounded(1, 20));
        case 8:
            return QString(m_rng.bounded(0, 8), u' ') + QString::number(m_rng.bounded(0, 3));
        default:
            return QStringLiteral("-2147483649");
        }
    }

private:
    QString digits(int n, const char16_t* alphabet) {
        const qsizetype size = std::char_traits<char16_t>::length(alphabet);
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(alphabet[m_rng.bounded(int(size))]);
        return s;
    }
    QString sign() {
        const int r = m_rng.bounded(4);
        return r == 0 ? QStringLiteral("-") : r == 1 ? QStringLiteral("+") : QString();
    }
    QString prefix() {
        return QString::fromUtf16(HexPrefixes[m_rng.bounded(int(std::size(HexPrefixes)))]);
    }
    QString tail() { return QString::fromUtf16(Tails[m_rng.bounded(int(std::size(Tails)))]); }
    QString garbage(int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(char16_t(m_rng.bounded(1, 127)));
        return s;
    }
    QString nonAscii(int n) {
        QString s;
        for (int i = 0; i < n; ++i) {
            if (m_rng.bounded(12) == 0)
                s += QString::fromUtf8("\xF0\x9F\x94\xA5"); // 🔥, a surrogate pair
            else
                s += QChar(OtherUnits[m_rng.bounded(int(std::size(OtherUnits)))]);
        }
        return s;
    }

    QRandomGenerator& m_rng;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void longSession();
};

void TestSoak::longSession() {
    const quint32 seed = quint32(envNumber("NOCI_SOAK_SEED", DefaultSeed));
    const qint64 ticks = envNumber("NOCI_SOAK_TICKS", DefaultTicks);
    // The session's record grows up to its bound, then stays there: memory is
    // first taken once it has dropped its oldest ticks, when the run is long
    // enough for that.
    constexpr qint64 RecordFull = SessionRecord::MaxTicks + SessionRecord::DropTicks;
    const qint64 window =
        ticks >= 2 * RecordFull ? RecordFull : qMax<qint64>(1, qMin<qint64>(100000, ticks / 10));
    qInfo("soak: %lld ticks, seed %u (NOCI_SOAK_SEED=%u replays it)", ticks, seed, seed);
    QRandomGenerator rng(seed);
    TextMaker texts(rng);

    MainScreenFixture fx;
    TFormNoci form;
    // The session is journalled as in the program, bound and rewrites included.
    form.recordView().setJournalFolder(fx.root.filePath(QStringLiteral("cache")));
    QVERIFY(bringUp(form));
    QTRY_VERIFY(QFile::exists(fx.root.filePath(QStringLiteral("cache/seance.journal"))));
    QVERIFY(fx.reports.isEmpty());

    const QStringList variables{QStringLiteral("feu"), QStringLiteral("stim"),
                                QStringLiteral("gratte"), QStringLiteral("morphine")};
    QStringList panel{"startrecord",  "stoprecord", "pauserecord", "Echelle1", "",
                      "startrecord ", "inconnue"};
    for (const TimeScale& scale : TimeScales)
        panel << scale.commandText();
    QList<QAction*> menu{form.Demarrer1,
                         form.stop1,
                         form.Reprendrelenregistrement1,
                         form.blanc1,
                         form.noir1,
                         form.Tampon1,
                         form.Reset1,
                         form.EffacerEcran1,
                         form.recordView().ratesEntry,
                         form.recordView().previousEntry,
                         form.recordView().nextEntry};
    menu.append(QList<QAction*>(form.timeScaleEntries.begin(), form.timeScaleEntries.end()));
    const int spinalWidth = form.bench().traces().canvas[int(TraceChannel::Spinal)].image.width();

    qint64 rssFirst = 0;
    qint64 heapFirst = 0;
    qint64 commands = 0;
    QElapsedTimer clock;
    clock.start();
    for (qint64 tick = 1; tick <= ticks; ++tick) {
        if (rng.bounded(20) == 0)
            form.FlashXP->SetVariable(variables[rng.bounded(4)], texts.next());
        if (rng.bounded(40) == 0) {
            ++commands;
            const int what = rng.bounded(3);
            if (what == 0) // through the menu entry, as a click or its shortcut
                menu[rng.bounded(int(menu.size()))]->trigger();
            else if (what == 1) // the panel's command, handed on by its player
                emit form.FlashMenu->FSCommand(panel[rng.bounded(int(panel.size()))], texts.next());
            else // raised by the panel movie itself, delivered by the event loop
                raise(form.FlashMenu, panel[rng.bounded(int(panel.size()))], texts.next());
        }
        if (rng.bounded(60) == 0)
            form.recordView().moveCursor(rng.bounded(-700, 700));
        // The tick as the timer delivers it.
        if (!QMetaObject::invokeMethod(form.Timer1, "timeout"))
            QFAIL("the timer's timeout cannot be raised");
        if (tick % 256 == 0)
            QCoreApplication::processEvents();

        if (form.bench().level() < MinLevel || form.bench().level() > MaxLevel ||
            form.bench().rates().NociceptorRate < 0 || form.bench().rates().SpinalRate < 0 ||
            form.bench().traces().SweepPos < 0 || form.bench().traces().SweepPos > spinalWidth ||
            !fx.reports.isEmpty())
            QFAIL(qPrintable(QStringLiteral("tick %1: Level %2, rates %3 %4 %5, SweepPos %6, "
                                            "reports: %7")
                                 .arg(tick)
                                 .arg(form.bench().level())
                                 .arg(form.bench().rates().NociceptorRate)
                                 .arg(form.bench().rates().SomestheticRate)
                                 .arg(form.bench().rates().SpinalRate)
                                 .arg(form.bench().traces().SweepPos)
                                 .arg(fx.reports.join(u" | "))));
        if (tick == window) {
            QCoreApplication::processEvents();
            QTRY_VERIFY_WITH_TIMEOUT(!form.recordView().recorder().journalRewriting(), 60000);
            rssFirst = residentBytes();
            heapFirst = liveHeapBytes();
        }
    }
    QCoreApplication::processEvents();
    // A rewrite of the journal at the last bound holds a copy of the record
    // until it is written: the memory is measured once it is.
    QTRY_VERIFY_WITH_TIMEOUT(!form.recordView().recorder().journalRewriting(), 60000);
    const qint64 rssLast = residentBytes();
    const qint64 heapLast = liveHeapBytes();
    qInfo("soak: %lld commands, %lld ms; resident %lld KiB after %lld ticks, %lld KiB at the end",
          commands, clock.elapsed(), rssFirst / 1024, window, rssLast / 1024);
    if (heapFirst >= 0)
        qInfo("soak: live heap %lld KiB after %lld ticks, %lld KiB at the end", heapFirst / 1024,
              window, heapLast / 1024);

    const SessionRecord& record = form.recordView().recorder().record();
    qInfo("soak: the record holds %lld ticks (%lld to %lld), about %lld KiB", record.size(),
          record.firstIndex(), record.endIndex() - 1,
          record.size() * qint64(sizeof(TickEntry)) / 1024);
    QVERIFY(record.size() <= SessionRecord::MaxTicks);
    QVERIFY(record.endIndex() >= ticks); // and the timer's own ticks during the waits
    QVERIFY(!form.recordView().recorder().journalFailed());
    QVERIFY(fx.reports.isEmpty());
    QVERIFY(form.FlashXP->warnings().isEmpty());
    QVERIFY(form.FlashMenu->warnings().isEmpty());
    // Flat: what the run added after the first measure stays within allocator
    // noise, and, in a run too short to fill the record, the record's growth.
    const qint64 Slack =
        (2 << 20) + (window < RecordFull ? (qMin(ticks, SessionRecord::MaxTicks) - window) *
                                               qint64(sizeof(TickEntry)) * 2
                                         : 0);
    if (heapFirst >= 0)
        QVERIFY2(heapLast - heapFirst < Slack, qPrintable(QString::number(heapLast - heapFirst)));
    else
        QVERIFY2(rssLast - rssFirst < Slack, qPrintable(QString::number(rssLast - rssFirst)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
