#pragma once
// JPEG pictures through libjpeg: the attempt pictures are written at quality
// 100; the background and the solutions viewer read pictures back.
#include <QImage>
#include <filesystem>

namespace epure {

// Throws FileError when the file is missing, FileFormatError when it is not a JPEG.
QImage DecodeJpeg(const std::filesystem::path& file);

// Throws FileError when the file cannot be written.
void EncodeJpeg(const QImage& image, const std::filesystem::path& file, int quality = 100);

}  // namespace epure
