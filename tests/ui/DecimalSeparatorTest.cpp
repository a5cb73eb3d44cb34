// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result lines' decimal separator comes from the toolkit's locale, whole:
// each row starts the real window in a child process under its own locale settings.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <string>

#include "Countries.h"
#include "NumberText.h"
#include "TestMain.h"

class DecimalSeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void resultLines_data();
    void resultLines();
};

void DecimalSeparatorTest::resultLines_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QByteArray>("separator");
    QTest::newRow("sk_SK") << QStringList{"LANG=sk_SK.UTF-8"} << QByteArray(",");
    QTest::newRow("C") << QStringList{"LANG=C"} << QByteArray(".");
    QTest::newRow("de_DE") << QStringList{"LANG=de_DE.UTF-8"} << QByteArray(",");
    // U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
    QTest::newRow("ps_AF") << QStringList{"LANG=ps_AF.UTF-8"} << QByteArray("\xd9\xab");
    // Locales the C library has not generated (where only C and C.UTF-8 are, as on a
    // fresh Debian), and that the toolkit knows all the same.
    QTest::newRow("cs_CZ") << QStringList{"LANG=cs_CZ.UTF-8"} << QByteArray(",");
    QTest::newRow("fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << QByteArray(",");
    QTest::newRow("no such locale") << QStringList{"LANG=xx_NOWHERE.UTF-8"} << QByteArray(".");
    // Numbers follow LC_NUMERIC where it differs from LANG, and LC_ALL above both.
    QTest::newRow("LC_NUMERIC sk_SK, LANG en_US")
        << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=sk_SK.UTF-8"} << QByteArray(",");
    QTest::newRow("LC_NUMERIC en_US, LANG sk_SK")
        << QStringList{"LANG=sk_SK.UTF-8", "LC_NUMERIC=en_US.UTF-8"} << QByteArray(".");
    QTest::newRow("LC_ALL C, LC_NUMERIC sk_SK")
        << QStringList{"LC_ALL=C", "LC_NUMERIC=sk_SK.UTF-8"} << QByteArray(".");
}

void DecimalSeparatorTest::resultLines() {
    QFETCH(QStringList, settings);
    QFETCH(QByteArray, separator);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_"))
            environment.remove(name);
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    QStringList command = QStringLiteral(GLOBINA_TARGET_EMULATOR).split(' ', Qt::SkipEmptyParts);
    command << QStringLiteral(GLOBINA_RESULT_LINE_PROBE);
    child.start(command.takeFirst(), command);
    QVERIFY2(child.waitForFinished(60'000), "the window did not answer in time");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    int withTenths = 0;
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        const QList<QByteArray> fields = line.split('\t');
        QCOMPARE(fields.size(), 2);
        const std::string figure = fields[0].toStdString();
        const std::string comma = globina::FormatMagnitude(figure, ",");
        if (comma.find(',') != std::string::npos) ++withTenths;
        const std::string shown = fields[1].toStdString();
        const std::string expected = globina::FormatMagnitude(figure, separator.toStdString());
        const QString bracketed = QStringLiteral(" (%1)").arg(QString::fromStdString(expected));
        QVERIFY2(QString::fromStdString(shown).contains(bracketed),
                 qPrintable(QStringLiteral("\"%1\" lacks \"%2\"")
                                .arg(QString::fromStdString(shown), bracketed)));
        QVERIFY(QString::fromUtf8(fields[1]).toUtf8() == fields[1]);  // valid UTF-8
    }
    QCOMPARE(lines.size(), 21);
    QVERIFY2(withTenths > 0, "no result line had a tenths digit to show the separator");
}

GLOBINA_UI_TEST_MAIN(DecimalSeparatorTest)
#include "DecimalSeparatorTest.moc"
