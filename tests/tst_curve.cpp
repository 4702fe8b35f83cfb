// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reader of the response curve file.
#include "curve.h"
#include "error.h"
#include "failonwarning.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace noci;

namespace {

// A table with the same value in every entry, so a test can tell entries the loader wrote from
// those it left alone.
ResponseCurveTable filled(qint32 v) {
    ResponseCurveTable c;
    c.fill(v);
    return c;
}

// Both bounds are included: lines(0, 2) gives 0, 1 and 2, each followed by end. With from above
// to, the result is empty.
QByteArray lines(int from, int to, const char* end = "\n") {
    QByteArray out;
    for (int i = from; i <= to; ++i)
        out += QByteArray::number(i) + end;
    return out;
}

// Bytes this process has read from files so far.
qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    // The counter stands on a line such as rchar: 4292; mid(6) drops the six characters of the
    // label and trimmed() the blank before the number.
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

// The tests run the loader over a table prefilled with a known value, then check the entries, the
// error message, or both. Entries that still hold the prefilled value show what the loader left
// untouched when it failed.
class TestCurve : public QObject {
    Q_OBJECT
private slots:
    void init();
    void contents_data();
    void contents();
    void badToken_data();
    void badToken();
    void missingFile();
    void folderOfThatName();
    void unreadable();
    void readFailure();
    void hugeFileRefusedUnread();

private:
    QString write(const QByteArray& content);
    QTemporaryDir m_dir;
    // Number of fixtures written so far; the folder is shared by all tests and rows, so each file
    // needs a name of its own.
    int m_files = 0;
};

void TestCurve::init() {
    failOnAnyWarning();
    QVERIFY(m_dir.isValid());
}

// Returns the path of a new file holding content. QVERIFY cannot serve here, as it returns without
// a value, hence qFatal. The file object is destroyed on return, which flushes the bytes before
// the loader opens the path.
QString TestCurve::write(const QByteArray& content) {
    const QString path = m_dir.filePath(QStringLiteral("c%1.crb").arg(++m_files));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

void TestCurve::contents_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("expected"); // first entries; all later ones are 0

    QList<int> identity;
    for (int i = 0; i <= 100; ++i)
        identity << i;
    QList<int> fifty = identity.mid(0, 50);

    QTest::addRow("0 to 100") << lines(0, 100) << identity;
    QTest::addRow("CR LF") << lines(0, 100, "\r\n") << identity;
    QTest::addRow("CR only") << lines(0, 100, "\r") << identity;
    QTest::addRow("only 50 values") << lines(0, 49) << fifty;
    QTest::addRow("rest of line ignored") << QByteArray("25 30\n7\n") << QList<int>{25, 7};
    QTest::addRow("text after a value ignored")
        << QByteArray("4 niveau zéro\n5\tx\n") << QList<int>{4, 5};
    QTest::addRow("blank lines skipped")
        << QByteArray("\n\n1\n\n   \n2\n\t\n3") << QList<int>{1, 2, 3};
    QTest::addRow("leading blanks") << QByteArray("   8\n\t9\n") << QList<int>{8, 9};
    // The literal is split after the escape because \x takes as many hexadecimal digits as follow:
    // joined, it would read \x1a3.
    QTest::addRow("ctrl-z ends the file") << QByteArray("1\n2\n\x1a"
                                                        "3\n4\n")
                                          << QList<int>{1, 2};
    QTest::addRow("ctrl-z right after a token") << QByteArray("1\n2\x1a"
                                                              "3\n")
                                                << QList<int>{1, 2};
    QTest::addRow("empty") << QByteArray() << QList<int>{};
    QTest::addRow("only blanks") << QByteArray(" \n\t\r\n  ") << QList<int>{};
    // The length is given because a QByteArray built from a plain C string would end at the first
    // NUL.
    QTest::addRow("nul bytes are blanks") << QByteArray("1\n\0\0\n2\n", 8) << QList<int>{1, 2};
    QTest::addRow("negative values stored as read") << QByteArray("-3\n-1\n") << QList<int>{-3, -1};
    QTest::addRow("signs and hexadecimal")
        << QByteArray("+5\n$1F\n0x10\n") << QList<int>{5, 31, 16};
    QTest::addRow("values past 101 ignored") << lines(0, 200) << identity;
    QTest::addRow("no line end at the end") << QByteArray("1\n2") << QList<int>{1, 2};
    QTest::addRow("UTF-8 byte order mark") << "\xEF\xBB\xBF" + lines(0, 100, "\r\n") << identity;
    QTest::addRow("byte order mark of an empty file") << QByteArray("\xEF\xBB\xBF") << QList<int>{};
}

void TestCurve::contents() {
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, expected);
    // Prefilled with 77 so that the zeros are proved to be written: after 25 and 7, entries 2 to
    // 100 must change from 77 to 0.
    ResponseCurveTable curve = filled(77);
    loadResponseCurve(write(content), curve);
    for (int i = 0; i <= 100; ++i)
        QCOMPARE(curve[std::size_t(i)], i < expected.size() ? expected[i] : 0);
}

