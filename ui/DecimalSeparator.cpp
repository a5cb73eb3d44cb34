// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DecimalSeparator.h"

#include <QLocale>
#include <QString>

namespace globina {

const std::string& DecimalSeparator() {
    // Read once: Qt reads the environment's locale once per process too.
    static const std::string separator = QLocale::system().decimalPoint().toStdString();
    return separator;
}

}  // namespace globina
