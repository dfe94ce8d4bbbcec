#pragma once

#include <QFont>
#include <QString>

namespace miramu {

// The two Gothic fonts the screens name, with the IPA Gothic fonts standing in where a
// desktop lacks them (they share the metrics the screens were laid out with).
QString ProportionalGothic();  // "ＭＳ Ｐゴシック"
QString FixedGothic();         // "ＭＳ ゴシック"

// Makes the named fonts fall back to the IPA fonts; call once after the application object
// exists.
void InstallFontSubstitutes();

QFont GothicFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace miramu
