#pragma once
// JPEG pictures through libjpeg: the attempt pictures are written at quality
// 100; the background and the solutions viewer read pictures back.
#include <QImage>
#include <filesystem>

namespace epure {

// The largest picture read: more than any screen shows, far less than a
// picture whose header claims tens of thousands of pixels a side would ask.
constexpr int kMaxPictureSide = 8192;
constexpr long long kMaxPicturePixels = 8192LL * 4608;

// Throws FileError when the file is missing, FileFormatError when it is not a
// JPEG or is larger than the limits above (checked in the header, before
// anything is decoded).
QImage DecodeJpeg(const std::filesystem::path& file);

// Throws FileError when the file cannot be written.
void EncodeJpeg(const QImage& image, const std::filesystem::path& file, int quality = 100);

}  // namespace epure
