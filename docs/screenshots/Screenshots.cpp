// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window's three pages to PNG files, as a user sees them right
// after starting: the quiz after one answer, the settings, and the information
// page for Slovensko. Usage: globina_screenshots <output folder>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

#include "tests/support/OffscreenPlatform.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Unit1.h"

namespace {

bool Save(globina::Tf& f, int page, const QDir& folder, const QString& file) {
    f.PageControl1->setCurrentIndex(page);
    QApplication::processEvents();
    const QString path = folder.filePath(file);
    if (!f.grab().save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Rendered off screen, so that no display is needed and no desktop theme
    // takes part.
    support::ChooseOffscreenPlatform();
    QApplication app(argc, argv);
    globina::SetUpApplication();
    if (argc != 2) {
        QTextStream(stderr) << "usage: globina_screenshots <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    globina::Tf f;
    f.show();
    f.Button1->click();
    f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("Slovensko")));

    const bool saved = Save(f, 0, folder, QStringLiteral("quiz.png")) &&
                       Save(f, 1, folder, QStringLiteral("settings.png")) &&
                       Save(f, 2, folder, QStringLiteral("information.png"));
    return saved ? 0 : 1;
}
