// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Run when the program is built: puts the rows of the country table in the order
// of their names by Slovak collation and writes that order as a header for the
// state list. The window then needs no collator at start, whose data would add
// about 2 MiB to its memory for one sort of 198 fixed names.
//
//   globina_state_list_order OUTPUT.h

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include <QByteArray>
#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "data/Countries.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.h\n", argv[0]);
        return 2;
    }

    QStringList names;
    for (const globina::CountryRow& row : globina::Countries) names << QString::fromUtf8(row.Name);
    std::vector<int> rows(globina::CountryCount);
    std::iota(rows.begin(), rows.end(), 0);
    // Slovak alphabetical order whatever the locale of the build: "Čad" after
    // "Cyprus", "Chile" after "Honduras".
    const QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return collator.compare(names[a], names[b]) < 0; });

    QByteArray text =
        "// Written by globina_state_list_order (generators/StateListOrder.cpp) when the program "
        "is\n"
        "// built: the rows of Countries with their names in Slovak alphabetical order.\n"
        "#pragma once\n\n"
        "#include <array>\n"
        "#include <cstdint>\n\n"
        "#include \"data/Countries.h\"\n\n"
        "namespace globina {\n\n"
        "inline constexpr std::array<std::uint16_t, CountryCount> StateListOrder{{";
    for (std::size_t index = 0; index < rows.size(); ++index) {
        text += index % 16 == 0 ? "\n    " : " ";
        text += QByteArray::number(rows[index]) + ',';
    }
    text += "\n}};\n\n}  // namespace globina\n";

    // An unchanged order leaves the file as it is, so that nothing is compiled again.
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text) return 0;
    existing.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