void TestCurve::badToken_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("failingEntry");

    // failingEntry is the index of the refused value: 1 and 2 fill entries 0 and 1, so 12.5 is
    // entry 2.
    QTest::addRow("decimal point") << QByteArray("1\n2\n12.5\n4\n") << 2;
    QTest::addRow("word") << QByteArray("dix\n") << 0;
    // 4294967296 is 2 to the power 32, which would pass as 0 if it were cut to 32 bits.
    QTest::addRow("too large for 32 bits") << QByteArray("1\n4294967296\n") << 1;
    QTest::addRow("one past int32") << QByteArray("2147483648\n") << 0;
    QTest::addRow("binary noise") << QByteArray("1\n\xff\xfe\x80\x01\n") << 1;
    QTest::addRow("token longer than 32 characters")
        << (QByteArray("5\n") + QByteArray(40, '1') + "\n") << 1;
    QTest::addRow("lone sign") << QByteArray("-\n") << 0;
}

void TestCurve::badToken() {
    QFETCH(QByteArray, content);
    QFETCH(int, failingEntry);
    ResponseCurveTable curve = filled(77);
    try {
        loadResponseCurve(write(content), curve);
        QFAIL("no error raised");
    } catch (const Error& e) {
        QCOMPARE(e.message(), QStringLiteral("Saisie numérique incorrecte"));
    }
    // Loading is not all or nothing: the refused entry and those after it keep 77, while entry 0,
    // when it came before, has already been replaced.
    for (int i = failingEntry; i <= 100; ++i)
        QCOMPARE(curve[std::size_t(i)], 77); // kept from before
    if (failingEntry > 0)
        QVERIFY(curve[0] != 77);
}

void TestCurve::missingFile() {
    ResponseCurveTable curve = filled(5);
    try {
        loadResponseCurve(m_dir.filePath(QStringLiteral("absent.crb")), curve);
        QFAIL("no error raised");
    } catch (const Error& e) {
        QCOMPARE(e.message(), QStringLiteral("Fichier introuvable"));
    }
    QCOMPARE(curve, filled(5));
}

void TestCurve::folderOfThatName() {
    const QString path = m_dir.filePath(QStringLiteral("dossier/c1.crb"));
    // mkpath() makes c1.crb itself a folder, so the path exists but is no file to read.
    QVERIFY(QDir().mkpath(path));
    ResponseCurveTable curve = filled(5);
    try {
        loadResponseCurve(path, curve);
        QFAIL("no error raised");
    } catch (const Error& e) {
        QVERIFY2(e.message().contains(QStringLiteral("dossier")), qPrintable(e.message()));
        QVERIFY(e.message().contains(QStringLiteral("c1.crb")));
    }
    QCOMPARE(curve, filled(5));
}

void TestCurve::unreadable() {
    // Root bypasses the permission bits, so the load would succeed and the test could not see a
    // refusal.
    if (geteuid() == 0)
        QSKIP("root reads every file");
    const QString path = write(lines(0, 100));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    ResponseCurveTable curve = filled(5);
    try {
        loadResponseCurve(path, curve);
        QFAIL("no error raised");
    } catch (const Error& e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Accès refusé")), qPrintable(e.message()));
    }
    QCOMPARE(curve, filled(5));
}

// Reading starts at offset 0, an address that is normally not mapped in the process, so the first
// read ends in an input/output error.
void TestCurve::readFailure() {
    // Opens, but every read fails.
    ResponseCurveTable curve = filled(5);
    try {
        loadResponseCurve(QStringLiteral("/proc/self/mem"), curve);
        QFAIL("no error raised");
    } catch (const Error& e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Erreur de lecture")),
                 qPrintable(e.message()));
    }
    QCOMPARE(curve, filled(5));
}

void TestCurve::hugeFileRefusedUnread() {
    // Two gigabytes of blanks (a sparse file), and a file just past the limit
    // whose values all come first: both are refused before any reading.
    for (const qint64 size : {qint64(2) << 30, qint64(1 << 20) + 1}) {
        const QString path = write(lines(0, 100));
        QFile f(path);
        // ReadWrite keeps the values just written, where WriteOnly would truncate them; resize()
        // then extends the file with NUL bytes, which the loader takes as blanks.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(size));
        f.close();

        ResponseCurveTable curve = filled(77);
        const qint64 before = bytesRead();
        try {
            loadResponseCurve(path, curve);
            QFAIL("a huge file was read");
        } catch (const Error& e) {
            // The size shown is in whole units of 1 << 20 bytes, rounded down: 2147483648 >> 20
            // gives 2048, and 1048577 >> 20 gives 1.
            QCOMPARE(e.message(),
                     QStringLiteral("Le fichier de courbe «\u00A0%1\u00A0» est bien trop "
                                    "grand (%2\u00A0Mo)\u00A0: une courbe tient en "
                                    "quelques kilo-octets")
                         .arg(QFileInfo(path).fileName())
                         .arg(size >> 20));
        }
        // Reading /proc/self/io itself counts a hundred bytes or so.
        const qint64 read = bytesRead() - before;
        QVERIFY2(read >= 0 && read < 1024, qPrintable(QString::number(read)));
        QCOMPARE(curve, filled(77));
    }
}

QTEST_APPLESS_MAIN(TestCurve)
#include "tst_curve.moc"
