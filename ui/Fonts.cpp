// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QFontMetrics>

#include "ui/startup/InstalledFaces.h"

namespace globina {

QStringList FaceCandidates(DesignFace face) {
    // Liberation Sans has Arial's widths, which the bitmap MS Sans Serif is close to;
    // DejaVu Sans comes from the same school as Verdana, and its condensed cut is
    // about as wide as Tahoma. Plain DejaVu Sans would push the question past its
    // 337-pixel box, so Liberation Sans stands in when the condensed cut is missing.
    // Globina Sans is the browser build's cut of Liberation Sans, which the font's
    // licence does not let keep its name (ui/web/BundledFonts.cmake).
    switch (face) {
        case DesignFace::MsSansSerif:
            return {"MS Sans Serif",
                    "Microsoft Sans Serif",
                    "Liberation Sans",
                    "Globina Sans",
                    "Arimo",
                    "Arial",
                    "DejaVu Sans Condensed",
                    "DejaVu Sans"};
        case DesignFace::Tahoma:
            return {"Tahoma", "DejaVu Sans Condensed", "Liberation Sans", "Globina Sans", "Arimo",
                    "Arial"};
        case DesignFace::Verdana:
            return {"Verdana",         "DejaVu Sans",  "Bitstream Vera Sans",
                    "Liberation Sans", "Globina Sans", "Arial"};
        case DesignFace::Arial:
            return {"Arial", "Liberation Sans", "Globina Sans",
                    "Arimo", "Helvetica",       "DejaVu Sans"};
    }
    return {};
}

QFont DesignFont(DesignFace face, int pixelHeight, bool bold) {
    QFont font;
    const QString installed = FirstInstalledFamily(FaceCandidates(face), bold);
    if (installed.isEmpty())
        font.setFamilies(FaceCandidates(face));  // none of them: Qt finds the nearest
    else
        font.setFamily(installed);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont WindowFont() { return DesignFont(DesignFace::MsSansSerif, 11); }

QPoint SuperscriptPosition(const QPoint& basePosition, const QFont& baseFont,
                           const QString& textBefore, const QFont& smallFont) {
    const QFontMetrics base(baseFont);
    const QFontMetrics small(smallFont);
    const int baseLine = basePosition.y() + base.ascent();
    const int smallBaseLine = baseLine - base.ascent() / 2;
    return {basePosition.x() + base.horizontalAdvance(textBefore), smallBaseLine - small.ascent()};
}

}  // namespace globina
