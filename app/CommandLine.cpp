// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <string_view>

#include "app/Console.h"
#include "generated/Identity.h"

namespace globina {

namespace {

// The exit code of a usage error, as command-line tools have it.
constexpr int UsageError = 2;

// What addHelpOption() and addVersionOption() accept, --help-all aside: that one lists
// Qt's own options, which only the full application object knows.
bool IsOwnOrPlain(std::string_view argument) {
    for (const std::string_view own : {"-h", "--help", "-?", "-v", "--version"})
        if (argument == own) return true;
    return !argument.starts_with('-');
}

int Refuse(const QCommandLineParser& parser, const QString& error) {
    const QString text = QCoreApplication::applicationName().toLower() + QStringLiteral(": ") +
                         error + QStringLiteral("\n\n") + parser.helpText();
    ShowAnswer(text, Answer::Error);
    return UsageError;
}

}  // namespace

std::optional<int> AnswerWithoutDisplay(int& argc, char** argv) {
    if (argc <= 1) return std::nullopt;
    for (int index = 1; index < argc; ++index)
        if (!IsOwnOrPlain(argv[index])) return std::nullopt;
    const QCoreApplication app(argc, argv);
    return AnswerCommandLine(app);
}

std::optional<int> AnswerCommandLine(const QCoreApplication& app) {
    if (QCoreApplication::arguments().size() > 1) UseStartingConsole();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(GLOBINA_SUMMARY_EN ".\n" GLOBINA_SUMMARY_SK "."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) return Refuse(parser, parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return Refuse(parser, QStringLiteral("Unexpected argument '%1'.").arg(extra.first()));
    // The texts Qt's parser would print, shown where the program can show them: Qt on
    // Windows would take a program started with its output sent to a file but no
    // console for one with neither, and show a message box.
    if (parser.isSet(version)) {
        ShowAnswer(QCoreApplication::applicationName() + u' ' +
                       QCoreApplication::applicationVersion() + u'\n',
                   Answer::Usage);
        return 0;
    }
    if (parser.isSet(help)) {
        ShowAnswer(parser.helpText(), Answer::Usage);
        return 0;
    }
    // The help with Qt's options is printed here, and ends the program.
    parser.process(app);
    return std::nullopt;
}

}  // namespace globina
