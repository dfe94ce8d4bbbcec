/*
 * Names the two Gothic families the screens ask for and registers a fallback family for each, so
 * QFont finds a font where they are absent. GothicFont sizes fonts in pixels, not points.
 */
#include "platform/fonts.h"

namespace miramu {

QString ProportionalGothic() {
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QString FixedGothic() {
    return QStringLiteral("ＭＳ ゴシック");
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(ProportionalGothic(), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(FixedGothic(), QStringLiteral("IPAGothic"));
}

QFont GothicFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace miramu
