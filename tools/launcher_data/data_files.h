// Writing the files of the launcher's data set: Shift-JIS text with CR LF line ends, and
// GIF pictures. Failures throw std::runtime_error naming the file.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace tools::launcher_data {

void WriteText(const std::filesystem::path& path, const QStringList& lines);
void WritePicture(const std::filesystem::path& path, const QImage& image);
// A plain UTF-8 text file for people (not read by the launcher).
void WriteDocument(const std::filesystem::path& path, const QString& text);

// The face of the Japanese captions: the IPA Gothic fonts, which every build machine has.
QFont CaptionFont(int pixelSize, bool bold = true);

}  // namespace tools::launcher_data
