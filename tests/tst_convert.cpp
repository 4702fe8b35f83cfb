// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text to integer, as the bench reads movie variables and curve tokens.
#include "convert.h"
#include "failonwarning.h"

#include <QTest>

using noci::parseInteger;

// init() runs before each data row, so failOnAnyWarning() is called for every one of them. A row
// pairs a text with the value and the complete flag it must give; complete is true only when the
// whole text was used up.
class TestConvert : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void conversion_data();
    void conversion();
};

void TestConvert::conversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("complete");

    QTest::addRow("empty") << "" << 0 << false;
    QTest::addRow("plain") << "2" << 2 << true;
    QTest::addRow("leading blanks") << "   2" << 2 << true;
    QTest::addRow("leading tab") << "\t7" << 7 << true;
    QTest::addRow("plus") << "+2" << 2 << true;
    QTest::addRow("minus") << "-1" << -1 << true;
    QTest::addRow("decimal point") << "1.5" << 1 << false;
    // The sign counts only when the text converts to its end: -1 gives -1, while here reading
    // stops at the point and the bare 1 comes out.
    QTest::addRow("negative cut short loses its sign") << "-1.5" << 1 << false;
    QTest::addRow("trailing letters") << "12abc" << 12 << false;
    QTest::addRow("letters") << "abc" << 0 << false;
    QTest::addRow("trailing blank") << "2 " << 2 << false;
    QTest::addRow("dollar hex") << "$10" << 16 << true;
    QTest::addRow("x hex") << "x10" << 16 << true;
    QTest::addRow("X hex") << "X1f" << 31 << true;
    QTest::addRow("0x hex") << "0x10" << 16 << true;
    QTest::addRow("0X hex") << "0XfF" << 255 << true;
    QTest::addRow("negative hex") << "-$10" << -16 << true;
    QTest::addRow("zero") << "0" << 0 << true;
    QTest::addRow("lone sign") << "-" << 0 << false;
    QTest::addRow("lone prefix") << "$" << 0 << false;
    QTest::addRow("hex digit in decimal") << "1f" << 1 << false;
    QTest::addRow("int32 max") << "2147483647" << 2147483647 << true;
    // 2147483648 does not fit an int, so the literal is negated in 64 bits and then cast.
    QTest::addRow("int32 min") << "-2147483648" << int(-2147483648LL) << true;
    QTest::addRow("one past max saturates") << "2147483648" << 2147483647 << false;
    QTest::addRow("one past min saturates") << "-2147483649" << int(-2147483648LL) << false;
    QTest::addRow("long digit string") << QString(400, u'9') << 2147483647 << false;
    QTest::addRow("long negative digit string")
        << (u'-' + QString(400, u'9')) << int(-2147483648LL) << false;
    QTest::addRow("huge hex") << "$FFFFFFFFFF" << 2147483647 << false;
    // Two rules meet: the digits saturate at 2147483647, and the x cuts the text short, so the
    // minus is dropped.
    QTest::addRow("huge cut short stays positive") << "-99999999999x" << 2147483647 << false;
    QTest::addRow("arabic-indic digits") << QString::fromUtf8("٣") << 0 << false;
    QTest::addRow("fullwidth digit after ascii") << QString::fromUtf8("1２") << 1 << false;
    QTest::addRow("nul inside") << QString::fromUtf16(u"1\u00002", 3) << 1 << false;
    QTest::addRow("nul first") << QString(1, QChar(0)) << 0 << false;
}

void TestConvert::conversion() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, complete);
    const noci::ParsedInt parsed = parseInteger(text);
    QCOMPARE(parsed.value, value);
    QCOMPARE(parsed.complete, complete);
    // textToInt() must give the same number even where complete is false, as with 12abc and 12.
    QCOMPARE(noci::textToInt(text), value);
}

QTEST_APPLESS_MAIN(TestConvert)
#include "tst_convert.moc"
