// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result lines' decimal separator comes from the toolkit's locale, whole. The
// toolkit reads the locale once per process, so each locale setting is a CTest test of
// its own that runs this program under it; GLOBINA_EXPECTED_SEPARATOR gives the
// separator that setting must show, as its UTF-8 bytes in hex.

#include <QLabel>
#include <QString>
#include <QTest>

#include <string>

#include "data/NumberText.h"
#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/Unit1.h"

class DecimalSeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void resultLines();
};

void DecimalSeparatorTest::resultLines() {
    const QByteArray separator = QByteArray::fromHex(qgetenv("GLOBINA_EXPECTED_SEPARATOR"));
    QVERIFY2(!separator.isEmpty(),
             "GLOBINA_EXPECTED_SEPARATOR names the expected separator in hex");
    globina::Tf f;
    driver::Show(f);
    int withTenths = 0;
    for (int answer = 0; answer < 20; ++answer) {
        const std::string figure = f.Quiz().FValue1;
        driver::PressAnswer(f, 1);
        if (globina::FormatMagnitude(figure, ",").find(',') != std::string::npos) ++withTenths;
        const QString shown = f.Label14->text();
        const QString bracketed = QStringLiteral(" (%1)").arg(
            QString::fromStdString(globina::FormatMagnitude(figure, separator.toStdString())));
        QVERIFY2(shown.contains(bracketed),
                 qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(shown, bracketed)));
        // A separator cut inside its UTF-8 sequence would draw as a replacement character.
        QVERIFY(!shown.contains(QChar::ReplacementCharacter));
    }
    QVERIFY2(withTenths > 0, "no result line had a tenths digit to show the separator");
}

GLOBINA_UI_TEST_MAIN(DecimalSeparatorTest)
#include "DecimalSeparatorTest.moc"
