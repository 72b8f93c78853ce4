/*
 * Reads and writes JPEG pictures with libjpeg, turning its errors into exceptions. DecodeJpeg and
 * EncodeJpeg each put a job on the heap and pass it to RunDecode or RunEncode, which do the
 * libjpeg calls and return false on failure. Errors inside libjpeg jump back to the setjmp there,
 * with the text left in the job for the caller to put in its exception. Objects with destructors
 * belong in the job, not in the functions that are jumped over.
 */
#include "session/records/jpeg.h"

#include <jpeglib.h>

#include <QString>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {
namespace {

QString ShownPath(const std::filesystem::path& file) { return QString::fromStdString(file.u8string()); }

std::string Message(const QString& text) { return text.toStdString(); }

// libjpeg's own error_exit ends the process; this one jumps back to the
// caller, which then throws.
struct ErrorManager {
  // Must stay the first member: JumpBack gets a pointer to this field and casts it to the whole
  // ErrorManager.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  // The text is formatted now because the error's parameters live in cinfo, which is destroyed
  // after the jump.
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, manager->message);
  std::longjmp(manager->jump, 1);
}

// A corrupt or truncated stream only raises warnings in libjpeg, which would
// hand back a half-grey picture; treat them as failures.
void FailOnWarning(j_common_ptr cinfo, int level) {
  // Negative levels are warnings; zero and above are trace messages and are dropped.
  if (level < 0) JumpBack(cinfo);
}

void InstallErrorManager(ErrorManager& manager) {
  // Fills in every handler with a default, so it has to run before the two are replaced.
  jpeg_std_error(&manager.pub);
  manager.pub.error_exit = JumpBack;
  manager.pub.emit_message = FailOnWarning;
  manager.message[0] = '\0';
}

// Everything that must outlive a longjmp lives here, owned by the caller of
// the function that calls setjmp, so no destructor is skipped.
struct DecodeJob {
  ErrorManager errors;
  jpeg_decompress_struct cinfo;
  std::vector<unsigned char> bytes;
  QImage image;
  // The header's size when it is above the limits.
  JDIMENSION oversizedWidth = 0;
  JDIMENSION oversizedHeight = 0;
};

// The area is computed in 64 bits. 8192 × 4608 is exactly 37748736 points and passes; 8192 × 8192
// passes both side tests but fails on area.
bool WithinPictureLimits(JDIMENSION width, JDIMENSION height) {
  return width <= static_cast<JDIMENSION>(kMaxPictureSide) &&
         height <= static_cast<JDIMENSION>(kMaxPictureSide) &&
         static_cast<long long>(width) * height <= kMaxPicturePixels;
}

bool RunDecode(DecodeJob& job) {
  jpeg_decompress_struct& cinfo = job.cinfo;
  cinfo.err = &job.errors.pub;
  InstallErrorManager(job.errors);
  // setjmp returns 0 when first called and 1 after JumpBack. It is set before the first libjpeg
  // call that could report an error.
  if (setjmp(job.errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  // libjpeg reads straight from this memory, so job.bytes must stay unchanged until decoding ends.
  jpeg_mem_src(&cinfo, job.bytes.data(), static_cast<unsigned long>(job.bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (!WithinPictureLimits(cinfo.image_width, cinfo.image_height)) {
    job.oversizedWidth = cinfo.image_width;
    job.oversizedHeight = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // Set after the header is read, which picks a default, and before decompression starts, which
  // fixes the output format.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  job.image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                     QImage::Format_RGB888);
  if (job.image.isNull() || cinfo.output_components != 3) {
    std::snprintf(job.errors.message, sizeof job.errors.message, "unsupported picture size or colours");
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    // Qt pads each row to a multiple of four bytes, so a picture 5 points wide has 15 bytes of
    // colour in a 16-byte row. Asking scanLine for each row keeps the padding out of the way.
    JSAMPROW row = job.image.scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

struct EncodeJob {
  ErrorManager errors;
  jpeg_compress_struct cinfo;
  QImage rgb;
  int quality = 100;
  // Allocated by libjpeg with malloc, hence std::free in the destructor; copying is forbidden
  // because two jobs would free the same buffer.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;

  EncodeJob() = default;
  EncodeJob(const EncodeJob&) = delete;
  EncodeJob& operator=(const EncodeJob&) = delete;
  ~EncodeJob() { std::free(buffer); }
};

bool RunEncode(EncodeJob& job) {
  jpeg_compress_struct& cinfo = job.cinfo;
  cinfo.err = &job.errors.pub;
  InstallErrorManager(job.errors);
  if (setjmp(job.errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &job.buffer, &job.size);
  cinfo.image_width = static_cast<JDIMENSION>(job.rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(job.rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; they also reset quality
  // and sampling, so those are set afterwards.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, job.quality, TRUE);
  // Full colour resolution: the drawing's one-pixel coloured dots and lines
  // would otherwise blur into grey.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg takes rows as non-const pointers but only reads them.
    JSAMPROW row = const_cast<uchar*>(job.rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Writes out what is left and stores the final buffer address and length in the job; neither is
  // valid earlier.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

QImage DecodeJpeg(const std::filesystem::path& file) {
  auto job = std::make_unique<DecodeJob>();
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(Message(QStringLiteral("Не удалось открыть файл «%1».").arg(ShownPath(file))));
    job->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
      throw FileError(Message(QStringLiteral("Не удалось прочитать файл «%1».").arg(ShownPath(file))));
  }
  const bool decoded = !job->bytes.empty() && RunDecode(*job);
  // Tested before `decoded`, because RunDecode returns false for an oversized picture too and
  // leaves no libjpeg text. The last number works out as 37748736 / 8192 = 4608.
  if (job->oversizedWidth != 0 || job->oversizedHeight != 0) {
    throw FileFormatError(Message(
        QStringLiteral("Изображение «%1» слишком велико: %2 × %3 точек. Программа открывает изображения "
                       "не больше %4 точек по каждой стороне и не больше %4 × %5 точек в целом.")
            .arg(ShownPath(file))
            .arg(job->oversizedWidth)
            .arg(job->oversizedHeight)
            .arg(kMaxPictureSide)
            .arg(kMaxPicturePixels / kMaxPictureSide)));
  }
  if (!decoded) {
    throw FileFormatError(
        Message(QStringLiteral("Файл «%1» не является изображением JPEG или повреждён (%2).")
                    .arg(ShownPath(file), QString::fromLocal8Bit(job->errors.message))));
  }
  return job->image.convertToFormat(QImage::Format_RGB32);
}

void EncodeJpeg(const QImage& image, const std::filesystem::path& file, int quality) {
  auto job = std::make_unique<EncodeJob>();
  job->rgb = image.convertToFormat(QImage::Format_RGB888);
  // Out-of-range values are moved to the nearest limit: 0 becomes 1 and 150 becomes 100.
  job->quality = std::clamp(quality, 1, 100);
  if (job->rgb.isNull() || !RunEncode(*job)) {
    throw FileError(Message(QStringLiteral("Не удалось сжать изображение для файла «%1» (%2).")
                                .arg(ShownPath(file), QString::fromLocal8Bit(job->errors.message))));
  }
  // The picture replaces any old one whole, as every file the program writes.
  ReplaceFile(file, job->buffer, job->size);
}

}  // namespace epure
