#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <array>
#include <cstddef>
#include <iterator>

namespace globina {

namespace {

// The first candidate that is installed, or none. Qt given the whole list would pick
// the same face, but it asks fontconfig for the fallbacks of each missing family and
// of the one it finds: a few milliseconds of every start.
QString FirstInstalled(const QStringList& candidates, const QStringList& installed) {
    for (const QString& candidate : candidates) {
        for (const QString& family : installed) {
            // Families that come from several foundries are listed as "Name [Foundry]".
            if (family.compare(candidate, Qt::CaseInsensitive) == 0 ||
                (family.startsWith(candidate + QLatin1String(" ["), Qt::CaseInsensitive)))
                return candidate;
        }
    }
    return {};
}

constexpr DesignFace AllFaces[] = {DesignFace::MsSansSerif, DesignFace::Tahoma, DesignFace::Verdana,
                                   DesignFace::Arial};

// The installed stand-in for each design face. The window asks for every face as it
// is built, and the installed families do not change while the program runs: they are
// listed, which walks the whole font database, and searched once.
const QString& InstalledFace(DesignFace face) {
    static const std::array<QString, std::size(AllFaces)> found = [] {
        const QStringList installed = QFontDatabase::families();
        std::array<QString, std::size(AllFaces)> faces;
        for (const DesignFace each : AllFaces)
            faces.at(static_cast<std::size_t>(each)) =
                FirstInstalled(FaceCandidates(each), installed);
        return faces;
    }();
    return found.at(static_cast<std::size_t>(face));
}

}  // namespace

QStringList FaceCandidates(DesignFace face) {
    // Liberation Sans has Arial's widths, which the bitmap MS Sans Serif is close to;
    // DejaVu Sans comes from the same school as Verdana, and its condensed cut is
    // about as wide as Tahoma. Plain DejaVu Sans would push the question past its
    // 337-pixel box, so Liberation Sans stands in when the condensed cut is missing.
    switch (face) {
        case DesignFace::MsSansSerif:
            return {"MS Sans Serif", "Microsoft Sans Serif",  "Liberation Sans", "Arimo",
                    "Arial",         "DejaVu Sans Condensed", "DejaVu Sans"};
        case DesignFace::Tahoma:
            return {"Tahoma", "DejaVu Sans Condensed", "Liberation Sans", "Arimo", "Arial"};
        case DesignFace::Verdana:
            return {"Verdana", "DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans", "Arial"};
        case DesignFace::Arial:
            return {"Arial", "Liberation Sans", "Arimo", "Helvetica", "DejaVu Sans"};
    }
    return {};
}

QFont DesignFont(DesignFace face, int pixelHeight, bool bold) {
    QFont font;
    const QString& installed = InstalledFace(face);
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
